#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "description/description.h"
#include "window_fixture.h"
#include "windowing/qt/convert.h"

namespace {

// Closes every message box that opens, after letting a test look at it.
class BoxWatcher : public QObject {
public:
    // The callback runs while the box is still open, so it sees the window as it is behind the
    // box. It is optional; an empty one is skipped in poll().
    explicit BoxWatcher(std::function<void(QMessageBox&)> inside = {}) : inside_(std::move(inside)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    std::vector<QString> texts;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The callback may send input that processes events, and the timer can then fire again for
        // the same box. busy_ stops that second pass from recording the text twice.
        if (box == nullptr || busy_) return;
        busy_ = true;
        texts.push_back(box->text());
        if (inside_) inside_(*box);
        // The box must have an OK button, since button() gives null for one that isn't there. The
        // click ends the box and lets the test's own click return.
        box->button(QMessageBox::Ok)->click();
        busy_ = false;
    }
    std::function<void(QMessageBox&)> inside_;
    QTimer timer_;
    bool busy_ = false;
};

}  // namespace

class ClickTest : public WindowTest {
protected:
    // Events sent to the window rather than to a widget pass through Qt's own hit testing and
    // modal blocking, which these tests depend on.
    QWindow* handle() { return window->windowHandle(); }
    // A point of the client area in the window's coordinates.
    QPoint in_window(QPoint scene_point) { return scene().mapTo(window.get(), scene_point); }
    // The name must be that of an existing control, because the look-up result is dereferenced
    // unchecked.
    QPoint centre_of(const char* name) {
        return windowing::to_pixels(fenmo::bounds(*fenmo::find_control(name))).center();
    }
    void click(QPoint scene_point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(handle(), button, {}, in_window(scene_point));
    }
    void click(const char* name) { click(centre_of(name)); }
    bool visible(const char* name) { return scene().visible(*fenmo::find_control(name)); }
    // Collected in rising icon number, so expected lists must be written in that order too.
    std::vector<std::string> visible_icons() {
        std::vector<std::string> out;
        for (int n = 1; n <= fenmo::kIconCount; ++n)
            if (visible(std::string(fenmo::icon_name(n)).c_str())) out.emplace_back(fenmo::icon_name(n));
        return out;
    }
    void choose(const char* entry) { window->action(entry)->trigger(); }
    void SetUp() override {
        WindowTest::SetUp();
        // Input is sent only after the window is exposed on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST_F(ClickTest, RoadOfOneUse) {
    choose("water");
    EXPECT_EQ(visible_icons(), (std::vector<std::string>{"Image10", "Image11", "Image12", "Image55"}));

    bool hidden_while_open = false;
    BoxWatcher boxes([&](QMessageBox& box) {
        // Read inside the callback, because by the time click() returns the photographs are
        // already shown.
        hidden_while_open = !visible("Picture28") && !visible("Picture29") && !visible("Picture30");
        EXPECT_EQ(box.windowTitle(), QStringLiteral("FENMO5"));
    });
    click("Image10");
    // Fatal, since the next line reads the first text.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("ｶﾜｾﾐ(翡翠)：１７ｃｍ"));
    EXPECT_TRUE(hidden_while_open);
    EXPECT_TRUE(visible("Picture28") && visible("Picture29") && visible("Picture30"));

    click("Picture29");
    EXPECT_FALSE(visible("Picture29"));
    EXPECT_TRUE(visible("Picture28") && visible("Picture30"));
    EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST_F(ClickTest, ShownPanelTakesTheClickOfTheIconBeneath) {
    BoxWatcher boxes;
    click("Image10");
    ASSERT_TRUE(visible("Picture28"));
    click("Image1");  // lies wholly within Picture28
    EXPECT_FALSE(visible("Picture28"));
    EXPECT_EQ(boxes.texts.size(), 1u);
    // With the panel gone, the same point now reaches the icon.
    click("Image1");
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[1], QString::fromUtf8("ｱｵﾊﾞｽﾞｸ(緑葉木菟)：２９ｃｍ"));
    EXPECT_TRUE(visible("Picture2"));
}

// Qt counts two quick presses as a double click even when a message box
// or a hidden panel came between them; each is still a click of its own.
TEST_F(ClickTest, EveryPressAndReleaseIsAClickHoweverQuick) {
    BoxWatcher boxes;
    // A bird without photographs: its box is closed between the two.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, in_window(centre_of("Image4")));
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[0], boxes.texts[1]);

    // Two panels in one rectangle: a quick pair hides both, the upper first.
    click("Image6");   // Picture5, control 37
    click("Image61");  // Picture22, control 21, above it
    ASSERT_TRUE(visible("Picture5") && visible("Picture22"));
    boxes.texts.clear();
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, in_window(centre_of("Picture22")));
    EXPECT_FALSE(visible("Picture22"));
    EXPECT_FALSE(visible("Picture5"));
    EXPECT_TRUE(boxes.texts.empty());

    // A quick pair on a panel: the second click lands on the icon that the
    // first one uncovered.
    click("Image10");
    boxes.texts.clear();
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, in_window(centre_of("Image1")));
    EXPECT_FALSE(visible("Picture28"));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("ｱｵﾊﾞｽﾞｸ(緑葉木菟)：２９ｃｍ"));
}

TEST_F(ClickTest, NothingTakesInputWhileTheBoxIsOpen) {
    BoxWatcher boxes([&](QMessageBox&) {
        click("Image2");
        QTest::mouseClick(
            handle(), Qt::LeftButton, {},
            window->menuBar()->mapTo(window.get(), window->menuBar()->actionGeometry(window->action("end")).center()));
    });
    click("Image24");
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_FALSE(visible("Picture1"));  // Image2's photograph
    EXPECT_TRUE(visible("Picture40"));  // Image24's
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ClickTest, FeatureChoicesLeaveOpenPanelsOpen) {
    BoxWatcher boxes;
    click("Image10");
    choose("ss");
    EXPECT_EQ(visible_icons(), (std::vector<std::string>{"Image18", "Image27", "Image31"}));
    for (const char* p : {"Picture28", "Picture29", "Picture30"}) EXPECT_TRUE(visible(p)) << p;
    click("Picture28");
    EXPECT_FALSE(visible("Picture28"));
    // Closing a photograph doesn't bring back the icon that the feature choice has hidden.
    EXPECT_FALSE(visible("Image10"));
    choose("reset");
    EXPECT_EQ(visible_icons().size(), 77u);
    EXPECT_TRUE(visible("Picture29") && visible("Picture30"));
}

TEST_F(ClickTest, ClicksThatAreNoClicks) {
    BoxWatcher boxes;
    // Right button, a hidden icon, the sky, a press on one icon released on
    // another, and the drop-down titles run nothing.
    click(centre_of("Image4"), Qt::RightButton);
    // Leaves 12 icons visible and Image4 not among them. The count at the end shows that the two
    // drop-down titles didn't change this choice.
    choose("wat");
    click("Image4");
    click(QPoint(5, 5));
    QTest::mousePress(handle(), Qt::LeftButton, {}, in_window(centre_of("Image31")));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, in_window(centre_of("Image32")));
    window->action("size")->trigger();
    window->action("col")->trigger();
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(visible_icons().size(), 12u);
}

TEST_F(ClickTest, IconHiddenByAFeatureLetsTheLowerIconTakeTheClick) {
    BoxWatcher boxes;
    // The overlap is 75 x 75 twips at 2760,3360. At 15 twips to the pixel that is 5 x 5 pixels at
    // 184,224, so the centre is 186,226.
    const QPoint shared = (windowing::to_pixels(fenmo::bounds(*fenmo::find_control("Image18"))) &
                           windowing::to_pixels(fenmo::bounds(*fenmo::find_control("Image12"))))
                              .center();
    click(shared);
    choose("red");  // hides Image18, shows Image12
    click(shared);
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("ﾐｿｻｻﾞｲ(鷦鷯)：１１ｃｍ"));
    EXPECT_EQ(boxes.texts[1], QString::fromUtf8("ｱｶｼｮｳﾋﾞﾝ(赤翡翠)：２７ｃｍ"));
}
