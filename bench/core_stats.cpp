// The statistics of a lifetime of solves: every figure of a 100,000-solve session from scratch,
// one solve added to it, and a 100,000-solve csTimer file imported.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "stats/cstimer.h"
#include "support/lifetime_library.h"
#include "stats/session_stats.h"

using namespace vx::stats;

namespace {

constexpr std::size_t kLifetime = 100'000;

std::vector<Value> RandomSession(std::size_t n) {
    std::mt19937_64 gen(444);
    std::vector<Value> v(n);
    for (auto& t : v) t = gen() % 50 == 0 ? kDnf : static_cast<Value>(25'000 + gen() % 20'000);
    return v;
}

}  // namespace

static void BM_StatsRecompute100k(benchmark::State& state) {
    const auto times = RandomSession(kLifetime);
    for (auto _ : state) {
        SessionStats s;
        s.Recompute(times);
        benchmark::DoNotOptimize(s.Get());
    }
}
BENCHMARK(BM_StatsRecompute100k)->Unit(benchmark::kMillisecond);

// The session grows from 100,000 solves by one each iteration; each adds and reads every figure.
static void BM_StatsAddOneTo100k(benchmark::State& state) {
    const auto times = RandomSession(kLifetime);
    SessionStats s;
    s.Recompute(times);
    std::mt19937_64 gen(7);
    for (auto _ : state) {
        s.Add(static_cast<Value>(25'000 + gen() % 20'000));
        benchmark::DoNotOptimize(s.Get());
    }
}
BENCHMARK(BM_StatsAddOneTo100k)->Unit(benchmark::kMicrosecond);

// A +2 given to the newest solve of a 100,000-solve session.
static void BM_StatsPenaltyOnNewest(benchmark::State& state) {
    const auto times = RandomSession(kLifetime);
    SessionStats s;
    s.Recompute(times);
    bool plus = false;
    for (auto _ : state) {
        plus = !plus;
        s.Replace(kLifetime - 1, times.back() + (plus ? kPlus2Ms : 0));
        benchmark::DoNotOptimize(s.Get());
    }
}
BENCHMARK(BM_StatsPenaltyOnNewest)->Unit(benchmark::kMicrosecond);

// A csTimer file of 100,000 solves (random-state-like scrambles of 40 moves, a few comments) read
// whole and its figures counted.
static void BM_ImportCsTimer100k(benchmark::State& state) {
    const std::string file = WriteCsTimerJson(vx::bench::LifetimeLibrary(kLifetime));
    for (auto _ : state) {
        const LibraryReading r = ReadCsTimerJson(file);
        std::vector<Value> values;
        values.reserve(r.library.sessions[0].solves.size());
        for (const auto& s : r.library.sessions[0].solves) values.push_back(ValueOf(s));
        SessionStats stats;
        stats.Recompute(values);
        benchmark::DoNotOptimize(stats.Get());
    }
    state.counters["MB"] = static_cast<double>(file.size()) / 1e6;
}
BENCHMARK(BM_ImportCsTimer100k)->Unit(benchmark::kMillisecond);
