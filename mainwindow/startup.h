// The start-up description that the program entry hands to the windowing
// services: the wiring table, the application title and the desktop entry.
#pragma once

#include <string_view>

#include "windowing/services.h"

namespace fenmo {

// The title of every message box; the window's caption is another text.
inline constexpr std::string_view kApplicationTitle = "FENMO5";

windowing::Startup startup();

}  // namespace fenmo
