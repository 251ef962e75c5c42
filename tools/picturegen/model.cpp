/*
 * Turns a Bird description into pixels and into the measurements needed to fit it on an image.
 * Each part is a polygon in its own small unit space, and a Map carries both that polygon and the
 * marks on it into bird coordinates. Painter then maps the points through T itself and leaves the
 * QPainter untransformed, so pen widths, clips and pattern grids are in pixels. Its run method
 * fixes the back-to-front order, while RenderStyle::icon switches the drawing methods between flat
 * palette pixels and shaded, textured painting. birdBounds builds its result from the same unit
 * shapes and maps, so a changed shape changes the fit as well.
 */
#include "model.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
using Map = std::function<QPointF(const QPointF&)>;
constexpr double kPi = 3.14159265358979323846;

// Qt applies the last call first: a point is scaled, then rotated, then moved to c. Unit point (1,
// 0) therefore lands sx away from c in direction angDeg. As y points down, positive angles turn
// clockwise on screen.
QTransform affine(QPointF c, double angDeg, double sx, double sy) {
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angDeg);
    t.scale(sx, sy);
    return t;
}

// The transform is captured by value, so the Map stays valid after the caller's temporary is gone.
Map fromTransform(const QTransform& t) {
    return [t](const QPointF& p) { return t.map(p); };
}

QPolygonF mapPoly(const QPolygonF& poly, const Map& m) {
    QPolygonF out;
    out.reserve(poly.size());
    for (const QPointF& p : poly) out << m(p);
    return out;
}

// The start point is not repeated at the end; drawPolygon and closeSubpath close the ring.
QPolygonF ellipsePoly(QPointF c, double rx, double ry, int n = 40) {
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        poly << QPointF(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
    }
    return poly;
}

QPolygonF flatten(const QPainterPath& path) {
    QPolygonF poly = path.toFillPolygon();
    // A closed path comes back with its start point repeated. Dropping it gives the same
    // open-ended form as the hand-written polygons.
    if (poly.size() > 1 && poly.first() == poly.last()) poly.removeLast();
    return poly;
}

// The bill starts at 0.82 of the way to the head's edge, so its base is buried in the head and no
// gap shows. With the default head at (0.85, -0.72), radius 0.42 and angle 8, the base is about
// (1.19, -0.67).
QPointF billBase(const Bird& b) {
    const double a = b.billAng * kPi / 180;
    return b.head + QPointF(std::cos(a) * b.headR * 0.82, std::sin(a) * b.headR * b.headAspect * 0.82);
}

// Input is (span, chord): the chord picks a point on the root edge and one on the tip edge, then
// the span blends between them. (0, 0) gives rootLead and (1, 1) gives tipTrail. Values slightly
// outside 0..1 extrapolate, which the wing shapes use for bulging edges.
Map bilinear(const Bird::FlightWing& w) {
    return [w](const QPointF& sc) {
        const double s = sc.x(), c = sc.y();
        const QPointF root = w.rootLead * (1 - c) + w.rootTrail * c;
        const QPointF tip = w.tipLead * (1 - c) + w.tipTrail * c;
        return root * (1 - s) + tip * s;
    };
}

// Folded-wing ellipse units to spread-wing (span, chord) units.
Map flightWingMap(const Bird::FlightWing& w) {
    // This lets wing marks written for the folded ellipse work on a spread wing. u = 1 becomes
    // span 0 at the body and u = -1.5 becomes span 1 at the tip; v = -1 is the leading edge and v
    // = 1 the trailing edge.
    const Map m = bilinear(w);
    return [m](const QPointF& uv) { return m(QPointF((1 - uv.x()) / 2.5, (uv.y() + 1) / 2)); };
}

// Entries follow the order of b.flight, and run indexes its outlines the same way. Spread wings
// take precedence over the folded one, and the list is empty when the bird has neither.
std::vector<Map> wingMaps(const Bird& b) {
    std::vector<Map> maps;
    if (!b.flight.empty()) {
        for (const auto& w : b.flight) maps.push_back(flightWingMap(w));
    } else if (b.wing) {
        maps.push_back(fromTransform(affine(b.wingC, b.wingAng, b.wingRx, b.wingRy)));
    }
    return maps;
}

Map partMap(const Bird& b, Part part) {
    switch (part) {
        case Part::Head:
            // Both axes use headR. The aspect is left to the outline, so marks on a tall or flat
            // head keep their proportions.
            return fromTransform(affine(b.head, 0, b.headR, b.headR));
        case Part::Body:
            return fromTransform(affine({0, 0}, b.bodyAng, b.bodyRx, b.bodyRy));
        case Part::Wing:
            // With several flight wings this is the last, nearest one. Without a wing it falls
            // back to bird coordinates.
            return wingMaps(b).empty() ? fromTransform(QTransform()) : wingMaps(b).back();
        case Part::Tail:
            // v runs from -1 to 1 across the part, hence half the width as the scale; the neck and
            // bill do the same.
            return fromTransform(affine(b.tailBase, b.tailAng, b.tailLen, b.tailW / 2));
        case Part::Neck: {
            // The neck's axis is the straight line from its base to the head, even when the neck
            // is drawn curved, so marks on a curved neck are placed along the chord. The 0.01
            // minimum keeps the across axis from collapsing when neckW is 0.
            const QPointF d = b.head - b.neckBase;
            const double len = std::hypot(d.x(), d.y());
            return fromTransform(
                affine(b.neckBase, std::atan2(d.y(), d.x()) * 180 / kPi, len, std::max(b.neckW, 0.01) / 2));
        }
        case Part::Bill:
            return fromTransform(affine(billBase(b), b.billAng, b.billLen, b.billW / 2));
        case Part::Whole:
            break;
    }
    return fromTransform(QTransform());
}

// The shoulder is at (1, 0) and the tip at (-1.55, 0.15), so the wing reaches well behind the unit
// ellipse that its marks are measured in.
QPolygonF foldedWingUnit() {
    QPainterPath p;
    p.moveTo(1, 0);
    p.cubicTo(1, -1.05, -0.7, -1.1, -1.55, 0.15);
    p.cubicTo(-0.7, 0.95, 0.9, 0.95, 1, 0);
    return flatten(p);
}

QPolygonF flightWingUnit(const Bird::FlightWing& w) {
    // (span, chord): span 0 at the body, chord 0 on the leading edge
    QPolygonF p;
    // The rounded shape is tested first, so this flag has no effect when both are set.
    const bool fingers = w.fingers;
    if (w.rounded) {
        p << QPointF(0, 0) << QPointF(0.3, -0.1) << QPointF(0.6, -0.12) << QPointF(0.84, -0.06) << QPointF(0.97, 0.08)
          << QPointF(1.0, 0.26) << QPointF(0.95, 0.42) << QPointF(0.9, 0.44) << QPointF(0.88, 0.58) << QPointF(0.8, 0.6)
          << QPointF(0.76, 0.73) << QPointF(0.66, 0.74) << QPointF(0.6, 0.86) << QPointF(0.48, 0.85)
          << QPointF(0.4, 0.96) << QPointF(0.2, 0.98) << QPointF(0, 1.0);
    } else if (fingers) {
        p << QPointF(0, 0) << QPointF(0.5, -0.04) << QPointF(0.82, 0.0) << QPointF(1.0, 0.08) << QPointF(0.9, 0.22)
          << QPointF(1.0, 0.3) << QPointF(0.9, 0.42) << QPointF(0.98, 0.52) << QPointF(0.86, 0.62) << QPointF(0.9, 0.75)
          << QPointF(0.6, 0.98) << QPointF(0, 1.0);
    } else {
        p << QPointF(0, 0) << QPointF(0.45, -0.06) << QPointF(0.8, 0.02) << QPointF(1.0, 0.12) << QPointF(0.8, 0.42)
          << QPointF(0.45, 0.85) << QPointF(0, 1.0);
    }
    return p;
}

// The base edge runs from (0, -1) to (0, 1) and the tail extends towards u = 1. Tail::None gives
// an empty polygon, which fill skips and which adds nothing to the bounds.
QPolygonF tailUnit(Tail t) {
    QPainterPath p;
    switch (t) {
        case Tail::Square:
            p.moveTo(0, -1);
            p.lineTo(1, -1.15);
            p.lineTo(1.03, 0);
            p.lineTo(1, 1.15);
            p.lineTo(0, 1);
            break;
        case Tail::Round:
            p.moveTo(0, -1);
            p.lineTo(0.75, -1.25);
            p.quadTo(1.08, 0, 0.75, 1.25);
            p.lineTo(0, 1);
            break;
        case Tail::Point:
            p.moveTo(0, -1);
            p.quadTo(0.55, -0.9, 1, 0);
            p.quadTo(0.55, 0.9, 0, 1);
            break;
        case Tail::Fork:
            p.moveTo(0, -1);
            p.lineTo(1, -1.45);
            p.lineTo(0.72, 0);
            p.lineTo(1, 1.45);
            p.lineTo(0, 1);
            break;
        case Tail::Streamers:
            p.moveTo(0, -1);
            p.lineTo(0.55, -1.2);
            p.lineTo(1, -1.55);
            p.lineTo(0.62, -0.55);
            p.lineTo(0.45, 0);
            p.lineTo(0.62, 0.55);
            p.lineTo(1, 1.55);
            p.lineTo(0.55, 1.2);
            p.lineTo(0, 1);
            break;
        case Tail::Taper:
            p.moveTo(0, -1);
            p.quadTo(0.6, -0.8, 1, -0.25);
            p.lineTo(1.02, 0);
            p.lineTo(1, 0.25);
            p.quadTo(0.6, 0.8, 0, 1);
            break;
        case Tail::None:
            return {};
    }
    p.closeSubpath();
    return flatten(p);
}

QPolygonF billUnit(const Bird& b) {
    QPainterPath p;
    // Droop is in units of half the bill's width, because v is scaled by billW / 2. With billW
    // 0.2, a droop of 1 lowers the tip by 0.1 bird units across the bill's axis. The flat bill
    // ignores it.
    const double d = b.billDroop;
    switch (b.bill) {
        case Bill::Cone:
            p.moveTo(0, -1);
            p.quadTo(0.5, -0.75, 1, 0.1 + d);
            p.quadTo(0.5, 0.75, 0, 1);
            break;
        case Bill::Dagger:
            p.moveTo(0, -1);
            p.lineTo(1, 0.05 + d);
            p.lineTo(0, 1);
            break;
        case Bill::Hook:
            p.moveTo(0, -1);
            p.cubicTo(0.55, -1.25, 1.05, -0.6, 0.98, 0.9 + d);
            p.lineTo(0.72, 0.35);
            p.lineTo(0, 1);
            break;
        case Bill::Flat:
            p.moveTo(0, -1);
            p.lineTo(0.8, -0.45);
            p.quadTo(1.05, -0.3, 1.0, 0.35);
            p.lineTo(0.9, 0.55);
            p.lineTo(0, 1);
            break;
        case Bill::Curved:
            p.moveTo(0, -1);
            p.quadTo(0.6, -0.9, 1, 0.4 + d);
            p.quadTo(0.55, 0.2 + d * 0.5, 0, 1);
            break;
    }
    p.closeSubpath();
    return flatten(p);
}

QPolygonF neckOutline(const Bird& b) {
    QPainterPath line;
    line.moveTo(b.neckBase);
    if (b.neckCurved)
        line.quadTo(b.neckCtrl, b.head);
    else
        line.lineTo(b.head);
    QPainterPathStroker st;
    st.setWidth(b.neckW);
    st.setCapStyle(Qt::RoundCap);
    st.setJoinStyle(Qt::RoundJoin);
    // A stroked curve can overlap itself, and drawPolygon's default odd-even rule would leave
    // holes there. simplified() merges the overlaps before the path becomes one polygon.
    return flatten(st.createStroke(line).simplified());
}

// Holds references to the image and the bird, so both must outlive it. The QPainter stays open on
// the image until this object is destroyed.
struct Painter {
    QImage& img;
    const Bird& b;
    QTransform T;
    RenderStyle s;
    QPainter p;
    double scale;
    Rng rng;

    Painter(QImage& image, const Bird& bird, const QTransform& t, const RenderStyle& style)
        : img(image), b(bird), T(t), s(style), p(&image), rng(style.seed * 2654435761u + uint32_t(bird.id) * 40503u) {
        // Pixels per bird unit, taken from the area scale so that rotation and mirroring do not
        // matter. Line widths, the eye and pattern sizes are multiplied by it.
        scale = std::sqrt(std::abs(T.determinant()));
        p.setRenderHint(QPainter::Antialiasing, !s.icon);
        // The default waterY of 1e9 means no water. For a swimmer, everything below the surface is
        // cut off here, and later clips must use IntersectClip or they would replace this one.
        if (b.waterY < 1e8) {
            const QRectF r = birdBounds(b).adjusted(-1, -1, 1, 0);
            QPolygonF above;
            above << QPointF(r.left(), r.top()) << QPointF(r.right(), r.top()) << QPointF(r.right(), b.waterY)
                  << QPointF(r.left(), b.waterY);
            QPainterPath clip;
            clip.addPolygon(T.map(above));
            p.setClipPath(clip);
        }
    }

    // Photographs use the exact rgb. In icons a forced palette index wins even over s.avoid, which
    // is passed on just for the nearest-colour search.
    QColor colour(const Col& c) const {
        if (!s.icon) return QColor::fromRgb(c.rgb);
        const int idx = c.pal >= 0 ? c.pal : pal::nearest(c.rgb, s.avoid);
        return QColor::fromRgb(pal::colours[size_t(idx)]);
    }

    // 2 x 2 checkerboard anchored to the pixel grid
    static QBrush checker(const QColor& a, const QColor& b) {
        // Colour a goes where x + y is even and b where it is odd. The painter has no transform,
        // so the tile repeats from the image's own origin and neighbouring parts share one
        // checkerboard.
        QImage tile(2, 2, QImage::Format_RGB32);
        tile.setPixel(0, 0, a.rgb());
        tile.setPixel(1, 1, a.rgb());
        tile.setPixel(1, 0, b.rgb());
        tile.setPixel(0, 1, b.rgb());
        return QBrush(tile);
    }

    QPainterPath pathOf(const QPolygonF& birdPoly) const {
        QPainterPath path;
        path.addPolygon(T.map(birdPoly));
        path.closeSubpath();
        return path;
    }

    void fill(const QPolygonF& birdPoly, const Col& c, bool texture, bool edge) {
        // A part whose colour was never set is skipped here without an error, as is an outline too
        // small to enclose an area.
        if (!c.valid || birdPoly.size() < 3) return;
        const QPolygonF poly = T.map(birdPoly);
        const QColor base = colour(c);
        if (s.icon) {
            p.setPen(Qt::NoPen);
            p.setBrush(c.mix >= 0 ? checker(base, QColor::fromRgb(pal::colours[size_t(c.mix)])) : QBrush(base));
            p.drawPolygon(poly);
            return;
        }
        const QRectF r = poly.boundingRect();
        // Light comes from above: a slightly slanted gradient goes from 20% white at the top
        // through the plain colour at 45% to 38% black at the bottom. It spans the polygon's
        // bounding box, so the shape passed in affects the shading.
        QLinearGradient g(QPointF(r.left() + r.width() * 0.35, r.top()),
                          QPointF(r.left() + r.width() * 0.65, r.bottom()));
        g.setColorAt(0, mixColour(base, Qt::white, 0.2));
        g.setColorAt(0.45, base);
        g.setColorAt(1, mixColour(base, Qt::black, 0.38));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(poly);
        // A second pass lays a faint white glow over the upper left, fading to nothing at 0.6 of
        // the longer side.
        QRadialGradient h(QPointF(r.center().x() - r.width() * 0.15, r.top() + r.height() * 0.25),
                          std::max(r.width(), r.height()) * 0.6);
        h.setColorAt(0, QColor(255, 255, 255, 46));
        h.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(h);
        p.drawPolygon(poly);
        // Texture comes before the edge, so the strokes do not break up the outline.
        if (texture) feathers(poly, base);
        if (edge) {
            QColor e = mixColour(base, Qt::black, 0.5);
            // mixColour keeps the base's alpha, so transparency has to be set after mixing.
            e.setAlpha(150);
            p.setPen(QPen(e, std::max(0.7, scale * 0.012)));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(poly);
        }
    }

    // Expects pixel coordinates, unlike fill and line, which take bird coordinates.
    void feathers(const QPolygonF& poly, const QColor& base) {
        p.save();
        QPainterPath clip;
        clip.addPolygon(poly);
        p.setClipPath(clip, Qt::IntersectClip);
        const QRectF r = poly.boundingRect();
        // One stroke per 18 square pixels of the bounding box, so a 180 by 100 box gets 1000.
        // Strokes that fall outside the polygon are clipped away, which keeps the density even for
        // any shape.
        const int n = int(r.width() * r.height() / 18);
        const double len = std::max(2.0, scale * 0.07);
        for (int i = 0; i < n; ++i) {
            const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
            const bool dark = rng.next() & 1;
            QColor k = dark ? mixColour(base, Qt::black, 0.3) : mixColour(base, Qt::white, 0.25);
            k.setAlpha(45);
            p.setPen(QPen(k, std::max(0.8, scale * 0.012), Qt::SolidLine, Qt::RoundCap));
            // Radians, about 6 to 29 degrees, so the strokes run to the right and slightly down.
            const double a = rng.range(0.1, 0.5);
            p.drawLine(c, c + QPointF(std::cos(a) * len, std::sin(a) * len));
        }
        p.restore();
    }

    void line(const QPolygonF& birdPts, const Col& c, double width) {
        if (!c.valid || birdPts.size() < 2) return;
        const QPolygonF pts = T.map(birdPts);
        const double w = width * scale;
        if (s.icon) {
            // A pen of width 0 is always one pixel wide in Qt, so thin legs and bills stay visible
            // at icon size. From 1.6 pixels up, rounding gives 2 or more.
            if (w < 1.6) {
                p.setPen(QPen(colour(c), 0));
                p.drawPolyline(pts);
            } else {
                p.setPen(QPen(colour(c), std::round(w), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                p.drawPolyline(pts);
            }
            return;
        }
        p.setPen(QPen(colour(c), std::max(0.8, w), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(pts);
    }

    void pattern(const QPolygonF& region, const Mark& m) {
        const QPainterPath clip = pathOf(region);
        const QColor c = colour(m.col);
        if (s.icon) {
            // The minimum of 2 also keeps the modulo operations below from dividing by zero when
            // the mark leaves its spacing at 0.
            const int sp = std::max(2, int(std::lround(m.a * scale)));
            const QRect r = clip.boundingRect().toAlignedRect().intersected(img.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    // A pixel belongs to the region when its centre does. The tests below use
                    // image coordinates, so patterns line up across parts and do not rotate with
                    // the bird.
                    if (!clip.contains(QPointF(x + 0.5, y + 0.5))) continue;
                    bool on = false;
                    if (m.kind == Kind::Bars)
                        on = y % sp == 0;
                    else if (m.kind == Kind::Streaks)
                        on = (x % sp == 0) && (y % 3 != 2);
                    else
                        on = (y % sp == 0) && ((x + (y / sp) % 2) % sp == 0);
                    if (on) p.fillRect(QRect(x, y, 1, 1), c);
                }
            return;
        }
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        const QRectF r = clip.boundingRect();
        // The minimum spacing also guarantees that the loops below advance when m.a is 0.
        const double sp = std::max(2.0, m.a * scale);
        const double sz = std::max(0.8, m.b * scale);
        QColor k = c;
        k.setAlpha(210);
        if (m.kind == Kind::Bars) {
            // The random phase keeps bars on different parts from starting at the same distance
            // from the top.
            for (double y = r.top() + rng.range(0, sp); y < r.bottom(); y += sp) {
                QPainterPath wave;
                wave.moveTo(r.left(), y);
                for (double x = r.left(); x <= r.right() + 4; x += 4)
                    wave.lineTo(x, y + std::sin(x * 0.35 + y) * sz * 0.3);
                p.setPen(QPen(k, sz, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawPath(wave);
            }
        } else {
            for (double y = r.top(); y < r.bottom(); y += sp)
                for (double x = r.left() + ((int(y / sp) % 2) ? sp / 2 : 0); x < r.right(); x += sp) {
                    // Every other row starts half a spacing further in, and each item is then
                    // moved by up to a quarter of the spacing, which hides the grid.
                    const QPointF c0(x + rng.range(-sp, sp) * 0.25, y + rng.range(-sp, sp) * 0.25);
                    if (m.kind == Kind::Streaks) {
                        p.setPen(QPen(k, sz * 0.7, Qt::SolidLine, Qt::RoundCap));
                        p.drawLine(c0, c0 + QPointF(rng.range(-0.3, 0.3) * sz, sz * 2.2));
                    } else {
                        p.setPen(Qt::NoPen);
                        p.setBrush(k);
                        p.drawEllipse(c0, sz * 0.75, sz * 0.65);
                    }
                }
        }
        p.restore();
    }

    void mark(const Mark& m, const Map& map, const QPolygonF& partOutline) {
        if (m.show == Show::IconOnly && !s.icon) return;
        if (m.show == Show::PhotoOnly && s.icon) return;
        p.save();
        // Patterns are left out because pattern() clips to its own region.
        if (m.clip && m.kind != Kind::Bars && m.kind != Kind::Streaks && m.kind != Kind::Spots)
            p.setClipPath(pathOf(partOutline), Qt::IntersectClip);
        switch (m.kind) {
            case Kind::Ellipse: {
                // An ellipse needs its centre in pts, as at(0) throws on an empty list. A second
                // radius of 0 makes a circle in part units, which the map may still stretch.
                const QPolygonF poly = mapPoly(ellipsePoly(m.pts.at(0), m.a, m.b > 0 ? m.b : m.a), map);
                // Without antialiasing, a shape this small can miss every pixel centre and vanish,
                // so it becomes one full pixel. A spot 0.1 bird units across at 10 pixels per unit
                // measures 1 pixel and takes this path.
                if (s.icon && poly.boundingRect().width() * scale < 1.2 && poly.boundingRect().height() * scale < 1.2) {
                    const QPointF c = T.map(map(m.pts.at(0)));
                    const int x = int(std::floor(c.x())), y = int(std::floor(c.y()));
                    p.fillRect(QRect(x, y, 1, 1), colour(m.col));
                } else {
                    fill(poly, m.col, false, false);
                }
                break;
            }
            case Kind::Poly:
                fill(mapPoly(QPolygonF(QList<QPointF>(m.pts.begin(), m.pts.end())), map), m.col, false, false);
                break;
            case Kind::Line:
                line(mapPoly(QPolygonF(QList<QPointF>(m.pts.begin(), m.pts.end())), map), m.col, m.a);
                break;
            case Kind::Bars:
            case Kind::Streaks:
            case Kind::Spots: {
                QPolygonF region = partOutline;
                if (!m.pts.empty())  // optional sub-region in part units
                    region = mapPoly(QPolygonF(QList<QPointF>(m.pts.begin(), m.pts.end())), map);
                // The sub-region may reach past the part, and the clip above was skipped for
                // patterns, so the part's outline is added here.
                if (!m.pts.empty() && m.clip) p.setClipPath(pathOf(partOutline), Qt::IntersectClip);
                pattern(region, m);
                break;
            }
        }
        p.restore();
    }

    // Marks are painted in list order, so a later mark covers an earlier one on the same part.
    void marksOf(Part part, const Map& map, const QPolygonF& outline) {
        for (const Mark& m : b.marks)
            if (m.part == part) mark(m, map, outline);
    }

    void legs() {
        if (!b.legs) return;
        const double a = b.legAng * kPi / 180;
        for (int i = 0; i < 2; ++i) {
            // The two legs are parallel, half the spread either side of legBase. With the
            // defaults, an angle of 95 and length 0.4 put each foot about 0.03 behind and 0.4
            // below its base.
            const QPointF base = b.legBase + QPointF(i ? b.legSpread / 2 : -b.legSpread / 2, 0);
            const QPointF foot = base + QPointF(std::cos(a), std::sin(a)) * b.legLen;
            QPolygonF leg;
            leg << base << foot;
            line(leg, b.legCol, b.legW);
            QPolygonF toes;
            toes << foot + QPointF(b.toe, 0.02) << foot << foot + QPointF(-b.toe * 0.6, 0.02);
            line(toes, b.legCol, b.legW * 0.8);
        }
    }

    void eye() {
        eyeAt(b.eye);
        if (b.frontal) eyeAt(QPointF(-b.eye.x(), b.eye.y()));
    }

    // The position is in head radii from the head's centre, and headAspect is not applied to it.
    void eyeAt(QPointF where) {
        const QPointF c = T.map(b.head + where * b.headR);
        const double r = b.eyeR * b.headR * scale;
        if (s.icon) {
            const int x = int(std::floor(c.x())), y = int(std::floor(c.y()));
            auto put = [&](int px, int py, const QColor& k) { p.fillRect(QRect(px, py, 1, 1), k); };
            // The ring fills a 3 by 3 pixel block whatever eyeRingW says; the iris and pupil must
            // follow, since they are painted over its middle.
            if (b.eyeRing.valid)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) put(x + dx, y + dy, colour(b.eyeRing));
            // Below a radius of 1.2 pixels there is no room for an iris around the pupil, so the
            // eye is a single pixel of eyeCol.
            if (b.iris.valid && r >= 1.2) {
                p.setPen(Qt::NoPen);
                p.setBrush(colour(b.iris));
                p.drawEllipse(c, r, r);
                put(x, y, colour(b.eyeCol));
            } else {
                put(x, y, colour(b.eyeCol));
            }
            return;
        }
        p.setPen(Qt::NoPen);
        if (b.eyeRing.valid) {
            p.setBrush(colour(b.eyeRing));
            p.drawEllipse(c, r + b.eyeRingW * b.headR * scale, r + b.eyeRingW * b.headR * scale);
        }
        if (b.iris.valid) {
            QRadialGradient g(c, r);
            g.setColorAt(0, mixColour(colour(b.iris), Qt::white, 0.2));
            g.setColorAt(1, mixColour(colour(b.iris), Qt::black, 0.25));
            p.setBrush(g);
            p.drawEllipse(c, r, r);
            p.setBrush(colour(b.eyeCol));
            // With an iris the pupil takes half the eye's radius; without one, eyeCol fills the
            // whole eye.
            p.drawEllipse(c, r * 0.5, r * 0.5);
        } else {
            p.setBrush(colour(b.eyeCol));
            p.drawEllipse(c, r, r);
        }
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.35), r * 0.28, r * 0.28);
    }

    // Later parts cover earlier ones, so the order of these calls is the depth order: legs, far
    // wings, tail, body, near wing, neck, head, bill, eye. Each part's marks follow its fill
    // directly, so the next part can overlap them.
    void run() {
        const bool tex = true;
        legs();
        // far flight wing(s) behind the body
        const std::vector<Map> wmaps = wingMaps(b);
        std::vector<QPolygonF> wingOutlines;
        if (!b.flight.empty()) {
            for (size_t i = 0; i < b.flight.size(); ++i)
                wingOutlines.push_back(mapPoly(flightWingUnit(b.flight[i]), bilinear(b.flight[i])));
        } else if (b.wing) {
            wingOutlines.push_back(mapPoly(foldedWingUnit(), wmaps[0]));
        }
        auto drawWing = [&](size_t i) {
            Col c = b.wingCol;
            // Far wings are darkened by a quarter in photographs to set them back. Icons keep the
            // flat colour.
            if (!b.flight.empty() && i + 1 < b.flight.size() && !s.icon)
                c = shade(mixColour(QColor::fromRgb(c.rgb), Qt::black, 0.25).rgb(), c.pal);
            fill(wingOutlines[i], c, tex, true);
            marksOf(Part::Wing, wmaps[i], wingOutlines[i]);
        };
        if (!b.flight.empty())
            for (size_t i = 0; i + 1 < b.flight.size(); ++i) drawWing(i);
        // tail
        const QPolygonF tailPoly = mapPoly(tailUnit(b.tail), partMap(b, Part::Tail));
        fill(tailPoly, b.tailCol, tex, true);
        marksOf(Part::Tail, partMap(b, Part::Tail), tailPoly);
        // body: underparts, then the back above the split line
        const Map bodyMap = partMap(b, Part::Body);
        const QPolygonF body = mapPoly(ellipsePoly({0, 0}, 1, 1, 48), bodyMap);
        fill(body, b.belly, tex, true);
        {
            const double t = b.bellyTilt * kPi / 180;
            QPolygonF upper;
            const QPointF d(std::cos(t), std::sin(t));
            const QPointF c(0, b.bellyLine);
            // A block reaching 3 body units up and to both sides from the split line, more than
            // the unit-radius body needs. Negative y is towards the back. fill takes its gradient
            // and stroke count from this oversized block, so changing the 3s also changes the look
            // of the back.
            upper << c - d * 3.0 << c - d * 3.0 + QPointF(0, -3) << c + d * 3.0 + QPointF(0, -3) << c + d * 3.0;
            p.save();
            // Without this clip the block would paint far outside the body.
            p.setClipPath(pathOf(body), Qt::IntersectClip);
            fill(mapPoly(upper, bodyMap), b.back, tex, false);
            p.restore();
        }
        marksOf(Part::Body, bodyMap, body);
        // folded wing, or the near flight wing
        if (!wingOutlines.empty()) drawWing(wingOutlines.size() - 1);
        // neck and head
        if (b.neckW > 0) {
            const QPolygonF neck = neckOutline(b);
            // The neck takes the head's colour unless it has its own.
            fill(neck, b.neckCol.valid ? b.neckCol : b.headCol, tex, true);
            marksOf(Part::Neck, partMap(b, Part::Neck), neck);
        }
        const QPolygonF head = mapPoly(ellipsePoly({0, 0}, 1, b.headAspect, 40), partMap(b, Part::Head));
        fill(head, b.headCol, tex, true);
        marksOf(Part::Head, partMap(b, Part::Head), head);
        // bill
        const Map billMap = partMap(b, Part::Bill);
        const QPolygonF bill = mapPoly(billUnit(b), billMap);
        fill(bill, b.billCol, false, true);
        // A bill thinner than a pixel could disappear in an icon. A width of 0 makes line() draw a
        // one-pixel stroke from the base almost to the tip.
        if (s.icon) {
            QPolygonF axis;
            axis << billMap(QPointF(0, 0))
                 << billMap(QPointF(0.97, b.bill == Bill::Curved ? 0.3 + b.billDroop : 0.05 + b.billDroop * 0.8));
            line(axis, b.billCol, 0.0);
        }
        marksOf(Part::Bill, billMap, bill);
        eye();
        // These marks use bird coordinates and come last, on top of everything including the eye.
        marksOf(Part::Whole, fromTransform(QTransform()), QPolygonF());
    }
};
}  // namespace

// t = 0 gives a and t = 1 gives b; a channel of 100 mixed with white at 0.2 becomes 131. Alpha
// comes from a alone, and t is not clamped, so keep it within 0..1.
QColor mixColour(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF());
}

QRectF birdBounds(const Bird& b) {
    // The polygons are simply strung together because the result needs just their bounding box;
    // the combined shape is not a usable outline.
    QPolygonF all = mapPoly(ellipsePoly({0, 0}, 1, 1), partMap(b, Part::Body));
    all += mapPoly(ellipsePoly({0, 0}, 1, b.headAspect), partMap(b, Part::Head));
    all += mapPoly(tailUnit(b.tail), partMap(b, Part::Tail));
    all += mapPoly(billUnit(b), partMap(b, Part::Bill));
    if (!b.flight.empty()) {
        for (const auto& w : b.flight) all += mapPoly(flightWingUnit(w), bilinear(w));
    } else if (b.wing) {
        all += mapPoly(foldedWingUnit(), partMap(b, Part::Wing));
    }
    if (b.neckW > 0) all += neckOutline(b);
    if (b.legs) {
        const double a = b.legAng * kPi / 180;
        const QPointF foot = b.legBase + QPointF(std::cos(a), std::sin(a)) * b.legLen;
        // Covers the toes of both legs: with the defaults, 0.16 + 0.07 = 0.23 ahead of the middle
        // foot position and 0.096 + 0.07 = 0.166 behind it.
        all << foot + QPointF(b.toe + b.legSpread / 2, 0) << foot - QPointF(b.toe * 0.6 + b.legSpread / 2, 0);
    }
    for (const Mark& m : b.marks)
        if (!m.clip && m.kind == Kind::Poly) {
            QPolygonF poly(QList<QPointF>(m.pts.begin(), m.pts.end()));
            all += mapPoly(poly, partMap(b, m.part));
        }
    QRectF r = all.boundingRect();
    // The hidden part of a swimmer does not count towards its size. The default waterY lies far
    // below any bird, so it changes nothing.
    if (b.waterY < r.bottom()) r.setBottom(b.waterY);
    return r;
}

QPointF birdFoot(const Bird& b) {
    // Uses the same 1e8 threshold as the Painter constructor, so both agree on which birds are in
    // water.
    if (b.waterY < 1e8) return {0, b.waterY};
    // Without legs the bird rests on the body's half-height straight below its centre; bodyAng is
    // not taken into account.
    if (!b.legs) return {0, b.bodyRy};
    const double a = b.legAng * kPi / 180;
    // The point midway between the two feet, as legSpread moves them equally to either side.
    return b.legBase + QPointF(std::cos(a), std::sin(a)) * b.legLen;
}

void paintBird(QImage& img, const Bird& b, const QTransform& toImage, const RenderStyle& s) {
    // Qt allows one active painter per image, so the caller must not have its own open on img.
    // This one ends when the function returns.
    Painter painter(img, b, toImage, s);
    painter.run();
}
