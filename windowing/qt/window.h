// The main window on Qt: menu bar, client area and the services that the
// handlers call.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "windowing/qt/scene.h"
#include "windowing/services.h"

class QAction;

namespace windowing {

class MainWindow : public QMainWindow, public Services {
    Q_OBJECT
public:
    explicit MainWindow(const Startup& startup);
    ~MainWindow() override;

    Scene* scene() const { return scene_; }
    // The menu entry of that name, as Qt shows it.
    QAction* action(std::string_view entry) const;

    void set_visible(std::string_view control, bool visible) override;
    void message_box(std::string_view text) override;
    void end() override;

    // Why a picture needed at start did not decode, if one did not.
    std::optional<QString> start_problem() const;
    // Puts the window where its description places the client area, as far
    // as the window's frame, once known, lets it stay on the screen.
    void place();

private:
    void dispatch(const fenmo::Control& c);
    void build_menu();
    void fail(const QString& line);

    std::vector<Handler> handlers_;  // by control number - 1; null: none
    std::vector<std::pair<std::string_view, QAction*>> actions_;
    std::string title_;
    Scene* scene_;
    bool window_icon_decoded_ = false;
    bool failed_ = false;
    // Set once the window has been placed knowing its frame.
    bool placed_with_frame_ = false;
    std::unique_ptr<QAbstractNativeEventFilter> frame_watch_;
};

// Where the window goes, its frame excluded: with the client area (menu bar
// and scene) at `wanted` if the whole window, frame included, then lies on
// the available area, else moved the least distance that keeps it there
// (left and top win when the window is larger than the area).
QPoint place_window(QPoint wanted, QSize size, QMargins frame, QRect available);

// Whether an installed font covers Japanese text.
bool japanese_font_installed();

// The application-wide look: style, font and names, and the desktop entry.
void setup_application(const Startup& startup);

// Sets up Qt with a fixed command line so no option can change the window,
// shows the window and runs the event loop; returns the exit status. A
// picture that does not decode ends the program with a line on standard
// error and status 1.
int run(const Startup& startup);

}  // namespace windowing
