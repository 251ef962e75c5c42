// The main window on Qt: menu bar, client area and the services that the
// handlers call.
#pragma once

#include <QMainWindow>
#include <QRect>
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

private:
    void dispatch(const fenmo::Control& c);
    void build_menu();

    std::vector<Handler> handlers_;  // by control number - 1; null: none
    std::vector<std::pair<std::string_view, QAction*>> actions_;
    std::string title_;
    Scene* scene_;
};

// Where the window's frame goes: at the stored place if it fits on the
// available area, else moved the least distance that keeps it there
// (left and top win when the frame is larger than the area).
QPoint place_frame(QRect frame, QRect available);

// The application-wide look: style, font and names.
void setup_application(const Startup& startup);

// Sets up Qt with a fixed command line so no option can change the window,
// shows the window and runs the event loop; returns the exit status.
int run(const Startup& startup);

}  // namespace windowing
