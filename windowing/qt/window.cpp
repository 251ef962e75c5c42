/*
 * Builds the top-level window around the scene and runs the application. Scene clicks and menu
 * actions both end in dispatch, which calls the handler that the startup wiring gave for the
 * control's number. run sets up the application, builds the window and checks start_problem before
 * it shows anything and enters the event loop; end and fail leave that loop with 0 or 1. The
 * constructor places the window before its frame is known, and on X11, where FrameWatch is
 * compiled in, place runs again when the frame's extents change.
 */
#include "windowing/qt/window.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "windowing/qt/convert.h"
#include "windowing/qt/look.h"
#include "windowing/qt/pictures.h"

#if QT_CONFIG(xcb) && defined(FENMO_WATCH_X11_FRAME)
#include <xcb/xcb.h>
#endif

namespace windowing {
namespace {

#if QT_CONFIG(xcb) && defined(FENMO_WATCH_X11_FRAME)
// An X11 window learns its frame only once the window manager has framed
// it, by a change of the window's _NET_FRAME_EXTENTS: then place it again.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    // The atom is asked for now and its answer taken when a property first
    // changes, so the start waits for no round trip to the server.
    FrameWatch(MainWindow* window, xcb_connection_t* connection)
        : window_(window),
          connection_(connection),
          cookie_(xcb_intern_atom(connection, 0, kName.size(), kName.data())) {}

    // A reply that was never fetched has to be discarded, or it would stay queued on a connection
    // that outlives this filter.
    ~FrameWatch() override {
        if (!answered_) xcb_discard_reply(connection_, cookie_.sequence);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event sent by a client rather than the server;
        // masking it off lets both match.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const QWindow* handle = window_->windowHandle();
        const xcb_atom_t frame = atom();
        if (frame == XCB_ATOM_NONE || change->atom != frame || handle == nullptr || change->window != handle->winId())
            return false;
        // Qt reads the new frame after this filter; place the window after that.
        QMetaObject::invokeMethod(
            window_, [w = window_] { w->place(); }, Qt::QueuedConnection);
        // Returning false passes the event on to Qt, which needs it to update the margins that the
        // queued place will read.
        return false;
    }

private:
    static constexpr std::string_view kName = "_NET_FRAME_EXTENTS";

    xcb_atom_t atom() {
        // A reply can be fetched just once, so answered_ is set whatever the outcome. If the
        // request fails, atom_ stays XCB_ATOM_NONE and the filter ignores every property change.
        if (!answered_) {
            answered_ = true;
            if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie_, nullptr)) {
                atom_ = reply->atom;
                std::free(reply);
            }
        }
        return atom_;
    }

    MainWindow* window_;
    xcb_connection_t* connection_;
    xcb_intern_atom_cookie_t cookie_;
    bool answered_ = false;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};
#endif

// Gives null when the application does not run on X11. Installing the filter does not hand over
// ownership, so the caller must keep the result for as long as it should watch.
std::unique_ptr<QAbstractNativeEventFilter> watch_frame(MainWindow* window) {
#if QT_CONFIG(xcb) && defined(FENMO_WATCH_X11_FRAME)
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        auto watch = std::make_unique<FrameWatch>(window, x11->connection());
        QCoreApplication::instance()->installNativeEventFilter(watch.get());
        return watch;
    }
#endif
    (void)window;
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(const Startup& startup)
    : handlers_(fenmo::kControlCount, nullptr), title_(startup.title), scene_(new Scene(this)) {
    // Handlers are stored by control number minus one. A name without a control is skipped, and if
    // a control is wired twice the later entry wins.
    for (const Wiring& w : startup.wiring) {
        const fenmo::Control* c = fenmo::find_control(w.control);
        if (c != nullptr) handlers_[static_cast<std::size_t>(c->number - 1)] = w.handler;
    }
    const fenmo::WindowValues& values = fenmo::window();
    setWindowTitle(to_qstring(values.caption));
    const QImage icon = decode_picture(values.icon);
    window_icon_decoded_ = !icon.isNull();
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    setObjectName(to_qstring(values.name));
    scene_->setFixedSize(to_pixels(values.client).size());
    scene_->on_click = [this](const fenmo::Control& c) { dispatch(c); };
    scene_->on_picture_problem = [this](const QString& line) { fail(line); };
    setCentralWidget(scene_);
    build_menu();
    // Nothing reacts to a change of size, so the size is fixed.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Menu and scene must both be in place by now, because place reads the window's size hint and
    // the menu bar's height.
    adjustSize();
    place();
    frame_watch_ = watch_frame(this);
    install(this);
}

MainWindow::~MainWindow() {
    if (frame_watch_) QCoreApplication::instance()->removeNativeEventFilter(frame_watch_.get());
    uninstall(this);
}

// Reports one problem at most, the scene's before the window icon's. It is settled once the
// constructor is done, so run can ask before showing the window.
std::optional<QString> MainWindow::start_problem() const {
    if (scene_->start_problem()) return scene_->start_problem();
    if (!window_icon_decoded_) return picture_problem(fenmo::window().icon);
    return std::nullopt;
}

void MainWindow::place() {
    if (placed_with_frame_) return;
    // Before the native window exists there is no handle, and the margins count as zero.
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    // The description places the scene; the menu bar lies above it.
    const QPoint wanted = to_pixels(fenmo::window().client).topLeft() - QPoint(0, menuBar()->sizeHint().height());
    const QSize size = sizeHint();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint at = screen != nullptr ? place_window(wanted, size, frame, screen->availableGeometry()) : wanted;
    // The geometry excludes the frame; a move would place the frame instead.
    setGeometry(QRect(at, size));
    // Zero margins leave the flag unset, so a later call may place again. After a placement with a
    // real frame, further calls return at once and do not undo a move by the user.
    placed_with_frame_ = !frame.isNull();
}

void MainWindow::build_menu() {
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window on every desktop; place counts on its height when it
    // positions the scene.
    bar->setNativeMenuBar(false);
    auto add = [this](QAction* a, const fenmo::MenuEntry& e) {
        a->setObjectName(to_qstring(e.name));
        const fenmo::Control& c = *fenmo::find_control(e.name);
        // The lambda holds a reference to the description's control, not a copy, so that control
        // must outlive the action.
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
    // A control that was never wired has a null handler, and its click does nothing.
    const Handler h = handlers_[static_cast<std::size_t>(c.number - 1)];
    if (h != nullptr) h();
}

void MainWindow::set_visible(std::string_view control, bool visible) {
    const fenmo::Control* c = fenmo::find_control(control);
    if (c != nullptr) scene_->set_visible(*c, visible);
}

void MainWindow::message_box(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, to_qstring(title_), to_qstring(text), QMessageBox::Ok, this);
    // Without this Qt would guess the format, and text that looks like markup would be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    // No symbol anywhere in the box, not even on its button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

// exit only asks the event loop to stop, so control returns to the caller, and run later returns
// 0.
void MainWindow::end() {
    hide();
    QCoreApplication::exit(0);
}

// Only the first failure is reported; later ones return early, so one line reaches standard error
// and the exit code stays 1.
void MainWindow::fail(const QString& line) {
    if (failed_) return;
    failed_ = true;
    report(line);
    hide();
    QCoreApplication::exit(1);
}

// Fits the framed window into the available area and returns the client area's corner. With wanted
// (100, 100), size 600x400, a frame of 30 on top and 1 elsewhere, and 800x500 available from (0,
// 0), the outer box is 602x431 at (99, 70). Its top is limited to 500 - 431 = 69, so the result is
// (100, 99). If the window is larger than the area, the outer max wins and the top-left corner
// stays visible.
QPoint place_window(QPoint wanted, QSize size, QMargins frame, QRect available) {
    const QRect outer = QRect(wanted, size).marginsAdded(frame);
    const int x = std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width()));
    const int y = std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height()));
    return {x + frame.left(), y + frame.top()};
}

bool japanese_font_installed() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

void setup_application(const Startup& startup) {
    QApplication::setApplicationName(to_qstring(startup.title));
    QGuiApplication::setDesktopFileName(to_qstring(startup.desktop_id));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QString::fromLatin1(look::kFontFamily));
    font.setPointSize(look::kFontPointSize);
    QApplication::setFont(font);
}

int run(const Startup& startup) {
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "FENMO5";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    setup_application(startup);
    if (!japanese_font_installed())
        report(
            QStringLiteral("FENMO5: warning: no installed font covers Japanese text, so the captions and "
                           "messages show as boxes; install the Debian package fonts-noto-cjk"));
    // Declared after app so that it is destroyed first: its destructor still needs the application
    // instance to remove the frame filter.
    MainWindow window(startup);
    if (const std::optional<QString> problem = window.start_problem()) {
        report(*problem);
        return 1;
    }
    window.show();
    return QApplication::exec();
}

// std::exit does not unwind the stack, but run has returned by then, so the window and the
// application are already destroyed.
[[noreturn]] void start(const Startup& startup) { std::exit(run(startup)); }

}  // namespace windowing
