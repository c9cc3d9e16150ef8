// One click of 自動解法 in the main window at speed 0 (offscreen): the whole solve with every
// turn drawn into the window's backing image, from the click to the return of its handler.
// Arg 0: animation off, as the animation dialog sets it with speed 0; arg 1: animation on.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "formula/executor.h"
#include "ui/main_window.h"
#include "ui/solver_controller.h"
#include "ui/solver_message.h"

namespace {

// Scrambles of 25 turns, as the scramble button makes them.
constexpr const char* kScrambles[] = {
    "R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-l2D+b-r+U2f-L+d-B+R2",
    "U-f2R+d-L2b+U+r-F+l-D2B-u+R2f-L+d+b2U-r+F2l+D-B+u-",
    "F+r-U2b+L-d2R+f-U+l+B2D-r2F-u+L-b+D2R-f+U-l2B+d-F2",
    "l-B+u2R-f+D-L2U+b-r2F+d-l+U2B-R+f2D+u-L+b2R+F-d2U+",
};

void BM_WindowSolveAtSpeedZero(benchmark::State& state) {
    vx::MainWindow w;
    w.st.AnimationSpeed = 0;
    w.st.AnimationEnabled = state.range(0) ? vx::kTrue : vx::kFalse;
    w.show();
    w.Solver().runMessage = [](vx::SolverMessage& m) { m.Command1->click(); };
    std::size_t next = 0;
    int moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Shokika();
        w.st.Scrambling = vx::kTrue;
        w.Shikiset(kScrambles[next++ % std::size(kScrambles)]);
        w.st.Scrambling = vx::kFalse;
        state.ResumeTiming();
        w.findChild<QPushButton*>("cmdJIDOU")->click();
        moves += w.st.MoveCount;
        if (!vx::IsSolved(w.st.CubeState)) state.SkipWithError("not solved");
    }
    state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
    w.close();
}
BENCHMARK(BM_WindowSolveAtSpeedZero)->Arg(0)->Arg(1)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
