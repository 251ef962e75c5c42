/*
 * Builds the main window around a Scene, ties controls to the program's handlers and runs the
 * application. Scene clicks and menu actions both end in dispatch, which finds the handler by
 * control number in a table filled from the startup wiring. The application object has to exist
 * before the window, and run keeps that order.
 */
#include "windowing/qt/window.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "windowing/qt/convert.h"

namespace windowing {

MainWindow::MainWindow(const Startup& startup)
    : handlers_(fenmo::kControlCount, nullptr), title_(startup.title), scene_(new Scene(this)) {
    for (const Wiring& w : startup.wiring) {
        const fenmo::Control* c = fenmo::find_control(w.control);
        // Wiring for an unknown name is skipped, and if two entries name one control, the later
        // one wins.
        if (c != nullptr) handlers_[static_cast<std::size_t>(c->number - 1)] = w.handler;
    }
    const fenmo::WindowValues& values = fenmo::window();
    setWindowTitle(to_qstring(values.caption));
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(resource_path(values.icon), picture_format(values.icon)))));
    setObjectName(to_qstring(values.name));
    const QRect client = to_pixels(values.client);
    scene_->setFixedSize(client.size());
    scene_->on_click = [this](const fenmo::Control& c) { dispatch(c); };
    setCentralWidget(scene_);
    build_menu();
    // Nothing reacts to a change of size, so the size is fixed.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The stored position is that of the client area, so the frame starts higher by the menu bar:
    // a client top of 100 and a bar of 22 give 78.
    const QPoint stored = client.topLeft() - QPoint(0, menuBar()->sizeHint().height());
    if (screen != nullptr)
        move(place_frame(QRect(stored, sizeHint()), screen->availableGeometry()));
    else
        move(stored);
    // Comes last, when the scene and the menu are complete.
    install(this);
}

MainWindow::~MainWindow() { uninstall(this); }

void MainWindow::build_menu() {
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window on every platform, as the placing in the constructor counts
    // on its height.
    bar->setNativeMenuBar(false);
    auto add = [this](QAction* a, const fenmo::MenuEntry& e) {
        a->setObjectName(to_qstring(e.name));
        const fenmo::Control& c = *fenmo::find_control(e.name);
        // The lambda refers to the control itself, not a copy, so the control must outlive the
        // action.
        connect(a, &QAction::triggered, this, [this, &c] { dispatch(c); });
        actions_.emplace_back(e.name, a);
    };
    for (const fenmo::MenuEntry* top : fenmo::menu_bar()) {
        if (!top->drop_down) {
            add(bar->addAction(to_qstring(top->caption)), *top);
            continue;
        }
        QMenu* menu = bar->addMenu(to_qstring(top->caption));
        menu->setObjectName(to_qstring(top->name));
        // A drop-down title only opens its menu; it is no click.
        actions_.emplace_back(top->name, menu->menuAction());
        for (const fenmo::MenuEntry& e : fenmo::drop_down(*top)) add(menu->addAction(to_qstring(e.caption)), e);
    }
}

QAction* MainWindow::action(std::string_view entry) const {
    for (const auto& [name, a] : actions_)
        if (name == entry) return a;
    return nullptr;
}

void MainWindow::dispatch(const fenmo::Control& c) {
    const Handler h = handlers_[static_cast<std::size_t>(c.number - 1)];
    // A control without wiring has a null handler, and its click does nothing.
    if (h != nullptr) h();
}

void MainWindow::set_visible(std::string_view control, bool visible) {
    const fenmo::Control* c = fenmo::find_control(control);
    if (c != nullptr) scene_->set_visible(*c, visible);
}

void MainWindow::message_box(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, to_qstring(title_), to_qstring(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // No symbol anywhere in the box, not even on its button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // Runs an event loop of its own, so the caller waits here until the box is closed while the
    // window can still repaint.
    box.exec();
}

void MainWindow::end() {
    hide();
    // Only asks the event loop to stop; the calling handler still runs to its end.
    QCoreApplication::exit(0);
}

QPoint place_frame(QRect frame, QRect available) {
    // QRect's right() is left + width - 1, hence the + 1: with 1919 as the last column, a frame
    // 400 wide at 1700 moves to 1520. The outer max comes last, so a frame too wide for the screen
    // keeps its left edge in view.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void setup_application(const Startup& startup) {
    QApplication::setApplicationName(to_qstring(startup.title));
    QGuiApplication::setDesktopFileName(QStringLiteral("fenmo5"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Half-width katakana and the kanji need a Japanese font.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSize(10);
    QApplication::setFont(font);
}

int run(const Startup& startup) {
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "FENMO5";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // Style and font are set before the window is built, because its size hints depend on them.
    setup_application(startup);
    MainWindow window(startup);
    window.show();
    return QApplication::exec();
}

// By the time std::exit is called, run has returned and its window and application are already
// destroyed.
[[noreturn]] void start(const Startup& startup) { std::exit(run(startup)); }

}  // namespace windowing
