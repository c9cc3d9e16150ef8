// Cost of one quarter turn against the floor of copying the 96 colours, and of a formula.
#include <benchmark/benchmark.h>

#include "formula/executor.h"
#include "model/turns.h"

using namespace vx;

static void BM_Copy96Colours(benchmark::State& state) {
    MainState st;
    for (auto _ : state) {
        benchmark::DoNotOptimize(st.Snapshot);
        // The loop body is a bare copy of Snapshot into CubeState. The turn benchmarks below also
        // write CubeState from Snapshot, so this time is their lower bound.
        st.CubeState = st.Snapshot;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Copy96Colours);

static void BM_QuarterTurn(benchmark::State& state) {
    MainState st;
    for (auto _ : state) {
        benchmark::DoNotOptimize(st.Snapshot);
        // Passes the layer and direction tokens on every call. The gap to BM_ApplyPrecomputedTurn,
        // which finds its turn once, shows what the token path adds.
        TurnLayer(st.Snapshot, st.CubeState, st.PieceTables, "R", "+");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QuarterTurn);

static void BM_Formula100Tokens(benchmark::State& state) {
    std::string f;
    const char* tokens[] = {"R+", "U-", "F2", "l+", "uw-", "D+", "b2", "Rw+", "X+", "f-"};
    // i % 10 cycles through the ten tokens, so each appears ten times. For example, i = 13 adds
    // "l+".
    for (int i = 0; i < 100; ++i) f += tokens[i % 10];
    MainState st;
    st.AnimationEnabled = kFalse;
    HeadlessHooks h(st);
    for (auto _ : state) {
        Shikiset(st, h, f);
        // Clearing the record each iteration keeps it from growing across iterations, so every run
        // of the formula starts from an empty record.
        st.MoveRecord.clear();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Formula100Tokens);

static void BM_QuarterTurnInnerSlice(benchmark::State& state) {
    MainState st;
    for (auto _ : state) {
        benchmark::DoNotOptimize(st.Snapshot);
        // Same loop as BM_QuarterTurn with the token "r" in place of "R", so the two times compare
        // directly.
        TurnLayer(st.Snapshot, st.CubeState, st.PieceTables, "r", "+");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QuarterTurnInnerSlice);

static void BM_ApplyPrecomputedTurn(benchmark::State& state) {
    MainState st;
    const QuarterTurn* t = FindTurn("R", "+");
    for (auto _ : state) {
        benchmark::DoNotOptimize(st.Snapshot);
        // The turn is found once before timing, so this loop times ApplyTurn without any lookup by
        // token.
        ApplyTurn(*t, st.Snapshot, st.CubeState, st.PieceTables);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ApplyPrecomputedTurn);
