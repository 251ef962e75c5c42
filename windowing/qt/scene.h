// The client area: draws the controls of the description in stacking
// order and turns mouse presses and releases into clicks.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "description/description.h"

namespace windowing {

class Scene : public QWidget {
    Q_OBJECT
public:
    explicit Scene(QWidget* parent = nullptr);

    // Setting a flag to the value it has changes and repaints nothing.
    void set_visible(const fenmo::Control& c, bool visible);
    bool visible(const fenmo::Control& c) const;

    // Draws every control that meets region, in stacking order: with the
    // landscape layer for a partial repaint, control by control otherwise.
    void paint(QPainter& p, const QRegion& region);
    // The same picture with the landscape from a layer, drawn on first use
    // and kept, where it lies beneath every icon and panel that it meets.
    void paint_layered(QPainter& p, const QRegion& region);
    // The same picture, every control drawn one by one.
    void paint_in_order(QPainter& p, const QRegion& region);
    // Whether the landscape layer has been drawn.
    bool has_landscape_layer() const { return !landscape_.isNull(); }

    // True when no shape or line lies above a picture or image control that
    // it meets, so the landscape can be drawn first as one layer.
    static bool landscape_is_a_layer();

    // Runs when a click on a control is complete.
    std::function<void(const fenmo::Control&)> on_click;
    // Runs when a photograph does not decode as its panel is first shown,
    // with the line that tells why.
    std::function<void(const QString&)> on_picture_problem;

    // Why a picture needed at start did not decode, if one did not: every
    // icon is decoded at start, and the photographs' decoder must be there.
    const std::optional<QString>& start_problem() const { return start_problem_; }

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
    void draw_background(QPainter& p);
    const QImage& landscape(qreal ratio);

    std::array<bool, fenmo::kControlCount> visible_{};
    // Icons are decoded at start, photographs when their panel is first
    // shown; both are kept.
    std::array<std::optional<QImage>, fenmo::kControlCount> pictures_;
    QImage second_icon_;  // the picture in the top-left corner
    std::optional<QString> start_problem_;
    QImage landscape_;  // empty until first needed or after a change
    // What changed since the last paint, as one rectangle: many changes at
    // once (a feature choice) then repaint once, with a plain clip.
    QRect dirty_;
    int pressed_ = 0;
};

}  // namespace windowing
