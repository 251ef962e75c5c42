/*
 * Draws 32 x 32 icons in sixteen fixed colours and packs them into .ico bytes. A bird is painted
 * alone on a transparent layer, while its background and props go on a second image; the layer's
 * fully opaque pixels are then copied over that image, so the bird covers its props. Both drawing
 * functions end in the same palette check, and the packing step runs it again to get the indices
 * it stores. A stray colour therefore throws instead of reaching a file.
 */
#include "icons.h"

#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <stdexcept>

namespace {
constexpr int kSize = 32;

QColor palColour(int idx) { return QColor::fromRgb(pal::colours[size_t(idx)]); }

// A fixed index (pal of 0 or more) wins even when it equals avoid, which matters only for colours
// matched by rgb.
int resolve(const Col& c, int avoid) { return c.pal >= 0 ? c.pal : pal::nearest(c.rgb, avoid); }

void put16(QByteArray& a, int v) {
    a.append(char(v & 0xff));
    a.append(char((v >> 8) & 0xff));
}

// Low byte first, as the .ico format wants: 744 is 0x2e8 and goes out as e8 02 00 00.
void put32(QByteArray& a, quint32 v) {
    for (int i = 0; i < 4; ++i) a.append(char((v >> (8 * i)) & 0xff));
}
}  // namespace

std::vector<int> paletteIndices(const QImage& img) {
    std::vector<int> out;
    out.reserve(size_t(img.width() * img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Alpha is forced to opaque, so pixels are compared by colour alone.
            const QRgb c = img.pixel(x, y) | 0xff000000u;
            int idx = -1;
            for (int i = 0; i < 16; ++i)
                if (pal::colours[size_t(i)] == c) idx = i;
            if (idx < 0) throw std::runtime_error("pixel outside the palette");
            out.push_back(idx);
        }
    return out;
}

QImage renderIcon(const Bird& b, int bg) {
    // Fit the bird into the picture with a one-pixel margin.
    QTransform orient;
    // Qt applies the last call first, so the bird is mirrored and then rotated; its bounds are
    // measured after both.
    orient.rotate(b.iconRotate);
    orient.scale(b.iconMirror ? -1 : 1, 1);
    const QRectF r = orient.mapRect(birdBounds(b));
    const double avail = kSize - 2.0;
    // The tighter side decides: bounds of 3 x 2 give min(30 / 3, 30 / 2) = 10 pixels per unit,
    // before the zoom.
    const double s = std::min(avail / r.width(), avail / r.height()) * b.iconZoom;
    QTransform fit;
    // iconShift is added after scaling, so it counts in pixels. With centre x 0.5, scale 10 and no
    // shift the offset is 16 - 5 = 11.
    fit.translate(std::round(kSize / 2.0 - r.center().x() * s + b.iconShift.x()),
                  std::round(kSize / 2.0 - r.center().y() * s + b.iconShift.y()));
    fit.scale(s, s);
    const QTransform t = orient * fit;

    QImage layer(kSize, kSize, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    RenderStyle style;
    style.icon = true;
    style.avoid = bg;
    style.seed = uint32_t(b.id);
    paintBird(layer, b, t, style);

    QImage out(kSize, kSize, QImage::Format_RGB32);
    out.fill(palColour(bg));
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QPointF foot = t.map(birdFoot(b));
        if (b.iconBranch) {
            // The cap keeps the two rows no lower than 29 and 30, which leaves row 31 to the
            // background.
            const int y = std::min(kSize - 3, int(std::floor(foot.y())));
            p.fillRect(QRect(2, y, kSize - 4, 2), palColour(bg == pal::Olive ? pal::Maroon : pal::Olive));
            p.fillRect(QRect(2, y + 1, kSize - 4, 1), palColour(pal::Maroon));
        }
        if (b.iconReed) {
            const int x = int(std::floor(foot.x()));
            p.fillRect(QRect(x, 0, 2, kSize), palColour(pal::Green));
            p.fillRect(QRect(x, 0, 1, kSize), palColour(bg == pal::Green ? pal::Lime : pal::Lime));
            p.fillRect(QRect(x - 3, 4, 3, 1), palColour(pal::Green));
            p.fillRect(QRect(x + 2, 20, 4, 1), palColour(pal::Green));
        }
        if (b.iconTrunk) {
            // r is already oriented, so it goes through fit and not t. A right edge at 29.4 gives
            // 29 - 2 = 27, cut to 26, and column 31 stays free.
            const int x = std::min(kSize - 6, int(std::floor(fit.map(QPointF(r.right(), 0)).x())) - 2);
            p.fillRect(QRect(x, 0, 5, kSize), palColour(pal::Maroon));
            p.fillRect(QRect(x + 1, 0, 1, kSize), palColour(pal::Olive));
            for (int y = 3; y < kSize; y += 7) p.fillRect(QRect(x + 3, y, 1, 3), palColour(pal::Black));
        }
        if (b.iconWater) {
            const int y = std::min(kSize - 2, int(std::lround(foot.y())));
            const int x0 = std::max(1, int(std::floor(fit.map(QPointF(r.left(), 0)).x())));
            const int x1 = std::min(kSize - 2, int(std::ceil(fit.map(QPointF(r.right(), 0)).x())));
            p.fillRect(QRect(x0 - 1, y, x1 - x0 + 2, 1), palColour(pal::Teal));
            p.fillRect(QRect(x0 + 2, y + 1, x1 - x0 - 4, 1), palColour(pal::Blue));
        }
    }
    const int outline = resolve(b.outlineCol, bg);
    // The range test comes first, which lets the outline ask for neighbours beyond the border.
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kSize && y < kSize && qAlpha(layer.pixel(x, y)) == 255;
    };
    if (b.outline) {
        // Tests read the layer while writes go to out, so the outline stays one pixel thick.
        // Diagonal contact does not count.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                    out.setPixel(x, y, palColour(outline).rgb());
    }
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (solid(x, y)) out.setPixel(x, y, layer.pixel(x, y) | 0xff000000u);
    paletteIndices(out);  // throws on a stray colour
    return out;
}

QImage renderCamera() {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(palColour(pal::Black));
    QPainter p(&img);
    // Smoothed polygon and ellipse edges would blend colours and fail the palette check below.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // prism housing on top, body, grip
    p.setBrush(palColour(pal::Grey));
    p.drawPolygon(QPolygon({QPoint(11, 5), QPoint(20, 5), QPoint(23, 9), QPoint(8, 9)}));
    p.fillRect(QRect(3, 9, 26, 17), palColour(pal::Silver));
    p.fillRect(QRect(3, 9, 26, 2), palColour(pal::White));
    p.fillRect(QRect(3, 24, 26, 2), palColour(pal::Grey));
    p.fillRect(QRect(3, 12, 5, 12), palColour(pal::Grey));
    // shutter button, flash window, viewfinder
    p.fillRect(QRect(5, 7, 3, 2), palColour(pal::Red));
    p.fillRect(QRect(23, 11, 4, 3), palColour(pal::White));
    p.fillRect(QRect(14, 6, 3, 2), palColour(pal::Navy));
    // lens barrel and glass
    p.setBrush(palColour(pal::Grey));
    // The first three discs share a centre and shrink by two pixels a side, so each must follow
    // the larger one.
    p.drawEllipse(QRect(9, 10, 15, 15));
    p.setBrush(palColour(pal::Black));
    p.drawEllipse(QRect(11, 12, 11, 11));
    p.setBrush(palColour(pal::Navy));
    p.drawEllipse(QRect(13, 14, 7, 7));
    p.setBrush(palColour(pal::Blue));
    p.drawEllipse(QRect(14, 15, 4, 4));
    p.fillRect(QRect(14, 15, 2, 1), palColour(pal::White));
    p.fillRect(QRect(14, 16, 1, 1), palColour(pal::Aqua));
    p.end();
    paletteIndices(img);
    return img;
}

QByteArray icoBytes(const QImage& img) {
    if (img.width() != kSize || img.height() != kSize) throw std::runtime_error("icon must be 32 x 32");
    const std::vector<int> idx = paletteIndices(img);
    QByteArray a;
    // ICONDIR
    put16(a, 0);
    put16(a, 1);
    put16(a, 1);
    // ICONDIRENTRY
    a.append(char(kSize));
    a.append(char(kSize));
    a.append(char(16));
    a.append(char(0));
    put16(a, 1);
    put16(a, 4);
    // Header, 16 colours of 4 bytes, 32 rows of 16 bytes and 32 mask rows of 4 bytes: 744 in all.
    // The data starts at 22, after the 6-byte directory and its 16-byte entry.
    put32(a, 40 + 64 + 512 + 128);
    put32(a, 22);
    // BITMAPINFOHEADER: height covers the colour rows and the mask rows
    put32(a, 40);
    put32(a, kSize);
    put32(a, kSize * 2);
    put16(a, 1);
    put16(a, 4);
    put32(a, 0);
    put32(a, 640);
    for (int i = 0; i < 4; ++i) put32(a, 0);
    for (QRgb c : pal::colours) {
        a.append(char(qBlue(c)));
        a.append(char(qGreen(c)));
        a.append(char(qRed(c)));
        a.append(char(0));
    }
    // 4-bit pixels, bottom row first, high nibble is the left pixel
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; x += 2)
            a.append(char((idx[size_t(y * kSize + x)] << 4) | idx[size_t(y * kSize + x + 1)]));
    // AND mask: every pixel opaque
    a.append(QByteArray(kSize * 4, '\0'));
    if (a.size() != 766) throw std::runtime_error("icon file has the wrong size");
    return a;
}
