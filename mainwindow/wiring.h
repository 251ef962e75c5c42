// Which handler a click on each control runs.
#pragma once

#include <span>

#include "windowing/services.h"

namespace fenmo {

std::span<const windowing::Wiring> wiring();

}  // namespace fenmo
