// Drawing time of one animation frame of each family against one full static redraw,
// measured in the same run. Every frame benchmark reports `vs_redraw`, its time divided by
// the redraw's; the goal is at most 1.5.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "animation/animate.h"
#include "formula/executor.h"

using namespace vx;
using Clock = std::chrono::steady_clock;

namespace {

// The window stand-in: the wait only notes the time each picture was finished.
class BenchHost : public AnimationHost {
public:
    CubeView& View() override { return view; }
    const MainState& State() const override { return st; }
    void Delay(int) override { marks.push_back(Clock::now()); }
    CubeView view;
    MainState st;
    std::vector<Clock::time_point> marks;
};

void Prepare(BenchHost& h) {
    HeadlessHooks quiet(h.st);
    Shikiset(h.st, quiet, "R+u-F2l+D-b2r-U+f+");
    h.view.surface.Clear();
    h.view.DrawGrid();
    h.view.ComputeAnchors();
    h.view.PaintStickers(h.st);
}

void FullRedraw(BenchHost& h) {
    h.view.ComputeAnchors();
    h.view.surface.Clear();
    h.view.DrawGrid();
    h.view.PaintStickers(h.st);
}

// Seconds of one full redraw: the median of many, taken once per run.
double RedrawSeconds() {
    static const double seconds = [] {
        BenchHost h;
        Prepare(h);
        std::vector<double> t;
        for (int i = 0; i < 300; ++i) {
            const auto a = Clock::now();
            FullRedraw(h);
            t.push_back(std::chrono::duration<double>(Clock::now() - a).count());
        }
        std::nth_element(t.begin(), t.begin() + 150, t.end());
        return t[150];
    }();
    return seconds;
}

void BM_FullRedraw(benchmark::State& state) {
    BenchHost h;
    Prepare(h);
    for (auto _ : state) {
        FullRedraw(h);
        benchmark::DoNotOptimize(h.view.surface.Image().constBits());
    }
}

// Frame `frame` (1..3) of the "+" turn of `layer`; the other two frames run untimed.
void BM_Frame(benchmark::State& state, const char* layer, int frame) {
    BenchHost h;
    Prepare(h);
    double total = 0;
    for (auto _ : state) {
        h.marks.clear();
        const auto start = Clock::now();
        AnimateTurn(h, layer, "+");
        const auto from = frame == 1 ? start : h.marks[static_cast<std::size_t>(frame - 2)];
        const double s = std::chrono::duration<double>(h.marks[static_cast<std::size_t>(frame - 1)] - from).count();
        state.SetIterationTime(s);
        total += s;
    }
    state.counters["vs_redraw"] = total / static_cast<double>(state.iterations()) / RedrawSeconds();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("FullRedraw", BM_FullRedraw);
    struct Family {
        const char* name;
        const char* layer;
    };
    for (const Family& f : {Family{"OuterVisible", "R"}, Family{"OuterHidden", "L"}, Family{"HiddenSlice", "l"},
                            Family{"VisibleSlice", "r"}, Family{"MiddlePair", "uw"}, Family{"DoubleLayer", "Rw"},
                            Family{"Rotation", "X"}})
        for (int k = 1; k <= 3; ++k)
            benchmark::RegisterBenchmark((std::string("Frame/") + f.name + "_" + f.layer + "/" + std::to_string(k)).c_str(),
                                         BM_Frame, f.layer, k)
                ->UseManualTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
