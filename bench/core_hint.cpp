// The hint of the next move: a fresh position (the stage solver run headless on a copy, its first
// turn taken), and a position on the plan the hint worked out before. The window's budget is 200 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "solver/solve_steps.h"

using namespace vx;

namespace {

// Positions made by 25 random turns of the scramble alphabet, from a fixed seed.
std::vector<Cube> Scrambles(int count) {
    std::mt19937_64 gen(20261213);
    constexpr std::string_view kLayers = "UFRBLDufrldb";
    constexpr std::string_view kDirections = "+-2";
    std::vector<Cube> cubes;
    for (int n = 0; n < count; ++n) {
        MainState st = HeadlessState();
        HeadlessHooks hooks(st);
        for (int t = 0; t < 25; ++t) {
            const char token[2] = {kLayers[gen() % 12], kDirections[gen() % 3]};
            Shikiset(st, hooks, std::string_view(token, 2));
        }
        cubes.push_back(st.CubeState);
    }
    return cubes;
}

const std::vector<Cube>& Positions() {
    static const std::vector<Cube> cubes = Scrambles(64);
    return cubes;
}

// A position no plan knows: the whole solve, then the plan's positions.
void BM_HintFreshPosition(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        HintPlanner planner;
        benchmark::DoNotOptimize(planner.Next(Positions()[i++ % Positions().size()]));
    }
}
BENCHMARK(BM_HintFreshPosition)->Unit(benchmark::kMillisecond);

// The position after following the plan's first hint: found on the plan, no solve.
void BM_HintAlongThePlan(benchmark::State& state) {
    HintPlanner planner;
    MainState st = HeadlessState(Positions()[0]);
    HeadlessHooks hooks(st);
    for (const std::string& t : planner.Next(st.CubeState).tokens) Shikiset(st, hooks, t);
    for (auto _ : state) benchmark::DoNotOptimize(planner.Next(st.CubeState));
}
BENCHMARK(BM_HintAlongThePlan)->Unit(benchmark::kMillisecond);

// The solution split into its steps, as the player and the command line take it.
void BM_SolveInSteps(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SolveInSteps(Positions()[i++ % Positions().size()]));
}
BENCHMARK(BM_SolveInSteps)->Unit(benchmark::kMillisecond);

}  // namespace
