// One timed solve and the values the statistics count with.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace vx::stats {

enum class Penalty : std::uint8_t { None, Plus2, Dnf };

// A solve as it is kept: the time the timer showed (before any penalty), the penalty given,
// the scramble, the comment and when it was done (seconds since 1970, UTC).
struct Solve {
    std::int64_t timeMs = 0;
    Penalty penalty = Penalty::None;
    std::string scramble;
    std::string comment;
    std::int64_t date = 0;
    // Parts of a csTimer entry this program does not use (phase splits, a reconstruction), kept
    // as the JSON text they came in so that an export gives them back unchanged: `timeExtra` is
    // the elements after the time in [penalty, time, ...] (with their leading commas), `extra`
    // the elements after the date.
    std::string timeExtra;
    std::string extra;

    bool operator==(const Solve&) const = default;
};

// A result as the statistics order them: milliseconds with the penalty added, DNF above every time.
using Value = std::int64_t;
inline constexpr Value kDnf = std::numeric_limits<Value>::max();

inline constexpr std::int64_t kPlus2Ms = 2000;

inline Value ValueOf(std::int64_t timeMs, Penalty p) {
    if (p == Penalty::Dnf) return kDnf;
    return p == Penalty::Plus2 ? timeMs + kPlus2Ms : timeMs;
}
inline Value ValueOf(const Solve& s) { return ValueOf(s.timeMs, s.penalty); }

}  // namespace vx::stats
