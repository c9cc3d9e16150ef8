// The position check on a random position against one quarter turn: the check runs on every
// accept of the colour editor, every 開く and every pasted facelet string.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "formula/executor.h"
#include "model/position_check.h"
#include "model/turns.h"
#include "notation/facelets.h"

using namespace vx;

namespace {

Cube RandomPosition() {
    // The fixed seed makes every call return the same position, so all three benchmarks work on
    // one position. It is built from 200 tokens over 15 layers and three directions.
    std::mt19937_64 gen(2024);
    static constexpr const char* kLayers[] = {"U", "F", "R", "B", "L", "D", "u", "f", "r", "l", "d", "b", "X", "Y", "Z"};
    std::string f;
    for (int i = 0; i < 200; ++i) {
        f += kLayers[gen() % 15];
        f += "+-2"[gen() % 3];
    }
    MainState st;
    // Turns off animation before the 200 tokens run through Shikiset with headless hooks.
    st.AnimationEnabled = kFalse;
    HeadlessHooks h(st);
    Shikiset(st, h, f);
    return st.CubeState;
}

}  // namespace

static void BM_QuarterTurnForCheck(benchmark::State& state) {
    MainState st;
    // Both copies start from the scrambled position, not the default state of MainState.
    st.CubeState = st.Snapshot = RandomPosition();
    for (auto _ : state) {
        benchmark::DoNotOptimize(st.Snapshot);
        TurnLayer(st.Snapshot, st.CubeState, st.PieceTables, "R", "+");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QuarterTurnForCheck);

static void BM_PositionCheckRandomPosition(benchmark::State& state) {
    const Cube c = RandomPosition();
    for (auto _ : state) {
        // Marking the input before the check and the verdict after it keeps the check from being
        // folded away as constant work.
        benchmark::DoNotOptimize(c);
        PositionVerdict v = CheckPosition(c);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_PositionCheckRandomPosition);

static void BM_ReadFaceletString(benchmark::State& state) {
    // The facelet string is built once, outside the loop, so only ReadFacelets is timed.
    const std::string text = FaceletsOf(RandomPosition());
    for (auto _ : state) {
        FaceletReading r = ReadFacelets(text);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReadFaceletString);
