// Decisions of the solver's stages on positions built for them, the labels, and abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/centre_stage.h"
#include "solver/edge_pairing_stage.h"
#include "solver/first_two_layers_stage.h"
#include "solver/last_layer_stage.h"
#include "solver/letter_tables.h"
#include "solver/solver_driver.h"
#include "solver_test_support.h"

using namespace vx;
using enum Face;
using Strings = std::vector<std::string>;

namespace {

// The cube as the middle-layer stage leaves it (yellow up, orange front, blue right), with the
// top layer changed by `lastLayerSetup`, a formula written as seen after the last stage's first
// "X+" (yellow up, blue front, red right).
MainState LastLayerPosition(std::string_view lastLayerSetup) {
    MainState st;
    st.AnimationEnabled = kFalse;
    test::Scramble(st, "Z2X+");
    test::Scramble(st, lastLayerSetup);
    test::Scramble(st, "X-");
    st.Solving = kTrue;
    return st;
}

Strings RunLastLayer(MainState& st, test::RecordingHost& host) {
    test::FormulaHooks hooks(st);
    SolveLastLayer(st, hooks, host);
    return hooks.formulas;
}

int Count(const Strings& list, std::string_view item) { return static_cast<int>(std::count(list.begin(), list.end(), item)); }

}  // namespace

TEST(CentreStage, CentreInRightFaceCellSevenIsBroughtUpInFourCalls) {
    // White face short of the centre in U6, which sits in R7 instead.
    MainState st;
    std::swap(st.CubeState(U, 6), st.CubeState(R, 7));
    st.Snapshot = st.CubeState;
    test::FormulaHooks hooks(st);
    test::RecordingHost host;
    SolveCentres(st, hooks, host);
    // The pattern check first turns U so that no white rests in U10 ("0111": "U-").
    ASSERT_GE(hooks.formulas.size(), 6u);
    EXPECT_EQ(Strings(hooks.formulas.begin(), hooks.formulas.begin() + 6),
              (Strings{"U-", "uw+", "F-", "r+U-r-", "uw-", "Z2"}));
    EXPECT_EQ(host.calls[0], "caption センターキューブを４枚ずつ揃えます。");
    EXPECT_EQ(host.calls[1], "show pause/abort");
    EXPECT_EQ(host.calls[2], "caption センターキューブを４枚ずつ揃えます。  1面完成しました。");
    EXPECT_EQ(host.calls[3], "caption センターキューブを４枚ずつ揃えます。  2面完成しました。");
    // The last caption stands alone, then ten waits of the animation speed.
    EXPECT_EQ(host.calls[host.calls.size() - 11], "caption センターキューブは６面完成しました。");
    EXPECT_EQ(host.calls.back(), "wait 100");
    EXPECT_EQ(Count(host.calls, "wait 100"), 10);
}

TEST(CentreStage, CompleteCentresAreRearrangedFromTheThirdFaceOn) {
    // White and yellow are complete where the face sequence wants them; from red on, the stage
    // imposes its own arrangement.
    MainState st;
    test::FormulaHooks hooks(st);
    test::RecordingHost host;
    SolveCentres(st, hooks, host);
    ASSERT_GE(hooks.formulas.size(), 3u);
    EXPECT_EQ(hooks.formulas[0], "Z2");
    EXPECT_EQ(hooks.formulas[1], "Y-");
    EXPECT_NE(hooks.formulas[2], "Z+");
    const std::array<std::pair<Face, Face>, 6> arrangement{{{U, B}, {F, L}, {R, U}, {B, R}, {L, D}, {D, F}}};
    for (auto [face, colourOf] : arrangement)
        for (int cell : {6, 7, 10, 11})
            EXPECT_EQ(st.CubeState(face, cell), FaceColor[static_cast<std::size_t>(colourOf)]);
}

TEST(EdgePairingStage, CrossedUpEdgesBelowSevenPairsAreJoinedAndTheStageEnds) {
    // "l+U+" leaves U-F and U-B crossed with few edges paired; the pass loop used to repeat for ever.
    MainState st;
    st.AnimationEnabled = kFalse;
    test::Scramble(st, "l+U+");
    test::FormulaHooks hooks(st);
    test::RecordingHost host;
    SolveCentres(st, hooks, host);
    host.calls.clear();
    hooks.log = &host.calls;
    PairEdges(st, hooks, host);
    BuildEdgeLetters(st);
    EXPECT_EQ(CountPairedEdges(st), 12);
    // The crossed formula runs right after a pass that ended with fewer than seven pairs.
    const auto crossed = std::find(host.calls.begin(), host.calls.end(), "run F+uw+F+l+F+U-R+F-U+l-");
    ASSERT_NE(crossed, host.calls.end());
    const std::string& caption = *(crossed - 1);
    const std::string prefix = "caption エッジキューブのペアーをつくります。  ";
    ASSERT_TRUE(caption.starts_with(prefix)) << caption;
    EXPECT_LT(std::stoi(caption.substr(prefix.size())), 7) << caption;
    EXPECT_EQ(host.calls.back(), "wait 100");
    EXPECT_EQ(host.calls[host.calls.size() - 11], "caption エッジキューブのペアーは完成しました。");
}

TEST(EdgePairingStage, AllPairedOnEntryStillRunsAPairingFormulaFirst) {
    MainState st;
    test::FormulaHooks hooks(st);
    test::RecordingHost host;
    PairEdges(st, hooks, host);
    ASSERT_FALSE(hooks.formulas.empty());
    EXPECT_EQ(hooks.formulas[0], "r-U-R+U+r+");
    BuildEdgeLetters(st);
    EXPECT_EQ(CountPairedEdges(st), 12);
}

TEST(FirstTwoLayersStage, SolvedLayersInStartOrientationGetRotationsOnly) {
    MainState st;
    test::FormulaHooks hooks(st);
    test::RecordingHost host;
    SolveFirstTwoLayers(st, hooks, host);
    Strings want{"X-"};
    want.insert(want.end(), 9, "X+");
    want.push_back("Z+Z+");
    want.insert(want.end(), 4, "X-");
    EXPECT_EQ(hooks.formulas, want);
    EXPECT_EQ(Count(host.calls, "separator"), 2);
    EXPECT_EQ(host.calls.back(), "separator");
    EXPECT_EQ(host.calls[host.calls.size() - 2], "caption 中段がすべて揃いました。次に上段を揃えます。");
    EXPECT_TRUE(IsSolved(st.CubeState));
}

TEST(FirstTwoLayersStage, WhiteOnDownTurnsTheCubeOverFirst) {
    struct Case {
        std::string_view setup;
        std::string_view first;
    };
    for (const Case& c : {Case{"Z2", "Z2"}, Case{"Z-", "Z+"}, Case{"Y+", "Y-"}}) {
        MainState st;
        test::Scramble(st, c.setup);
        test::FormulaHooks hooks(st);
        HeadlessSolverHost host;
        SolveFirstTwoLayers(st, hooks, host);
        ASSERT_FALSE(hooks.formulas.empty());
        EXPECT_EQ(hooks.formulas[0], c.first) << c.setup;
    }
}

TEST(FirstTwoLayersStage, FlippedWhiteEdgeAndTwistedWhiteCornerGetTheirTableFormulas) {
    // The white-red edge flipped at U-R, as the cube stands once red is turned right ("X-").
    MainState st;
    test::Scramble(st, "X-" + test::Inverse("R-U+F-U-") + "X+");
    test::FormulaHooks hooks(st);
    HeadlessSolverHost host;
    SolveFirstTwoLayers(st, hooks, host);
    ASSERT_GE(hooks.formulas.size(), 2u);
    EXPECT_EQ(hooks.formulas[0], "X-");
    EXPECT_EQ(hooks.formulas[1], "R-U+F-U-");
    EXPECT_TRUE(IsSolved(st.CubeState));

    // The white-red-blue corner in place with white on R13, in the start orientation.
    MainState corner;
    test::Scramble(corner, test::Inverse("R-D-R+D+R-D-R+"));
    test::FormulaHooks cornerHooks(corner);
    SolveFirstTwoLayers(corner, cornerHooks, host);
    Strings want{"X-"};
    want.insert(want.end(), 5, "X+");
    want.push_back("R-D-R+D+R-D-R+");
    ASSERT_GE(cornerHooks.formulas.size(), want.size());
    EXPECT_EQ(Strings(cornerHooks.formulas.begin(), cornerHooks.formulas.begin() + 7), want);
}

TEST(LastLayerStage, SolvedTopGetsOnlyTheMessageAndTheClosingTurn) {
    MainState st = LastLayerPosition("");
    test::RecordingHost host;
    EXPECT_EQ(RunLastLayer(st, host), (Strings{"X+", "Y2X+"}));
    EXPECT_EQ(host.calls, (Strings{
                              "caption 上段のコーナーキューブ移動中",
                              "caption 上段のエッジキューブ移動中",
                              "caption 上段のコーナーキューブの向きを変えています。",
                              "separator",
                              "caption 上段のエッジキューブの向きを変えています。",
                              "stop timer",
                              "caption 全面が完成しました。",
                              "message 六面が完成しました。 / 確認",
                              "caption 手動モード",
                          }));
    EXPECT_TRUE(IsSolved(st.CubeState));
    EXPECT_EQ(st.CubeState(U, 6), FaceColor[static_cast<std::size_t>(U)]);  // white up again
}

TEST(LastLayerStage, EachCaseRunsItsTableFormulasAsSeparateCalls) {
    struct Case {
        std::string_view name;
        Strings formulas;  // what the stage runs between its "X+" and the closing "Y2X+"
    };
    const std::vector<Case> cases{
        {"front and back edges exchanged (3214)", {"l2F2U2l2U2F2l2"}},
        {"opposite edges exchanged crosswise (3412)", {"F+B+U2F-B-R-L-U2R+L+"}},
        {"single flipped edge at slot 2 (134)", {"b2L2f+R2b-R2U2b-U2b+U2f-U2L2b2"}},
        {"all four edges flipped", {"rw+U-rw+U-rw+U-rw2U+rw+U+rw+U+rw+"}},
        {"two corners twisted opposite ways (0120)", {"F+U+F-U+F+U2F-B-U-B+U-B-U2B+"}},
        {"edge four-cycle (4123)", {"R2U+F+B-R2F-B+U+R2", "L+F+l2F2U2l2U2F2l2F-L-"}},
        {"edge flips 3 and 4, then 2 (pattern 1)",
         {"uw-L+uw-L+uw-L+uw-L+B+uw-B+uw-B+uw-B+uw-", "b2L2f+R2b-R2U2b-U2b+U2f-U2L2b2"}},
    };
    for (const Case& c : cases) {
        std::string all;
        for (const auto& f : c.formulas) all += f;
        MainState st = LastLayerPosition(test::Inverse(all));
        test::RecordingHost host;
        const Strings got = RunLastLayer(st, host);
        Strings want{"X+"};
        want.insert(want.end(), c.formulas.begin(), c.formulas.end());
        want.push_back("Y2X+");
        EXPECT_EQ(got, want) << c.name;
        EXPECT_TRUE(IsSolved(st.CubeState)) << c.name;
    }
}

TEST(LastLayerStage, TopCornersOutOfPlaceTurnTheTopUntilTwoAreIn) {
    MainState st = LastLayerPosition("U-");
    test::RecordingHost host;
    EXPECT_EQ(RunLastLayer(st, host), (Strings{"X+", "U+", "Y2X+"}));
    EXPECT_TRUE(IsSolved(st.CubeState));
}

TEST(LastLayerStage, CornerSearchStopsAfterFourTurnsWithoutClaimingSuccess) {
    // No top corner can ever be found: its U sticker is black.
    MainState st = LastLayerPosition("");
    for (int cell : {1, 4, 13, 16}) st.CubeState(U, cell) = 0;
    st.Snapshot = st.CubeState;
    test::RecordingHost host;
    EXPECT_EQ(RunLastLayer(st, host), (Strings{"X+", "U+", "U+", "U+", "U+"}));
    EXPECT_EQ(host.calls, (Strings{"caption 上段のコーナーキューブ移動中"}));
}

TEST(SolverDriver, AbortBeforeTheStagesChangesNoPieceAndEndsAborted) {
    MainState st;
    test::Scramble(st, "R+u-F2");
    const Cube before = st.CubeState;
    st.AbortRequested = kTrue;
    test::FormulaHooks hooks(st);
    test::RecordingHost host;
    EXPECT_EQ(RunSolverStages(st, hooks, host), SolveOutcome::Aborted);
    EXPECT_EQ(st.CubeState, before);
    EXPECT_TRUE(hooks.formulas.empty());
    // Only the centre stage's opening caption and buttons come before its first poll.
    EXPECT_EQ(host.calls, (Strings{"caption センターキューブを４枚ずつ揃えます。", "show pause/abort"}));
}

TEST(SolverDriver, AbortDuringACentreFaceStopsAtTheNextPass) {
    // Hooks that ask for the abort after the third formula, as a click during a wait would.
    class AbortingHooks : public test::FormulaHooks {
    public:
        using FormulaHooks::FormulaHooks;
        void Listin(std::string_view echo) override {
            FormulaHooks::Listin(echo);
            if (formulas.size() == 3) st->AbortRequested = kTrue;
        }
        MainState* st = nullptr;
    };
    MainState st;
    test::Scramble(st, "r+U-u2f+");
    AbortingHooks hooks(st);
    hooks.st = &st;
    test::RecordingHost host;
    BeginSolve(st);
    EXPECT_EQ(RunSolverStages(st, hooks, host), SolveOutcome::Aborted);
    EXPECT_LT(hooks.formulas.size(), 12u);
    EXPECT_EQ(Count(host.calls, "stop timer"), 0);
    EXPECT_EQ(std::count_if(host.calls.begin(), host.calls.end(), [](const std::string& c) { return c.starts_with("message"); }), 0);
}

TEST(SolverDriver, AClosingWindowEndsTheSolveLikeAnAbort) {
    class ClosingHooks : public test::FormulaHooks {
    public:
        using FormulaHooks::FormulaHooks;
        bool Stopping() const override { return formulas.size() >= 40; }
    };
    MainState st;
    test::Scramble(st, "R+u-F2l+D-b2");
    ClosingHooks hooks(st);
    test::RecordingHost host;
    BeginSolve(st);
    EXPECT_EQ(RunSolverStages(st, hooks, host), SolveOutcome::Aborted);
    EXPECT_LT(hooks.formulas.size(), 60u);
    EXPECT_EQ(st.AbortRequested, kFalse);
    EXPECT_EQ(Count(host.calls, "stop timer"), 0);
}

TEST(SolverDriver, SolvedCubeIsLeftAloneAndImpossibleOneRefused) {
    MainState st;
    st.MoveRecord = "R+";
    test::FormulaHooks hooks(st);
    HeadlessSolverHost host;
    EXPECT_EQ(SolveCube(st, hooks, host), SolveOutcome::Solved);
    EXPECT_TRUE(hooks.formulas.empty());
    EXPECT_EQ(st.MoveRecord, "R+");
    EXPECT_EQ(st.Solving, kFalse);

    std::swap(st.CubeState(U, 14), st.CubeState(F, 9));  // a wing flipped in place
    st.Snapshot = st.CubeState;
    EXPECT_EQ(SolveCube(st, hooks, host), SolveOutcome::Refused);
    EXPECT_TRUE(hooks.formulas.empty());
}

TEST(SolverDriver, ASolveCountsItsMovesAndLeavesTheRecordForUndo) {
    MainState st;
    test::Scramble(st, "R+U-f2");
    const Cube scrambled = st.CubeState;
    test::FormulaHooks hooks(st);
    HeadlessSolverHost host;
    ASSERT_EQ(SolveCube(st, hooks, host), SolveOutcome::Solved);
    EXPECT_GT(st.MoveCount, 0);
    EXPECT_EQ(st.Solving, kFalse);
    EXPECT_EQ(st.TimerRunning, kTrue);
    // Undo can walk back through the solver's turns to the position the solve started from.
    MainState back = st;
    test::Scramble(back, test::UndoFormula(st.MoveRecord));
    EXPECT_EQ(back.CubeState, scrambled);
}
