#include "windowing/hittest.h"

#include <cstddef>

#include "description/description.h"

namespace windowing {

int hit_test(int x, int y, std::span<const bool> visible) {
    // A pixel covers 15 twips each way; every rectangle is whole pixels.
    const fenmo::TwipPoint p{x * fenmo::kTwipsPerPixel, y * fenmo::kTwipsPerPixel};
    // From the top of the stacking order down; shapes and lines take none.
    for (int n = 1; n <= fenmo::kStackedCount; ++n) {
        if (!visible[static_cast<std::size_t>(n - 1)]) continue;
        const fenmo::Control& c = fenmo::control(n);
        if (c.kind != fenmo::Kind::Picture && c.kind != fenmo::Kind::Image) continue;
        if (fenmo::bounds(c).contains(p)) return n;
    }
    return 0;
}

}  // namespace windowing
