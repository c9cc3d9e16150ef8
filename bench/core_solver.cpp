// One whole solve next to the quarter turns it is made of, and the table rebuild the stages repeat.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "model/turns.h"
#include "solver/letter_tables.h"
#include "solver/solver_driver.h"

using namespace vx;

namespace {

// Positions made by 25 random turns of the scramble alphabet, from a fixed seed.
std::vector<Cube> Scrambles(int count) {
    std::mt19937_64 gen(20261212);
    constexpr std::string_view kLayers = "UFRBLDufrldb";
    constexpr std::string_view kDirections = "+-2";
    std::vector<Cube> cubes;
    MainState st;
    st.AnimationEnabled = kFalse;
    st.Scrambling = kTrue;
    HeadlessHooks hooks(st);
    for (int n = 0; n < count; ++n) {
        ResetModel(st);
        for (int t = 0; t < 25; ++t) {
            const char token[2] = {kLayers[gen() % 12], kDirections[gen() % 3]};
            Shikiset(st, hooks, std::string_view(token, 2));
        }
        cubes.push_back(st.CubeState);
    }
    return cubes;
}

const std::vector<Cube>& Positions() {
    static const std::vector<Cube> cubes = Scrambles(256);
    return cubes;
}

// The quarter turns a solve of each position makes, in order: layer and direction.
struct QuarterTurnList {
    std::vector<const QuarterTurn*> turns;
    std::size_t solves = 0;
};

const QuarterTurnList& SolverQuarterTurns() {
    static const QuarterTurnList list = [] {
        QuarterTurnList l;
        MainState st;
        st.AnimationEnabled = kFalse;
        HeadlessHooks hooks(st);
        HeadlessSolverHost host;
        for (const Cube& c : Positions()) {
            st.CubeState = st.Snapshot = c;
            SolveCube(st, hooks, host);
            // The record holds the tokens newest first; a "2" token is two "+" quarter turns.
            std::vector<const QuarterTurn*> solve;
            const std::string& r = st.MoveRecord;
            for (std::size_t p = 0; p < r.size();) {
                const std::size_t len = r[p + 1] == 'w' ? 3 : 2;
                const std::string_view layer(r.data() + p, len - 1);
                const char dir = r[p + len - 1];
                const QuarterTurn* t = FindTurn(layer, dir == '-' ? "-" : "+");
                solve.insert(solve.begin(), t);
                if (dir == '2') solve.insert(solve.begin(), t);
                p += len;
            }
            l.turns.insert(l.turns.end(), solve.begin(), solve.end());
            ++l.solves;
        }
        return l;
    }();
    return list;
}

}  // namespace

// One quarter turn of the model, looked up by its token as the executor does.
static void BM_QuarterTurn(benchmark::State& state) {
    MainState st;
    for (auto _ : state) {
        benchmark::DoNotOptimize(st.Snapshot);
        TurnLayer(st.Snapshot, st.CubeState, st.PieceTables, "R", "+");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QuarterTurn);

// A whole solve: the check, every stage with its table rebuilds and searches, and every turn
// through the executor (record, counter, echo) with a headless host.
static void BM_Solve(benchmark::State& state) {
    const auto& cubes = Positions();
    MainState st;
    st.AnimationEnabled = kFalse;
    st.AnimationSpeed = 0;
    HeadlessHooks hooks(st);
    HeadlessSolverHost host;
    std::size_t i = 0;
    std::int64_t quarterTurns = 0;
    for (auto _ : state) {
        st.CubeState = st.Snapshot = cubes[i++ % cubes.size()];
        benchmark::DoNotOptimize(SolveCube(st, hooks, host));
    }
    const auto& list = SolverQuarterTurns();
    quarterTurns = static_cast<std::int64_t>(list.turns.size() / list.solves);
    state.counters["quarter_turns_per_solve"] = static_cast<double>(quarterTurns);
}
BENCHMARK(BM_Solve);

// The quarter turns of one average solve alone, each followed by the snapshot refresh that
// every turn of the model needs, without the executor, the stages or the tables.
static void BM_SolveQuarterTurnsOnly(benchmark::State& state) {
    const auto& list = SolverQuarterTurns();
    MainState st;
    const std::size_t perSolve = list.turns.size() / list.solves;
    std::size_t i = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < perSolve; ++k) {
            ApplyTurn(*list.turns[i], st.Snapshot, st.CubeState, st.PieceTables);
            st.Snapshot = st.CubeState;
            i = i + 1 == list.turns.size() ? 0 : i + 1;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SolveQuarterTurnsOnly);

// The edge table and twin map rebuild, which the edge stages run before every search.
static void BM_BuildEdgeLetters(benchmark::State& state) {
    const auto& cubes = Positions();
    MainState st;
    std::size_t i = 0;
    for (auto _ : state) {
        st.CubeState = cubes[i++ % cubes.size()];
        BuildEdgeLetters(st);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildEdgeLetters);

// A typical short solver formula through the executor.
static void BM_ShikisetShortFormula(benchmark::State& state) {
    MainState st;
    st.AnimationEnabled = kFalse;
    st.Solving = kTrue;
    HeadlessHooks hooks(st);
    for (auto _ : state) {
        Shikiset(st, hooks, "r+U-r-");
        if (st.MoveRecord.size() > 1200) st.MoveRecord.clear();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShikisetShortFormula);
