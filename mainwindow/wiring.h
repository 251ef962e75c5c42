// Which handler a click on each control runs. The wiring sits above the
// handlers it names and below the window that runs them.
#pragma once

#include <span>

#include "windowing/services.h"

namespace fenmo {

std::span<const windowing::Wiring> wiring();

}  // namespace fenmo
