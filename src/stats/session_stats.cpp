/*
 * Keeps a session's figures up to date as results arrive. Add appends a result, updates the
 * session totals and the best and worst single records, then pushes the result into each average's
 * window, moving out the result that leaves it. Each Window keeps its results sorted, with a
 * running finite sum and DNF count, so CurrentSum needs only a few lookups; it appends a Record
 * whenever its trimmed sum improves. Truncate takes back the newest results by popping the records
 * they set and rebuilding the windows from values_. Replace is Truncate followed by re-adding the
 * changed tail, and Get reads the last record of each list as the best so far.
 */
#include "stats/session_stats.h"

#include <algorithm>
#include <numeric>

namespace vx::stats {

// Rounds sum / count half up without floating point, because adding count to 2 * sum adds half a
// count: sum 25 over count 2 gives 52 / 4 = 13, so 12.5 rounds up.
std::int64_t Average::RoundedMs() const { return (2 * sum + count) / (2 * static_cast<std::int64_t>(count)); }

// Uses the same trick at hundredths: 12345 ms over count 1 gives (12345 + 5) / 10 = 1235
// hundredths.
std::int64_t Average::RoundedHundredths() const {
    return (sum + 5 * static_cast<std::int64_t>(count)) / (10 * static_cast<std::int64_t>(count));
}

namespace {
// Times first, then DNF, then no value.
int Rank(Average::Kind k) { return k == Average::Kind::Time ? 0 : k == Average::Kind::Dnf ? 1 : 2; }
}  // namespace

// Values of different kinds compare by rank, and two DNFs or two no-values are never better than
// each other. Times compare sum / count by cross-multiplying: 10/3 against 7/2 checks 20 < 21, so
// it is better, with no division.
bool Average::Better(const Average& other) const {
    if (kind != other.kind) return Rank(kind) < Rank(other.kind);
    if (kind != Kind::Time) return false;
    return sum * other.count < other.sum * count;
}

Average TrimmedAverage(std::span<const Value> values, int trim) {
    const auto n = static_cast<int>(values.size());
    // Too few values to keep any after trimming, or no values at all, gives no value.
    if (n == 0 || n <= 2 * trim) return {};
    std::vector<Value> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    // DNF sorts above every time, so the highest kept result is DNF exactly when more results are
    // DNF than the trim drops. With 5 values and trim 1, two DNFs put one at sorted[3].
    if (sorted[static_cast<std::size_t>(n - trim - 1)] == kDnf) return Average::Dnf();
    const std::int64_t sum = std::accumulate(sorted.begin() + trim, sorted.end() - trim, std::int64_t{0});
    return Average::Of(sum, n - 2 * trim);
}

void SessionStats::Window::Push(Value in, std::optional<Value> out, std::size_t index) {
    if (out) {
        // The leaving result's place is taken by the new one, the results between the two
        // places moving by one: a single short shift instead of an erase and an insert.
        if (*out == kDnf) --dnfs; else finiteSum -= *out;
        // Any copy of the leaving value will do, since equal values are interchangeable in the
        // sorted window.
        auto hole = std::lower_bound(sorted.begin(), sorted.end(), *out);
        // For a larger newcomer, the results after the hole up to its place slide left and it
        // lands just before the rest. For a smaller or equal newcomer, the results from its place
        // up to the hole slide right. When in equals out, the second branch finds to == hole and
        // only overwrites it.
        if (in > *out) {
            const auto to = std::upper_bound(hole + 1, sorted.end(), in);
            std::move(hole + 1, to, hole);
            *(to - 1) = in;
        } else {
            const auto to = std::upper_bound(sorted.begin(), hole, in);
            std::move_backward(to, hole, hole + 1);
            *to = in;
        }
    } else {
        // Until the window fills nothing leaves it, so the newcomer is only inserted in order.
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), in), in);
    }
    if (in == kDnf) ++dnfs; else finiteSum += in;
    const std::int64_t sum = CurrentSum();
    // Only a strictly smaller sum is recorded, so the first window to reach a best keeps it.
    // kDnfSum can be recorded only while the list is empty.
    if (sum != kNoSum && (bests.empty() || sum < bests.back().value)) bests.push_back({index, sum});
}

std::int64_t SessionStats::Window::CurrentSum() const {
    // A window that is not yet full has no value.
    if (static_cast<int>(sorted.size()) < size) return kNoSum;
    // DNFs sit at the top of sorted, so they all fall in the dropped upper end only while there
    // are at most trim of them.
    if (dnfs > trim) return kDnfSum;
    std::int64_t dropped = 0;
    for (int i = 0; i < trim; ++i) dropped += sorted[static_cast<std::size_t>(i)];
    // The top trim results are dropped, but DNFs among them were never added to finiteSum, so only
    // the finite ones are subtracted. For size 5, trim 1 and one DNF, this drops sorted[0] and
    // nothing from the top, leaving sorted[1..3].
    for (int i = size - trim; i < size - dnfs; ++i) dropped += sorted[static_cast<std::size_t>(i)];
    return finiteSum - dropped;
}

Average SessionStats::Window::AsAverage(std::int64_t sum) const {
    if (sum == kNoSum) return {};
    if (sum == kDnfSum) return Average::Dnf();
    return Average::Of(sum, size - 2 * trim);
}

// Sizes 3, 5, 12, 50 and 100 give trims 0, 1, 1, 3 and 5.
SessionStats::SessionStats() {
    for (std::size_t k = 0; k < kAverageKinds; ++k) {
        windows_[k].size = kAverageSizes[k];
        windows_[k].trim = TrimOf(kAverageSizes[k]);
    }
}

void SessionStats::Recompute(std::span<const Value> values) {
    // Truncate(0) clears every figure left from earlier values, so Add starts from nothing.
    Truncate(0);
    values_.reserve(values.size());
    for (const Value v : values) Add(v);
}

void SessionStats::Add(Value v) {
    const std::size_t index = values_.size();
    values_.push_back(v);
    if (bestSingles_.empty() || v < bestSingles_.back().value) bestSingles_.push_back({index, v});
    // The worst single is kept as a best of negated values, so the same strictly-smaller test
    // records a new worst; -kDnf is still representable.
    if (worstSingles_.empty() || -v < worstSingles_.back().value) worstSingles_.push_back({index, -v});
    if (v == kDnf) ++dnfs_; else finiteSum_ += v;
    for (auto& w : windows_) {
        std::optional<Value> out;
        // Once the window is full, the result size places back leaves it; for the ao5 at index 5
        // that is values_[0].
        if (index >= static_cast<std::size_t>(w.size)) out = values_[index - static_cast<std::size_t>(w.size)];
        w.Push(v, out, index);
    }
}

// Refills the window with the last size values (all of them when there are fewer) and recounts its
// totals; its records are left to the caller.
void SessionStats::Rebuild(Window& w) const {
    const std::size_t n = values_.size();
    const std::size_t from = n > static_cast<std::size_t>(w.size) ? n - static_cast<std::size_t>(w.size) : 0;
    w.sorted.assign(values_.begin() + static_cast<std::ptrdiff_t>(from), values_.end());
    std::sort(w.sorted.begin(), w.sorted.end());
    w.dnfs = 0;
    w.finiteSum = 0;
    for (const Value v : w.sorted) {
        if (v == kDnf) ++w.dnfs; else w.finiteSum += v;
    }
}

namespace {
// Records are pushed in rising index order, so popping from the back those set at index n or later
// leaves exactly the records set by the first n results, and the last one is still their best.
template <typename R>
void PopFrom(std::vector<R>& records, std::size_t n) {
    while (!records.empty() && records.back().index >= n) records.pop_back();
}
}  // namespace

void SessionStats::Truncate(std::size_t n) {
    if (n >= values_.size()) return;
    // The session's running totals lose each removed result before values_ shrinks.
    for (std::size_t i = n; i < values_.size(); ++i) {
        if (values_[i] == kDnf) --dnfs_; else finiteSum_ -= values_[i];
    }
    values_.resize(n);
    PopFrom(bestSingles_, n);
    PopFrom(worstSingles_, n);
    for (auto& w : windows_) {
        PopFrom(w.bests, n);
        Rebuild(w);
    }
}

void SessionStats::Replace(std::size_t index, Value v) {
    if (index >= values_.size()) return;
    // The changed result and every later one are copied before Truncate drops them. Re-adding them
    // rebuilds every window and record list from that point.
    std::vector<Value> tail(values_.begin() + static_cast<std::ptrdiff_t>(index), values_.end());
    tail[0] = v;
    Truncate(index);
    for (const Value t : tail) Add(t);
}

Figures SessionStats::Get() const {
    Figures f;
    f.count = values_.size();
    // An empty session has no best, worst or averages, and its record lists would be empty.
    if (f.count == 0) return f;
    f.dnfCount = dnfs_;
    f.best.value = bestSingles_.back().value;
    f.worst.value = -worstSingles_.back().value;
    // Any DNF makes the session mean DNF.
    f.mean = dnfs_ ? Average::Dnf() : Average::Of(finiteSum_, static_cast<std::int32_t>(f.count));
    for (std::size_t k = 0; k < kAverageKinds; ++k) {
        const auto& w = windows_[k];
        auto& r = f.rolling[k];
        r.current = w.AsAverage(w.CurrentSum());
        // bests stays empty until the window first fills.
        if (!w.bests.empty()) {
            r.bestEnd = w.bests.back().index;
            r.best = w.AsAverage(w.bests.back().value);
        }
    }
    return f;
}

std::vector<Average> RollingAverages(std::span<const Value> values, std::size_t k) {
    std::vector<Average> out;
    out.reserve(values.size());
    const int size = kAverageSizes[k];
    const int trim = TrimOf(size);
    for (std::size_t end = 0; end < values.size(); ++end) {
        // The first size - 1 ends have no full window: for an ao5, ends 0 to 3 give no value and
        // end 4 averages values[0..4].
        if (end + 1 < static_cast<std::size_t>(size)) {
            out.emplace_back();
            continue;
        }
        out.push_back(TrimmedAverage(values.subspan(end + 1 - static_cast<std::size_t>(size), static_cast<std::size_t>(size)), trim));
    }
    return out;
}

}  // namespace vx::stats
