#include "windowing/qt/scene.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <set>

#include "windowing/hittest.h"
#include "windowing/qt/convert.h"
#include "windowing/qt/look.h"
#include "windowing/qt/pictures.h"

namespace windowing {
namespace {

bool landscape_kind(fenmo::Kind k) { return k == fenmo::Kind::Shape || k == fenmo::Kind::Line; }

// Pictures are opaque; a plain format draws fastest.
QImage decode(std::string_view file) { return decode_picture(file).convertToFormat(QImage::Format_RGB32); }

// The area a shape's outline and inside take: the box itself, or for a
// circle the largest square in the middle of it.
QRectF shape_box(const fenmo::ShapeControl& s) {
    const QRectF box = to_pixels(s.rect);
    if (s.shape != fenmo::ShapeKind::Circle || !look::kCircleCentredInBox) return box;
    // A box 60 wide and 40 high at the origin gives d = 40 and a square whose left edge is at 30 -
    // 20 = 10.
    const double d = std::min(box.width(), box.height());
    return {box.center().x() - d / 2, box.center().y() - d / 2, d, d};
}

void draw_shape(QPainter& p, const fenmo::ShapeControl& s) {
    const QRectF box = shape_box(s);
    const bool curved = s.shape != fenmo::ShapeKind::Rectangle;
    p.setRenderHint(QPainter::Antialiasing, curved && look::kSmoothCurves);
    // The outline's centre line runs half its width inside the box.
    const double inset = look::kOutlineWidth / 2;
    // For a box from 0 to 20 the path runs from 0.5 to 19.5, so a pen one pixel wide covers
    // exactly the outermost pixels.
    const QRectF outline = box.adjusted(inset, inset, -inset, -inset);
    auto paint_inside = [&](const QColor& colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // A curved inside stops at the outline's centre line, so its soft edge lies beneath the
        // outline and doesn't show around it.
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
    // The painter multiplies pen widths by the device pixel ratio, and the division cancels that:
    // a width of 3 at ratio 2 becomes 1.5, which is 3 device pixels again.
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
    auto note = [this](std::string_view file) {
        if (!start_problem_) start_problem_ = picture_problem(file);
    };
    // Icons are decoded at start, stretched ones scaled to their box once,
    // so any device pixel ratio shows the same pixels, only larger.
    for (const fenmo::ImageControl& row : fenmo::icons()) {
        const fenmo::Control& c = *fenmo::find_control(row.name);
        QImage image = decode(row.picture);
        if (image.isNull()) note(row.picture);
        if (row.stretch && !image.isNull())
            image = image.scaled(to_pixels(row.rect).size(), Qt::IgnoreAspectRatio,
                                 look::kSmoothPictureScaling ? Qt::SmoothTransformation : Qt::FastTransformation);
        pictures_[static_cast<std::size_t>(c.number - 1)] = image;
    }
    second_icon_ = decode(fenmo::window().second_icon);
    if (second_icon_.isNull()) note(fenmo::window().second_icon);
    // Photographs are decoded when first shown; whether their decoder is
    // there is told now, once for each format.
    std::set<std::string_view> formats;
    for (const fenmo::PictureControl& row : fenmo::panels())
        if (formats.insert(picture_format(row.picture)).second && !decoder_available(row.picture)) note(row.picture);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Scene::landscape_is_a_layer() {
    // Worked out on the first call and kept. Only kinds and positions count, not visibility, so
    // showing or hiding a control can't change the answer.
    static const bool layer = [] {
        for (const fenmo::Control& upper : fenmo::controls()) {
            if (!landscape_kind(upper.kind)) continue;
            const QRect a = to_pixels(fenmo::bounds(upper));
            // A higher number lies lower in the stacking order, so the search starts just beneath
            // the shape or line.
            for (int n = upper.number + 1; n <= fenmo::kStackedCount; ++n) {
                const fenmo::Control& lower = fenmo::control(n);
                if (!landscape_kind(lower.kind) && a.intersects(to_pixels(fenmo::bounds(lower)))) return false;
            }
        }
        return true;
    }();
    return layer;
}

void Scene::set_visible(const fenmo::Control& c, bool visible) {
    bool& flag = visible_[static_cast<std::size_t>(c.number - 1)];
    if (flag == visible || c.kind == fenmo::Kind::Menu) return;
    flag = visible;
    if (visible && c.kind == fenmo::Kind::Picture) {
        const std::string_view file = fenmo::panel_of(c).picture;
        if (picture(c, file).isNull() && on_picture_problem) on_picture_problem(picture_problem(file));
    }
    if (landscape_kind(c.kind)) landscape_ = QImage();
    dirty_ |= to_pixels(fenmo::bounds(c)) & rect();
    update(dirty_);
}

bool Scene::visible(const fenmo::Control& c) const { return visible_[static_cast<std::size_t>(c.number - 1)]; }

const QImage& Scene::picture(const fenmo::Control& c, std::string_view file) {
    std::optional<QImage>& slot = pictures_[static_cast<std::size_t>(c.number - 1)];
    // The file name matters only on the first call for a control; later calls return the kept
    // image whatever name they pass.
    if (!slot) slot = decode(file);
    return *slot;
}

void Scene::paintEvent(QPaintEvent* e) {
    // Forgets the waiting area as it is being painted, so the next set_visible starts a fresh
    // rectangle.
    dirty_ = QRect();
    QPainter p(this);
    paint(p, e->region());
}

void Scene::draw_visible(QPainter& p, const QRegion& region, bool skip_landscape) {
    // From the bottom of the stacking order up, so upper controls cover.
    for (int n = fenmo::kStackedCount; n >= 1; --n) {
        const fenmo::Control& c = fenmo::control(n);
        if (!visible(c) || (skip_landscape && landscape_kind(c.kind))) continue;
        // This test only skips needless work; cutting at the region's edge is left to the clip
        // that the callers set.
        if (region.intersects(to_pixels(fenmo::bounds(c)))) draw(p, c);
    }
}

void Scene::paint_in_order(QPainter& p, const QRegion& region) {
    p.setClipRegion(region);
    draw_background(p);
    draw_visible(p, region, false);
}

void Scene::paint(QPainter& p, const QRegion& region) {
    // The layer is a cache for partial repaints. A whole frame before it
    // exists, the first one above all, is drawn control by control: it
    // costs the same, without the layer's drawing and memory.
    if (!landscape_is_a_layer() || (landscape_.isNull() && (QRegion(rect()) - region).isEmpty()))
        paint_in_order(p, region);
    else
        paint_layered(p, region);
}

void Scene::paint_layered(QPainter& p, const QRegion& region) {
    p.setClipRegion(region);
    p.drawImage(QPointF(0, 0), landscape(p.device()->devicePixelRatioF()));
    draw_visible(p, region, true);
}

const QImage& Scene::landscape(qreal ratio) {
    if (landscape_.isNull() || landscape_.devicePixelRatio() != ratio) {
        landscape_ = QImage(size() * ratio, QImage::Format_RGB32);
        landscape_.setDevicePixelRatio(ratio);
        QPainter p(&landscape_);
        draw_background(p);
        for (int n = fenmo::kStackedCount; n >= 1; --n) {
            const fenmo::Control& c = fenmo::control(n);
            if (landscape_kind(c.kind) && visible(c)) draw(p, c);
        }
    }
    return landscape_;
}

void Scene::draw_background(QPainter& p) {
    p.fillRect(rect(), to_qcolor(fenmo::window().back));
    // The second icon at its own size, beneath every control.
    p.drawImage(look::kSecondIconAt, second_icon_);
}

void Scene::draw(QPainter& p, const fenmo::Control& c) {
    // The drawing functions change pen, brush and render hints; saving and restoring keeps these
    // from leaking into the next control.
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
    p.setRenderHint(QPainter::SmoothPixmapTransform, look::kSmoothPictureScaling);
    // Drawn at the image's own size, since stretched icons were already scaled in the constructor.
    p.drawImage(to_pixels(row.rect).topLeft(), picture(c, row.picture));
}

void Scene::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    pressed_ = hit_test(at.x(), at.y(), visible_);
}

void Scene::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Taken and cleared before on_click runs, so a handler that opens a dialog leaves no old press
    // behind.
    const int pressed = std::exchange(pressed_, 0);
    const QPoint at = e->position().toPoint();
    // A click is a press and a release on the same control.
    if (pressed == 0 || hit_test(at.x(), at.y(), visible_) != pressed) return;
    if (on_click) on_click(fenmo::control(pressed));
}

void Scene::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends the second press of a quick pair this way, even when a
    // message box or a hidden panel came between the two: it is a press
    // like any other.
    mousePressEvent(e);
}

}  // namespace windowing
