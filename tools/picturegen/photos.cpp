#include "photos.h"

#include "birds.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {
constexpr double kPi = 3.14159265358979323846;

// Icon numbers of the birds some pictures treat specially.
constexpr int kKingfisher = 10, kCrestedKingfisher = 11, kGull = 59, kMoorhen = 71;

// --- painting helpers ------------------------------------------------------------

QColor rgb(QRgb c) { return QColor::fromRgb(c); }

QColor withAlpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

// Fills `r` with a gradient from its top edge (0) to its bottom edge (1).
void fillVerticalGradient(QPainter& p, const QRectF& r, const std::vector<std::pair<double, QColor>>& stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, c] : stops) g.setColorAt(at, c);
    p.fillRect(r, g);
}

// Soft out-of-focus discs of light, as a long lens paints the background.
void bokeh(QPainter& p, Rng& rng, const QRectF& r, const std::vector<QColor>& colours, int count, double rmin,
           double rmax) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF centre(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        const double radius = rng.range(rmin, rmax);
        const QColor colour = colours[rng.next() % colours.size()];
        QRadialGradient g(centre, radius);
        g.setColorAt(0, withAlpha(colour, 120));
        g.setColorAt(0.7, withAlpha(colour, 60));
        g.setColorAt(1, withAlpha(colour, 0));
        p.setBrush(g);
        p.drawEllipse(centre, radius, radius);
    }
}

// A leaf from its stalk at `at`, pointing `angDeg` clockwise from the x axis.
void leaf(QPainter& p, QPointF at, double len, double angDeg, QColor c) {
    p.save();
    p.translate(at);
    p.rotate(angDeg);
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(len * 0.5, -len * 0.32, len, 0);
    path.quadTo(len * 0.5, len * 0.32, 0, 0);
    QLinearGradient g(QPointF(0, -len * 0.3), QPointF(0, len * 0.3));
    g.setColorAt(0, mixColour(c, Qt::white, 0.25));
    g.setColorAt(1, mixColour(c, Qt::black, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(mixColour(c, Qt::black, 0.35), std::max(0.6, len * 0.03)));
    p.drawLine(QPointF(0, 0), QPointF(len * 0.9, 0));
    p.restore();
}

// A branch whose top edge passes through `top`, running across the picture.
void branch(QPainter& p, Rng& rng, QSizeF sz, QPointF top, double thick, double slope, QColor bark, bool leaves,
            QColor leafCol) {
    const double x0 = -20, x1 = sz.width() + 20;
    auto yAt = [&](double x) { return top.y() + (x - top.x()) * slope; };
    QPainterPath path;
    path.moveTo(x0, yAt(x0) - thick * 0.15);
    path.cubicTo(sz.width() * 0.3, yAt(sz.width() * 0.3) + thick * 0.05, sz.width() * 0.7,
                 yAt(sz.width() * 0.7) - thick * 0.05, x1, yAt(x1) + thick * 0.2);
    path.lineTo(x1, yAt(x1) + thick * 0.75);
    path.cubicTo(sz.width() * 0.7, yAt(sz.width() * 0.7) + thick * 1.05, sz.width() * 0.3,
                 yAt(sz.width() * 0.3) + thick * 0.95, x0, yAt(x0) + thick * 1.2);
    path.closeSubpath();
    QLinearGradient g(QPointF(0, top.y()), QPointF(0, top.y() + thick));
    g.setColorAt(0, mixColour(bark, Qt::white, 0.25));
    g.setColorAt(0.4, bark);
    g.setColorAt(1, mixColour(bark, Qt::black, 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.save();
    p.setClipPath(path);
    for (int i = 0; i < int(sz.width() * 0.9); ++i) {
        const double x = rng.range(x0, x1);
        const double y = yAt(x) + rng.range(0, thick);
        p.setPen(
            QPen(withAlpha(mixColour(bark, rng.next() & 1 ? Qt::black : Qt::white, 0.35), 90), rng.range(0.6, 1.6)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(4, 14), y + rng.range(-0.8, 0.8)));
    }
    p.restore();
    // a side twig
    const double twigX = top.x() + (top.x() > sz.width() / 2 ? -sz.width() * 0.3 : sz.width() * 0.3);
    p.setPen(QPen(mixColour(bark, Qt::black, 0.2), thick * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(twigX, yAt(twigX) + thick * 0.3), QPointF(twigX + thick * 2, yAt(twigX) - thick * 2.2));
    if (leaves) {
        for (int i = 0; i < 9; ++i) {
            const double x = rng.range(0, sz.width());
            if (std::abs(x - top.x()) < sz.width() * 0.18) continue;
            leaf(p, QPointF(x, yAt(x) + thick * 0.4), rng.range(thick * 1.4, thick * 2.4), rng.range(-160, -20),
                 mixColour(leafCol, Qt::black, rng.range(0, 0.3)));
        }
    }
}

// Blades of grass rooted in `r`, taller and thicker towards its bottom (nearer the camera).
void grassBlades(QPainter& p, Rng& rng, const QRectF& r, QColor c, int n, double h) {
    for (int i = 0; i < n; ++i) {
        const double x = rng.range(r.left(), r.right());
        const double y = rng.range(r.top(), r.bottom());
        const double depth = (y - r.top()) / std::max(1.0, r.height());
        const double len = h * (0.4 + depth) * rng.range(0.6, 1.2);
        QColor colour = mixColour(c, rng.next() & 1 ? Qt::black : QColor(230, 220, 150), rng.range(0, 0.35));
        p.setPen(QPen(withAlpha(colour, 200), rng.range(0.6, 1.6) * (0.5 + depth), Qt::SolidLine, Qt::RoundCap));
        QPainterPath path;
        path.moveTo(x, y);
        path.quadTo(x + rng.range(-2, 2), y - len * 0.5, x + rng.range(-len * 0.3, len * 0.3), y - len);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

// A water surface with ripple lines, more of them for a larger `ripple`.
void water(QPainter& p, Rng& rng, const QRectF& r, QColor top, QColor bottom, double ripple) {
    fillVerticalGradient(p, r, {{0, top}, {1, bottom}});
    for (int i = 0; i < int(r.width() * r.height() / 260 * ripple); ++i) {
        const double y = rng.range(r.top(), r.bottom());
        const double depth = (y - r.top()) / r.height();
        const double x = rng.range(r.left(), r.right());
        const double length = rng.range(6, 26) * (0.4 + depth);
        const bool light = rng.next() & 1;
        p.setPen(QPen(withAlpha(light ? QColor(235, 245, 250) : mixColour(bottom, Qt::black, 0.4), light ? 90 : 70),
                      0.6 + depth * 1.4));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

// A speckled rounded rock, its top at `topCentre`, its radii `rx` and `ry`.
void rock(QPainter& p, Rng& rng, QPointF topCentre, double rx, double ry, QColor c) {
    QPainterPath path;
    const QPointF centre = topCentre + QPointF(0, ry);
    for (int i = 0; i <= 24; ++i) {
        const double t = kPi + kPi * i / 24.0;  // upper half
        const double jitter = 1 + rng.range(-0.06, 0.06);
        const QPointF pt(centre.x() + std::cos(t) * rx * jitter, centre.y() + std::sin(t) * ry * jitter);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.lineTo(centre.x() + rx, centre.y() + ry * 0.5);
    path.lineTo(centre.x() - rx, centre.y() + ry * 0.5);
    path.closeSubpath();
    QRadialGradient g(topCentre + QPointF(-rx * 0.3, ry * 0.2), rx * 1.2);
    g.setColorAt(0, mixColour(c, Qt::white, 0.35));
    g.setColorAt(0.6, c);
    g.setColorAt(1, mixColour(c, Qt::black, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.save();
    p.setClipPath(path);
    for (int i = 0; i < int(rx * ry / 6); ++i) {
        const QPointF at(rng.range(centre.x() - rx, centre.x() + rx), rng.range(topCentre.y(), centre.y() + ry * 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(mixColour(c, rng.next() & 1 ? Qt::black : Qt::white, 0.3), 60));
        p.drawEllipse(at, rng.range(0.5, 2.0), rng.range(0.5, 1.5));
    }
    p.restore();
}

// A reed stem from `yTop` down to `yBottom`, leaning a little, with two leaves.
void reed(QPainter& p, Rng& rng, double x, double yTop, double yBottom, double w, QColor c) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
    const double lean = rng.range(-6, 6);
    p.drawLine(QPointF(x + lean, yTop), QPointF(x, yBottom));
    // leaves
    for (int i = 0; i < 2; ++i) {
        const double y = rng.range(yTop + (yBottom - yTop) * 0.3, yBottom);
        QPainterPath leafPath;
        const double dir = rng.next() & 1 ? 1 : -1;
        leafPath.moveTo(x, y);
        leafPath.quadTo(x + dir * 25, y - 25, x + dir * 45, y - 10);
        p.setPen(QPen(mixColour(c, Qt::black, 0.15), w * 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(leafPath);
    }
}

// A five-petalled blossom seen from the front.
void flower(QPainter& p, QPointF c, double r, QColor petal, QColor centre) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5 - kPi / 2;
        QRadialGradient g(c + QPointF(std::cos(a), std::sin(a)) * r * 0.6, r * 0.6);
        g.setColorAt(0, mixColour(petal, Qt::white, 0.4));
        g.setColorAt(1, petal);
        p.setBrush(g);
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
    }
    p.setBrush(centre);
    p.drawEllipse(c, r * 0.25, r * 0.25);
}

// A red camellia seen from the front: two rings of rounded petals around a yellow tuft of stamens.
void camelliaFlower(QPainter& p, QPointF c, double r, double opacity = 1.0) {
    p.save();
    p.setOpacity(opacity);
    p.setPen(Qt::NoPen);
    for (int ring = 0; ring < 2; ++ring) {
        const double ringRadius = r * (ring ? 0.62 : 1.0);
        for (int i = 0; i < 6; ++i) {
            const double a = 2 * kPi * (i + ring * 0.5) / 6 + 0.3;
            const QPointF petal = c + QPointF(std::cos(a), std::sin(a)) * ringRadius * 0.5;
            QRadialGradient g(petal - QPointF(std::cos(a), std::sin(a)) * ringRadius * 0.2, ringRadius * 0.6);
            g.setColorAt(0, ring ? rgb(0xa8101c) : rgb(0xc01424));
            g.setColorAt(0.7, ring ? rgb(0xe0283a) : rgb(0xd82232));
            g.setColorAt(1, rgb(0xf05060));
            p.setBrush(g);
            p.drawEllipse(petal, ringRadius * 0.52, ringRadius * 0.46);
        }
    }
    QRadialGradient g(c, r * 0.32);
    g.setColorAt(0, rgb(0xfff0a0));
    g.setColorAt(0.6, rgb(0xf0c830));
    g.setColorAt(1, rgb(0xc09020));
    p.setBrush(g);
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.setBrush(rgb(0xfff4c0));
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * i / 9;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.2, r * 0.05, r * 0.05);
    }
    p.restore();
}

// --- placing and drawing the bird ------------------------------------------------

// The way the bill points, in bird coordinates.
QPointF billDirection(const Bird& b) {
    const double a = b.billAng * kPi / 180;
    return QPointF(std::cos(a), std::sin(a));
}

// Where the bill leaves the head, in bird coordinates.
QPointF billRoot(const Bird& b) {
    const QPointF dir = billDirection(b);
    return b.head + QPointF(dir.x() * b.headR * 0.82, dir.y() * b.headR * b.headAspect * 0.82);
}

// Where the bill tip of a placed bird is, in pixels.
QPointF billTip(const Bird& b, const QTransform& toImage) {
    return toImage.map(billRoot(b) + billDirection(b) * b.billLen);
}

// Where a bird is drawn in a picture.
struct Placement {
    QTransform toImage;  // bird coordinates to pixels
    QPointF foot;        // pixels
    double scale;        // pixels per bird unit
};

// Where the bird goes: its feet (or its centre, in flight) at the photo's spot moved by `offset` pixels, its
// height the photo's share of the picture's (but no wider than 88% of it) times `sizeFactor`; tilted to feed.
Placement placeBird(const Bird& b, const PhotoSpec& s, QPointF offset = {}, double sizeFactor = 1.0,
                    bool mirror = false) {
    const QRectF bounds = birdBounds(b);
    double scale = s.size * s.height / bounds.height() * sizeFactor;
    scale = std::min(scale, 0.88 * s.width / bounds.width() * sizeFactor);
    const bool flyingBird = b.pose == Pose::Fly || b.pose == Pose::Soar;
    const QPointF anchor = flyingBird ? bounds.center() : birdFoot(b);
    const QPointF target(s.fx * s.width + offset.x(), s.fy * s.height + offset.y());
    QTransform toImage;
    toImage.translate(target.x(), target.y());
    if (s.variant == Variant::Feeding) toImage.rotate(mirror ? -48 : 48);
    toImage.scale(mirror ? -scale : scale, scale);
    toImage.translate(-anchor.x(), -anchor.y());
    return {toImage, target, scale};
}

// Paints the bird over the picture; `reflect` adds its faded mirror image below the waterline.
void drawBird(QImage& img, const Bird& b, const Placement& pl, uint32_t seed, bool reflect) {
    QImage layer(img.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    RenderStyle style;
    style.seed = seed;
    paintBird(layer, b, pl.toImage, style);
    QPainter p(&img);
    if (reflect) {
        // mirror image in the water below the waterline, faded
        p.save();
        p.setClipRect(QRectF(0, pl.foot.y(), img.width(), img.height()));
        p.setOpacity(0.32);
        p.translate(0, 2 * pl.foot.y());
        p.scale(1, -1);
        p.drawImage(0, 0, layer);
        p.restore();
    }
    p.drawImage(0, 0, layer);
}

// Film grain: each pixel lighter or darker by a random step of at most `amount`.
void addGrain(QImage& img, uint32_t seed, int amount) {
    Rng rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int noise = int(rng.next() % uint32_t(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + noise, 0, 255), std::clamp(qGreen(c) + noise, 0, 255),
                           std::clamp(qBlue(c) + noise, 0, 255));
        }
    }
}

// Darkens the corners, as a lens does.
void vignette(QImage& img) {
    QPainter p(&img);
    QRadialGradient g(QPointF(img.width() / 2.0, img.height() / 2.0), std::hypot(img.width(), img.height()) * 0.62);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(img.rect(), g);
}

// --- habitats --------------------------------------------------------------------
// Each paints everything behind the bird; `pl` says where its feet (or its centre, in flight) will be.

// Pine needles all over the picture, keeping clear of the space above the feet where the bird will be.
void paintPineNeedles(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QPointF foot = pl.foot;
    for (int i = 0; i < 260; ++i) {
        const QPointF start(rng.range(0, W), rng.range(0, H));
        if (std::abs(start.x() - foot.x()) < W * 0.15 && start.y() < foot.y() && start.y() > foot.y() - pl.scale * 2.2)
            continue;
        const double angle = rng.range(0, 2 * kPi);
        p.setPen(QPen(withAlpha(mixColour(rgb(0x1e4a26), Qt::white, rng.range(0, 0.3)), 200), 1.3));
        p.drawLine(start, start + QPointF(std::cos(angle), std::sin(angle)) * rng.range(6, 14));
    }
}

// Three bunches of red berries hanging below the branch: two on the left, one on the right.
void paintBerryBunches(QPainter& p, Rng& rng, const PhotoSpec& s, QPointF foot) {
    const double W = s.width, H = s.height;
    for (int bunch = 0; bunch < 3; ++bunch) {
        const QPointF top(bunch == 1 ? W * 0.85 : W * (0.1 + bunch * 0.08), foot.y() + H * (bunch == 1 ? 0.05 : 0.08));
        for (int i = 0; i < 7; ++i) {
            const QPointF berry = top + QPointF(rng.range(-12, 12), rng.range(0, 18));
            QRadialGradient g(berry - QPointF(1.5, 1.5), 6);
            g.setColorAt(0, rgb(0xff8070));
            g.setColorAt(1, rgb(0xa01010));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(berry, 5, 5);
        }
    }
}

// A branch across green woodland out of focus: leafy in Forest, with red berries in Berries, bare among pine
// needles in Conifer.
void paintForest(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QRectF all(0, 0, W, H);
    fillVerticalGradient(p, all, {{0, rgb(0x2e4a22)}, {0.5, rgb(0x4a6a30)}, {1, rgb(0x23361a)}});
    bokeh(p, rng, all, {rgb(0x90b050), rgb(0x5a8030), rgb(0xd8e0a0), rgb(0x3a5a28)}, 46, W * 0.03, W * 0.12);
    if (s.scene == Scene::Conifer) paintPineNeedles(p, rng, s, pl);
    branch(p, rng, QSizeF(W, H), pl.foot, H * 0.06, rng.range(-0.12, 0.12), rgb(0x5a4030), s.scene != Scene::Conifer,
           rgb(0x4a7a2a));
    if (s.scene == Scene::Berries) paintBerryBunches(p, rng, s, pl.foot);
}

// A bare branch against blue sky with soft white clouds.
void paintSkyOverBranch(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    fillVerticalGradient(p, QRectF(0, 0, W, H), {{0, rgb(0x6a9ad8)}, {0.7, rgb(0xb8d4ee)}, {1, rgb(0xd8e4ec)}});
    bokeh(p, rng, QRectF(0, 0, W, H * 0.6), {rgb(0xffffff), rgb(0xe0ecf8)}, 10, W * 0.08, W * 0.2);
    branch(p, rng, QSizeF(W, H), pl.foot, H * 0.05, rng.range(-0.2, 0.2), rgb(0x4a3a2c), false, rgb(0x5a7a3a));
}

// A thin dark twig in pink blossom against pale sky; no flowers right where the bird sits.
void paintBlossom(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QRectF all(0, 0, W, H);
    const QPointF foot = pl.foot;
    fillVerticalGradient(p, all, {{0, rgb(0x9ab8e0)}, {1, rgb(0xe0e8f0)}});
    bokeh(p, rng, all, {rgb(0xffd8e4), rgb(0xffffff), rgb(0xc8e0a0)}, 30, W * 0.04, W * 0.1);
    branch(p, rng, QSizeF(W, H), foot, H * 0.04, -0.15, rgb(0x3a2a24), false, rgb(0x2a5a2a));
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(0, W);
        if (std::abs(x - foot.x()) < W * 0.12) continue;
        const double y = foot.y() + (x - foot.x()) * -0.15 + rng.range(-10, 4);
        flower(p, QPointF(x, y), rng.range(5, 8), rgb(0xf4b0c4), rgb(0xc04060));
    }
}

// Inside a camellia bush: dark glossy leaves, a steep leafy branch, out-of-focus red flowers.
void paintCamelliaBush(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QRectF all(0, 0, W, H);
    fillVerticalGradient(p, all, {{0, rgb(0x1a3320)}, {0.5, rgb(0x2a4a2c)}, {1, rgb(0x122216)}});
    bokeh(p, rng, all, {rgb(0x3a6a3a), rgb(0x1e3a22), rgb(0x6a9a50), rgb(0xb02030)}, 34, W * 0.04, W * 0.12);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.range(-10, W + 10), rng.range(-10, H + 10));
        leaf(p, at, rng.range(W * 0.12, W * 0.2), rng.range(0, 360),
             mixColour(rgb(0x2e6a34), Qt::black, rng.range(0, 0.45)));
    }
    branch(p, rng, QSizeF(W, H), pl.foot, H * 0.045, 0.5, rgb(0x4a3a30), true, rgb(0x2a6030));
    for (int i = 0; i < 3; ++i) {
        const QPointF at(W * (0.12 + 0.38 * i) + rng.range(-12, 12), i == 1 ? H * 0.12 : H * rng.range(0.7, 0.9));
        camelliaFlower(p, at, rng.range(12, 16), 0.5);
    }
}

// A tree trunk from the bird's feet to the right, streaked bark with moss, before green woodland.
void paintTrunk(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QRectF all(0, 0, W, H);
    fillVerticalGradient(p, all, {{0, rgb(0x3a5a2a)}, {1, rgb(0x22361a)}});
    bokeh(p, rng, all, {rgb(0x8aa860), rgb(0x4a6a30), rgb(0xc8d8a0)}, 30, W * 0.03, W * 0.1);
    const double left = pl.foot.x() - pl.scale * 0.05, right = std::min(W + 10, left + W * 0.3);
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0, rgb(0x3a2e24));
    g.setColorAt(0.35, rgb(0x7a6a58));
    g.setColorAt(1, rgb(0x2a221a));
    p.fillRect(QRectF(left, 0, right - left, H), g);
    for (int i = 0; i < 400; ++i) {
        const double x = rng.range(left, right), y = rng.range(0, H);
        p.setPen(QPen(withAlpha(rng.next() & 1 ? QColor(20, 16, 12) : QColor(170, 160, 140), 90), rng.range(0.6, 1.8)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-1, 1), y + rng.range(5, 16)));
    }
    for (int i = 0; i < 12; ++i) {  // moss
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(rgb(0x7a9a40), 120));
        p.drawEllipse(QPointF(rng.range(left, right), rng.range(0, H)), rng.range(2, 6), rng.range(2, 5));
    }
}

// Reed stems against a pale sky, the bird clinging to a thicker one.
void paintReeds(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QPointF foot = pl.foot;
    fillVerticalGradient(p, QRectF(0, 0, W, H), {{0, rgb(0x88b0d8)}, {0.75, rgb(0xd0dce0)}, {1, rgb(0xa8b890)}});
    for (int i = 0; i < 10; ++i) {
        const double x = rng.range(0, W);
        if (std::abs(x - foot.x()) < 20) continue;
        reed(p, rng, x, rng.range(0, H * 0.4), H + 5, rng.range(2, 4),
             mixColour(rgb(0x7a9a4a), Qt::white, rng.range(0, 0.4)));
    }
    reed(p, rng, foot.x() + pl.scale * 0.05, -5, H + 5, std::max(3.0, pl.scale * 0.09), rgb(0x8aa050));
}

// Open water up to a wooded shore high in the picture; the moorhen gets reeds at both edges.
void paintLake(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl, const Bird& b) {
    const double W = s.width, H = s.height;
    const QPointF foot = pl.foot;
    const double horizon = std::min(foot.y() - pl.scale * 2.6, H * 0.35);
    fillVerticalGradient(p, QRectF(0, 0, W, std::max(0.0, horizon)), {{0, rgb(0x4a6a3a)}, {1, rgb(0x6a8a4a)}});
    bokeh(p, rng, QRectF(0, 0, W, std::max(1.0, horizon)), {rgb(0x8aaa60), rgb(0x3a5a2a)}, 14, W * 0.04, W * 0.09);
    water(p, rng, QRectF(0, horizon, W, H - horizon), rgb(0x5a8aa0), rgb(0x2a5a78), 1.0);
    if (b.id == kMoorhen) {
        for (int i = 0; i < 6; ++i)
            reed(p, rng, rng.range(0, W * 0.2) + (i % 2 ? W * 0.8 : 0), rng.range(-10, horizon + 30),
                 foot.y() - rng.range(0, 8), 2.5, mixColour(rgb(0x8a9a50), Qt::white, rng.range(0, 0.3)));
    }
}

// A wooden post under the feet against a pale sky.
void paintPost(QPainter& p, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QPointF foot = pl.foot;
    fillVerticalGradient(p, QRectF(0, 0, W, H), {{0, rgb(0xa8c0d8)}, {1, rgb(0xdce4e8)}});
    const double width = pl.scale * 0.9;
    QLinearGradient g(QPointF(foot.x() - width / 2, 0), QPointF(foot.x() + width / 2, 0));
    g.setColorAt(0, rgb(0x4a3a2c));
    g.setColorAt(0.4, rgb(0x8a7a64));
    g.setColorAt(1, rgb(0x3a2e24));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(foot.x() - width / 2, foot.y(), width, H - foot.y() + 10), 3, 3);
}

// A stream below a grassy bank, the bird on a rock in it, a smaller rock at the lower left.
void paintStream(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const QPointF foot = pl.foot;
    const double bank = H * 0.22;
    fillVerticalGradient(p, QRectF(0, 0, W, bank), {{0, rgb(0x4a6a3a)}, {1, rgb(0x7a8a5a)}});
    grassBlades(p, rng, QRectF(0, bank * 0.3, W, bank * 0.7), rgb(0x6a8a3a), 160, 10);
    water(p, rng, QRectF(0, bank, W, H - bank), rgb(0x7aa0b0), rgb(0x3a6a80), 1.4);
    rock(p, rng, QPointF(foot.x(), foot.y()), std::max(W * 0.3, pl.scale * 1.5), H * 0.2, rgb(0x7a746a));
    rock(p, rng, QPointF(W * 0.1, H * 0.75), W * 0.12, H * 0.08, rgb(0x6a665e));
}

// A soft shadow on the ground under the feet.
void paintShadowUnderFeet(QPainter& p, const Placement& pl) {
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(pl.foot, pl.scale * 1.1);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(pl.foot, pl.scale * 1.1, pl.scale * 0.22);
}

// Dead leaves on brown soil, dark woodland beyond.
void paintForestFloor(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const double horizon = H * 0.38;
    fillVerticalGradient(p, QRectF(0, 0, W, horizon + 2), {{0, rgb(0x2a3a20)}, {1, rgb(0x4a5a30)}});
    bokeh(p, rng, QRectF(0, 0, W, horizon), {rgb(0x7a9a50), rgb(0x3a4a28), rgb(0xa8b880)}, 20, W * 0.03, W * 0.08);
    fillVerticalGradient(p, QRectF(0, horizon, W, H - horizon), {{0, rgb(0x6a5a40)}, {1, rgb(0x4a3a28)}});
    for (int i = 0; i < 180; ++i) {
        const QPointF at(rng.range(0, W), rng.range(horizon, H));
        const double depth = (at.y() - horizon) / (H - horizon);  // larger nearer the camera
        leaf(p, at, rng.range(5, 10) * (0.5 + depth), rng.range(0, 360),
             mixColour(rgb(0x9a6a30), rng.next() & 1 ? Qt::black : rgb(0xd0a050), rng.range(0, 0.4)));
    }
    paintShadowUnderFeet(p, pl);
}

// A grass field under blue sky, a band of distant green along the horizon.
void paintField(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl) {
    const double W = s.width, H = s.height;
    const double horizon = H * 0.38;
    fillVerticalGradient(p, QRectF(0, 0, W, horizon + 2), {{0, rgb(0x8ab0d8)}, {1, rgb(0xd8e4e0)}});
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x6a8a5a));
    p.drawRect(QRectF(0, horizon - H * 0.05, W, H * 0.06));
    fillVerticalGradient(p, QRectF(0, horizon, W, H - horizon), {{0, rgb(0x9aa860)}, {1, rgb(0x6a7a38)}});
    grassBlades(p, rng, QRectF(0, horizon, W, H - horizon), rgb(0x7a9040), int(W * H / 60), H * 0.06);
    paintShadowUnderFeet(p, pl);
}

// Low wavy hills standing on the horizon.
void paintDistantHills(QPainter& p, Rng& rng, double W, double H, double horizon) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x3a5a30));
    QPainterPath hills;
    hills.moveTo(0, horizon);
    for (double x = 0; x <= W + 10; x += 10)
        hills.lineTo(x, horizon - H * 0.08 - std::sin(x * 0.02) * H * 0.04 - rng.range(0, 3));
    hills.lineTo(W, horizon);
    p.drawPath(hills);
}

// Blue sky with clouds over open water, for a bird in flight: a lake with hills beyond (SkyOverWater), or the
// sea out to a lower horizon (Sea).
void paintSkyOverWater(QPainter& p, Rng& rng, const PhotoSpec& s) {
    const double W = s.width, H = s.height;
    const bool sea = s.scene == Scene::Sea;
    const double horizon = H * (sea ? 0.62 : 0.55);
    fillVerticalGradient(p, QRectF(0, 0, W, horizon), {{0, rgb(0x5a8ad0)}, {1, rgb(0xc8dcf0)}});
    bokeh(p, rng, QRectF(0, 0, W, horizon * 0.8), {rgb(0xffffff), rgb(0xe8f0f8)}, 12, W * 0.06, W * 0.16);
    if (!sea) paintDistantHills(p, rng, W, H, horizon);
    water(p, rng, QRectF(0, horizon, W, H - horizon), rgb(sea ? 0x4a7aa8 : 0x5a8a98), rgb(sea ? 0x1a3a68 : 0x2a5a68),
          1.2);
}

// Everything behind the bird, by habitat.
void paintScene(QPainter& p, Rng& rng, const PhotoSpec& s, const Placement& pl, const Bird& b) {
    switch (s.scene) {
        case Scene::Forest:
        case Scene::Berries:
        case Scene::Conifer:
            paintForest(p, rng, s, pl);
            break;
        case Scene::SkyBranch:
            paintSkyOverBranch(p, rng, s, pl);
            break;
        case Scene::Blossom:
            paintBlossom(p, rng, s, pl);
            break;
        case Scene::Camellia:
            paintCamelliaBush(p, rng, s, pl);
            break;
        case Scene::Trunk:
            paintTrunk(p, rng, s, pl);
            break;
        case Scene::Reeds:
            paintReeds(p, rng, s, pl);
            break;
        case Scene::Lake:
        case Scene::Shallows:
            paintLake(p, rng, s, pl, b);
            break;
        case Scene::Post:
            paintPost(p, s, pl);
            break;
        case Scene::Stream:
            paintStream(p, rng, s, pl);
            break;
        case Scene::Field:
            paintField(p, rng, s, pl);
            break;
        case Scene::ForestFloor:
            paintForestFloor(p, rng, s, pl);
            break;
        case Scene::SkyOverWater:
        case Scene::Sea:
            paintSkyOverWater(p, rng, s);
            break;
    }
}

// --- the bird as each photograph shows it ----------------------------------------

// Bird coordinates to bill units, in which bill marks are given: the root at x = 0, the tip at x = 1, the edges
// at the root at y = -1 and 1.
QTransform birdToBillUnits(const Bird& b) {
    const QPointF root = billRoot(b);
    QTransform toBill;
    toBill.translate(root.x(), root.y());
    toBill.rotate(b.billAng);
    toBill.scale(b.billLen, b.billW / 2);
    return toBill.inverted();
}

// A mark on the bill, not clipped to its outline; `pts` in bill units.
Mark billMark(Col c, std::vector<QPointF> pts, Kind kind = Kind::Poly, double width = 0) {
    Mark m;
    m.part = Part::Bill;
    m.kind = kind;
    m.col = c;
    m.pts = std::move(pts);
    m.a = width;
    m.clip = false;
    return m;
}

// A small silver fish held crosswise near the tip of the bill, head up, with the bill tip drawn over it.
void addFish(Bird& b) {
    const QPointF root = billRoot(b), dir = billDirection(b);
    const QTransform toBill = birdToBillUnits(b);
    auto addMark = [&](Col c, const QPolygonF& birdPts, Kind k = Kind::Poly, double width = 0) {
        std::vector<QPointF> pts;
        for (const QPointF& q : birdPts) pts.push_back(toBill.map(q));
        b.marks.push_back(billMark(c, pts, k, width));
    };
    // fish axis: across the bill, leaning back a little; the head end is above the bill
    const QPointF grip = root + dir * (b.billLen * 0.7);
    const double axisAngle = b.billAng * kPi / 180 + kPi / 2 - 0.3;
    const QPointF along(std::cos(axisAngle), std::sin(axisAngle)), across(-along.y(), along.x());
    const double len = 1.0, half = 0.11;
    const QPointF head = grip - along * (len * 0.3);
    // `u` along the fish from the snout (0) to the tail tip (1), `w` off its axis
    auto at = [&](double u, double w) { return head + along * (u * len) + across * w; };
    // half the depth of the body, which ends at u = 0.84 where the tail fin starts
    auto halfDepth = [&](double u) {
        return half * std::pow(std::sin(kPi * std::min(1.0, u / 0.84 * 0.92 + 0.08)), 0.6) * (1.0 - 0.45 * u);
    };
    QPolygonF body, back;  // the outline, and the dark back along one side
    for (int i = 0; i <= 16; ++i) {
        const double u = i / 16.0 * 0.84;
        const double w = halfDepth(u);
        body << at(u, w);
        back << at(u, w);
    }
    for (int i = 16; i >= 0; --i) {
        const double u = i / 16.0 * 0.84;
        const double w = halfDepth(u);
        body << at(u, -w);
        back << at(u, -w * 0.15);
    }
    QPolygonF fin;
    fin << at(0.8, 0.02) << at(1.0, half * 1.1) << at(0.94, 0.0) << at(1.0, -half * 1.1) << at(0.8, -0.02);
    addMark(shade(0x9aa8b4), fin);
    addMark(shade(0xd4dce2), body);
    addMark(shade(0x5a7080), back);
    addMark(shade(0xe8eef0), QPolygonF({at(0.12, 0.0), at(0.7, -0.005)}), Kind::Line, 0.012);     // lateral line
    addMark(shade(0x101418), QPolygonF({at(0.05, -0.025), at(0.07, -0.025)}), Kind::Line, 0.03);  // eye
    // the bill tip closes over the fish
    b.marks.push_back(billMark(b.billCol, {{0.6, -0.42}, {1.0, 0.05}, {0.6, 0.44}}));
}

// Gull: long narrow wings.
Bird gullInFlight(const Bird& perched) {
    Bird b = flying(perched, 2.6, 0.9);
    b.flight[0].tipLead = QPointF(0.2, -2.3);
    b.flight[0].tipTrail = QPointF(-0.4, -2.1);
    return b;
}

// Kingfishers: short, broad, rounded wings raised high, with darker primaries towards the tip and along the
// trailing edge and a pale line between the coverts.
Bird kingfisherInFlight(const Bird& perched) {
    Bird b = flying(perched, 2.6, 0.5);
    b.flight[0] = {{0.5, -0.25}, {-0.4, -0.2}, {0.55, -2.3}, {-0.35, -2.3}, false, true};
    b.flight[1] = {{0.42, -0.1}, {-0.65, -0.05}, {-0.6, -2.5}, {-1.5, -2.0}, false, true};
    Mark primaries;
    primaries.part = Part::Wing;
    primaries.kind = Kind::Poly;
    primaries.col = shade(mixColour(QColor::fromRgb(b.wingCol.rgb), Qt::black, 0.45).rgb());
    primaries.pts = {{-0.2, -1.2}, {-1.7, -1.2}, {-1.7, 1.2}, {0.3, 1.2}, {0.3, 0.35}, {-0.2, 0.1}};
    if (b.id == kCrestedKingfisher)  // the crested kingfisher's flight feathers keep their white spots
        b.marks.insert(b.marks.begin(), primaries);
    else
        b.marks.push_back(primaries);
    Mark covertLine;
    covertLine.part = Part::Wing;
    covertLine.kind = Kind::Line;
    covertLine.col = shade(mixColour(QColor::fromRgb(b.wingCol.rgb), Qt::white, 0.35).rgb());
    covertLine.pts = {{0.95, -0.3}, {0.3, -0.2}, {-0.2, 0.1}};
    covertLine.a = 0.05;
    b.marks.push_back(covertLine);
    return b;
}

// The bird in flight, wings shaped for the species where the plain flight pose would not do.
Bird inFlight(const Bird& perched) {
    if (perched.id == kGull) return gullInFlight(perched);
    if (perched.id == kKingfisher || perched.id == kCrestedKingfisher) return kingfisherInFlight(perched);
    return flying(perched, 2.0, 0.45);
}

// Pollen dusting the forehead.
void addPollen(Bird& b) {
    Mark m;
    m.part = Part::Head;
    m.kind = Kind::Spots;
    m.col = shade(0xf0d040);
    m.a = 0.05;
    m.b = 0.018;
    m.pts = {{0.3, -0.95}, {1.0, -0.6}, {1.0, 0.0}, {0.5, -0.3}};
    b.marks.push_back(m);
}

// The bird as the photograph shows it: in flight, with a fish or with pollen on its head.
Bird variantBird(const PhotoSpec& s) {
    Bird b = birdFor(s.icon);
    if (s.variant == Variant::Flying) b = inFlight(b);
    if (s.variant == Variant::WithFish) addFish(b);
    if (s.variant == Variant::Feeding) addPollen(b);
    return b;
}

// --- in front of the bird --------------------------------------------------------

// Feeding: the bill dips into a camellia flower in front of the bird.
void paintFlowerAtBill(QImage& img, const Bird& b, const Placement& pl) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF tip = billTip(b, pl.toImage), head = pl.toImage.map(b.head);
    const QPointF dir = (tip - head) / std::max(1.0, std::hypot(tip.x() - head.x(), tip.y() - head.y()));
    const double r = pl.scale * 0.55;
    camelliaFlower(p, tip + dir * r * 0.35, r);
}

// Water over a swimmer's lower body or a wader's legs, with a ripple ring around the bird.
void paintWaterOverBird(QImage& img, const PhotoSpec& s, const Placement& pl, const Bird& b) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double waterline = s.scene == Scene::Shallows ? pl.foot.y() - pl.scale * 0.45 : pl.foot.y();
    if (s.scene == Scene::Shallows) {
        QLinearGradient g(QPointF(0, waterline), QPointF(0, s.height));
        g.setColorAt(0, QColor(70, 120, 150, 150));
        g.setColorAt(1, QColor(40, 80, 110, 200));
        p.fillRect(QRectF(0, waterline, s.width, s.height - waterline), g);
    }
    p.setPen(QPen(QColor(230, 240, 245, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    const QRectF birdRect = pl.toImage.mapRect(birdBounds(b));
    p.drawEllipse(QPointF(birdRect.center().x(), waterline + 1), birdRect.width() * 0.6,
                  std::max(3.0, birdRect.width() * 0.06));
    p.drawEllipse(QPointF(birdRect.center().x(), waterline + 2), birdRect.width() * 0.8,
                  std::max(4.0, birdRect.width() * 0.09));
}
}  // namespace

const std::vector<PhotoSpec>& photoSpecs() {
    using S = Scene;
    using V = Variant;
    static const std::vector<PhotoSpec> specs = {
        {1, 2, 300, 200, 10580, S::Forest, V::Plain, false, 0.86, 0.46, 0.94},
        {2, 1, 300, 235, 22893, S::Forest, V::Plain, false, 0.66, 0.42, 0.8},
        {3, 3, 184, 287, 12159, S::Forest, V::Plain, false, 0.5, 0.5, 0.72},
        {4, 5, 300, 200, 8186, S::Forest, V::Plain, false, 0.55, 0.45, 0.75},
        {5, 6, 300, 200, 9889, S::Trunk, V::Plain, false, 0.72, 0.55, 0.55},
        {6, 45, 300, 238, 17868, S::Stream, V::Plain, false, 0.42, 0.5, 0.6},
        {7, 28, 300, 217, 20985, S::Forest, V::Plain, true, 0.5, 0.5, 0.72},
        {8, 23, 300, 200, 14558, S::ForestFloor, V::Plain, false, 0.6, 0.5, 0.86},
        {9, 17, 300, 212, 18628, S::Forest, V::Plain, false, 0.55, 0.48, 0.72},
        {10, 21, 300, 200, 8042, S::SkyBranch, V::Plain, true, 0.62, 0.52, 0.8},
        {11, 22, 300, 200, 9461, S::Berries, V::Plain, false, 0.62, 0.48, 0.76},
        {12, 52, 300, 217, 12551, S::Post, V::Plain, false, 0.52, 0.48, 0.7},
        {13, 70, 300, 226, 25273, S::ForestFloor, V::Plain, true, 0.5, 0.5, 0.86},
        {14, 44, 300, 227, 12640, S::Stream, V::Plain, true, 0.4, 0.5, 0.6},
        {15, 66, 300, 230, 15592, S::Field, V::Plain, false, 0.7, 0.48, 0.9},
        {16, 31, 300, 217, 24720, S::Conifer, V::Plain, false, 0.5, 0.5, 0.72},
        {17, 9, 300, 200, 8256, S::SkyBranch, V::Plain, false, 0.42, 0.62, 0.64},
        {18, 7, 300, 223, 21908, S::Forest, V::Plain, false, 0.5, 0.66, 0.6},
        {19, 36, 300, 211, 26807, S::Field, V::Plain, false, 0.55, 0.64, 0.86},
        {20, 53, 300, 229, 7961, S::Reeds, V::Plain, false, 0.55, 0.45, 0.6},
        {22, 61, 300, 200, 16503, S::Shallows, V::Plain, true, 0.86, 0.5, 0.93},
        {23, 37, 300, 200, 12345, S::Lake, V::Plain, false, 0.45, 0.5, 0.64},
        {24, 68, 300, 205, 19427, S::Lake, V::Plain, true, 0.45, 0.5, 0.66},
        {25, 63, 300, 226, 23283, S::Lake, V::Plain, false, 0.45, 0.5, 0.66},
        {26, 26, 300, 206, 20972, S::Forest, V::Plain, true, 0.5, 0.5, 0.72},
        {27, 69, 300, 213, 16124, S::Field, V::Plain, false, 0.55, 0.5, 0.86},
        {28, 10, 300, 200, 8189, S::SkyBranch, V::Plain, false, 0.6, 0.45, 0.78},
        {29, 10, 300, 200, 11780, S::SkyOverWater, V::Flying, true, 0.8, 0.5, 0.5},
        {30, 10, 300, 200, 6461, S::Post, V::WithFish, true, 0.66, 0.5, 0.8},
        {31, 11, 300, 220, 13518, S::Stream, V::Plain, false, 0.55, 0.5, 0.6},
        {32, 11, 300, 200, 19142, S::Forest, V::Plain, true, 0.6, 0.5, 0.76},
        {33, 11, 300, 223, 11863, S::SkyOverWater, V::Flying, false, 0.78, 0.5, 0.5},
        {34, 27, 300, 235, 12932, S::Blossom, V::Plain, false, 0.42, 0.5, 0.6},
        {35, 27, 300, 223, 18713, S::Blossom, V::Pair, false, 0.38, 0.5, 0.66},
        {36, 27, 300, 238, 13605, S::Camellia, V::Feeding, true, 0.42, 0.58, 0.4},
        {37, 8, 300, 210, 17544, S::Forest, V::Plain, false, 0.62, 0.5, 0.76},
        {38, 71, 300, 199, 22453, S::Lake, V::Plain, false, 0.5, 0.5, 0.66},
        {39, 72, 300, 234, 28461, S::Stream, V::Plain, false, 0.62, 0.5, 0.66},
        {40, 24, 400, 289, 30655, S::Field, V::Plain, false, 0.45, 0.5, 0.8},
        {41, 59, 400, 314, 13857, S::Sea, V::Flying, false, 0.55, 0.5, 0.42},
    };
    return specs;
}

QImage renderPhoto(const PhotoSpec& s) {
    QImage img(s.width, s.height, QImage::Format_RGB32);
    img.fill(Qt::black);
    const Bird b = variantBird(s);
    const uint32_t seed = uint32_t(s.panel) * 7919u + 17u;
    Rng rng(seed);
    const Placement pl = s.variant == Variant::Pair ? placeBird(b, s, QPointF(-s.width * 0.2, 0), 1.0, false)
                                                    : placeBird(b, s, {}, 1.0, s.mirror);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        paintScene(p, rng, s, pl, b);
    }
    const bool swims = b.waterY < 1e8;
    drawBird(img, b, pl, seed, swims);
    if (s.variant == Variant::Feeding) paintFlowerAtBill(img, b, pl);
    if (s.variant == Variant::Pair) {
        const Placement second = placeBird(b, s, QPointF(s.width * 0.2, -s.height * 0.06), 0.95, true);
        drawBird(img, b, second, seed + 1, false);
    }
    if (swims || s.scene == Scene::Shallows) paintWaterOverBird(img, s, pl, b);
    vignette(img);
    addGrain(img, seed ^ 0x5bd1e995u, 3);
    return img;
}

QByteArray jpegBytes(const QImage& src, int quality) {
    QImage img = src.convertToFormat(QImage::Format_RGB32);
    img.setDotsPerMeterX(11811);  // 300 dpi; other values make the writer store dots per cm
    img.setDotsPerMeterY(11811);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpg");
    w.setQuality(quality);
    w.setProgressiveScanWrite(false);
    w.setOptimizedWrite(false);
    if (!w.write(img)) throw std::runtime_error("jpeg encoding failed: " + w.errorString().toStdString());
    return out;
}

QByteArray jpegNear(const QImage& img, int target, int minBytes, int maxBytes, int* chosen) {
    QByteArray best;
    int bestQuality = -1;
    for (int q = 5; q <= 98; ++q) {
        QByteArray bytes = jpegBytes(img, q);
        if (bytes.size() < minBytes || bytes.size() > maxBytes) continue;
        if (bestQuality < 0 || std::abs(bytes.size() - target) < std::abs(best.size() - target)) {
            best = bytes;
            bestQuality = q;
        }
    }
    if (bestQuality < 0) throw std::runtime_error("no quality gives a file within the size range");
    if (chosen) *chosen = bestQuality;
    return best;
}
