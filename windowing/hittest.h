// Which control a click in the client area belongs to.
#pragma once

#include <span>

namespace windowing {

// The control number of the topmost visible picture or image control that
// covers pixel (x, y) of the client area, or 0 when none does. visible holds
// one flag per control, element i for control number i + 1.
int hit_test(int x, int y, std::span<const bool> visible);

}  // namespace windowing
