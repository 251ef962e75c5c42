#include "windowing/qt/scene.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "windowing/hittest.h"
#include "windowing/qt/convert.h"
#include "windowing/qt/look.h"

namespace windowing {
namespace {

// The area a shape's outline and inside take: the box itself, or for a
// circle the largest square in the middle of it.
QRectF shape_box(const fenmo::ShapeControl& s) {
    const QRectF box = to_pixels(s.rect);
    if (s.shape != fenmo::ShapeKind::Circle || !look::kCircleCentredInBox) return box;
    const double d = std::min(box.width(), box.height());
    return {box.center().x() - d / 2, box.center().y() - d / 2, d, d};
}

void draw_shape(QPainter& p, const fenmo::ShapeControl& s) {
    const QRectF box = shape_box(s);
    const bool curved = s.shape != fenmo::ShapeKind::Rectangle;
    p.setRenderHint(QPainter::Antialiasing, curved && look::kSmoothCurves);
    // The outline's centre line runs half its width inside the box.
    const double inset = look::kOutlineWidth / 2;
    const QRectF outline = box.adjusted(inset, inset, -inset, -inset);
    auto paint_inside = [&](const QColor& colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        if (curved)
            p.drawEllipse(outline);
        else
            p.drawRect(box);
    };
    // Background first, then the fill over it, then the outline.
    if (s.opaque && s.back) paint_inside(to_qcolor(*s.back));
    if (s.fill_style == fenmo::FillStyle::Solid && s.fill) paint_inside(to_qcolor(*s.fill));
    QPen pen(to_qcolor(s.border), look::kOutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (curved)
        p.drawEllipse(outline);
    else
        p.drawRect(outline);
}

void draw_line(QPainter& p, const fenmo::LineControl& l) {
    p.setRenderHint(QPainter::Antialiasing, look::kSmoothCurves);
    const double ratio = look::kLineWidthInDevicePixels ? p.device()->devicePixelRatioF() : 1.0;
    QPen pen(to_qcolor(l.border), l.width_px / ratio, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // Through the middle of the end pixels.
    const QPointF half(0.5, 0.5);
    p.drawLine(to_pixels(l.start) + half, to_pixels(l.end) + half);
}

}  // namespace

Scene::Scene(QWidget* parent) : QWidget(parent) {
    for (const fenmo::Control& c : fenmo::controls())
        visible_[static_cast<std::size_t>(c.number - 1)] = fenmo::initially_visible(c);
    for (const fenmo::ImageControl& row : fenmo::icons()) picture(*fenmo::find_control(row.name), row.picture);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    QImage pointer(resource_path(fenmo::window().second_icon));
    if (!pointer.isNull())
        setCursor(QCursor(QPixmap::fromImage(pointer), look::kPointerHotSpot, look::kPointerHotSpot));
}

bool Scene::set_visible(const fenmo::Control& c, bool visible) {
    bool& flag = visible_[static_cast<std::size_t>(c.number - 1)];
    if (flag == visible || c.kind == fenmo::Kind::Menu) return false;
    flag = visible;
    update(to_pixels(fenmo::bounds(c)));
    return true;
}

bool Scene::visible(const fenmo::Control& c) const {
    return visible_[static_cast<std::size_t>(c.number - 1)];
}

const QImage& Scene::picture(const fenmo::Control& c, std::string_view file) {
    QImage& slot = pictures_[static_cast<std::size_t>(c.number - 1)];
    if (slot.isNull()) slot = QImage(resource_path(file));
    return slot;
}

void Scene::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    paint(p, e->region());
}

void Scene::paint(QPainter& p, const QRegion& region) {
    p.setClipRegion(region);
    p.fillRect(region.boundingRect(), to_qcolor(fenmo::window().back));
    // From the bottom of the stacking order up, so upper controls cover.
    for (int n = fenmo::kStackedCount; n >= 1; --n) {
        const fenmo::Control& c = fenmo::control(n);
        if (!visible_[static_cast<std::size_t>(n - 1)]) continue;
        if (!region.intersects(to_pixels(fenmo::bounds(c)))) continue;
        draw(p, c);
    }
}

void Scene::draw(QPainter& p, const fenmo::Control& c) {
    p.save();
    switch (c.kind) {
        case fenmo::Kind::Picture:
            draw_picture(p, fenmo::panel_of(c), c);
            break;
        case fenmo::Kind::Image:
            draw_icon(p, fenmo::icon_of(c), c);
            break;
        case fenmo::Kind::Shape:
            draw_shape(p, fenmo::shape_of(c));
            break;
        case fenmo::Kind::Line:
            draw_line(p, fenmo::line_of(c));
            break;
        case fenmo::Kind::Menu:
            break;
    }
    p.restore();
}

void Scene::draw_picture(QPainter& p, const fenmo::PictureControl& row, const fenmo::Control& c) {
    const QRect panel = to_pixels(row.rect);
    p.fillRect(panel, look::kPanelBackground);
    const QImage& image = picture(c, row.picture);
    // Unscaled from the top-left corner; what lies beyond the panel is cut.
    const QRect shown(0, 0, std::min(panel.width(), image.width()), std::min(panel.height(), image.height()));
    p.setRenderHint(QPainter::SmoothPixmapTransform, look::kSmoothPictureScaling);
    p.drawImage(QRect(panel.topLeft(), shown.size()), image, shown);
}

void Scene::draw_icon(QPainter& p, const fenmo::ImageControl& row, const fenmo::Control& c) {
    const QRect box = to_pixels(row.rect);
    const QImage& image = picture(c, row.picture);
    const QRect target = row.stretch ? box : QRect(box.topLeft(), image.size());
    p.setRenderHint(QPainter::SmoothPixmapTransform, look::kSmoothPictureScaling);
    p.drawImage(target, image);
}

void Scene::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    pressed_ = hit_test(at.x(), at.y(), visible_);
}

void Scene::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int pressed = std::exchange(pressed_, 0);
    const QPoint at = e->position().toPoint();
    // A click is a press and a release on the same control.
    if (pressed == 0 || hit_test(at.x(), at.y(), visible_) != pressed) return;
    if (on_click) on_click(fenmo::control(pressed));
}

void Scene::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click is no new click.
    pressed_ = 0;
}

}  // namespace windowing
