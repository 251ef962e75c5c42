#include "mainwindow/startup.h"

#include "mainwindow/wiring.h"

namespace fenmo {

windowing::Startup startup() {
    // The build gives the desktop entry's name, the one it installs the entry under.
    return {.wiring = wiring(), .title = kApplicationTitle, .desktop_id = FENMO_DESKTOP_ID};
}

}  // namespace fenmo
