/*
 * Checks the built main window from outside: its title, icon and size, its menus and captions, its
 * message box, and the ways out of the event loop. The WindowTest cases get a fresh window from
 * the fixture, while the last two tests need none and check frame placement and the desktop
 * entry's names. Calls that block, such as message_box and exec, are driven by a zero-delay timer
 * queued beforehand, which fires once the blocking call runs its own loop.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "description/description.h"
#include "text_util.h"
#include "window_fixture.h"

namespace {

std::u32string ucs4(const QString& s) {
    // toUcs4 joins surrogate pairs, so a character outside the basic plane counts as one element
    // and compares directly with a U"" literal.
    const QList<uint> v = s.toUcs4();
    return std::u32string(v.begin(), v.end());
}

// Runs check on the modal box once it is open, then closes it with close.
void when_box_opens(std::function<void(QMessageBox&)> check, std::function<void(QMessageBox&)> close) {
    // Must be called before the box is opened, because opening it blocks. The timer fires inside
    // the box's own loop, after this function has returned, so both callbacks are captured by
    // value.
    QTimer::singleShot(0, [check, close] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no modal message box";
            return;
        }
        // The check comes first because close ends the box's loop.
        check(*box);
        close(*box);
    });
}

}  // namespace

TEST_F(WindowTest, CaptionIconAndClientArea) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("fenmo"));
    // The window icon is the picture of Image64.
    const QImage icon = window->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage bird = QImage(QStringLiteral(":/icons/bird64.ico")).convertToFormat(QImage::Format_RGB32);
    // Two null images compare equal, so a missing resource could otherwise let the icon check
    // pass.
    ASSERT_FALSE(bird.isNull());
    EXPECT_EQ(icon, bird);
    EXPECT_EQ(scene().size(), QSize(798, 565));
    EXPECT_EQ(scene().y(), window->menuBar()->height());
}

TEST_F(WindowTest, MenuBarEntriesAndDropDownsInOrder) {
    QMenuBar* bar = window->menuBar();
    const QList<QAction*> top = bar->actions();
    // An assertion rather than an expectation, since the code below indexes entries 0 to 3.
    ASSERT_EQ(top.size(), 4);
    const char* top_names[] = {"size", "col", "reset", "end"};
    // Compares pointers: the bar has to hold the very actions that action(name) returns, not
    // others with the same text.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(top[i], window->action(top_names[i])) << top_names[i];
    ASSERT_NE(top[0]->menu(), nullptr);
    ASSERT_NE(top[1]->menu(), nullptr);
    EXPECT_EQ(top[2]->menu(), nullptr);
    EXPECT_EQ(top[3]->menu(), nullptr);

    // Uses EXPECT inside because ASSERT returns without a value and cannot be used in a lambda
    // that returns one. Each entry must be a plain leaf, neither separator nor submenu.
    auto captions = [](QMenu* m) {
        std::vector<std::u32string> out;
        for (QAction* a : m->actions()) {
            EXPECT_FALSE(a->isSeparator());
            EXPECT_EQ(a->menu(), nullptr);
            out.push_back(ucs4(a->text()));
        }
        return out;
    };
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(captions(top[0]->menu()), (std::vector<std::u32string>{U"特大", U"大", U"中", U"小", U"極小"}));
    EXPECT_EQ(captions(top[1]->menu()),
              (std::vector<std::u32string>{U"赤", U"青", U"緑", U"黄", U"尾が長い", U"フクロウタイプ",
                                           U"水に飛び込んだ", U"水鳥", U"キジタイプ", U"つるﾀｲﾌﾟ", U"キツツキタイプ"}));
}

TEST_F(WindowTest, CaptionsReachQtCodePointForCodePoint) {
    for (const auto& e : fenmo::menu_entries()) {
        QAction* a = window->action(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(ucs4(a->text()), code_points(e.caption)) << e.name;
        EXPECT_TRUE(a->shortcut().isEmpty()) << e.name;
        EXPECT_FALSE(a->isCheckable()) << e.name;
        EXPECT_TRUE(a->isEnabled()) << e.name;
        EXPECT_TRUE(a->isVisible()) << e.name;
    }
    const std::u32string col = ucs4(window->action("col")->text());
    // 16 code points are 5 of leading text, 7 ASCII spaces and 4 ideographic spaces. The size is
    // asserted first because substr(5) throws on a string shorter than 5.
    ASSERT_EQ(col.size(), 16u);
    EXPECT_EQ(col.substr(5), U"       \u3000\u3000\u3000\u3000");
    // The last two values are a half-width kana and its separate sound mark. Any normalisation
    // that merged them would leave five code points and fail here.
    EXPECT_EQ(ucs4(window->action("turu")->text()), (std::u32string{0x3064, 0x308B, 0xFF80, 0xFF72, 0xFF8C, 0xFF9F}));
}

TEST_F(WindowTest, TrailingBlanksWidenMenuBarEntries) {
    QMenuBar* bar = window->menuBar();
    const QFontMetrics fm(bar->font());
    for (const char* name : {"size", "col", "reset"}) {
        QAction* a = window->action(name);
        const QString text = a->text();
        // trimmed() strips ideographic spaces as well as ASCII ones, so the difference in width is
        // that of the blanks alone.
        const int without = fm.horizontalAdvance(text.trimmed());
        const int with = fm.horizontalAdvance(text);
        EXPECT_GT(with, without) << name;
        EXPECT_GE(bar->actionGeometry(a).width(), with) << name;
    }
}

TEST_F(WindowTest, MessageBoxShowsTextUnderTheApplicationTitle) {
    const std::string text = "ﾜｼﾀｶ(？)：";
    // Set only by the check, so a box that was never examined fails the test instead of passing
    // unnoticed.
    bool checked = false;
    when_box_opens(
        [&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("FENMO5"));
            EXPECT_EQ(ucs4(box.text()), code_points(text));
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box.buttons().size(), 1);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            EXPECT_TRUE(box.button(QMessageBox::Ok)->icon().isNull());
            EXPECT_TRUE(box.isModal());
            checked = true;
        },
        [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    window->message_box(text);
    EXPECT_TRUE(checked);
}

TEST_F(WindowTest, MessageBoxReturnsHoweverItIsClosed) {
    bool checked = false;
    // reject() ends the box without a click on its button, the other way for message_box to
    // return.
    when_box_opens([&](QMessageBox&) { checked = true; }, [](QMessageBox& box) { box.reject(); });
    window->message_box("x");
    EXPECT_TRUE(checked);
}

TEST_F(WindowTest, EndLeavesTheEventLoop) {
    // Queued before exec(), which blocks. If the action did not end the loop, the test would hang
    // rather than fail.
    QTimer::singleShot(0, [this] { window->action("end")->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, ClosingTheWindowLeavesTheEventLoop) {
    QTimer::singleShot(0, [this] { window->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST(WindowPlacement, StaysOnTheAvailableAreaFrameIncluded) {
    const QSize size(800, 600);
    const QMargins none;
    const QMargins titled(1, 20, 1, 1);  // a thin border and a title bar
    struct Case {
        const char* why;
        QPoint wanted;
        QMargins frame;
        QRect available;
        QPoint expected;
    };
    // Wanted and expected positions exclude the frame, whose margins are added around the size. At
    // the right edge, 1920 - 1 - 800 gives x = 1119; under a 28-pixel panel, a 20-pixel title bar
    // gives y = 48. When the window cannot fit, the top left corner wins: 20 + 600 + 1 exceeds
    // 600, so y stays at 20.
    const Case cases[] = {
        {"fits as stored", {10, 60}, none, {0, 0, 1920, 1080}, {10, 60}},
        {"left edge beyond the screen", {-4, 60}, none, {0, 0, 1920, 1080}, {0, 60}},
        {"the frame's border beyond the left edge", {-4, 60}, titled, {0, 0, 1920, 1080}, {1, 60}},
        {"the title bar fits above", {10, 20}, titled, {0, 0, 1920, 1080}, {10, 20}},
        {"the title bar beyond the top", {10, 10}, titled, {0, 0, 1920, 1080}, {10, 20}},
        {"bottom beyond a short screen", {-4, 60}, none, {0, 0, 1024, 600}, {0, 0}},
        {"frame and all beyond a short screen", {-4, 60}, titled, {0, 0, 1024, 600}, {1, 20}},
        {"a panel at the top", {-4, 10}, none, {0, 28, 1920, 1052}, {0, 28}},
        {"a panel at the top and a title bar", {-4, 30}, titled, {0, 28, 1920, 1052}, {1, 48}},
        {"larger than the screen", {-4, 60}, titled, {0, 0, 640, 480}, {1, 20}},
        {"beyond the right edge", {1500, 60}, titled, {0, 0, 1920, 1080}, {1119, 60}},
    };
    for (const Case& t : cases)
        EXPECT_EQ(windowing::place_window(t.wanted, size, t.frame, t.available), t.expected) << t.why;
}

// Docks and task switchers find the program's desktop entry by the desktop
// file name (Wayland's app id) and by the X11 window class.
TEST(Identity, TheProgramNamesItsInstalledDesktopEntry) {
    QFile entry(QStringLiteral(FENMO_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << FENMO_DESKTOP_ENTRY;
    // The application's name for the entry carries no suffix, so it is added before comparing with
    // the file's name.
    EXPECT_EQ((QGuiApplication::desktopFileName() + QStringLiteral(".desktop")).toStdString(),
              QFileInfo(entry).fileName().toStdString());
    QString wm_class;
    // 15 is the length of "StartupWMClass=", so mid(15) keeps just the value. If several lines
    // match, the last one counts.
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("StartupWMClass=")) wm_class = QString::fromUtf8(line.mid(15));
    // On X11 the class is the application name.
    EXPECT_EQ(wm_class.toStdString(), QCoreApplication::applicationName().toStdString());
}
