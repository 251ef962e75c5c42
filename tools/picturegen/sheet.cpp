/*
 * Lays out all rendered icons and photographs on one dark, labelled image for viewing side by
 * side. It first works out the cell sizes and row counts, then the sheet size, and draws only
 * after that. Icons fill the upper grid and photographs the lower one, both row by row in the
 * order given.
 */
#include "sheet.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kZoom = 3;
constexpr int kIconCols = 16;
constexpr int kPhotoCols = 5;
constexpr int kGap = 8;
constexpr int kLabel = 16;
}  // namespace

QImage contactSheet(const std::vector<Labelled>& icons, const std::vector<Labelled>& photos) {
    const int cell = 32 * kZoom + kGap;
    // Rounds up, so 16 icons take one row, 17 take two and an empty list takes none.
    const int iconRows = int((icons.size() + kIconCols - 1) / kIconCols);
    int photoW = 0, photoH = 0;
    // The largest width and height set one cell size for all photographs, so smaller ones leave
    // space in their cells.
    for (const auto& p : photos) {
        photoW = std::max(photoW, p.image.width());
        photoH = std::max(photoH, p.image.height());
    }
    const int pcellW = photoW + kGap, pcellH = photoH + kLabel + kGap;
    const int photoRows = int((photos.size() + kPhotoCols - 1) / kPhotoCols);
    const int width = std::max(kIconCols * cell, kPhotoCols * pcellW) + kGap;
    const int iconsH = iconRows * (cell + kLabel);
    const int height = kGap + iconsH + kGap + photoRows * pcellH;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(48, 48, 52));
    QPainter p(&sheet);
    QFont f(QStringLiteral("Noto Sans Mono"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(230, 230, 230));
    for (size_t i = 0; i < icons.size(); ++i) {
        const int x = kGap + int(i % kIconCols) * cell, y = kGap + int(i / kIconCols) * (cell + kLabel);
        p.drawImage(QRect(x, y, 32 * kZoom, 32 * kZoom), icons[i].image);
        p.drawText(QRect(x, y + 32 * kZoom, 32 * kZoom, kLabel), Qt::AlignCenter, icons[i].label);
    }
    const int top = kGap + iconsH + kGap;
    for (size_t i = 0; i < photos.size(); ++i) {
        const int x = kGap + int(i % kPhotoCols) * pcellW, y = top + int(i / kPhotoCols) * pcellH;
        p.drawImage(x, y, photos[i].image);
        p.drawText(QRect(x, y + photos[i].image.height(), photoW, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                   photos[i].label);
    }
    return sheet;
}
