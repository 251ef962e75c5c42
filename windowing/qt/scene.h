// The client area: draws the controls of the description in stacking
// order and turns mouse presses and releases into clicks.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "mainwindow/description.h"

namespace windowing {

class Scene : public QWidget {
    Q_OBJECT
public:
    explicit Scene(QWidget* parent = nullptr);

    // Returns false if the flag already had that value (nothing repaints).
    bool set_visible(const fenmo::Control& c, bool visible);
    bool visible(const fenmo::Control& c) const;
    std::span<const bool> flags() const { return visible_; }

    // Draws every control that meets region, in stacking order.
    void paint(QPainter& p, const QRegion& region);

    // Runs when a click on a control is complete.
    std::function<void(const fenmo::Control&)> on_click;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void draw(QPainter& p, const fenmo::Control& c);
    void draw_picture(QPainter& p, const fenmo::PictureControl& row, const fenmo::Control& c);
    void draw_icon(QPainter& p, const fenmo::ImageControl& row, const fenmo::Control& c);
    const QImage& picture(const fenmo::Control& c, std::string_view file);

    std::array<bool, fenmo::kControlCount> visible_{};
    // Decoded on first use and kept; icons are decoded at start.
    std::array<QImage, fenmo::kControlCount> pictures_;
    int pressed_ = 0;
};

}  // namespace windowing
