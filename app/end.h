// The end command and the program's identity.
#pragma once

#include <string_view>

namespace fenmo {
// The title of every message box; the window's caption is another text.
inline constexpr std::string_view kApplicationTitle = "FENMO5";
}  // namespace fenmo

void end_Click();
