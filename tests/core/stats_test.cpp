// Session figures against averages worked out by hand, and the incremental figures against a
// recount from scratch after every kind of change.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "stats/session_stats.h"
#include "stats/time_text.h"

using namespace vx::stats;

namespace {

// A DNF solve is stored as the value kDnf, so D can stand in the tables; a +2 solve is stored as
// its time plus kPlus2Ms, and the hand-worked rows below only add up if that penalty is 2000.
constexpr Value D = kDnf;
Value P2(Value ms) { return ms + kPlus2Ms; }

// "-" no value, "DNF", or the average in whole milliseconds (rounded).
std::string Ms(const Average& a) {
    // An average with no value means there are too few solves for its window; it prints "-", which
    // is not the same as a DNF.
    if (!a.HasValue()) return "-";
    return a.IsDnf() ? "DNF" : std::to_string(a.RoundedMs());
}

// Whole seconds from `from` to `to`, both included, in milliseconds: Seconds(1, 12) gives 1000,
// 2000, …, 12000.
std::vector<Value> Seconds(int from, int to) {
    std::vector<Value> v;
    for (int s = from; s <= to; ++s) v.push_back(s * 1000);
    return v;
}

std::vector<Value> Concat(std::vector<Value> a, const std::vector<Value>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Each row: a session, then the current mo3, ao5, ao12, ao50, ao100 it must give.
TEST(SessionStats, CurrentAveragesWorkedOutByHand) {
    // The five expected strings are in the same order as kAverageSizes, so index k of `expected`
    // is checked against rolling[k].
    struct Row {
        const char* what;
        std::vector<Value> times;
        std::array<const char*, 5> expected;  // mo3 ao5 ao12 ao50 ao100
    };
    // The last row shows rounding. Its ao12 drops 990 and 1010 and keeps nine 1000s and one 1005,
    // so 10005 / 10 = 1000.5, which gives 1001. Its mo3 and ao5 both come to 3005 / 3 = 1001.67,
    // which gives 1002.
    const std::vector<Row> rows{
        {"empty session", {}, {"-", "-", "-", "-", "-"}},
        {"two solves: no mo3 yet", {1000, 2000}, {"-", "-", "-", "-", "-"}},
        {"mo3 is a plain mean", {1000, 2000, 4000}, {"2333", "-", "-", "-", "-"}},
        {"mo3 with a DNF is DNF", {1000, D, 4000}, {"DNF", "-", "-", "-", "-"}},
        {"four solves: no ao5", {9000, 10000, 11000, 12000}, {"11000", "-", "-", "-", "-"}},
        {"ao5 drops best and worst", {10000, 12000, 11000, 13000, 9000}, {"11000", "11000", "-", "-", "-"}},
        {"ao5 with one DNF: the DNF is the dropped worst", {10000, D, 11000, 13000, 9000},
         {"11000", "11333", "-", "-", "-"}},
        {"ao5 with two DNFs is DNF", {10000, D, 11000, D, 9000}, {"DNF", "DNF", "-", "-", "-"}},
        {"+2 counts with its penalty", {10000, P2(9500), 11000, 12000, 9000}, {"10667", "10833", "-", "-", "-"}},
        {"+2 makes a solve the worst", {10000, 11000, P2(12000), 9000, 10500}, {"11167", "10500", "-", "-", "-"}},
        {"all ties", {7000, 7000, 7000, 7000, 7000}, {"7000", "7000", "-", "-", "-"}},
        {"tied DNFs are as bad as one", {7000, D, 7000, D, 7000}, {"DNF", "DNF", "-", "-", "-"}},
        {"ao12 drops one at each end", Seconds(1, 12), {"11000", "10000", "6500", "-", "-"}},
        {"ao12 with one DNF", Concat(Seconds(1, 11), {D}), {"DNF", "10000", "6500", "-", "-"}},
        {"ao12 with two DNFs is DNF", Concat(Seconds(1, 10), {D, D}), {"DNF", "DNF", "DNF", "-", "-"}},
        {"ao50 drops three at each end", Seconds(1, 50), {"49000", "48000", "44500", "25500", "-"}},
        {"ao50 with three DNFs", Concat(Seconds(1, 47), {D, D, D}), {"DNF", "DNF", "DNF", "25500", "-"}},
        {"ao50 with four DNFs is DNF", Concat(Seconds(1, 46), {D, D, D, D}), {"DNF", "DNF", "DNF", "DNF", "-"}},
        {"ao100 drops five at each end", Seconds(1, 100), {"99000", "98000", "94500", "75500", "50500"}},
        {"ao100 with five DNFs", Concat(Seconds(1, 95), {D, D, D, D, D}), {"DNF", "DNF", "DNF", "DNF", "50500"}},
        {"ao100 with six DNFs is DNF", Concat(Seconds(1, 94), {D, D, D, D, D, D}), {"DNF", "DNF", "DNF", "DNF", "DNF"}},
        {"half a millisecond rounds up", Concat({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1005}, {1010, 990}),
         {"1002", "1002", "1001", "-", "-"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SessionStats s;
        // Recompute builds every figure from the whole list at once; the incremental test below
        // holds this up as the reference.
        s.Recompute(row.times);
        const Figures f = s.Get();
        for (std::size_t k = 0; k < kAverageKinds; ++k) {
            EXPECT_EQ(Ms(f.rolling[k].current), row.expected[k]) << "average of " << kAverageSizes[k];
        }
    }
}

TEST(SessionStats, BestAverageIsTheBestWindowAndAWindowOfDnfsOnlyWhenNoneIsBetter) {
    SessionStats s;
    // ao5 windows: [5 9 8 7 6]=7000, [9 8 7 6 4]=7000, [8 7 6 4 3]=5667, [7 6 4 3 D]=5667, [6 4 3 D D]=DNF
    s.Recompute(std::vector<Value>{5000, 9000, 8000, 7000, 6000, 4000, 3000, D, D});
    Figures f = s.Get();
    EXPECT_EQ(Ms(f.rolling[1].best), "5667");
    // bestEnd is the index of the last solve in the best window. The equal windows [8 7 6 4 3] and
    // [7 6 4 3 D] end at 6 and 7, and on a tie the earlier window is kept.
    EXPECT_EQ(f.rolling[1].bestEnd, 6u);  // the first of two equal windows
    EXPECT_EQ(Ms(f.rolling[1].current), "DNF");
    EXPECT_EQ(Ms(f.rolling[0].best), "4333");  // mo3 of 6 4 3

    // Every mo3 and ao5 window here holds at least two DNFs, so no window has a value, and only
    // then does the best become DNF.
    s.Recompute(std::vector<Value>{D, D, 1000, D, D});
    f = s.Get();
    EXPECT_EQ(Ms(f.rolling[0].best), "DNF");
    EXPECT_EQ(Ms(f.rolling[1].best), "DNF");
}

TEST(SessionStats, SessionFigures) {
    struct Row {
        const char* what;
        std::vector<Value> times;
        const char* best;
        const char* worst;
        const char* mean;
        std::size_t dnfs;
    };
    const std::vector<Row> rows{
        {"no solves", {}, "-", "-", "-", 0},
        {"one solve", {12345}, "12.34", "12.34", "12345", 0},
        {"a +2 counts its penalty", {12345, P2(11000)}, "12.34", "13.00", "12673", 0},
        {"a DNF is the worst and makes the mean DNF", {12345, D, 9999}, "9.99", "DNF", "DNF", 1},
        {"only DNFs", {D, D}, "DNF", "DNF", "DNF", 2},
        {"a minute and more", {61999, 3723450}, "1:01.99", "1:02:03.45", "1892725", 0},
    };
    // Best and worst are singles, so SingleText truncates them: 61999 shows as 1:01.99. The mean
    // is checked rounded: (61999 + 3723450) / 2 = 1892724.5, which gives 1892725.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SessionStats s;
        s.Recompute(row.times);
        const Figures f = s.Get();
        EXPECT_EQ(f.count, row.times.size());
        EXPECT_EQ(f.dnfCount, row.dnfs);
        EXPECT_EQ(SingleText(f.best), row.best);
        EXPECT_EQ(SingleText(f.worst), row.worst);
        EXPECT_EQ(Ms(f.mean), row.mean);
    }
}

// Singles are truncated to the hundredth, averages rounded to it.
TEST(SessionStats, DisplayTruncatesSinglesAndRoundsAverages) {
    EXPECT_EQ(SingleText(12349), "12.34");
    EXPECT_EQ(SingleText(59999), "59.99");
    EXPECT_EQ(SingleText(60000), "1:00.00");
    // Average::Of takes a total and a count. A total of 3 × 12345 over 3 is 12.345 s, which rounds
    // up to 12.35, while a single of 12349 truncates to 12.34. With 3 × 59995 the average rounds
    // from 59.995 across into the minute format.
    EXPECT_EQ(AverageText(Average::Of(3 * 12345, 3)), "12.35");   // 12.345 rounds up
    EXPECT_EQ(AverageText(Average::Of(12344 + 12344 + 12345, 3)), "12.34");  // 12.3443
    EXPECT_EQ(AverageText(Average::Of(3 * 59995, 3)), "1:00.00");
    EXPECT_EQ(AverageText(Average::Dnf()), "DNF");
    EXPECT_EQ(AverageText(Average{}), "-");
}

TEST(TimeText, ParsesSecondsAndClockTimes) {
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases{
        {"12.345", 12345}, {"12.34", 12340}, {"12.3", 12300}, {"12", 12000}, {"0.001", 1},
        {"1:02.34", 62340}, {"1:02:03.45", 3723450}, {"1:2.34", std::nullopt}, {"1:60.00", std::nullopt},
        {"12.3456", std::nullopt}, {"", std::nullopt}, {".5", std::nullopt}, {"12.", std::nullopt},
        {"-1.00", std::nullopt}, {"1:02:03:04", std::nullopt}, {"DNF", std::nullopt}, {"1 2", std::nullopt},
    };
    // The field after a colon must have two digits and be under 60 ("1:2.34" and "1:60.00" fail).
    // At most three decimals are allowed, with digits on both sides of the point. Signs, blanks,
    // text and more than two colons give nullopt.
    for (const auto& [text, ms] : cases) EXPECT_EQ(ParseSeconds(text), ms) << text;
}

// Adding, taking back and changing solves in any order gives the figures of a recount.
TEST(SessionStats, IncrementalFiguresEqualARecount) {
    // A fixed seed makes the 3000 random steps the same on every run, so a failing step number can
    // be reproduced.
    std::mt19937_64 gen(20);
    std::vector<Value> times;
    SessionStats live;
    auto randomTime = [&] {
        // About one time in 20 is a DNF. The rest fall in 8000–12999 ms, so ties between window
        // members are common and bestEnd tie-breaking is exercised.
        const auto r = gen() % 20;
        if (r == 0) return D;
        return static_cast<Value>(8000 + gen() % 5000);  // many ties
    };
    for (int step = 0; step < 3000; ++step) {
        const auto op = gen() % 10;
        // In about 70% of steps a solve is added, and always when the list is empty. About 10%
        // take back solves and about 20% replace one.
        if (op < 7 || times.empty()) {
            times.push_back(randomTime());
            live.Add(times.back());
        } else if (op < 8) {
            // Between 0 and min(size, 7) − 1 solves are dropped, so n is never below 1. A
            // zero-length truncate also happens, which tests a Truncate that changes nothing.
            const std::size_t n = times.size() - gen() % std::min<std::size_t>(times.size(), 7);
            times.resize(n);
            live.Truncate(n);
        } else {
            const std::size_t i = gen() % times.size();
            times[i] = randomTime();
            live.Replace(i, times[i]);
        }
        // A full recount only runs on every 37th step, starting at step 0, which keeps the test
        // fast while still checking states reached by long chains of edits.
        if (step % 37 != 0) continue;
        SessionStats fresh;
        fresh.Recompute(times);
        const Figures a = live.Get();
        const Figures b = fresh.Get();
        ASSERT_EQ(a.count, b.count);
        ASSERT_EQ(a.best, b.best);
        ASSERT_EQ(a.worst, b.worst);
        ASSERT_EQ(a.mean, b.mean);
        for (std::size_t k = 0; k < kAverageKinds; ++k) {
            ASSERT_EQ(a.rolling[k].current, b.rolling[k].current) << "step " << step << " k " << k;
            ASSERT_EQ(a.rolling[k].best, b.rolling[k].best) << "step " << step << " k " << k;
            ASSERT_EQ(a.rolling[k].bestEnd, b.rolling[k].bestEnd) << "step " << step << " k " << k;
            if (!times.empty()) {
                // RollingAverages gives one entry per solve for average kind k; its last entry
                // must agree with the live current average.
                ASSERT_EQ(RollingAverages(times, k).back(), a.rolling[k].current);
            }
            // And the windows themselves against a plain sort of the last N.
            const auto n = static_cast<std::size_t>(kAverageSizes[k]);
            if (times.size() >= n) {
                const std::span<const Value> last(times.data() + times.size() - n, n);
                // TrimmedAverage with TrimOf(size) is a third, independent count: sort the last N
                // solves and drop TrimOf(N) at each end.
                ASSERT_EQ(a.rolling[k].current, TrimmedAverage(last, TrimOf(kAverageSizes[k])));
            }
        }
    }
}
