// The cube view's drawing (one full redraw after a turn against one clear of the surface),
// the processor time of the wait, and the main window's way to its first picture.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "formula/executor.h"
#include "ui/main_window.h"
#include "view/cube_view.h"
#include "view/delay.h"

namespace {

// A scrambled position, so the fills meet every colour.
vx::MainState Scrambled() {
    vx::MainState st;
    vx::HeadlessHooks h(st);
    vx::Shikiset(st, h, "R+u-F2l+D-b+Uw+r2X+f-B+d2L-Y+rw+");
    return st;
}

// What the window does after every quarter turn, without its wait.
void BM_FullRedraw(benchmark::State& state) {
    vx::CubeView view(static_cast<qreal>(state.range(0)));
    vx::MainState st = Scrambled();
    for (auto _ : state) {
        view.ComputeAnchors();
        view.surface.Clear();
        view.DrawGrid();
        view.PaintStickers(st);
        benchmark::DoNotOptimize(view.surface.Image().constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Clear(benchmark::State& state) {
    vx::CubeView view(static_cast<qreal>(state.range(0)));
    for (auto _ : state) {
        view.surface.Clear();
        benchmark::DoNotOptimize(view.surface.Image().constBits());
    }
}
BENCHMARK(BM_Clear)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Wall time is the wait itself; the CPU column is what the wait costs the processor.
void BM_Delay(benchmark::State& state) {
    for (auto _ : state) vx::Delay(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Delay)->Arg(200)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// From constructing the window (controls, pictures, first drawing) to its first paint.
void BM_WindowToFirstPaint(benchmark::State& state) {
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted = true;
            return QObject::eventFilter(o, e);
        }
    };
    for (auto _ : state) {
        vx::MainWindow w;
        PaintWatch watch;
        w.centralWidget()->installEventFilter(&watch);
        w.show();
        while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        w.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowToFirstPaint)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
