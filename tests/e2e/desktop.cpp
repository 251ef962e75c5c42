/*
 * Drives and inspects an X11 desktop from outside by running command-line tools through run() and
 * parsing the text they print. Window searches yield ids, which feed the functions that read
 * geometry and properties or send keys. Input takes effect asynchronously, so wait_until() polls
 * for a result. The remaining functions work on screenshots: dark pixels become marks per column
 * or row, marks become spans, and spans are gathered into groups. Queries report a failed tool as
 * an empty or absent result.
 */
#include "desktop.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "process.h"

namespace e2e {
namespace {

// Reads decimal ids up to the first thing that is not a number. The exit status is not consulted,
// so a search without matches simply gives an empty list.
std::vector<Window> ids(const Outcome& o) {
    std::vector<Window> result;
    std::istringstream in(o.out);
    for (Window w = 0; in >> w;) result.push_back(w);
    return result;
}

// The text after `key` on the line that starts with it.
std::optional<std::string> field(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Indentation is skipped, then the key must match at once. Hence "WM_NAME(" does not match
        // a line that starts with "_NET_WM_NAME(".
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        return line.substr(start + key.size());
    }
    return std::nullopt;
}

// Takes the text between the first and the last quote, so quotes inside a title survive. An empty
// title gives an empty string, while a single quote or none gives no value.
std::optional<std::string> quoted(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    const auto open = value->find('"');
    const auto close = value->rfind('"');
    if (open == std::string::npos || close <= open) return std::nullopt;
    return value->substr(open + 1, close - open - 1);
}

}  // namespace

// Gives a null image when the capture fails. The fixed pixel format makes shots comparable with
// each other.
QImage screenshot() {
    const Outcome o = run({"import", "-window", "root", "-depth", "8", "ppm:-"});
    if (o.status != 0) return {};
    QImage image = QImage::fromData(QByteArray(o.out.data(), static_cast<qsizetype>(o.out.size())), "PPM");
    return image.convertToFormat(QImage::Format_RGB32);
}

// The pattern is a regular expression, so special characters in a title need escaping.
std::vector<Window> windows_named(const std::string& pattern) {
    return ids(run({"xdotool", "search", "--onlyvisible", "--name", pattern}));
}

std::vector<Window> windows_of(pid_t pid) {
    return ids(run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}));
}

// Gives no value if either tool fails, for instance because the window closed between the two
// calls.
std::optional<WindowInfo> window_info(Window id) {
    const Outcome geometry = run({"xwininfo", "-id", std::to_string(id)});
    const Outcome props =
        run({"xprop", "-id", std::to_string(id), "_NET_WM_PID", "_NET_WM_NAME", "WM_NAME", "WM_TRANSIENT_FOR"});
    if (geometry.status != 0 || props.status != 0) return std::nullopt;
    const auto x = field(geometry.out, "Absolute upper-left X:");
    const auto y = field(geometry.out, "Absolute upper-left Y:");
    const auto w = field(geometry.out, "Width:");
    const auto h = field(geometry.out, "Height:");
    const auto redirect = field(geometry.out, "Override Redirect State:");
    if (!x || !y || !w || !h || !redirect) return std::nullopt;
    WindowInfo info;
    info.id = id;
    // The position is in screen coordinates; std::stoi skips the blanks left after the key.
    info.geometry = QRect(std::stoi(*x), std::stoi(*y), std::stoi(*w), std::stoi(*h));
    info.override_redirect = redirect->find("yes") != std::string::npos;
    // Prefers the UTF-8 title and falls back to the older property when it is missing.
    auto name = quoted(field(props.out, "_NET_WM_NAME("));
    if (!name) name = quoted(field(props.out, "WM_NAME("));
    info.name = name.value_or("");
    if (const auto pid = field(props.out, "_NET_WM_PID(CARDINAL) = ")) info.pid = std::stoi(*pid);
    if (const auto owner = field(props.out, "WM_TRANSIENT_FOR(WINDOW): window id # "))
        info.transient_for = std::stoul(*owner, nullptr, 16);
    return info;
}

std::optional<std::string> property(Window id, const std::string& name) {
    const Outcome o = run({"xprop", "-id", std::to_string(id), name});
    const std::string prefix = name + "(";
    // The property must open the output and be followed by its type in brackets; xprop prints an
    // unset property without one.
    if (o.status != 0 || o.out.rfind(prefix, 0) != 0) return std::nullopt;
    const auto equals = o.out.find(" = ");
    if (equals == std::string::npos) return std::nullopt;
    std::string value = o.out.substr(equals + 3);
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

QMargins frame_extents(Window id) {
    const auto value = property(id, "_NET_FRAME_EXTENTS");
    if (!value) return {};
    // left, right, top, bottom
    int left = 0, right = 0, top = 0, bottom = 0;
    if (std::sscanf(value->c_str(), "%d, %d, %d, %d", &left, &right, &top, &bottom) != 4) return {};
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom:
    // "1, 2, 30, 4" becomes {1, 30, 2, 4}.
    return {left, top, right, bottom};
}

bool window_manager_running() {
    const Outcome o = run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
    return o.status == 0 && o.out.find("window id #") != std::string::npos;
}

void move_pointer(QPoint screen) {
    // A synchronous move to where the pointer is already would wait for a
    // motion that never comes.
    const Outcome at = run({"xdotool", "getmouselocation", "--shell"});
    const auto x = field(at.out, "X="), y = field(at.out, "Y=");
    if (x && y && std::stoi(*x) == screen.x() && std::stoi(*y) == screen.y()) return;
    run({"xdotool", "mousemove", "--sync", std::to_string(screen.x()), std::to_string(screen.y())});
}

void click(QPoint screen) {
    move_pointer(screen);
    run({"xdotool", "click", "1"});
}

// One xdotool call sends both clicks, so the gap does not include the start of a second process.
void double_click(QPoint screen, std::chrono::milliseconds gap) {
    move_pointer(screen);
    run({"xdotool", "click", "--repeat", "2", "--delay", std::to_string(gap.count()), "1"});
}

void press_key(Window window, const std::string& key) {
    // The key goes to whichever window has the focus, so focus must come first. Its outcome is not
    // checked.
    run({"xdotool", "windowfocus", "--sync", std::to_string(window)}, std::chrono::seconds(3));
    run({"xdotool", "key", key});
}

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit,
                std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // Asks once more at the deadline, since the condition may have come true during the last
        // sleep.
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(interval);
    }
    return true;
}

// Joins marked positions into inclusive spans, bridging gaps of up to `bridge` unmarked ones.
// Marks at 0, 1 and 4 give {0, 4} with a bridge of 2, but {0, 1} and {4, 4} with a bridge of 1.
std::vector<Span> spans(const std::vector<bool>& marks, int bridge) {
    std::vector<Span> result;
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
        if (!marks[static_cast<std::size_t>(i)]) continue;
        if (!result.empty() && i - result.back().last - 1 <= bridge)
            result.back().last = i;
        else
            result.push_back({i, i});
    }
    return result;
}

// The grey value is weighted, so pure red (87) is dark and pure green (127) is not.
bool dark(QRgb c) { return qGray(c) < 100; }

// Index 0 is the left edge of the area, not of the shot. The area must lie within the shot.
std::vector<bool> dark_columns(const QImage& shot, QRect area) {
    std::vector<bool> marks(static_cast<std::size_t>(area.width()), false);
    for (int x = 0; x < area.width(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (dark(shot.pixel(area.left() + x, y))) {
                marks[static_cast<std::size_t>(x)] = true;
                break;
            }
    return marks;
}

std::vector<bool> dark_rows(const QImage& shot, QRect area) {
    std::vector<bool> marks(static_cast<std::size_t>(area.height()), false);
    for (int y = 0; y < area.height(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(shot.pixel(x, area.top() + y))) {
                marks[static_cast<std::size_t>(y)] = true;
                break;
            }
    return marks;
}

std::optional<std::vector<Span>> split_at_widest_gaps(const std::vector<Span>& runs, int groups) {
    // Also keeps the subtraction below from wrapping round on an empty list.
    if (groups < 1 || static_cast<int>(runs.size()) < groups) return std::nullopt;
    // Gap i lies between runs[i] and runs[i + 1].
    std::vector<int> order(runs.size() - 1);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    auto gap = [&](int i) {
        return runs[static_cast<std::size_t>(i) + 1].first - runs[static_cast<std::size_t>(i)].last - 1;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return gap(a) > gap(b); });
    // With gaps of 20 and 3 and two groups, there is one cut, and 20 passes because it is at least
    // 2 * 3 + 4 = 10.
    const std::size_t cuts = static_cast<std::size_t>(groups - 1);
    // The gaps between groups must stand out from those inside a group.
    if (cuts < order.size() && cuts > 0 && gap(order[cuts - 1]) < 2 * gap(order[cuts]) + 4) return std::nullopt;
    std::vector<int> at(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(cuts));
    // The cuts were ranked by width and must be back in left-to-right order before the groups are
    // built.
    std::sort(at.begin(), at.end());
    std::vector<Span> result;
    std::size_t next = 0;
    for (int cut : at) {
        result.push_back({runs[next].first, runs[static_cast<std::size_t>(cut)].last});
        next = static_cast<std::size_t>(cut) + 1;
    }
    // The last group has no cut after it; with one group it covers everything.
    result.push_back({runs[next].first, runs.back().last});
    return result;
}

// Demands exact equality with the first pixel, so the area must not be empty.
bool flat(const QImage& shot, QRect area) {
    const QRgb first = shot.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) != first) return false;
    return true;
}

int differing_pixels(const QImage& a, QRect area, const QImage& b, QPoint b_origin, int tolerance) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            // b_origin is where the top left of b lies in a: with (100, 50), pixel (103, 52) of a
            // is compared with (3, 2) of b.
            const QRgb q = b.pixel(x - b_origin.x(), y - b_origin.y());
            // The channel that differs most decides, so differences do not add up across channels.
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (d > tolerance) ++count;
        }
    return count;
}

}  // namespace e2e
