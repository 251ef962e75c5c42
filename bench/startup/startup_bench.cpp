// Start-up and memory figures on a running X server: starts the program and
// the bare window in turn, times each from fork to the first sky-coloured
// pixel in the client area and reads its peak resident memory.
//
//   startup_bench [--pairs N] [--warmup N] [--settle MS] [--interval-us US]
//                 [--gap MS] [--timeout MS] [--program PATH] [--bare PATH]
//                 [--runs] [--child-output]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifndef FENMO_PROGRAM
// Stands in when the build defines no path. run() starts programs with execl(), which does not
// search PATH, so this bare name is looked up in the current directory.
#define FENMO_PROGRAM "FENMO5"
#endif
#ifndef FENMO_BARE
#define FENMO_BARE "bare_window"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// is_ours() compares the whole caption, so both programs must carry exactly this one. If a
// program's caption changes and this does not, run() finds no window and gives up at the timeout.
constexpr std::string_view kCaption = "fenmo";
// The client size shared by both programs. sky_shows() subtracts the height from the window's to
// find how tall the menu bar is; the width serves just for a note.
constexpr int kClientWidth = 798;
constexpr int kClientHeight = 565;
// Where in the client area the sky shows first, and its colour.
constexpr int kProbeX = 40;
constexpr int kProbeY = 2;
constexpr unsigned kSkyRed = 0, kSkyGreen = 192, kSkyBlue = 192;

// Bench keeps a reference to the object in main() rather than a copy, so that object has to
// outlive the Bench.
struct Options {
    int pairs = 20;
    int warmup = 1;
    int settle_ms = 300;
    int interval_us = 500;
    int gap_ms = 100;
    int timeout_ms = 10000;
    std::string program = FENMO_PROGRAM;
    std::string bare = FENMO_BARE;
    bool runs = false;
    bool child_output = false;
};

// Both times count from the same moment before fork(), so paint_ms is never below map_ms.
struct Sample {
    double map_ms = 0;    // fork to the window being mapped
    double paint_ms = 0;  // fork to the sky in the client area
    long hwm_kb = 0;      // VmHWM after the settle time
    long rss_kb = 0;      // VmRSS at the same moment
};

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Xlib's default handler ends the process on an X error. The watched window belongs to another
// process and can vanish between two requests, so errors are dropped here and the callers go by
// return values.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// One value of /proc/PID/status in kB, or -1.
long status_kb(pid_t pid, std::string_view key) {
    // A line looks like "VmHWM:   51200 kB". The colon must follow the key directly; strtol() then
    // skips the blanks and stops before the unit, giving 51200. If the file cannot be opened, the
    // loop does not run and the result is -1.
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() && line[key.size()] == ':')
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return -1;
}

// Takes a copy because it sorts. {4, 1, 3} gives 3; {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; an empty
// list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Bench {
public:
    Bench(Display* d, const Options& o) : d_(d), o_(o), root_(DefaultRootWindow(d)) {
        XSetErrorHandler(ignore_x_errors);
        net_wm_pid_ = XInternAtom(d_, "_NET_WM_PID", False);
        wm_protocols_ = XInternAtom(d_, "WM_PROTOCOLS", False);
        wm_delete_ = XInternAtom(d_, "WM_DELETE_WINDOW", False);
        // Asks for map and destroy notices of the root's children. run() and wait_destroyed()
        // depend on them, so the XSync() below makes sure the request has reached the server
        // before the first program starts.
        XSelectInput(d_, root_, SubstructureNotifyMask);
        Visual* v = DefaultVisual(d_, DefaultScreen(d_));
        masks_[0] = v->red_mask;
        masks_[1] = v->green_mask;
        masks_[2] = v->blue_mask;
        screen_w_ = DisplayWidth(d_, DefaultScreen(d_));
        screen_h_ = DisplayHeight(d_, DefaultScreen(d_));
        XSync(d_, False);
    }

    std::optional<Sample> run(const std::string& path) {
        // Discards events still queued from the previous program, which are no news of this one.
        drain();
        // Read before fork(), so creating the process and loading the program count in both times.
        const Clock::time_point t0 = Clock::now();
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            return std::nullopt;
        }
        if (pid == 0) {
            if (!o_.child_output) {
                const int null = open("/dev/null", O_WRONLY);
                if (null >= 0) {
                    dup2(null, STDOUT_FILENO);
                    dup2(null, STDERR_FILENO);
                }
            }
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            // Reached when execl() fails. _exit() neither flushes the stdio buffers copied from
            // the parent nor runs its exit handlers. The parent reports wait status 32512, which
            // is 127 * 256.
            _exit(127);
        }
        Sample s;
        Window win = None;
        bool painted = false;
        const auto deadline = t0 + std::chrono::milliseconds(o_.timeout_ms);
        while (!painted) {
            if (Clock::now() > deadline) {
                std::fprintf(stderr, "%s: no %s within %d ms\n", path.c_str(), win == None ? "window" : "sky colour",
                             o_.timeout_ms);
                finish(pid, win);
                return std::nullopt;
            }
            // A status here means exited() has already reaped the child, so finish() has nothing
            // left to wait for or signal.
            if (const std::optional<int> status = exited(pid)) {
                std::fprintf(stderr, "%s: ended before its first paint (wait status %d)\n", path.c_str(), *status);
                return std::nullopt;
            }
            // Stops at the first match; events behind it stay queued for wait_destroyed() or the
            // next drain().
            while (win == None && XPending(d_) > 0) {
                XEvent ev;
                XNextEvent(d_, &ev);
                if (ev.type == MapNotify && ev.xmap.event == root_ && is_ours(ev.xmap.window, pid)) {
                    win = ev.xmap.window;
                    s.map_ms = ms_since(t0);
                }
            }
            if (win != None && sky_shows(win)) {
                s.paint_ms = ms_since(t0);
                painted = true;
                break;
            }
            wait_a_while(win == None);
        }
        // The memory figures must be read before finish(), while the process still runs. The pause
        // lets work that follows the first paint count too.
        std::this_thread::sleep_for(std::chrono::milliseconds(o_.settle_ms));
        s.hwm_kb = status_kb(pid, "VmHWM");
        s.rss_kb = status_kb(pid, "VmRSS");
        finish(pid, win);
        return s;
    }

private:
    void drain() {
        XSync(d_, False);
        while (XPending(d_) > 0) {
            XEvent ev;
            XNextEvent(d_, &ev);
        }
    }

    // Until the next poll: on the X connection while no window is mapped,
    // else one polling interval.
    void wait_a_while(bool for_events) {
        // parse() keeps the interval below 1000000 us, so the nanoseconds stay under the
        // 1000000000 a timespec allows: 500 us becomes 500000.
        const timespec ts{0, static_cast<long>(o_.interval_us) * 1000};
        if (for_events) {
            // Mapping sends an event, so waiting on the connection notices it as soon as it
            // arrives. Painting sends none to this client, which is why the colour is polled.
            pollfd p{ConnectionNumber(d_), POLLIN, 0};
            ppoll(&p, 1, &ts, nullptr);
        } else {
            nanosleep(&ts, nullptr);
        }
    }

    static std::optional<int> exited(pid_t pid) {
        int status = 0;
        // While the child runs, waitpid() returns 0. Once it returns the pid, the child is
        // collected and that number must not be signalled again.
        if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
        return status;
    }

    bool is_ours(Window w, pid_t pid) {
        char* name = nullptr;
        if (XFetchName(d_, w, &name) == 0 || name == nullptr) return false;
        const bool named = kCaption == name;
        XFree(name);
        if (!named) return false;
        // The caption has matched by now. A window with no readable process number is accepted on
        // the caption alone; a well-formed number that differs rules it out.
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d_, w, net_wm_pid_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success)
            return true;
        bool mine = true;
        // Xlib delivers format 32 data as an array of unsigned long, even where that type has 64
        // bits, hence the cast.
        if (data != nullptr && type == XA_CARDINAL && format == 32 && count == 1)
            mine = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
        if (data != nullptr) XFree(data);
        return mine;
    }

    unsigned channel(unsigned long pixel, int i) const {
        const unsigned long mask = masks_[i];
        // A zero mask has no set bit for the loop below to find, so it would not end properly.
        if (mask == 0) return 0;
        int shift = 0;
        while (((mask >> shift) & 1) == 0) ++shift;
        // Scales the channel to 0..255. With mask 0xff00 and pixel 0x00c0c0 the shift is 8 and max
        // is 255, so green is 0xc0 = 192.
        const unsigned long max = mask >> shift;
        return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / max);
    }

    // The probe pixel of the client area, read from the screen. The client
    // area is the bottom of the top-level window, under the menu bar.
    bool sky_shows(Window w) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d_, w, &a) == 0 || a.map_state != IsViewable) return false;
        int x = 0, y = 0;
        Window child = None;
        if (!XTranslateCoordinates(d_, w, root_, 0, 0, &x, &y, &child)) return false;
        // What the window has beyond the 565 client rows is the menu bar. A window 586 pixels high
        // gives 21, and the probe lies 21 + 2 = 23 below its top.
        const int menu = std::max(0, a.height - kClientHeight);
        // XGetImage() fails for a point outside the root window, and part of the window may lie
        // off the screen; on a screen 1024 wide, px stays within 0..1023.
        const int px = std::clamp(x + kProbeX, 0, screen_w_ - 1);
        const int py = std::clamp(y + menu + kProbeY, 0, screen_h_ - 1);
        XImage* img = XGetImage(d_, root_, px, py, 1, 1, AllPlanes, ZPixmap);
        if (img == nullptr) return false;
        const unsigned long pixel = XGetPixel(img, 0, 0);
        XDestroyImage(img);
        if (!warned_ && a.width != kClientWidth) {
            std::fprintf(stderr, "note: window is %d pixels wide, not %d\n", a.width, kClientWidth);
            warned_ = true;
        }
        return channel(pixel, 0) == kSkyRed && channel(pixel, 1) == kSkyGreen && channel(pixel, 2) == kSkyBlue;
    }

    // Closes the window as a user would, then waits for the process and for
    // its window to leave the screen; signals only if it does not end.
    void finish(pid_t pid, Window win) {
        // With no window there is nothing to send the request to; the process then gets the five
        // seconds below before it is signalled.
        if (win != None) {
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = win;
            ev.xclient.message_type = wm_protocols_;
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = static_cast<long>(wm_delete_);
            ev.xclient.data.l[1] = CurrentTime;
            XSendEvent(d_, win, False, NoEventMask, &ev);
            XFlush(d_);
        }
        // The waits add up to about 5 + 2 + 2 seconds at worst, each step being taken just when
        // the one before has not ended the process.
        if (!reap(pid, 5000)) {
            std::fprintf(stderr, "note: pid %d did not close; sending SIGTERM\n", pid);
            kill(pid, SIGTERM);
            if (!reap(pid, 2000)) {
                kill(pid, SIGKILL);
                reap(pid, 2000);
            }
        }
        if (win != None) wait_destroyed(win);
    }

    bool reap(pid_t pid, int ms) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < deadline) {
            int status = 0;
            const pid_t r = waitpid(pid, &status, WNOHANG);
            // ECHILD means there is no such child left to collect, which counts as ended.
            if (r == pid || (r < 0 && errno == ECHILD)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    void wait_destroyed(Window win) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < deadline) {
            // Events for other windows are dropped on the way. After two seconds the wait ends
            // without a message and the run still counts.
            XSync(d_, False);
            while (XPending(d_) > 0) {
                XEvent ev;
                XNextEvent(d_, &ev);
                if (ev.type == DestroyNotify && ev.xdestroywindow.window == win) return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Display* d_;
    const Options& o_;
    Window root_;
    Atom net_wm_pid_, wm_protocols_, wm_delete_;
    unsigned long masks_[3]{};
    int screen_w_ = 0, screen_h_ = 0;
    bool warned_ = false;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves i past the value so that the loop does not read it as an option. atoi() gives 0
        // for text that is no number, which the checks for more than 0 refuse.
        auto number = [&](int& out) {
            if (i + 1 >= argc) return false;
            out = std::atoi(argv[++i]);
            return true;
        };
        auto text = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--pairs")
            ok = number(o.pairs) && o.pairs > 0;
        else if (a == "--warmup")
            ok = number(o.warmup) && o.warmup >= 0;
        else if (a == "--settle")
            ok = number(o.settle_ms) && o.settle_ms >= 0;
        else if (a == "--interval-us")
            ok = number(o.interval_us) && o.interval_us > 0 && o.interval_us < 1000000;
        else if (a == "--gap")
            ok = number(o.gap_ms) && o.gap_ms >= 0;
        else if (a == "--timeout")
            ok = number(o.timeout_ms) && o.timeout_ms > 0;
        else if (a == "--program")
            ok = text(o.program);
        else if (a == "--bare")
            ok = text(o.bare);
        else if (a == "--runs")
            o.runs = true;
        else if (a == "--child-output")
            o.child_output = true;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr,
                         "usage: %s [--pairs N] [--warmup N] [--settle MS] [--interval-us US] [--gap MS]\n"
                         "       [--timeout MS] [--program PATH] [--bare PATH] [--runs] [--child-output]\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

std::string fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// "build/bare_window" gives "bare_window"; a path without a slash comes back whole.
std::string base_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "cannot open the X display; run under xvfb-run -a -s \"-screen 0 1024x768x24\"\n");
        return 2;
    }
    Bench bench(d, o);
    const std::string names[2] = {base_name(o.program), base_name(o.bare)};
    const std::string paths[2] = {o.program, o.bare};

    // Warm-up samples are thrown away, but a failed run still ends the benchmark.
    for (int i = 0; i < o.warmup; ++i)
        for (const std::string& p : paths)
            if (!bench.run(p)) return 1;

    std::vector<Sample> samples[2];
    if (o.runs) std::printf("pair,program,map_ms,first_paint_ms,vmhwm_kib,vmrss_kib\n");
    for (int i = 0; i < o.pairs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const std::optional<Sample> s = bench.run(paths[k]);
            // Any failure ends the benchmark, so below both lists hold exactly o.pairs samples.
            // parse() refuses 0 pairs, so they are not empty either and minmax_element() has
            // something to point at.
            if (!s) return 1;
            samples[k].push_back(*s);
            if (o.runs)
                std::printf("%d,%s,%.2f,%.2f,%ld,%ld\n", i + 1, names[k].c_str(), s->map_ms, s->paint_ms, s->hwm_kb,
                            s->rss_kb);
            std::fflush(stdout);
            std::this_thread::sleep_for(std::chrono::milliseconds(o.gap_ms));
        }
    }
    XCloseDisplay(d);

    // One of ms and kb is set and the other null; value() picks the set one and turns kB into MiB,
    // so 51200 becomes 50.0.
    struct Figure {
        const char* label;
        double Sample::*ms;
        long Sample::*kb;
        int decimals;
        double target;  // the highest ratio aimed at; 0 for none
    };
    const Figure figures[] = {
        {"window mapped (ms)", &Sample::map_ms, nullptr, 1, 0},
        {"start to first paint (ms)", &Sample::paint_ms, nullptr, 1, 1.05},
        {"peak memory, VmHWM (MiB)", nullptr, &Sample::hwm_kb, 1, 1.03},
        {"resident after settle, VmRSS (MiB)", nullptr, &Sample::rss_kb, 1, 0},
    };
    auto value = [](const Figure& f, const Sample& s) {
        return f.ms != nullptr ? s.*(f.ms) : static_cast<double>(s.*(f.kb)) / 1024.0;
    };

    std::printf("\n%d pairs (%s, then %s), %d warm-up pair(s), settle %d ms, poll every %d us\n\n", o.pairs,
                names[0].c_str(), names[1].c_str(), o.warmup, o.settle_ms, o.interval_us);
    std::printf(
        "| figure | %s median (min-max) | %s median (min-max) | difference, median of pairs | ratio, median "
        "of pairs | target |\n",
        names[0].c_str(), names[1].c_str());
    std::printf("|---|---|---|---|---|---|\n");
    bool all_met = true;
    for (const Figure& f : figures) {
        std::vector<double> v[2], ratio, difference;
        for (int k = 0; k < 2; ++k)
            for (const Sample& s : samples[k]) v[k].push_back(value(f, s));
        for (int i = 0; i < o.pairs; ++i) {
            // The ratio is formed within each pair and the median taken afterwards: 105 ms against
            // 100 ms gives 1.05. A bare figure that is not positive gives 0 instead of a division.
            ratio.push_back(v[1][i] > 0 ? v[0][i] / v[1][i] : 0);
            difference.push_back(v[0][i] - v[1][i]);
        }
        auto cell = [&](const std::vector<double>& x) {
            const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
            return fixed(median(x), f.decimals) + " (" + fixed(*lo, f.decimals) + "-" + fixed(*hi, f.decimals) + ")";
        };
        const double r = median(ratio);
        std::string target = "-";
        if (f.target > 0) {
            // Compares the unrounded ratio: 1.0504 is printed as 1.050 and still misses a target
            // of 1.05.
            const bool met = r <= f.target;
            all_met = all_met && met;
            target = "<= " + fixed(f.target, 2) + ": " + (met ? "met" : "MISSED");
        }
        std::printf("| %s | %s | %s | %+.*f | %s | %s |\n", f.label, cell(v[0]).c_str(), cell(v[1]).c_str(), f.decimals,
                    median(difference), fixed(r, 3).c_str(), target.c_str());
    }
    // The text speaks of two targets because two rows of figures have one. A missed target does
    // not change the exit status.
    std::printf("\n%s\n", all_met ? "Both targets met." : "At least one target missed.");
    return 0;
}
