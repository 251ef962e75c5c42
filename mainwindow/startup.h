// The start-up description that the program entry hands to the windowing
// services: the wiring table, the application title and the desktop entry.
#pragma once

#include "windowing/services.h"

namespace fenmo {

windowing::Startup startup();

}  // namespace fenmo
