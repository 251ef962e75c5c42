// Long random sequences of clicks and menu choices against the real window,
// checked after every step against a reference model of what is shown.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "birdinfo/birds.h"
#include "description/description.h"
#include "featuresearch/features.h"
#include "window_fixture.h"
#include "windowing/qt/convert.h"

namespace {

// What the user should see: which icons and panels are shown. Kept apart
// from the handlers; it reads only the tables.
struct Model {
    // One slot more than there are icons, so that an icon's number is its index. Slot 0 is unused,
    // and the panels below work the same way.
    std::array<bool, 78> icon{};   // by icon number
    std::array<bool, 42> panel{};  // by panel number
    // The message texts in order since the start of the sequence. They are compared with the texts
    // that BoxCloser collects.
    std::vector<std::string> boxes;

    // The start state: icons shown and, through their initialiser, panels hidden.
    Model() { icon.fill(true), icon[0] = false; }

    struct Target {
        int number = 0;  // control number; 0 for none
        bool is_panel = false;
        int index = 0;  // icon or panel number
    };

    Target at(int x, int y) const {
        Target best;
        // Among the shown controls that contain the point, the lowest control number wins. The
        // result therefore doesn't depend on the order in which panels and icons are offered.
        auto consider = [&](int number, fenmo::TwipRect r, bool is_panel, int index, bool shown) {
            // There are 15 twips to a pixel. Position and size are divided separately, and the
            // right and bottom edges are outside: a left of 1500 and a width of 300 cover pixels
            // 100 to 119.
            const int left = r.left / 15, top = r.top / 15;
            const bool inside = x >= left && x < left + r.width / 15 && y >= top && y < top + r.height / 15;
            if (shown && inside && (best.number == 0 || number < best.number)) best = {number, is_panel, index};
        };
        for (const auto& p : fenmo::panels()) {
            // Skips the 7 letters of "Picture", so "Picture28" gives 28. For icons below, "Image"
            // has 5.
            const int n = std::stoi(std::string(p.name.substr(7)));
            consider(p.number, p.rect, true, n, panel[static_cast<std::size_t>(n)]);
        }
        for (const auto& i : fenmo::icons()) {
            const int n = std::stoi(std::string(i.name.substr(5)));
            consider(i.number, i.rect, false, n, icon[static_cast<std::size_t>(n)]);
        }
        return best;
    }

    void click(int x, int y) {
        const Target t = at(x, y);
        if (t.number == 0) return;
        if (t.is_panel) {
            // Clicking a panel hides that panel only. Other panels and the icons keep their state.
            panel[static_cast<std::size_t>(t.index)] = false;
            return;
        }
        const auto& b = birdinfo::bird(t.index);
        boxes.emplace_back(b.message);
        // Panels are only ever added here. Those opened by an earlier bird stay until they are
        // clicked.
        for (auto p : b.photo_list()) panel[static_cast<std::size_t>(std::stoi(std::string(p.substr(7))))] = true;
    }

    // A choice replaces the state of the icons as a whole and doesn't combine with the one before:
    // after "red", choosing "blue" shows the blue birds only. Panels stay as they are.
    void choose(std::string_view entry) {
        if (entry == "reset") {
            for (int n = 1; n <= 77; ++n) icon[static_cast<std::size_t>(n)] = true;
            return;
        }
        const auto* f = featuresearch::find_feature(entry);
        if (f == nullptr) return;  // a drop-down title
        for (int n = 1; n <= 77; ++n) icon[static_cast<std::size_t>(n)] = f->has(n);
    }
};

// Answers message boxes while a test click is still in progress. A modal box runs its own event
// loop and holds up the code that opened it, so the test can't press OK itself. The zero-interval
// timer fires inside that loop and does it.
class BoxCloser : public QObject {
public:
    BoxCloser() {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is taken before the click, since the box may be gone afterwards.
                texts.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }
    std::vector<std::string> texts;

private:
    QTimer timer_;
};

// Includes the two drop-down titles, "size" and "col", which must change nothing. "end" is left
// out because it would end the program.
const char* const kEntries[] = {"size",   "ll",    "l",    "m",     "S",   "ss",   "col",  "red", "blue", "green",
                                "yellow", "onaga", "huku", "water", "wat", "kiji", "turu", "ki",  "reset"};

}  // namespace

class ModelTest : public WindowTest {
protected:
    void expect_same_state(const Model& m, const std::string& where) {
        for (int n = 1; n <= 77; ++n)
            ASSERT_EQ(scene().visible(*fenmo::find_control(fenmo::icon_name(n))), m.icon[static_cast<std::size_t>(n)])
                << where << " Image" << n;
        for (int n = 1; n <= 41; ++n)
            ASSERT_EQ(scene().visible(*fenmo::find_control("Picture" + std::to_string(n))),
                      m.panel[static_cast<std::size_t>(n)])
                << where << " Picture" << n;
    }

    // What the screen shows after the window's own repaints, against a
    // full drawing of a fresh window put in the model's state.
    void expect_same_picture(const Model& m, const std::string& where) {
        // Lets pending repaints reach the screen before it is captured.
        QApplication::processEvents();
        // The position of the scene within the window, so that the menu bar isn't captured.
        const QRect area(scene().mapTo(window.get(), QPoint(0, 0)), scene().size());
        const QImage screen = window->screen()
                                  ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        windowing::MainWindow fresh(fenmo::startup());
        // Makes the tested window the installed one again now that a second window exists, so that
        // later handler calls go to it.
        windowing::install(window.get());
        for (int n = 1; n <= 77; ++n) fresh.set_visible(fenmo::icon_name(n), m.icon[static_cast<std::size_t>(n)]);
        for (int n = 1; n <= 41; ++n)
            fresh.set_visible("Picture" + std::to_string(n), m.panel[static_cast<std::size_t>(n)]);
        QImage expected(fresh.scene()->size(), QImage::Format_RGB32);
        QPainter p(&expected);
        // Paints the full area at once, so the result can't depend on earlier partial repaints. A
        // difference from the screen then points to an area that wasn't refreshed properly.
        fresh.scene()->paint(p, QRegion(fresh.scene()->rect()));
        p.end();
        ASSERT_EQ(screen.size(), expected.size()) << where;
        ASSERT_TRUE(screen == expected) << where;
    }
};

TEST_F(ModelTest, RandomClicksAndChoicesMatchTheModel) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    constexpr int kSequences = 12;
    constexpr int kSteps = 250;
    int clicks = 0, choices = 0, hits = 0;
    for (int seq = 0; seq < kSequences; ++seq) {
        // Each sequence starts from a fresh window, as a new start does.
        window.reset();
        window = std::make_unique<windowing::MainWindow>(fenmo::startup());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Fixed seeds, 1 to 12, make a failure repeatable from the sequence and step in its
        // message.
        std::mt19937 rng(static_cast<std::uint32_t>(seq + 1));
        Model model;
        // Created anew with the model, so both message lists start empty. It must exist before the
        // first click, or a box would stay open.
        BoxCloser closer;
        for (int step = 0; step < kSteps; ++step) {
            const std::string where = "sequence " + std::to_string(seq) + " step " + std::to_string(step);
            // About one step in five is a menu choice, and the others are clicks.
            if (rng() % 5 == 0) {
                // Reset often, or most icons would stay hidden.
                const char* entry = rng() % 3 == 0 ? "reset" : kEntries[rng() % std::size(kEntries)];
                window->action(entry)->trigger();
                model.choose(entry);
                ++choices;
            } else {
                // Mostly aim at a control so panels and icons get hit often.
                QPoint p(static_cast<int>(rng() % 798), static_cast<int>(rng() % 565));
                if (rng() % 4 != 0) {
                    // Control numbers 1..126 hold every panel and icon.
                    const auto& c = fenmo::control(static_cast<int>(rng() % 126) + 1);
                    // Cut to the client area, as a control may reach beyond it. If nothing is
                    // left, the random point chosen above stays in use. The check also keeps the
                    // remainders below from dividing by zero.
                    const QRect r = windowing::to_pixels(fenmo::bounds(c)) & QRect(0, 0, 798, 565);
                    if (!r.isEmpty())
                        p = r.topLeft() + QPoint(static_cast<int>(rng() % static_cast<unsigned>(r.width())),
                                                 static_cast<int>(rng() % static_cast<unsigned>(r.height())));
                }
                // Counted before the model takes the click, because the click may hide the panel
                // that was hit.
                hits += model.at(p.x(), p.y()).number != 0;
                // Sent to the window as a real mouse event, so that the program's own hit test
                // decides which control gets it.
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, scene().mapTo(window.get(), p));
                model.click(p.x(), p.y());
                ++clicks;
            }
            expect_same_state(model, where);
            ASSERT_EQ(closer.texts, model.boxes) << where;
            // Comparing pictures costs far more than comparing flags, so it happens after steps
            // 49, 99 and so on, five times in a sequence.
            if (step % 50 == 49) expect_same_picture(model, where);
        }
    }
    std::printf("random test: %d sequences, %d clicks (%d on controls), %d menu choices\n", kSequences, clicks, hits,
                choices);
}
