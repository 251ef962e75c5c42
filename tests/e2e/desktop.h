// The X11 desktop as the end-to-end tests see it: screenshots, windows and
// synthetic input through the command-line X tools, and a few measurements
// on screenshots.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using Window = unsigned long;

struct WindowInfo {
    Window id = 0;
    QRect geometry;  // on the screen
    bool override_redirect = false;
    std::string name;  // _NET_WM_NAME, else WM_NAME
    std::optional<pid_t> pid;
    std::optional<Window> transient_for;
};

// The whole screen, RGB32; a null image when the grab failed.
QImage screenshot();

// Mapped windows whose title matches `pattern` (extended regular
// expression, matched without regard to case by xdotool).
std::vector<Window> windows_named(const std::string& pattern);
// Mapped windows that carry the process id `pid`.
std::vector<Window> windows_of(pid_t pid);
std::optional<WindowInfo> window_info(Window id);

// The value of a window's property as xprop prints it after " = ";
// nothing when the window does not have it.
std::optional<std::string> property(Window id, const std::string& name);
// The frame that the window manager put around a window (its
// _NET_FRAME_EXTENTS), or none.
QMargins frame_extents(Window id);
// Whether a window manager has announced itself on the screen.
bool window_manager_running();

void move_pointer(QPoint screen);
void click(QPoint screen);
// Two clicks of the left button, `gap` apart: quicker than a double click.
void double_click(QPoint screen, std::chrono::milliseconds gap = std::chrono::milliseconds(60));
// Gives `window` the input focus, then types `key` (an X keysym name).
void press_key(Window window, const std::string& key);

// Polls `done` until it holds or `limit` has passed; the last answer.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit,
                std::chrono::milliseconds interval = std::chrono::milliseconds(50));

// A run of consecutive indices [first, last].
struct Span {
    int first = 0;
    int last = 0;
    int centre() const { return (first + last) / 2; }
    int length() const { return last - first + 1; }
};

// Runs of marked indices; runs separated by at most `bridge` unmarked
// indices count as one.
std::vector<Span> spans(const std::vector<bool>& marks, int bridge);

// Text pixels: clearly darker than the light menu backgrounds.
bool dark(QRgb c);

// Columns (relative to `area`) that hold a dark pixel.
std::vector<bool> dark_columns(const QImage& shot, QRect area);
// Rows (relative to `area`) that hold a dark pixel.
std::vector<bool> dark_rows(const QImage& shot, QRect area);

// Splits the column spans into `groups` groups at the widest gaps between
// them; nothing when the split gaps are not clearly wider than the others.
std::optional<std::vector<Span>> split_at_widest_gaps(const std::vector<Span>& runs, int groups);

// Whether every pixel of `area` has one colour.
bool flat(const QImage& shot, QRect area);

// Pixels of `area` in `a` whose colour differs in some channel by more
// than `tolerance` from the pixel at the same place of `b`, where `b`'s
// top-left corner lies at `b_origin` of `a`'s coordinates.
int differing_pixels(const QImage& a, QRect area, const QImage& b, QPoint b_origin, int tolerance);

}  // namespace e2e
