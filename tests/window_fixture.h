// A fresh main window per test, as the program builds it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "mainwindow/startup.h"
#include "windowing/qt/window.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<windowing::MainWindow>(fenmo::startup());
        window->show();
    }
    void TearDown() override { window.reset(); }

    windowing::Scene& scene() { return *window->scene(); }

    // The client area as the screen would show it, at the given ratio.
    QImage render(qreal ratio = 1.0) {
        QImage image(scene().size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        scene().paint(p, QRegion(scene().rect()));
        return image;
    }

    void show(const char* name, bool visible) { window->set_visible(name, visible); }

    std::unique_ptr<windowing::MainWindow> window;
};
