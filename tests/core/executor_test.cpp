/*
 * Tests Shikiset, which runs a formula on a MainState and reports each step through ExecutorHooks.
 * Each test sets flags such as TimerRunning, Solving, Scrambling or AnimationEnabled, runs a
 * formula, then checks four things: the order of hook calls, the echoed text, MoveRecord and
 * MoveCount. RecordingHooks logs every call as text and copies CubeState into Snapshot on each
 * redraw. HeadlessHooks runs the same formulas without logging, so its cube can serve as the
 * expected cube. The last test checks how CompleteFormula adds directions to typed text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula/completion.h"
#include "formula/executor.h"

using namespace vx;

namespace {

// Records every hook call as text, and keeps the snapshot contract like a real host.
class RecordingHooks : public ExecutorHooks {
public:
    explicit RecordingHooks(MainState& st) : st(st) {}
    void AnimateTurn(std::string_view l, std::string_view d) override { calls.push_back("anim " + std::string(l) + std::string(d)); }
    void RedrawAfterTurn() override {
        calls.push_back("redraw");
        // Copying on each redraw lets a test compare Snapshot with CubeState afterwards.
        st.Snapshot = st.CubeState;
    }
    void ShowMoveCount(int n) override { calls.push_back("count " + std::to_string(n)); }
    void Listin(std::string_view e) override { echoes.emplace_back(e); }
    MainState& st;
    std::vector<std::string> calls, echoes;
};

}  // namespace

// While timing, R2 runs as two quarter turns: each has its own animate and redraw, both labelled
// "R2". The count goes up only once, and the echo gives each token a trailing blank.
TEST(Executor, HalfTurnWhileTimingIsTwoQuarterTurnsCountedOnce) {
    MainState st;
    st.TimerRunning = kTrue;
    RecordingHooks h(st);
    Shikiset(st, h, "R2");
    EXPECT_EQ(h.calls, (std::vector<std::string>{"anim R2", "redraw", "anim R2", "redraw", "count 1"}));
    EXPECT_EQ(h.echoes, (std::vector<std::string>{"R2 "}));
    EXPECT_EQ(st.MoveRecord, "R2");
    MainState ref;
    HeadlessHooks hh(ref);
    Shikiset(ref, hh, "R+R+");
    EXPECT_EQ(st.CubeState, ref.CubeState);
}

// MoveRecord is built newest first: "F+" plus X+ then U- gives "U-X+F+". Only U- counts, so the
// count goes from 0 to 1.
TEST(Executor, RotationsAreRecordedButNeverCounted) {
    MainState st;
    st.Solving = kTrue;
    st.MoveRecord = "F+";
    RecordingHooks h(st);
    Shikiset(st, h, "X+U-");
    EXPECT_EQ(st.MoveCount, 1);
    EXPECT_EQ(h.echoes, (std::vector<std::string>{"X+ U- "}));
    EXPECT_EQ(st.MoveRecord, "U-X+F+");
}

// With neither TimerRunning nor Solving set, the count stays at 7 and no call starts with "count";
// rfind(...,0) tests that prefix.
TEST(Executor, RecordNewestFirstAndNoCountWhenIdle) {
    MainState st;
    st.MoveCount = 7;
    RecordingHooks h(st);
    for (const char* f : {"Uw+", "U2", "R-"}) Shikiset(st, h, f);
    EXPECT_EQ(st.MoveRecord, "R-U2Uw+");
    EXPECT_EQ(st.MoveCount, 7);
    for (const auto& c : h.calls) EXPECT_EQ(c.rfind("count", 0), std::string::npos);
}

// Leading and trailing blanks change nothing, and an empty formula makes no hook call at all.
TEST(Executor, BlanksAroundAndEmptyFormula) {
    MainState a, b;
    RecordingHooks ha(a), hb(b);
    Shikiset(a, ha, "  U+ ");
    Shikiset(b, hb, "U+");
    EXPECT_EQ(a.CubeState, b.CubeState);
    EXPECT_EQ(a.MoveRecord, "U+");
    EXPECT_EQ(ha.echoes, hb.echoes);

    MainState e;
    RecordingHooks he(e);
    Shikiset(e, he, "");
    EXPECT_TRUE(he.calls.empty());
    EXPECT_TRUE(he.echoes.empty());
    EXPECT_EQ(e.MoveRecord, "");
}

TEST(Executor, AnimationOffAndScrambling) {
    MainState st;
    st.AnimationEnabled = kFalse;
    RecordingHooks h(st);
    Shikiset(st, h, "Uw2uw-");
    // Uw2 gives two redraws and uw- gives one; with animation off, no "anim" call appears.
    EXPECT_EQ(h.calls, (std::vector<std::string>{"redraw", "redraw", "redraw"}));

    MainState s2;
    s2.Scrambling = kTrue;
    RecordingHooks h2(s2);
    Shikiset(s2, h2, "r2");
    // While scrambling, nothing is echoed, but the turn is still recorded.
    EXPECT_TRUE(h2.echoes.empty());
    EXPECT_EQ(s2.MoveRecord, "r2");
}

// Q+ and R are each animated, counted, echoed and recorded, yet the cube stays solved, so neither
// one turns it.
TEST(Executor, UnknownTokensAreStillAnimatedCountedEchoedAndRecorded) {
    MainState st;
    st.TimerRunning = kTrue;
    RecordingHooks h(st);
    Shikiset(st, h, "Q+R");
    EXPECT_EQ(h.calls, (std::vector<std::string>{"anim Q+", "redraw", "count 1", "anim R", "redraw", "count 2"}));
    EXPECT_EQ(h.echoes, (std::vector<std::string>{"Q+ R "}));
    EXPECT_EQ(st.MoveRecord, "RQ+");
    EXPECT_TRUE(IsSolved(st.CubeState));
}

// Three counted turns from one below kMaxMoveCount end exactly at kMaxMoveCount.
TEST(Executor, MoveCountStopsAtItsSixteenBitTop) {
    MainState st;
    st.TimerRunning = kTrue;
    st.MoveCount = kMaxMoveCount - 1;
    HeadlessHooks h(st);
    Shikiset(st, h, "R+R-R+");
    EXPECT_EQ(st.MoveCount, kMaxMoveCount);
}

// Tokens are split by characters, not bytes. The 100000 seeded random bytes check that any input
// finishes with Snapshot equal to CubeState.
TEST(Executor, MultibyteAndOddTextIsReadWithoutHarm) {
    MainState st;
    RecordingHooks h(st);
    Shikiset(st, h, "Ｒ+右w2\x01\xff\xe3\x81");
    // Characters, not bytes: "Ｒ+" then "右w2" then the control char with a malformed byte as direction...
    ASSERT_FALSE(h.echoes.empty());
    EXPECT_EQ(h.echoes[0].rfind("Ｒ+ 右w2 ", 0), 0u);
    EXPECT_TRUE(IsSolved(st.CubeState));

    std::mt19937 rng(7);
    std::string junk(100000, ' ');
    for (auto& c : junk) c = static_cast<char>(rng());
    MainState big;
    big.AnimationEnabled = kFalse;
    HeadlessHooks hb(big);
    Shikiset(big, hb, junk);
    EXPECT_EQ(big.Snapshot, big.CubeState);
}

TEST(Completion, TypedTextGetsDirections) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"r+U-r-", "r+U-r-"}, {"RU", "R+U+"}, {"Rw2U", "Rw2U+"}, {"uw", "uw+"}, {"R", "R+"},
        {"Fw", "Fw+"}, {"  R U ", "R+ +U+"}, {"   ", ""}, {"", ""}, {"ｒ2", "ｒ2"}, {"(R", "(+R+"},
    };
    // Each token without a direction gets "+", and so does a blank between tokens: "  R U "
    // becomes "R+ +U+" and "(R" becomes "(+R+". Outer blanks are dropped.
    for (const auto& [typed, want] : cases) EXPECT_EQ(CompleteFormula(typed), want) << typed;
}
