/*
 * Matches an RGB value to a fixed 16-colour table by a linear scan for the smallest weighted
 * distance, ignoring alpha.
 */
#include "palette.h"

namespace pal {
// Order must match Index, because nearest() returns positions in this table.
const std::array<QRgb, 16> colours = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

int nearest(QRgb rgb, int avoid) {
    int best = -1;
    long bestD = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == avoid) continue;
        const QRgb c = colours[size_t(i)];
        const long dr = qRed(rgb) - qRed(c);
        const long dg = qGreen(rgb) - qGreen(c);
        const long db = qBlue(rgb) - qBlue(c);
        const long rmean = (qRed(rgb) + qRed(c)) / 2;
        // "redmean" weighting: cheap and close enough to perceived distance
        const long d = ((512 + rmean) * dr * dr >> 8) + 4 * dg * dg + ((767 - rmean) * db * db >> 8);
        // bestD starts at 0, so best < 0 admits the first candidate; strict < keeps the lower
        // index on ties.
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}
}  // namespace pal
