// The cube view's drawing: one full redraw after a turn against one clear of the surface.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "formula/executor.h"
#include "view/cube_view.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
