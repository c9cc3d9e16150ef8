/*
 * Drives the cube commands Undo, Scramble and Reset on a MainState whose fake window hooks capture
 * the echoed text and display fields, then checks both the state and the display. Applied builds
 * an expected cube by playing a formula on a fresh state. Sequence feeds fixed draws so that a
 * scramble can be repeated. Undo takes tokens from the front of MoveRecord, where Shikiset puts
 * the newest turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fake_command_host.h"
#include "formula/cube_commands.h"

using namespace vx;
using vx::testing::FakeWindow;
using vx::testing::ManualClock;
using vx::testing::WindowHooks;

namespace {

Cube Applied(std::string_view formula) {
    MainState st;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    return st.CubeState;
}

// Hands out the given values in turn.
UniformSource Sequence(std::vector<double> values) {
    // The index lives in the lambda and advances on each call. Taking it modulo the size makes the
    // values repeat in turn, however many draws are made.
    return [values = std::move(values), i = std::size_t{0}]() mutable { return values[i++ % values.size()]; };
}

}  // namespace

TEST(Undo, WalksBackThroughRecordedTurns) {
    MainState st;
    FakeWindow w(st);
    WindowHooks h(st, w);
    for (const char* f : {"R+", "uw+", "F-"}) Shikiset(st, h, f);
    ASSERT_EQ(st.MoveRecord, "F-uw+R+");
    h.echoes.clear();
    for (int i = 0; i < 3; ++i) Undo(st, h);
    // Each echo is the inverse turn followed by a space, newest turn first.
    EXPECT_EQ(h.echoes, (std::vector<std::string>{"F+ ", "uw- ", "R- "}));
    EXPECT_EQ(st.MoveRecord, "");
    EXPECT_EQ(st.CubeState, SolvedCube());
    Undo(st, h);  // an empty record does nothing
    EXPECT_EQ(h.echoes.size(), 3u);
}

TEST(Undo, InverseOfNewestToken) {
    struct Case {
        const char* record;
        const char* token;
        std::size_t length;
    };
    // length is the number of bytes removed from the front of the record. "あ" is three bytes in
    // UTF-8, so "あ+" removes 4, and "Uあ" takes the character after U along with it, also 4. A
    // parenthesis group is closed in the inverse even when the record has no ")".
    const Case cases[] = {
        {"R+U-", "R-", 2},     {"uw+R+", "uw-", 3}, {"X+", "X-", 2},       {"Fw2", "Fw2", 3},
        {"(R+)+U+", "(R-)", 4}, {"(R+", "(R-)", 3},  {"(", "()", 1},       {"Q?F+", "Q", 2},
        {"R", "R", 1},         {"Rw", "Rw", 2},     {"あ+", "あ-", 4},      {"Uあ", "U", 4},
    };
    for (const Case& c : cases) {
        const UndoStep s = InverseOfNewest(c.record);
        EXPECT_EQ(s.token, c.token) << c.record;
        EXPECT_EQ(s.length, c.length) << c.record;
    }
}

TEST(Undo, RotationIsUndoneByItsInverseAndCountedTurnsCount) {
    MainState st;
    FakeWindow w(st);
    WindowHooks h(st, w);
    Shikiset(st, h, "X+");
    Shikiset(st, h, "R+");
    st.TimerRunning = kTrue;
    st.MoveCount = 4;
    Undo(st, h);  // R- while timing: counted
    EXPECT_EQ(st.MoveCount, 5);
    EXPECT_EQ(w.countText, " 5");
    Undo(st, h);  // X- is never counted
    EXPECT_EQ(h.echoes.back(), "X- ");
    EXPECT_EQ(st.MoveCount, 5);
    EXPECT_EQ(st.CubeState, SolvedCube());
    EXPECT_EQ(st.MoveRecord, "");
}

TEST(Undo, ShortParenthesisRecordRemovesWhatIsThere) {
    MainState st;
    HeadlessHooks h(st);
    st.MoveRecord = "(R";
    Undo(st, h);
    EXPECT_EQ(st.MoveRecord, "");
    EXPECT_EQ(st.CubeState, SolvedCube());
}

TEST(Scramble, DrawsTokensFromTheTwelveLayersAndThreeDirections) {
    struct Case {
        double layer, direction;
        const char* token;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cases expect floor(layer*12) to pick one of twelve layers and floor(direction*3) to pick
    // +, - or 2. For example, 0.5 and 0.5 give layer 6, "u", and direction 1, "-". A value of 1.0
    // or more stays on the last choice, and a negative value or NaN gives the first.
    const Case cases[] = {
        {0.0, 0.0, "U+"},          {1.0 / 12, 1.0 / 3, "F-"},    {0.5, 0.5, "u-"},
        {0.9999999, 0.9999999, "b2"}, {1.0, 1.0, "b2"},          {-0.5, nan, "U+"},
        {3.0 / 12, 2.0 / 3, "B2"},    {10.5 / 12, 0.1, "d+"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrambleToken(c.layer, c.direction), c.token) << c.layer;
}

TEST(Scramble, RunsTwentyFiveTurnsSilentlyThenClearsEverything) {
    MainState st;
    FakeWindow w(st);
    WindowHooks h(st, w);
    st.TimerRunning = kTrue;
    st.TimerAccumulated = 12;
    st.MoveCount = 9;
    w.timerEnabled = true;
    w.timeText = " 12";
    w.history = {"R+ "};
    std::vector<double> draws;
    std::string expected;
    // 0.37*i+0.05, wrapped into [0,1), gives varied draws. Token i uses draws 2i and 2i+1, which
    // is the order Scramble is expected to consume them.
    for (int i = 0; i < 50; ++i) draws.push_back(std::fmod(0.37 * i + 0.05, 1.0));
    for (int i = 0; i < 25; ++i) expected += ScrambleToken(draws[2 * i], draws[2 * i + 1]);

    Scramble(st, h, w, Sequence(draws));
    EXPECT_EQ(st.CubeState, Applied(expected));
    // After scrambling, the snapshot equals the scrambled cube. The record, counts, timer and
    // window history are cleared, and no turn is echoed.
    EXPECT_EQ(st.Snapshot, st.CubeState);
    EXPECT_TRUE(h.echoes.empty());
    EXPECT_EQ(st.Scrambling, kFalse);
    EXPECT_EQ(st.MoveRecord, "");
    EXPECT_EQ(st.MoveCount, 0);
    EXPECT_EQ(st.TimerRunning, kFalse);
    EXPECT_EQ(st.TimerAccumulated, 0);
    EXPECT_FALSE(w.timerEnabled);
    EXPECT_EQ(w.timeText, "");
    EXPECT_EQ(w.countText, "");
    EXPECT_TRUE(w.history.empty());

    Undo(st, h);  // nothing to take back after a scramble
    EXPECT_EQ(st.CubeState, Applied(expected));
}

TEST(Scramble, ClockSeededSourceStaysInRange) {
    UniformSource u = ClockSeededUniform();
    for (int i = 0; i < 10000; ++i) {
        const double r = u();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

// Reset clears the cube and the display but keeps MoveCount, so starting the timer and turning F+
// shows 58, one past the kept 57.
TEST(Reset, KeepsTheCountSoTheNextCountedTurnGoesOn) {
    MainState st;
    FakeWindow w(st);
    WindowHooks h(st, w);
    ManualClock clock;
    Shikiset(st, h, "R+U+");
    st.MoveCount = 57;
    st.TimerRunning = kTrue;
    st.TimerAccumulated = 30;
    w.timerEnabled = true;
    w.timeText = " 30";
    w.countText = " 57";

    Reset(st, w);
    EXPECT_EQ(st.CubeState, SolvedCube());
    EXPECT_EQ(st.Snapshot, SolvedCube());
    EXPECT_EQ(st.PieceTables, ResetLetterTables());
    EXPECT_EQ(st.MoveRecord, "");
    EXPECT_EQ(st.MoveCount, 57);
    EXPECT_EQ(st.TimerRunning, kFalse);
    EXPECT_EQ(st.TimerAccumulated, 0);
    EXPECT_FALSE(w.timerEnabled);
    EXPECT_EQ(w.timeText, "");
    EXPECT_EQ(w.countText, "");
    EXPECT_TRUE(w.history.empty());

    TimerButtonClick(st, w, clock);
    Shikiset(st, h, "F+");
    EXPECT_EQ(w.countText, " 58");
}
