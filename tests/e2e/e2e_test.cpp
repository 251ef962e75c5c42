// The built program in a real X11 session: window, landscape, the kingfisher's
// message and photographs, a feature choice through the menu, reset and END,
// all driven with synthetic mouse and keyboard input.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLibraryInfo>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "process.h"

// Readable failure messages for Qt's geometry types.
void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

namespace {

using namespace std::chrono_literals;
using e2e::Span;

constexpr QSize kClientSize(798, 565);

constexpr QRgb kSky = qRgb(0, 192, 192);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kCyan = qRgb(0, 255, 255);
constexpr QRgb kGreen = qRgb(0, 128, 0);

// Bird icons, in client-area pixels.
const QRect kImage10(192, 272, 32, 32);
const QRect kImage4(232, 216, 40, 40);
const QRect kImage1(104, 144, 32, 32);
const QRect kImage2(24, 88, 40, 40);

struct Panel {
    QRect rect;
    const char* photo;
};
const QRect kImage6(688, 128, 24, 24);
const QRect kImage61(472, 456, 41, 41);
// Picture22 (Image61's) lies over Picture5 (Image6's), in one rectangle.
const QRect kPicture22(32, 32, 297, 201);

const Panel kPicture28{{32, 24, 297, 201}, "photo28.jpg"};
const Panel kPicture29{{424, 304, 305, 201}, "photo29.jpg"};
const Panel kPicture30{{392, 24, 297, 201}, "photo30.jpg"};

// Where the pointer rests while the program starts: off the window, so that
// no menu entry is drawn hovered.
const QPoint kPointerAside(1015, 760);

// Menu bar entries, left to right.
enum Entry { kSize, kFeatures, kReset, kEnd };

std::string colour(QRgb c) { return QColor(c).name().toStdString(); }

using Environment = std::map<std::string, std::optional<std::string>>;

// The real X11 platform, whatever the surrounding tests chose, and `extra`.
Environment environment(const Environment& extra) {
    Environment env{
        {"QT_QPA_PLATFORM", "xcb"},
        {"QT_QPA_PLATFORMTHEME", std::nullopt},
        {"QT_STYLE_OVERRIDE", std::nullopt},
        {"QT_SCALE_FACTOR", std::nullopt},
    };
    for (const auto& [name, value] : extra) env[name] = value;
    return env;
}

// Where the client area's first row shows sky: right of the camera in the
// top-left corner.
constexpr int kSkyColumn = 40;

// The stored place of the client area on the screen.
constexpr QPoint kStoredClient(-4, 83);

// Fonts without Japanese: Debian's DejaVu.
constexpr const char* kLatinFontDir = "/usr/share/fonts/truetype/dejavu";

// Set when the tests run under a window manager that they started.
bool window_manager_ = false;

QImage load_photo(const char* name) {
    return QImage(QString::fromStdString((std::filesystem::path(FENMO_PHOTO_DIR) / name).string()))
        .convertToFormat(QImage::Format_RGB32);
}

class ProgramTest : public ::testing::Test {
protected:
    void TearDown() override { program_.reset(); }

    // Starts the program and waits until its window shows the landscape.
    void start(const std::vector<std::string>& args, const Environment& extra = {}) {
        e2e::move_pointer(kPointerAside);
        program_ = std::make_unique<e2e::Child>(FENMO_EXECUTABLE, args, environment(extra));
        std::vector<e2e::WindowInfo> found;
        e2e::wait_until(
            [&] {
                found = program_windows("^fenmo$");
                return !found.empty() || !program_->running();
            },
            10s);
        ASSERT_TRUE(program_->running()) << "the program ended at start with status "
                                         << program_->wait(0ms).value_or(-1) << "; stderr: " << program_->err();
        ASSERT_EQ(found.size(), 1u) << "expected one mapped window captioned fenmo";
        window_ = found.front();
        // xdotool matches without regard to case; the caption is exact.
        EXPECT_EQ(window_.name, "fenmo");

        // The client area begins at the first row of sky below the menu bar.
        const QRect g = window_.geometry;
        e2e::wait_until(
            [&] {
                first_ = e2e::screenshot();
                client_ = QRect();
                if (first_.isNull() || !first_.rect().contains(g)) return false;
                for (int y = g.top(); y <= g.bottom(); ++y)
                    if (first_.pixel(g.left() + kSkyColumn, y) == kSky) {
                        client_ = QRect(g.left(), y, g.width(), g.bottom() + 1 - y);
                        break;
                    }
                // Painted once the landscape and the kingfisher's icon show.
                return client_.isValid() && client_.top() > g.top() && client_.size() == kClientSize &&
                       pixel(first_, {400, 300}) == kOlive && !flat(first_, kImage10);
            },
            5s);
        ASSERT_TRUE(client_.isValid() && client_.top() > g.top())
            << "no menu bar above a sky-coloured client area in window " << g.width() << "x" << g.height();

        // The menu bar: text in four groups split by the widest gaps.
        const QRect bar(g.left(), g.top(), g.width(), client_.top() - g.top());
        const std::vector<Span> runs = e2e::spans(e2e::dark_columns(first_, bar), 0);
        const auto groups = e2e::split_at_widest_gaps(runs, 4);
        ASSERT_TRUE(groups.has_value()) << "menu bar text does not fall into four entries";
        bar_ = *groups;
        for (Span& s : bar_) {
            s.first += bar.left();
            s.last += bar.left();
        }
        bar_y_ = bar.center().y();
    }

    // Clicks END and expects a quiet, successful end.
    void end_program() {
        e2e::click(entry(kEnd));
        const std::optional<int> status = program_->wait(5s);
        ASSERT_TRUE(status.has_value()) << "the program did not end after END";
        EXPECT_EQ(*status, 0);
        EXPECT_EQ(program_->out(), "");
        EXPECT_EQ(program_->err(), "");
    }

    // The program's mapped windows whose title matches `pattern`.
    std::vector<e2e::WindowInfo> program_windows(const std::string& pattern) {
        std::vector<e2e::WindowInfo> found;
        for (e2e::Window w : e2e::windows_named(pattern)) {
            const auto info = e2e::window_info(w);
            if (info && info->pid == program_->pid()) found.push_back(*info);
        }
        return found;
    }

    // Waits for a message box of the program's other than `other`.
    std::optional<e2e::WindowInfo> wait_for_box(e2e::Window other = 0) {
        std::optional<e2e::WindowInfo> box;
        e2e::wait_until(
            [&] {
                box.reset();
                for (const e2e::WindowInfo& info : program_windows("^FENMO5$"))
                    if (!info.override_redirect && info.id != window_.id && info.id != other) box = info;
                return box.has_value();
            },
            5s);
        return box;
    }

    // Waits until `client` looks as it did at the start, or has changed.
    bool wait_for_start_look(QRect client, bool as_at_start) {
        return e2e::wait_until(
            [&] {
                const QImage shot = e2e::screenshot();
                return !shot.isNull() && (changed(shot, client) == 0) == as_at_start;
            },
            5s);
    }

    QPoint entry(Entry e) const { return {bar_[static_cast<std::size_t>(e)].centre(), bar_y_}; }
    QPoint screen(QPoint client) const { return client_.topLeft() + client; }
    QRect screen(QRect client) const { return client.translated(client_.topLeft()); }
    QRgb pixel(const QImage& shot, QPoint client) const { return shot.pixel(screen(client)); }
    bool flat(const QImage& shot, QRect client) const { return e2e::flat(shot, screen(client)); }

    // Pixels of `client` in `shot` that differ from the first screenshot.
    int changed(const QImage& shot, QRect client) const {
        return e2e::differing_pixels(shot, screen(client), first_, {0, 0}, 8);
    }

    // Pixels of the panel's visible part of the photograph that differ from it.
    int off_photo(const QImage& shot, const Panel& panel, const QImage& photo) const {
        const QRect shown(screen(panel.rect).topLeft(), panel.rect.size().boundedTo(photo.size()));
        return e2e::differing_pixels(shot, shown, photo, shown.topLeft(), 6);
    }

    std::unique_ptr<e2e::Child> program_;
    e2e::WindowInfo window_;
    QRect client_;  // on the screen
    QImage first_;  // the screen once the window was first painted
    std::vector<Span> bar_;
    int bar_y_ = 0;
};

TEST_F(ProgramTest, WindowLandscapeAndMenuBarIgnoreTheCommandLine) {
    ASSERT_NO_FATAL_FAILURE(start({"-geometry", "300x200+700+500", "-style", "windows"}));

    EXPECT_EQ(client_.size(), kClientSize);
    EXPECT_EQ(window_.geometry.width(), kClientSize.width()) << "the window is wider than its client area";
    EXPECT_NE(window_.geometry.topLeft(), QPoint(700, 500)) << "-geometry was obeyed";

    struct Probe {
        QPoint at;
        QRgb expected;
    };
    for (const Probe& p : {Probe{{40, 2}, kSky}, Probe{{560, 60}, kSky}, Probe{{400, 264}, kSilver},
                           Probe{{400, 300}, kOlive}, Probe{{360, 500}, kCyan}, Probe{{100, 563}, kSky}})
        EXPECT_EQ(colour(pixel(first_, p.at)), colour(p.expected)) << "at " << p.at.x() << "," << p.at.y();
    for (const QRect& icon : {kImage10, kImage4, kImage1, kImage2})
        EXPECT_FALSE(flat(first_, icon)) << "no bird drawn at " << icon.x() << "," << icon.y();

    // The trailing blanks widen the captions: the gap after the second
    // entry (seven plus four full-width blanks) is the widest, the one after
    // the third (six blanks) the narrowest.
    const int gap1 = bar_[kFeatures].first - bar_[kSize].last;
    const int gap2 = bar_[kReset].first - bar_[kFeatures].last;
    const int gap3 = bar_[kEnd].first - bar_[kReset].last;
    EXPECT_GT(gap2, gap1);
    EXPECT_GT(gap1, gap3);

    const QImage with_arguments = first_.copy(window_.geometry);
    with_arguments.save(QString::fromStdString((std::filesystem::path(E2E_ARTIFACT_DIR) / "start.png").string()));
    const QRect geometry = window_.geometry;
    ASSERT_NO_FATAL_FAILURE(end_program());

    // Without arguments: the same window, pixel for pixel.
    ASSERT_NO_FATAL_FAILURE(start({}));
    EXPECT_EQ(window_.geometry, geometry);
    if (window_.geometry == geometry) {
        EXPECT_EQ(e2e::differing_pixels(first_, geometry, with_arguments, geometry.topLeft(), 0), 0)
            << "the arguments changed the window's look";
    }
    ASSERT_NO_FATAL_FAILURE(end_program());
}

TEST_F(ProgramTest, KingfisherMessageThenPhotographsAndHidingOne) {
    const QImage photo28 = load_photo(kPicture28.photo);
    const QImage photo29 = load_photo(kPicture29.photo);
    const QImage photo30 = load_photo(kPicture30.photo);
    ASSERT_FALSE(photo28.isNull() || photo29.isNull() || photo30.isNull()) << "photographs missing in " FENMO_PHOTO_DIR;
    ASSERT_NO_FATAL_FAILURE(start({}));

    e2e::click(screen(kImage10.center()));
    const std::optional<e2e::WindowInfo> box = wait_for_box();
    ASSERT_TRUE(box.has_value()) << "no message box titled FENMO5";
    EXPECT_EQ(box->name, "FENMO5");
    EXPECT_EQ(box->transient_for, std::optional<e2e::Window>(window_.id)) << "the box does not belong to the window";

    // While the box is open the photographs stay hidden and the window takes
    // no clicks: END does nothing.
    e2e::click(entry(kEnd));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(program_->running()) << "END worked while the message box was open";
    const QImage during = e2e::screenshot();
    int shown_early = 0;
    const QRect panel28 = screen(kPicture28.rect);
    const QRect box_frame = box->geometry.marginsAdded(e2e::frame_extents(box->id));
    for (int y = panel28.top(); y <= panel28.bottom(); ++y)
        for (int x = panel28.left(); x <= panel28.right(); ++x)
            if (!box_frame.contains(x, y) && during.pixel(x, y) != first_.pixel(x, y)) ++shown_early;
    EXPECT_EQ(shown_early, 0) << "Picture28's area changed while the box was open";
    const std::vector<e2e::Window> open = e2e::windows_of(program_->pid());
    EXPECT_NE(std::find(open.begin(), open.end(), box->id), open.end()) << "the click on END closed the box";

    e2e::press_key(box->id, "Return");
    QImage shot;
    // At most one pixel in two hundred of the 297 x 200 shown may stray.
    const int few = 297 * 200 / 200;
    e2e::wait_until(
        [&] {
            shot = e2e::screenshot();
            return !shot.isNull() && off_photo(shot, kPicture28, photo28) < few;
        },
        5s);
    for (e2e::Window w : e2e::windows_of(program_->pid()))
        EXPECT_NE(w, box->id) << "the message box is still shown after Return";
    // Decoded by the same kind of decoder, the photographs match closely.
    EXPECT_LT(off_photo(shot, kPicture28, photo28), few);
    EXPECT_LT(off_photo(shot, kPicture29, photo29), few);
    EXPECT_LT(off_photo(shot, kPicture30, photo30), few);

    // A click on Picture28 hides it and uncovers the window as it was.
    e2e::click(screen(kPicture28.rect.center()));
    e2e::wait_until(
        [&] {
            shot = e2e::screenshot();
            return !shot.isNull() && changed(shot, kPicture28.rect) == 0;
        },
        5s);
    EXPECT_EQ(changed(shot, kPicture28.rect), 0) << "Picture28's area differs from the start";
    EXPECT_LT(off_photo(shot, kPicture29, photo29), few) << "Picture29 went with Picture28";
    EXPECT_LT(off_photo(shot, kPicture30, photo30), few) << "Picture30 went with Picture28";

    ASSERT_NO_FATAL_FAILURE(end_program());
}

TEST_F(ProgramTest, DivingBirdsThroughTheMenuThenReset) {
    ASSERT_NO_FATAL_FAILURE(start({}));

    // Open the second drop-down and find its entries' rows.
    e2e::click(entry(kFeatures));
    std::optional<e2e::WindowInfo> popup;
    std::vector<Span> rows;
    e2e::wait_until(
        [&] {
            popup.reset();
            for (e2e::Window w : e2e::windows_of(program_->pid())) {
                const auto info = e2e::window_info(w);
                if (info && info->override_redirect && info->geometry.width() > 8 && info->geometry.height() > 8)
                    popup = info;
            }
            if (!popup) return false;
            const QImage shot = e2e::screenshot();
            const QRect inside = popup->geometry.adjusted(3, 3, -3, -3);
            if (shot.isNull() || !shot.rect().contains(inside)) return false;
            rows = e2e::spans(e2e::dark_rows(shot, inside), 2);
            return rows.size() == 11;
        },
        5s);
    ASSERT_TRUE(popup.has_value()) << "no drop-down menu opened";
    ASSERT_EQ(rows.size(), 11u) << "the drop-down does not show eleven entries";
    EXPECT_GT(popup->geometry.top(), bar_y_) << "the drop-down is not below the menu bar";

    // The seventh entry: the birds that dive into water.
    const QRect inside = popup->geometry.adjusted(3, 3, -3, -3);
    e2e::click({inside.center().x(), inside.top() + rows[6].centre()});
    QImage shot;
    e2e::wait_until(
        [&] {
            shot = e2e::screenshot();
            return !shot.isNull() && flat(shot, kImage4);
        },
        5s);
    EXPECT_TRUE(flat(shot, kImage4)) << "Image4 still shown";
    EXPECT_EQ(colour(pixel(shot, kImage4.topLeft())), colour(kGreen));
    EXPECT_TRUE(flat(shot, kImage1)) << "Image1 still shown";
    EXPECT_TRUE(flat(shot, kImage2)) << "Image2 still shown";
    EXPECT_FALSE(flat(shot, kImage10)) << "the kingfisher was hidden";
    EXPECT_EQ(changed(shot, kImage10), 0) << "the kingfisher's icon changed";
    for (e2e::Window w : e2e::windows_of(program_->pid())) EXPECT_NE(w, popup->id) << "the drop-down stayed open";

    // Reset shows every bird again: the window looks as it did at the start.
    e2e::click(entry(kReset));
    const QRect client(QPoint(0, 0), kClientSize);
    e2e::wait_until(
        [&] {
            shot = e2e::screenshot();
            return !shot.isNull() && changed(shot, client) == 0;
        },
        5s);
    EXPECT_FALSE(flat(shot, kImage4)) << "Image4 not shown again";
    EXPECT_EQ(changed(shot, client), 0) << "the window differs from its start after reset";

    ASSERT_NO_FATAL_FAILURE(end_program());
}

TEST_F(ProgramTest, SecondIconInTheCornerAndTheWindowClassOfTheDesktopEntry) {
    const QImage camera =
        QImage(QString::fromStdString((std::filesystem::path(FENMO_ICON_DIR) / "camera.ico").string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(camera.size(), QSize(32, 32));
    ASSERT_NO_FATAL_FAILURE(start({}));
    EXPECT_EQ(e2e::differing_pixels(first_, screen(QRect(0, 0, 32, 32)), camera, client_.topLeft(), 0), 0)
        << "the top-left corner does not show the camera";

    // A dock matches the window to its desktop entry by the window class.
    std::ifstream entry(FENMO_DESKTOP_ENTRY);
    ASSERT_TRUE(entry.good()) << FENMO_DESKTOP_ENTRY;
    std::string wm_class;
    for (std::string line; std::getline(entry, line);)
        if (line.rfind("StartupWMClass=", 0) == 0) wm_class = line.substr(15);
    EXPECT_EQ(e2e::property(window_.id, "WM_CLASS").value_or(""), "\"" + wm_class + "\", \"" + wm_class + "\"");
    ASSERT_NO_FATAL_FAILURE(end_program());
}

TEST_F(ProgramTest, ClientAreaOpensAtItsStoredPlaceWithTheFrameOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(start({}));
    const int menu_bar = client_.top() - window_.geometry.top();
    const QRect screen_area = first_.rect();
    QMargins frame;
    QRect window;
    QPoint scene;
    // On this screen the stored place lies 4 pixels beyond the left edge:
    // the window moves right just so far that its frame's left border
    // shows, and down only if its title bar would not fit above.
    auto expected = [&] {
        return QPoint(std::max(kStoredClient.x(), frame.left()), std::max(kStoredClient.y(), menu_bar + frame.top()));
    };
    // The window learns its frame only once shown, and then moves.
    e2e::wait_until(
        [&] {
            frame = e2e::frame_extents(window_.id);
            const auto info = e2e::window_info(window_.id);
            if (!info) return false;
            window = info->geometry;
            scene = window.topLeft() + QPoint(0, menu_bar);
            return scene == expected();
        },
        3s);
    if (window_manager_) {
        EXPECT_GT(frame.top(), 0) << "the window manager put no frame around the window";
    }
    EXPECT_EQ(scene, expected()) << "frame " << frame.left() << "," << frame.top() << "," << frame.right() << ","
                                 << frame.bottom();
    EXPECT_TRUE(screen_area.contains(window.marginsAdded(frame))) << "the frame lies beyond the screen";
    ASSERT_NO_FATAL_FAILURE(end_program());
}

// Qt counts the second of two quick presses as a double click, also across
// a message box or a panel that went away: each must still be a click.
TEST_F(ProgramTest, AQuickClickAfterAMessageBoxOrAHiddenPanelIsAClick) {
    ASSERT_NO_FATAL_FAILURE(start({}));

    // Image4 has no photographs: its box twice, the second click at once.
    const QPoint crow = screen(kImage4.center());
    e2e::click(crow);
    const std::optional<e2e::WindowInfo> box = wait_for_box();
    ASSERT_TRUE(box.has_value()) << "no message box for the first click";
    e2e::press_key(box->id, "Return");
    e2e::click(crow);
    const std::optional<e2e::WindowInfo> again = wait_for_box(box->id);
    ASSERT_TRUE(again.has_value()) << "the quick second click showed no box";
    e2e::press_key(again->id, "Return");

    // Picture5 and Picture22 share one rectangle; a quick pair hides both.
    for (const QRect& bird : {kImage6, kImage61}) {
        e2e::click(screen(bird.center()));
        const std::optional<e2e::WindowInfo> b = wait_for_box();
        ASSERT_TRUE(b.has_value()) << "no message box for the bird at " << bird.x() << "," << bird.y();
        e2e::press_key(b->id, "Return");
        ASSERT_TRUE(wait_for_start_look(kPicture22, false)) << "no photograph came up";
    }
    ASSERT_TRUE(e2e::wait_until([&] { return e2e::windows_named("^FENMO5$").empty(); }, 5s)) << "a box stayed open";
    e2e::double_click(screen(kPicture22.center()));
    EXPECT_TRUE(wait_for_start_look(kPicture22, true)) << "one of the two photographs stayed";

    ASSERT_NO_FATAL_FAILURE(end_program());
}

TEST_F(ProgramTest, WithoutAJapaneseFontItWarnsOnceAndGoesOn) {
    const std::filesystem::path dir = std::filesystem::path(E2E_ARTIFACT_DIR) / "latin-fonts";
    std::filesystem::create_directories(dir / "cache");
    {
        std::ofstream conf(dir / "fonts.conf");
        conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
             << "  <dir>" << kLatinFontDir << "</dir>\n  <cachedir>" << (dir / "cache").string() << "</cachedir>\n"
             << "</fontconfig>\n";
    }
    ASSERT_TRUE(std::filesystem::is_directory(kLatinFontDir)) << kLatinFontDir;
    ASSERT_NO_FATAL_FAILURE(start({}, {{"FONTCONFIG_FILE", (dir / "fonts.conf").string()}}));
    EXPECT_TRUE(program_->running());
    const std::string err = program_->err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("fonts-noto-cjk"), std::string::npos) << err;
    e2e::click(entry(kEnd));
    const std::optional<int> status = program_->wait(5s);
    ASSERT_TRUE(status.has_value()) << "the program did not end after END";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(program_->err(), err) << "more on standard error after the start";
}

// A copy of the program beside a qt.conf whose plugin folder lacks image
// decoders, as a deployment by copying can leave it.
TEST(Deployment, AMissingPictureDecoderIsReportedAndFails) {
    const std::filesystem::path qt_plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
    ASSERT_TRUE(std::filesystem::is_directory(qt_plugins / "platforms")) << qt_plugins;
    struct Case {
        const char* why;
        std::vector<const char*> decoders;  // files of imageformats/
        const char* picture;                // the kind of picture named
        const char* format;
    };
    const Case cases[] = {
        {"no imageformats folder", {}, "icons/", "ICO"},
        {"the icon decoder alone", {"libqico.so"}, "photos/", "JPEG"},
    };
    for (const Case& t : cases) {
        const std::filesystem::path dir = std::filesystem::path(E2E_ARTIFACT_DIR) / "deployed";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "plugins");
        std::filesystem::copy_file(FENMO_EXECUTABLE, dir / "FENMO5");
        std::filesystem::create_directory_symlink(qt_plugins / "platforms", dir / "plugins" / "platforms");
        if (!t.decoders.empty()) {
            std::filesystem::create_directories(dir / "plugins" / "imageformats");
            for (const char* file : t.decoders)
                std::filesystem::create_symlink(qt_plugins / "imageformats" / file,
                                                dir / "plugins" / "imageformats" / file);
        }
        std::ofstream(dir / "qt.conf") << "[Paths]\nPlugins = " << (dir / "plugins").string() << "\n";

        e2e::Child program((dir / "FENMO5").string(), {}, environment({}));
        const std::optional<int> status = program.wait(10s);
        ASSERT_TRUE(status.has_value()) << t.why << ": the program did not end";
        EXPECT_EQ(*status, 1) << t.why;
        const std::string err = program.err();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << t.why << ": " << err;
        EXPECT_EQ(err.rfind(std::string("FENMO5: cannot decode the built-in picture ") + t.picture, 0), 0u)
            << t.why << ": " << err;
        EXPECT_NE(err.find(std::string("image format plugin for ") + t.format), std::string::npos)
            << t.why << ": " << err;
        EXPECT_TRUE(e2e::windows_of(program.pid()).empty()) << t.why << ": a window was shown";
    }
}

}  // namespace

// --window-manager=PATH starts that window manager first and runs every
// test under it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<e2e::Child> manager;
    for (int i = 1; i < argc; ++i) {
        constexpr std::string_view flag = "--window-manager=";
        if (std::string_view(argv[i]).rfind(flag, 0) != 0) continue;
        manager = std::make_unique<e2e::Child>(std::string(argv[i] + flag.size()), std::vector<std::string>{},
                                               environment({}));
        if (!e2e::wait_until(e2e::window_manager_running, 10s)) {
            std::fprintf(stderr, "the window manager %s did not start: %s\n", argv[i] + flag.size(),
                         manager->err().c_str());
            return 1;
        }
        window_manager_ = true;
    }
    return RUN_ALL_TESTS();
}
