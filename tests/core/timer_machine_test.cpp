// The timer's states on a clock the test moves by hand: hold to get ready, start, stop, the
// inspection's calls and penalties, and on-screen solves with their reconstruction.
#include <gtest/gtest.h>

#include <vector>

#include "stats/timer_machine.h"

using namespace vx::stats;
using E = TimerEvent;
using P = TimerPhase;

TEST(TimerMachine, HoldReleaseRunStop) {
    TimerMachine t;
    t.SpaceDown(1000);
    t.Tick(1299);
    EXPECT_EQ(t.phase(), P::Holding);
    t.Tick(1300);
    EXPECT_EQ(t.phase(), P::Ready);
    t.SpaceDown(1310);  // the key's repeat
    t.SpaceUp(1350);
    EXPECT_EQ(t.phase(), P::Running);
    EXPECT_EQ(t.DisplayMs(5000), 3650);
    t.OtherKeyDown(13'350);
    EXPECT_EQ(t.phase(), P::Stopped);
    ASSERT_TRUE(t.result());
    EXPECT_EQ(t.result()->timeMs, 12'000);
    EXPECT_EQ(t.result()->penalty, Penalty::None);
    EXPECT_EQ(t.TakeEvents(), (std::vector<E>{E::ReadyOn, E::Started, E::Stopped}));
    EXPECT_EQ(t.DisplayMs(99'999), 12'000);
}

TEST(TimerMachine, TooShortAHoldStartsNothingAndTheStoppingKeyIsNotANewStart) {
    TimerMachine t;
    t.SpaceDown(0);
    t.SpaceUp(299);
    EXPECT_EQ(t.phase(), P::Idle);
    EXPECT_TRUE(t.TakeEvents().empty());
    // Held long enough with no frame in between: still ready when let go.
    t.SpaceDown(1000);
    t.SpaceUp(1300);
    EXPECT_EQ(t.phase(), P::Running);
    // Space stops too; letting it go starts nothing.
    t.SpaceDown(2000);
    t.Tick(2500);
    t.SpaceUp(2600);
    EXPECT_EQ(t.phase(), P::Stopped);
    EXPECT_EQ(t.result()->timeMs, 700);
    EXPECT_EQ(t.TakeEvents(), (std::vector<E>{E::ReadyOn, E::Started, E::Stopped}));
    // The next attempt starts from a new press.
    t.SpaceDown(3000);
    t.Tick(3300);
    EXPECT_EQ(t.phase(), P::Ready);
}

// When the solve starts after the inspection began: the penalty, and the calls made before it.
TEST(TimerMachine, InspectionCallsAndPenalties) {
    struct Row {
        std::int64_t startAt;
        Penalty penalty;
        std::vector<E> callsBeforeStart;
    };
    const std::vector<Row> rows{
        {5'000, Penalty::None, {}},
        {8'000, Penalty::None, {E::FirstCall}},
        {15'000, Penalty::None, {E::FirstCall, E::SecondCall}},
        {15'001, Penalty::Plus2, {E::FirstCall, E::SecondCall}},
        {17'000, Penalty::Plus2, {E::FirstCall, E::SecondCall}},
    };
    for (const bool frames : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "start at " << row.startAt << (frames ? " with frames" : " without frames"));
            TimerMachine t(TimerOptions{.inspection = true});
            t.SpaceDown(-100);
            t.SpaceUp(0);  // the inspection starts
            EXPECT_EQ(t.phase(), P::Inspecting);
            EXPECT_EQ(t.TakeEvents(), std::vector<E>{E::InspectionStarted});
            const std::int64_t hold = row.startAt - 400;
            if (frames) {
                for (std::int64_t ms = 0; ms < hold; ms += 16) t.Tick(ms);
            }
            t.SpaceDown(hold);
            if (frames) t.Tick(hold + 300);
            t.SpaceUp(row.startAt);
            ASSERT_EQ(t.phase(), P::Running);
            std::vector<E> calls, others;
            for (const E e : t.TakeEvents()) (e == E::FirstCall || e == E::SecondCall ? calls : others).push_back(e);
            EXPECT_EQ(calls, row.callsBeforeStart);
            EXPECT_EQ(others, (std::vector<E>{E::ReadyOn, E::Started}));
            t.OtherKeyDown(row.startAt + 40'000);
            EXPECT_EQ(t.result()->timeMs, 40'000);
            EXPECT_EQ(t.result()->penalty, row.penalty);
        }
    }
}

TEST(TimerMachine, InspectionPastSeventeenSecondsIsDnfAtOnce) {
    TimerMachine t(TimerOptions{.inspection = true});
    t.SpaceDown(0);
    t.SpaceUp(0);
    t.SpaceDown(16'600);
    t.Tick(17'000);
    EXPECT_EQ(t.phase(), P::Ready);
    t.Tick(17'001);
    EXPECT_EQ(t.phase(), P::Stopped);
    EXPECT_EQ(t.result()->penalty, Penalty::Dnf);
    EXPECT_EQ(t.TakeEvents(), (std::vector<E>{E::InspectionStarted, E::FirstCall, E::SecondCall, E::ReadyOn, E::ReadyOff, E::Stopped}));
    t.SpaceUp(17'100);  // the space still held starts nothing
    EXPECT_EQ(t.phase(), P::Stopped);
}

TEST(TimerMachine, EscapeGivesUpAnAttempt) {
    TimerMachine t(TimerOptions{.inspection = true});
    t.SpaceDown(0);
    t.SpaceUp(10);
    t.Cancel(3000);
    EXPECT_EQ(t.phase(), P::Idle);
    t.Tick(20'000);  // the inspection is gone: no calls, no DNF
    EXPECT_EQ(t.TakeEvents(), (std::vector<E>{E::InspectionStarted, E::Cancelled}));
    EXPECT_FALSE(t.result());
}

TEST(TimerMachine, OnScreenSolveKeepsItsReconstruction) {
    TimerMachine t(TimerOptions{.inspection = true});
    t.BeginOnScreen(1000);
    t.Turn("Y+", true, 3000);  // a rotation: inspection goes on
    EXPECT_EQ(t.phase(), P::Inspecting);
    t.SpaceDown(4000);  // keys do not start or stop an on-screen solve
    t.SpaceUp(4500);
    t.Turn("R+", false, 16'500);  // after 15 s: +2
    EXPECT_EQ(t.phase(), P::Running);
    t.OtherKeyDown(17'000);
    t.Turn("uw-", false, 17'250);
    t.Turn("R-", false, 18'000);
    EXPECT_EQ(t.phase(), P::Running);
    t.CubeSolved(18'000);
    ASSERT_EQ(t.phase(), P::Stopped);
    const TimerResult& r = *t.result();
    EXPECT_EQ(r.timeMs, 1'500);
    EXPECT_EQ(r.penalty, Penalty::Plus2);
    EXPECT_EQ(r.reconstruction, (std::vector<TimedTurn>{{"Y+", 0}, {"R+", 0}, {"uw-", 750}, {"R-", 1500}}));
    EXPECT_EQ(ReconstructionText(r.reconstruction), "Y+@0 R+@0 uw-@750 R-@1500");

    // Without inspection the first turn starts the time.
    TimerMachine plain;
    plain.BeginOnScreen(0);
    plain.Turn("F2", false, 60'000);
    plain.CubeSolved(72'345);
    EXPECT_EQ(plain.result()->timeMs, 12'345);
    EXPECT_EQ(plain.result()->penalty, Penalty::None);
}

TEST(TimerMachine, ReconstructionTextReadsBack) {
    const std::vector<TimedTurn> turns{{"R+", 0}, {"Rw2", 120}, {"X-", 99'999}};
    EXPECT_EQ(ParseReconstruction(ReconstructionText(turns)), turns);
    EXPECT_EQ(ParseReconstruction(""), std::vector<TimedTurn>{});
    for (const char* bad : {"R+", "R+@", "@5", "R+@-1", "R+@1x", "R+@1  U@2"}) EXPECT_FALSE(ParseReconstruction(bad)) << bad;
}
