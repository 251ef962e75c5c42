// Offscreen repaint costs: the first frame, a full repaint of the client
// area, the repaint that follows one icon's change and the one that follows
// a feature choice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "featuresearch/features.h"
#include "mainwindow/startup.h"
#include "windowing/qt/window.h"

namespace {

std::unique_ptr<windowing::MainWindow> g_window;

windowing::Scene& scene() { return *g_window->scene(); }

// Paints whatever the window has marked for repainting.
void flush() { QApplication::processEvents(); }

void BM_FullRepaint(benchmark::State& state) {
    for (auto _ : state) {
        scene().update();
        flush();
    }
}

void BM_FullPaintIntoImage(benchmark::State& state) {
    QImage image(scene().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        scene().paint(p, QRegion(scene().rect()));
    }
}

// The first frame: every control drawn one by one, no landscape layer.
void BM_FullPaintInOrderIntoImage(benchmark::State& state) {
    QImage image(scene().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        scene().paint_in_order(p, QRegion(scene().rect()));
    }
}

// What the first partial repaint adds: drawing the landscape layer.
void BM_DrawLandscapeLayer(benchmark::State& state) {
    QImage image(scene().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // A change to a shape drops the layer; the paint then draws it anew.
        g_window->set_visible("Shape7", false);
        g_window->set_visible("Shape7", true);
        QPainter p(&image);
        scene().paint_layered(p, QRegion(QRect(0, 0, 1, 1)));
    }
}

void BM_OneIconChange(benchmark::State& state) {
    bool visible = false;
    for (auto _ : state) {
        // The largest icon, 57 x 57.
        g_window->set_visible("Image36", visible);
        visible = !visible;
        flush();
    }
    g_window->set_visible("Image36", true);
    flush();
}

// Chooses two size classes that share no bird in turn, so 37 icons change
// and all 77 are set; with repaint, lets the window draw each time.
void choose_in_turn(benchmark::State& state, bool repaint) {
    const auto* a = featuresearch::find_feature("ll");
    const auto* b = featuresearch::find_feature("m");
    bool first = true;
    for (auto _ : state) {
        featuresearch::choose(first ? *a : *b);
        first = !first;
        if (repaint) flush();
    }
    featuresearch::reset();
    flush();
}

void BM_FeatureChoice(benchmark::State& state) { choose_in_turn(state, true); }
// The handler's 77 calls alone, without the repaint that follows.
void BM_FeatureChoiceNoPaint(benchmark::State& state) { choose_in_turn(state, false); }

// What showing a panel for the first time adds: decoding its photograph.
void BM_DecodePhotograph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(QImage(QStringLiteral(":/photos/photo41.jpg"), "JPEG"));
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPaintIntoImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPaintInOrderIntoImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLandscapeLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneIconChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FeatureChoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FeatureChoiceNoPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodePhotograph)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qt_argc = 1;
    static char name[] = "repaint_bench";
    static char* qt_argv[] = {name, nullptr};
    QApplication app(qt_argc, qt_argv);
    const windowing::Startup startup = fenmo::startup();
    windowing::setup_application(startup);
    g_window = std::make_unique<windowing::MainWindow>(startup);
    g_window->show();
    flush();
    // The figures are for a window in use: one partial repaint has drawn
    // the landscape layer, as the first click or menu choice does.
    g_window->set_visible("Image36", false);
    flush();
    g_window->set_visible("Image36", true);
    flush();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
}
