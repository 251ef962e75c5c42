// What the program's handlers and start-up see of the windowing toolkit.
// Nothing here includes Qt: the handlers reach the screen only through
// Services, which the Qt window or a test's fake provides. Start-up takes
// the wiring table as data, so this layer needs nothing above it.
#pragma once

#include <span>
#include <string_view>

namespace windowing {

class Services {
public:
    virtual ~Services() = default;
    // Shows or hides one named control at its place in the stacking order.
    virtual void set_visible(std::string_view control, bool visible) = 0;
    // Shows text in a modal box with one OK button, no symbol and the
    // application title; returns once the user has closed it.
    virtual void message_box(std::string_view text) = 0;
    // Ends the program at once.
    virtual void end() = 0;
};

// The services that handlers call. Start installs the window's; tests
// install a fake.
Services& services();
void install(Services* s);
// Removes s if it is the one installed.
void uninstall(Services* s);

using Handler = void (*)();

// One entry of the wiring table: a control's click and what runs.
struct Wiring {
    std::string_view control;
    std::string_view handler_name;
    Handler handler;
};

struct Startup {
    std::span<const Wiring> wiring;
    std::string_view title;
    // The name of the desktop entry that describes the program, without
    // ".desktop"; docks and task switchers match the window to it.
    std::string_view desktop_id;
};

// Creates the main window from the description, shows it and runs the
// event loop until the program ends; then the process exits.
[[noreturn]] void start(const Startup& startup);

// Shorthands for handlers.
inline void set_visible(std::string_view control, bool visible) { services().set_visible(control, visible); }
inline void message_box(std::string_view text) { services().message_box(text); }
inline void end() { services().end(); }

}  // namespace windowing
