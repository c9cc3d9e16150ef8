// The cube view's drawing (one full redraw after a turn against one clear of the surface, at
// ratio 1 and 2 and at the scales 100 % and 200 %),
// the processor time of the wait, and the main window's way to its first picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include "formula/executor.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/window_scale.h"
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

// Arguments: device pixel ratio, scale in percent.
vx::CubeView ViewOf(const benchmark::State& state) {
    return vx::CubeView(static_cast<qreal>(state.range(0)), static_cast<double>(state.range(1)) / 100.0);
}

// What the window does after every quarter turn, without its wait.
void BM_FullRedraw(benchmark::State& state) {
    vx::CubeView view = ViewOf(state);
    vx::MainState st = Scrambled();
    for (auto _ : state) {
        view.Render(st.CubeState);
        benchmark::DoNotOptimize(view.surface.Image().constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Args({1, 100})->Args({2, 100})->Args({1, 200})->Unit(benchmark::kMicrosecond);

void BM_Clear(benchmark::State& state) {
    vx::CubeView view = ViewOf(state);
    for (auto _ : state) {
        view.surface.Clear();
        benchmark::DoNotOptimize(view.surface.Image().constBits());
    }
}
BENCHMARK(BM_Clear)->Args({1, 100})->Args({2, 100})->Args({1, 200})->Unit(benchmark::kMicrosecond);

// Wall time is the wait itself; the CPU column is what the wait costs the processor.
void BM_Delay(benchmark::State& state) {
    for (auto _ : state) vx::Delay(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Delay)->Arg(200)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// From constructing the window (controls, pictures, first drawing) to its first paint, at the
// scale in percent given; the remembered settings go to a scratch folder.
void BM_WindowToFirstPaint(benchmark::State& state) {
    QTemporaryDir scratch;
    vx::SetSettingsStorePath(scratch.path() + "/vorlix444.ini");
    vx::StoreScale(static_cast<int>(state.range(0)));
    // Any paint of the window or one of its controls: a control that covers the whole central
    // widget (as the cube's picture does) leaves the central widget itself no paint event.
    struct PaintWatch : QObject {
        const QWidget* window = nullptr;
        bool painted = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window)
                painted = true;
            return QObject::eventFilter(o, e);
        }
    };
    for (auto _ : state) {
        vx::MainWindow w;
        PaintWatch watch;
        watch.window = &w;
        qApp->installEventFilter(&watch);
        w.show();
        // Bounded, so that a platform that never paints ends the run with an error, not a hang.
        QDeadlineTimer deadline(30000);
        while (!watch.painted && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.PauseTiming();
        qApp->removeEventFilter(&watch);
        w.close();
        state.ResumeTiming();
        if (!watch.painted) {
            state.SkipWithError("the window was not painted within 30 s");
            break;
        }
    }
    vx::SetSettingsStorePath({});
}
BENCHMARK(BM_WindowToFirstPaint)->Arg(100)->Arg(200)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
