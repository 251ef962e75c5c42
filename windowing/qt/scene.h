// The client area: draws the controls of the description in stacking
// order and turns mouse presses and releases into clicks.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "mainwindow/description.h"

namespace windowing {

class Scene : public QWidget {
    Q_OBJECT
public:
    explicit Scene(QWidget* parent = nullptr);

    // Setting a flag to the value it has changes and repaints nothing.
    void set_visible(const fenmo::Control& c, bool visible);
    bool visible(const fenmo::Control& c) const;

    // Draws every control that meets region, in stacking order. The
    // landscape comes from a layer drawn once where it lies beneath every
    // icon and panel that it meets.
    void paint(QPainter& p, const QRegion& region);
    // The same picture, every control drawn one by one.
    void paint_in_order(QPainter& p, const QRegion& region);

    // True when no shape or line lies above a picture or image control that
    // it meets, so the landscape can be drawn first as one layer.
    static bool landscape_is_a_layer();

    // Runs when a click on a control is complete.
    std::function<void(const fenmo::Control&)> on_click;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void draw_visible(QPainter& p, const QRegion& region, bool skip_landscape);
    void draw(QPainter& p, const fenmo::Control& c);
    void draw_picture(QPainter& p, const fenmo::PictureControl& row, const fenmo::Control& c);
    void draw_icon(QPainter& p, const fenmo::ImageControl& row, const fenmo::Control& c);
    const QImage& picture(const fenmo::Control& c, std::string_view file);
    const QImage& landscape(qreal ratio);

    std::array<bool, fenmo::kControlCount> visible_{};
    // Decoded on first use and kept; icons are decoded at start.
    std::array<std::optional<QImage>, fenmo::kControlCount> pictures_;
    QImage landscape_;  // empty until first needed or after a change
    // What changed since the last paint, as one rectangle: many changes at
    // once (a feature choice) then repaint once, with a plain clip.
    QRect dirty_;
    int pressed_ = 0;
};

}  // namespace windowing
