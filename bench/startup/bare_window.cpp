// A bare window to compare start-up against: the program's caption, menu bar
// and application setup, and a plain sky-coloured client area of the same
// size, with no pictures, no icons and no landscape.
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "description/description.h"
#include "mainwindow/startup.h"
#include "windowing/qt/window.h"

namespace {

constexpr int kClientWidth = 798;
constexpr int kClientHeight = 565;
// Where the program puts the client area's top-left corner, in pixels.
constexpr QPoint kStoredClient{-4, 83};

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The same entries as the program's menu bar, none of them connected.
void build_menu(QMenuBar* bar) {
    bar->setNativeMenuBar(false);
    for (const fenmo::MenuEntry* top : fenmo::menu_bar()) {
        if (!top->drop_down) {
            bar->addAction(text(top->caption));
            continue;
        }
        QMenu* menu = bar->addMenu(text(top->caption));
        for (const fenmo::MenuEntry& e : fenmo::drop_down(*top)) menu->addAction(text(e.caption));
    }
}

}  // namespace

int main() {
    // A fixed command line, as the program has.
    static int argc = 1;
    static char name[] = "bare_window";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    windowing::setup_application({.wiring = {}, .title = fenmo::kApplicationTitle, .desktop_id = {}});

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("fenmo"));
    auto* client = new QWidget(&window);
    client->setFixedSize(kClientWidth, kClientHeight);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 192, 192));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    build_menu(window.menuBar());
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.adjustSize();
    const QPoint stored = kStoredClient - QPoint(0, window.menuBar()->sizeHint().height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        window.setGeometry(QRect(windowing::place_window(stored, window.sizeHint(), {}, screen->availableGeometry()),
                                 window.sizeHint()));
    else
        window.setGeometry(QRect(stored, window.sizeHint()));
    window.show();
    return QApplication::exec();
}
