// The figures of a session of solves, kept up to date as solves are added: count, best, worst,
// mean, and the current and best mo3, ao5, ao12, ao50 and ao100.
//
// Counting rules: an average of N (N >= 5) drops ceil(5 % of N) results at each end (1 of 5 and
// 12, 3 of 50, 5 of 100) and takes the mean of the rest; a DNF counts as the worst result, so an
// average with more DNFs than it drops is DNF. A mean (mo3, the session's mean) with a DNF is DNF.
// Fewer solves than an average needs give no value.
//
// Every added solve costs O(N) per average (a sorted window of the last N results, the sums of
// its ends) and keeps a record whenever a best improves; taking back the newest solves
// (Truncate) pops the records they set and rebuilds the windows, so a penalty on a recent solve
// costs about as much as adding it again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "stats/solve.h"

namespace vx::stats {

// An average or mean: no value (too few solves), DNF, or sum / count milliseconds.
struct Average {
    enum class Kind : std::uint8_t { None, Dnf, Time };
    std::int64_t sum = 0;
    std::int32_t count = 0;
    Kind kind = Kind::None;

    static Average Dnf() { return {0, 0, Kind::Dnf}; }
    static Average Of(std::int64_t sum, std::int32_t count) { return {sum, count, Kind::Time}; }
    bool HasValue() const { return kind != Kind::None; }
    bool IsDnf() const { return kind == Kind::Dnf; }
    // Rounded to the nearest millisecond (halves up); only for Kind::Time.
    std::int64_t RoundedMs() const;
    // Rounded to the nearest hundredth of a second, in hundredths (halves up).
    std::int64_t RoundedHundredths() const;
    // Exact comparison of two values (DNF above every time, no value above DNF).
    bool Better(const Average& other) const;
    bool operator==(const Average&) const = default;
};

// One result (best or worst single): no value, DNF, or milliseconds with the penalty added.
struct Single {
    std::optional<Value> value;  // kDnf for DNF
    bool HasValue() const { return value.has_value(); }
    bool IsDnf() const { return value && *value == kDnf; }
    bool operator==(const Single&) const = default;
};

// The averages kept, in this order everywhere.
inline constexpr std::array<int, 5> kAverageSizes{3, 5, 12, 50, 100};
inline constexpr std::size_t kAverageKinds = kAverageSizes.size();

// How many results an average of `size` drops at each end (a mean of 3 drops none).
constexpr int TrimOf(int size) { return size == 3 ? 0 : (5 * size + 99) / 100; }

// The average of `values` (any order) as an average of values.size() with `trim` dropped at
// each end. For tests and one-off use; the session keeps its own windows.
Average TrimmedAverage(std::span<const Value> values, int trim);

struct RollingFigures {
    Average current;
    Average best;
    // Index of the last solve of the (first) best window; valid when best has a value.
    std::size_t bestEnd = 0;
};

struct Figures {
    std::size_t count = 0;
    std::size_t dnfCount = 0;
    Single best;
    Single worst;
    Average mean;
    std::array<RollingFigures, kAverageKinds> rolling{};
};

class SessionStats {
public:
    SessionStats();

    // Every figure from scratch.
    void Recompute(std::span<const Value> values);
    // One more solve at the end.
    void Add(Value v);
    // Keep only the first `n` solves (taking back the newest, or before re-adding changed ones).
    void Truncate(std::size_t n);
    // The solve at `index` has a new result (a penalty given or taken back): the figures from
    // that solve on are counted again. (A deletion is Truncate and Add of the solves after it.)
    void Replace(std::size_t index, Value v);

    std::size_t size() const { return values_.size(); }
    const std::vector<Value>& values() const { return values_; }
    Figures Get() const;

private:
    // A new best: the index where it was reached and its value. Each list only improves, so
    // taking back solves pops the records they set.
    struct Record {
        std::size_t index;
        std::int64_t value;
    };
    struct Window {
        int size = 0;
        int trim = 0;
        std::vector<Value> sorted;     // the last `size` results, ascending
        std::int64_t finiteSum = 0;    // sum of the non-DNF results in `sorted`
        int dnfs = 0;
        std::vector<Record> bests;     // trimmed sums (kDnfSum for DNF), smaller is better
        void Push(Value in, std::optional<Value> out, std::size_t index);
        std::int64_t CurrentSum() const;
        Average AsAverage(std::int64_t sum) const;
    };
    static constexpr std::int64_t kNoSum = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kDnfSum = kNoSum - 1;
    void Rebuild(Window& w) const;

    std::vector<Value> values_;
    std::vector<Record> bestSingles_;
    std::vector<Record> worstSingles_;   // values negated, so smaller is "better" here too
    std::int64_t finiteSum_ = 0;
    std::size_t dnfs_ = 0;
    std::array<Window, kAverageKinds> windows_;
};

// The average of kind `k` (an index into kAverageSizes) of the window ending at every solve:
// the rolling ao5 or ao12 of a plot.
std::vector<Average> RollingAverages(std::span<const Value> values, std::size_t k);

}  // namespace vx::stats
