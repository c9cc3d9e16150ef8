/*
 * Tests the stopwatch and move counter on a FakeWindow and a ManualClock in milliseconds.
 * TimerButtonClick alternately starts a run, recording TimerBase, and stops it, adding the seconds
 * the label shows to TimerAccumulated. TimerTick writes StopWatchSeconds into the label.
 * StopWatchSeconds counts elapsed whole seconds from TimerBase, rounding halves to even, plus
 * TimerAccumulated, and clamps at INT32_MAX. The move counter only counts while a run is on.
 */
#include <gtest/gtest.h>

#include "fake_command_host.h"
#include "formula/stop_watch.h"

using namespace vx;
using vx::testing::FakeWindow;
using vx::testing::ManualClock;
using vx::testing::WindowHooks;

TEST(StopWatch, SecondRunContinuesFromTheShownTime) {
    MainState st;
    FakeWindow w(st);
    ManualClock clock;
    clock.now = 86'395'000;  // five seconds before midnight: the clock does not care
    TimerButtonClick(st, w, clock);
    EXPECT_EQ(st.TimerRunning, kTrue);
    EXPECT_TRUE(w.timerEnabled);
    for (int s = 1; s <= 5; ++s) {
        clock.now += 1000;
        TimerTick(st, w, clock);
    }
    // The label text is a leading blank followed by the seconds.
    EXPECT_EQ(w.timeText, " 5");
    clock.now += 400;
    TimerButtonClick(st, w, clock);  // stop: keeps what the label shows
    EXPECT_EQ(st.TimerRunning, kFalse);
    EXPECT_FALSE(w.timerEnabled);
    EXPECT_EQ(st.TimerAccumulated, 5);
    // The 60 s while stopped are not counted: the next run starts from the 5 kept seconds and
    // three more ticks show 8.
    clock.now += 60'000;
    TimerButtonClick(st, w, clock);
    for (int s = 1; s <= 3; ++s) {
        clock.now += 1000;
        TimerTick(st, w, clock);
    }
    EXPECT_EQ(w.timeText, " 8");
}

TEST(StopWatch, StoppingBeforeTheFirstTickKeepsNothing) {
    MainState st;
    FakeWindow w(st);
    ManualClock clock;
    TimerButtonClick(st, w, clock);
    clock.now = 900;
    // No tick ran before the stop, so the label is still empty and the stop adds 0, although 900
    // ms would read as one second.
    TimerButtonClick(st, w, clock);
    EXPECT_EQ(st.TimerAccumulated, 0);
    EXPECT_EQ(w.timeText, "");
}

TEST(StopWatch, ShownSecondsRoundHalvesToEvenAndNeverWrap) {
    struct Case {
        std::int64_t base, now;
        std::int32_t accumulated, shown;
    };
    // 2500 ms reads 2 and 3500 reads 4, since halves go to the even number. {1000, 1499, 7} adds
    // only 499 ms, which rounds to 0, so 7 is shown. The last two cases overflow and stay at
    // INT32_MAX.
    const Case cases[] = {
        {0, 999, 0, 1},                      // a tick a little early still reads one second
        {0, 2500, 0, 2},       {0, 3500, 0, 4}, {0, 3501, 0, 4}, {1000, 1499, 7, 7},
        {0, 36'000'000, 0, 36000},           // ten hours: beyond 16 bits, shown as it is
        {0, 40'000'000, 30000, 70000},
        {5000, 1000, 3, 3},                  // a clock reading before the start counts nothing
        {0, INT64_MAX, INT32_MAX, INT32_MAX},  {INT64_MIN, INT64_MAX, 0, INT32_MAX},
    };
    for (const Case& c : cases) {
        MainState st;
        st.TimerBase = c.base;
        st.TimerAccumulated = c.accumulated;
        EXPECT_EQ(StopWatchSeconds(st, c.now), c.shown) << c.now;
    }
}

TEST(StopWatch, LongRunTickShowsTheRealSeconds) {
    MainState st;
    FakeWindow w(st);
    ManualClock clock;
    TimerButtonClick(st, w, clock);
    // Ten hours is 36,000,000 ms, which is 36000 s, both on the label and in TimerAccumulated.
    clock.now = 10 * 3600 * 1000;
    TimerTick(st, w, clock);
    EXPECT_EQ(w.timeText, " 36000");
    TimerButtonClick(st, w, clock);
    EXPECT_EQ(st.TimerAccumulated, 36000);
}

TEST(MoveCounter, CountsOnlyWhileTimingAndGoesOnAfterTheLabelIsBlanked) {
    MainState st;
    FakeWindow w(st);
    WindowHooks h(st, w);
    ManualClock clock;
    Shikiset(st, h, "R+U+");
    EXPECT_EQ(st.MoveCount, 0);
    EXPECT_EQ(w.countText, "");
    TimerButtonClick(st, w, clock);
    // Each "R+U+Y-" adds two: the rotation Y- is not counted. Six runs give 12.
    for (int i = 0; i < 6; ++i) Shikiset(st, h, "R+U+Y-");
    EXPECT_EQ(w.countText, " 12");
    MoveCountLabelClick(w);
    EXPECT_EQ(w.countText, "");
    EXPECT_EQ(st.MoveCount, 12);
    // A half turn counts as one move, and the counter writes the label again even after a click
    // blanked it.
    Shikiset(st, h, "D2");
    EXPECT_EQ(w.countText, " 13");
}
