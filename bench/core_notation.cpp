// Reading and printing a 10,000-move text in standard notation, per move, against one quarter turn.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "formula/executor.h"
#include "model/turns.h"
#include "notation/notation.h"
#include "notation/printer.h"

using namespace vx;

namespace {

// Sets both how many moves StandardText writes and the item count of the read and print
// benchmarks, so the per-item times stay per move if it changes.
constexpr int kMoves = 10000;

// 10,000 seeded moves of every kind: outer, wide, numbered layers, ranges, rotations; ', 2, 2'.
std::string StandardText() {
    const char* moves[] = {"R", "U", "F", "L", "D", "B", "Rw", "Uw", "r", "f", "2R", "3U", "3Rw", "2-3Uw", "x", "y", "z", "m"};
    const char* amounts[] = {"", "'", "2", "2'"};
    // The fixed seed gives the same text on every run and in every benchmark that calls
    // StandardText.
    std::mt19937 rng(44);
    std::string text;
    for (int i = 0; i < kMoves; ++i) {
        text += moves[rng() % std::size(moves)];
        text += amounts[rng() % std::size(amounts)];
        // Ends every twentieth move with a line end and the rest with a space, so the 10,000 moves
        // make 500 lines. For example, i = 19 ends the first line.
        text += (i % 20 == 19) ? '\n' : ' ';
    }
    return text;
}

}  // namespace

static void BM_QuarterTurnForScale(benchmark::State& state) {
    MainState st;
    // The turn is looked up once before timing, so the loop times ApplyTurn alone.
    const QuarterTurn* t = FindTurn("R", "+");
    for (auto _ : state) {
        // DoNotOptimize before the turn and ClobberMemory after it keep the compiler from dropping
        // or hoisting the model update.
        benchmark::DoNotOptimize(st.Snapshot);
        ApplyTurn(*t, st.Snapshot, st.CubeState, st.PieceTables);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QuarterTurnForScale);

// Items are moves: the per-item time is the time per move.
static void BM_ReadStandard10000Moves(benchmark::State& state) {
    const std::string text = StandardText();
    for (auto _ : state) {
        Reading r = ReadStandardNotation(text);
        benchmark::DoNotOptimize(r.tokens.data());
    }
    state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_ReadStandard10000Moves)->Unit(benchmark::kMicrosecond);

static void BM_PrintStandard10000Moves(benchmark::State& state) {
    // The formula is read once, outside the loop, so only the printing is timed.
    const std::string formula = ReadStandardNotation(StandardText()).Formula();
    for (auto _ : state) {
        std::string out = PrintFormula(formula, Notation::Wca);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_PrintStandard10000Moves)->Unit(benchmark::kMicrosecond);

static void BM_ReadProgram10000Moves(benchmark::State& state) {
    const std::string text = PrintFormula(ReadStandardNotation(StandardText()).Formula(), Notation::Vorlix);
    // Items here are the tokens the program reading yields, counted once before timing, not
    // kMoves.
    const auto tokens = static_cast<int64_t>(ReadProgramNotation(text).tokens.size());
    for (auto _ : state) {
        Reading r = ReadProgramNotation(text);
        benchmark::DoNotOptimize(r.tokens.data());
    }
    state.SetItemsProcessed(state.iterations() * tokens);
}
BENCHMARK(BM_ReadProgram10000Moves)->Unit(benchmark::kMicrosecond);
