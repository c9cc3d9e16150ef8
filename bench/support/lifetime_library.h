// A lifetime of solves for the timer's benchmarks: one session of random-state-like scrambles of
// 40 moves, about one DNF and one +2 in fifty, a comment every twentieth solve, one a minute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "stats/cstimer.h"

namespace vx::bench {

inline stats::TimerLibrary LifetimeLibrary(std::size_t count) {
    std::mt19937_64 gen(1);
    stats::TimerLibrary lib;
    lib.sessions.push_back(stats::TimerSession{"lifetime", 1, {}, ""});
    static const char* kMoves[] = {"R", "U'", "Fw2", "L", "D2", "Rw", "B'", "Uw", "F", "r2"};
    for (std::size_t i = 0; i < count; ++i) {
        stats::Solve s;
        s.timeMs = static_cast<std::int64_t>(25'000 + gen() % 20'000);
        const auto p = gen() % 50;
        s.penalty = p == 0 ? stats::Penalty::Dnf : p == 1 ? stats::Penalty::Plus2 : stats::Penalty::None;
        for (int m = 0; m < 40; ++m) s.scramble += std::string(kMoves[gen() % 10]) + " ";
        if (i % 20 == 0) s.comment = "good one";
        s.date = 1'600'000'000 + static_cast<std::int64_t>(i) * 60;
        lib.sessions[0].solves.push_back(std::move(s));
    }
    return lib;
}

}  // namespace vx::bench
