// Move counts in OBTM, STM and ETM: formulas counted by hand, in both notations, and the window's own
// move counter against them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "formula/executor.h"
#include "notation/metrics.h"
#include "notation/notation.h"
#include "solver/solver_driver.h"
#include "solver_test_support.h"

using namespace vx;

namespace {

struct CountCase {
    std::string_view text;
    Notation notation;
    MoveCounts expected;  // obtm, stm, etm
};

// Worked out by hand from the definitions in metrics.h.
constexpr CountCase kCases[] = {
    {"", Notation::Vorlix, {0, 0, 0}},
    {"R+", Notation::Vorlix, {1, 1, 1}},
    {"R2", Notation::Vorlix, {1, 1, 1}},  // a half turn is one move in every metric
    {"Rw-", Notation::Vorlix, {1, 1, 1}},
    {"r+", Notation::Vorlix, {2, 1, 1}},  // Rw R'
    {"d2", Notation::Vorlix, {2, 1, 1}},
    {"uw+", Notation::Vorlix, {2, 1, 1}},  // 3Uw U'
    {"X+Y2Z-", Notation::Vorlix, {0, 0, 3}},
    {"r+U-r-", Notation::Vorlix, {5, 3, 3}},  // the centre stage's insertion
    {"Z2r+U-r-uw-", Notation::Vorlix, {7, 4, 5}},
    // The stage solver's four-edge flip: seven middle-pair turns and six U turns.
    {"rw+U-rw+U-rw+U-rw2U+rw+U+rw+U+rw+", Notation::Vorlix, {20, 13, 13}},
    {"R U R' U'", Notation::Wca, {4, 4, 4}},
    {"3Rw", Notation::Wca, {1, 1, 2}},     // read as Z+ L+: a rotation and an outer turn
    {"3Lw2", Notation::Wca, {1, 1, 2}},
    {"2-3Rw'", Notation::Wca, {2, 1, 1}},
    {"m e s", Notation::Wca, {6, 3, 3}},  // both middle layers each time
    {"2R 3R 4R", Notation::Wca, {5, 3, 3}},  // 2R, 3R inner (2 each), 4R is L'
    {"x y' z2", Notation::Wca, {0, 0, 3}},
    {"[R, U]", Notation::Wca, {4, 4, 4}},
    {"(2R U)3", Notation::Wca, {9, 6, 6}},
    // The parity formulas as algorithm sites write them.
    {"Rw U2 x Rw U2 Rw U2 Rw' U2 Lw U2 Rw' U2 Rw U2 Rw' U2 Rw'", Notation::Wca, {17, 17, 18}},
    {"2R2 U2 2R2 Uw2 2R2 Uw2", Notation::Wca, {9, 6, 6}},
};

}  // namespace

TEST(MoveCounts, FormulasCountedByHand) {
    for (const CountCase& c : kCases) {
        const Reading r = ReadTyped(c.text, c.notation);
        ASSERT_TRUE(r.ok()) << c.text;
        EXPECT_EQ(CountTokens(r.tokens), c.expected) << c.text;
        EXPECT_EQ(CountFormula(r.Formula()), c.expected) << c.text;
    }
}

TEST(MoveCounts, TokensWithoutATurnCountOnlyAsTokens) {
    // The executor takes any token; one it cannot turn changes nothing, so it is no move.
    for (std::string_view token : {"Q+", "R3", "uw", "M+", "Xw+", "x+"})
        EXPECT_EQ(CountToken(token), (MoveCounts{0, 0, 1})) << token;
    EXPECT_EQ(CountsText({7, 5, 9}), "obtm 7 stm 5 etm 9");
}

TEST(MoveCounts, TheRecordCountsLikeTheFormulaItCameFrom) {
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    const std::string formula = "Z+r+U-Fw2uw-X2b+";
    Shikiset(st, hooks, formula);
    EXPECT_EQ(CountFormula(st.MoveRecord), CountFormula(formula));
}

TEST(MoveCounts, TheSolversMoveCounterIsTheBlockTurnCount) {
    // The window's 手数 counts every token but the rotations: STM, whatever the solver turns.
    std::mt19937_64 gen(2112);
    for (int n = 0; n < test::Cases(40); ++n) {
        MainState st = HeadlessState();
        test::Scramble(st, test::RandomFormula(gen, 25));
        HeadlessHooks hooks(st);
        HeadlessSolverHost host;
        ASSERT_EQ(SolveCube(st, hooks, host), SolveOutcome::Solved);
        const MoveCounts counts = CountFormula(st.MoveRecord);
        EXPECT_EQ(counts.stm, st.MoveCount);
        EXPECT_GT(counts.obtm, counts.stm);  // the stage solver turns inner layers alone
        EXPECT_GT(counts.etm, counts.stm);   // and rotates the cube
    }
}
