// The 3x3x3 two-phase search: building its tables, and solving uniformly random states to a length.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "search/two_phase.h"

using namespace vx::search;

static void BM_TwoPhaseTables(benchmark::State& state) {
    for (auto _ : state) {
        TwoPhaseSolver solver;
        benchmark::DoNotOptimize(&solver);
    }
    state.counters["bytes"] = static_cast<double>(TwoPhaseSolver::Shared().TableBytes());
}
BENCHMARK(BM_TwoPhaseTables)->Unit(benchmark::kMillisecond)->Iterations(3);

// One random state per iteration, the same seeded sequence in every run; range(0) is the length.
static void BM_TwoPhaseSolve(benchmark::State& state) {
    const auto& solver = TwoPhaseSolver::Shared();
    const int maxLength = static_cast<int>(state.range(0));
    std::mt19937_64 rng(12);
    std::vector<Cube333> cubes;
    for (int i = 0; i < 256; ++i) cubes.push_back(RandomCube333(rng));
    std::size_t i = 0;
    long moves = 0, solved = 0;
    for (auto _ : state) {
        const auto sol = solver.Solve(cubes[i++ % cubes.size()], maxLength,
                                      std::chrono::steady_clock::now() + std::chrono::seconds(10));
        if (sol) {
            moves += static_cast<long>(sol->size());
            ++solved;
        }
    }
    state.counters["moves"] = solved ? static_cast<double>(moves) / static_cast<double>(solved) : 0.0;
    state.counters["unsolved"] = static_cast<double>(static_cast<long>(state.iterations()) - solved);
}
BENCHMARK(BM_TwoPhaseSolve)->Arg(22)->Arg(21)->Unit(benchmark::kMillisecond)->Iterations(256);
