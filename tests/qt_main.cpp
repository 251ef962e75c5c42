// Runs the widget tests in one QApplication set up as the program sets
// up its own, offscreen unless a platform is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "mainwindow/startup.h"
#include "windowing/qt/window.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qt_argc = 1;
    static char name[] = "widget_tests";
    static char* qt_argv[] = {name, nullptr};
    QApplication app(qt_argc, qt_argv);
    windowing::setup_application(fenmo::startup());
    return RUN_ALL_TESTS();
}
