#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <vector>

#include "search/cube333.h"
#include "search/two_phase.h"

using namespace vx::search;

namespace {

Cube333 Apply(Cube333 c, const std::vector<int>& moves) {
    for (int m : moves) c = ApplyMove(c, m);
    return c;
}

std::chrono::steady_clock::time_point Later(int seconds) {
    return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

}  // namespace

TEST(Cube333Moves, FourQuarterTurnsRestoreAndInversesUndo) {
    std::mt19937_64 rng(7);
    const Cube333 start = RandomCube333(rng);
    for (int m = 0; m < kMoveCount333; ++m) {
        SCOPED_TRACE(MoveName333(m));
        Cube333 c = start;
        for (int i = 0; i < 4; ++i) {
            c = ApplyMove(c, m);
            EXPECT_EQ(c == start, i == 3 || (m % 3 == 1 && i == 1));
        }
        EXPECT_EQ(ApplyMove(ApplyMove(start, m), InverseMove(m)), start);
        EXPECT_TRUE(IsSolvable333(ApplyMove(start, m)));
    }
    // Powers: U2 is two U, U' three.
    for (int f = 0; f < 6; ++f) {
        const Cube333 q = ApplyMove(start, f * 3);
        EXPECT_EQ(ApplyMove(q, f * 3), ApplyMove(start, f * 3 + 1));
        EXPECT_EQ(ApplyMove(ApplyMove(q, f * 3), f * 3), ApplyMove(start, f * 3 + 2));
    }
}

TEST(Cube333Moves, KnownCyclesAndOrientations) {
    // R moves the UR edge to BR... here: after R, position UR holds the FR edge (from the front).
    const Cube333 r = ApplyMove(SolvedCube333(), 3);
    EXPECT_EQ(r.ep[0], 8);   // UR <- FR
    EXPECT_EQ(r.cp[0], 4);   // URF <- DFR
    EXPECT_EQ(r.co[0], 2);
    const Cube333 f = ApplyMove(SolvedCube333(), 6);
    EXPECT_EQ(f.ep[1], 9);   // UF <- FL
    EXPECT_EQ(f.eo[1], 1);   // F flips its edges, U D R L do not
    for (int m : {0, 3, 9, 12}) {
        const Cube333 c = ApplyMove(SolvedCube333(), m);
        for (auto o : c.eo) EXPECT_EQ(o, 0) << MoveName333(m);
    }
    // The sexy move (R U R' U') has order 6.
    Cube333 c = SolvedCube333();
    for (int i = 0; i < 6; ++i) {
        c = Apply(c, {3, 0, 5, 2});
        EXPECT_EQ(c == SolvedCube333(), i == 5);
    }
    EXPECT_EQ(Multiply(c, Inverse(c)), SolvedCube333());
}

TEST(Cube333Moves, SolvabilityCheckRefusesEachKindOfFault) {
    Cube333 twist = SolvedCube333();
    twist.co[0] = 1;
    Cube333 flip = SolvedCube333();
    flip.eo[3] = 1;
    Cube333 swap = SolvedCube333();
    std::swap(swap.ep[0], swap.ep[1]);
    Cube333 dup = SolvedCube333();
    dup.cp[0] = 1;
    for (const auto& c : {twist, flip, swap, dup}) {
        EXPECT_FALSE(IsSolvable333(c));
        EXPECT_FALSE(TwoPhaseSolver::Shared().Solve(c, 30, Later(5)).has_value());
    }
    std::mt19937_64 rng(1);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(IsSolvable333(RandomCube333(rng)));
}

TEST(TwoPhase, CoordinatesOfTheSolvedCubeAreZero) {
    const Cube333 s = SolvedCube333();
    EXPECT_EQ(TwoPhaseSolver::Twist(s), 0);
    EXPECT_EQ(TwoPhaseSolver::Flip(s), 0);
    EXPECT_EQ(TwoPhaseSolver::SliceSorted(s), 0);
    EXPECT_EQ(TwoPhaseSolver::CornerPerm(s), 0);
    EXPECT_EQ(TwoPhaseSolver::Edge8Perm(s), 0);
}

TEST(TwoPhase, SolvedCubeNeedsNoMoves) {
    const auto sol = TwoPhaseSolver::Shared().Solve(SolvedCube333(), 21, Later(5));
    ASSERT_TRUE(sol.has_value());
    EXPECT_TRUE(sol->empty());
    const auto zero = TwoPhaseSolver::Shared().Solve(SolvedCube333(), 0, Later(5), 4);
    ASSERT_TRUE(zero.has_value());
    EXPECT_TRUE(zero->empty());
}

TEST(TwoPhase, ShortScramblesGetSolutionsNoLongerThanThem) {
    // Scrambles of 1..3 moves are solved within their own length; each move alone by its inverse.
    const auto& solver = TwoPhaseSolver::Shared();
    for (int m = 0; m < kMoveCount333; ++m) {
        const auto sol = solver.Solve(ApplyMove(SolvedCube333(), m), 1, Later(5));
        ASSERT_TRUE(sol.has_value()) << MoveName333(m);
        EXPECT_EQ(*sol, std::vector<int>{InverseMove(m)});
    }
    std::mt19937_64 rng(3);
    for (int i = 0; i < 200; ++i) {
        std::vector<int> scramble;
        for (int k = 0; k < 3; ++k) {
            int m;
            do m = static_cast<int>(rng() % kMoveCount333);
            while (!scramble.empty() && m / 3 == scramble.back() / 3);
            scramble.push_back(m);
        }
        const Cube333 c = Apply(SolvedCube333(), scramble);
        const auto sol = solver.Solve(c, 3, Later(5));
        ASSERT_TRUE(sol.has_value());
        EXPECT_EQ(Apply(c, *sol), SolvedCube333());
    }
}

TEST(TwoPhase, ThousandRandomStatesSolvedWithin21Moves) {
    const auto& solver = TwoPhaseSolver::Shared();
    std::mt19937_64 rng(20261213);
    for (int i = 0; i < 1000; ++i) {
        const Cube333 c = RandomCube333(rng);
        const auto sol = solver.Solve(c, 21, Later(30));
        ASSERT_TRUE(sol.has_value()) << "state " << i;
        EXPECT_LE(sol->size(), 21u);
        EXPECT_EQ(Apply(c, *sol), SolvedCube333()) << "state " << i;
        for (std::size_t k = 1; k < sol->size(); ++k) {
            const int a = (*sol)[k - 1] / 3, b = (*sol)[k] / 3;
            EXPECT_TRUE(a != b && a != b + 3) << "moves " << k - 1 << ", " << k << " of state " << i;
        }
    }
}

TEST(TwoPhase, FirstMoveHonoursTheMoveBefore) {
    const auto& solver = TwoPhaseSolver::Shared();
    std::mt19937_64 rng(11);
    for (int after = 0; after < kMoveCount333; ++after) {
        SCOPED_TRACE(MoveName333(after));
        // A cube whose shortest solution starts on the face of `after` (or its opposite).
        for (const int start : {after, (after / 3 + 3) % 6 * 3}) {
            const Cube333 c = Apply(SolvedCube333(), {3, 6, start});
            const auto sol = solver.Solve(c, 22, Later(10), after);
            ASSERT_TRUE(sol.has_value());
            ASSERT_FALSE(sol->empty());
            EXPECT_EQ(Apply(c, *sol), SolvedCube333());
            const int f = sol->front() / 3, pf = after / 3;
            EXPECT_NE(f, pf);
            EXPECT_NE(f + 3, pf);
        }
        for (int i = 0; i < 20; ++i) {
            const Cube333 c = RandomCube333(rng);
            const auto sol = solver.Solve(c, 22, Later(10), after);
            ASSERT_TRUE(sol.has_value());
            EXPECT_EQ(Apply(c, *sol), SolvedCube333());
            const int f = sol->front() / 3, pf = after / 3;
            EXPECT_TRUE(f != pf && f + 3 != pf);
        }
    }
}

TEST(TwoPhase, PastTheDeadlineNothingIsReturned) {
    std::mt19937_64 rng(5);
    const Cube333 c = RandomCube333(rng);
    // Too short to exist (no cube needs under 0 moves... but 10 for a random state fails) and no time.
    EXPECT_FALSE(TwoPhaseSolver::Shared().Solve(c, 10, std::chrono::steady_clock::now()).has_value());
}

TEST(TwoPhase, ShortestSearchGoesOnForShorterSolutions) {
    // Going on after the first solution never gives a longer one, honours the move before, and
    // finds a 2-move scramble's 2 moves from a generous bound (an R/L-axis move pair included:
    // the search runs in three frames and must turn their moves back into the cube's own).
    const auto& solver = TwoPhaseSolver::Shared();
    // The search for the shortest runs until its deadline, so the deadline follows the time the
    // first solution took (ten times it, at least 150 ms): a slow or busy machine must not make
    // the search end before its first solution.
    std::mt19937_64 rng(99);
    for (int i = 0; i < 12; ++i) {
        const Cube333 c = RandomCube333(rng);
        const int after = static_cast<int>(rng() % kMoveCount333);
        const auto start = std::chrono::steady_clock::now();
        const auto first = solver.Solve(c, 24, Later(10), after);
        const auto took = std::chrono::steady_clock::now() - start;
        const auto best = solver.SolveShortest(
            c, 24, std::chrono::steady_clock::now() + std::max<std::chrono::steady_clock::duration>(std::chrono::milliseconds(150), 10 * took),
            after);
        ASSERT_TRUE(first && best);
        EXPECT_LE(best->size(), first->size());
        EXPECT_EQ(Apply(c, *best), SolvedCube333());
        EXPECT_TRUE(best->front() / 3 != after / 3 && best->front() / 3 + 3 != after / 3);
    }
    for (const std::vector<int>& scramble : {std::vector<int>{3, 12}, std::vector<int>{6, 16}, std::vector<int>{1, 5}}) {
        const Cube333 c = Apply(SolvedCube333(), scramble);
        const auto best = solver.SolveShortest(c, 20, Later(10));
        ASSERT_TRUE(best);
        EXPECT_EQ(best->size(), 2u);
        EXPECT_EQ(Apply(c, *best), SolvedCube333());
    }
}

TEST(TwoPhase, NodeBudgetGivesTheSameShortSolutionEveryTime) {
    // The superflip (every edge flipped in place) needs 20 face turns; a budget of nodes, not of
    // time, finds a solution within two of that, and the same one on every run.
    Cube333 superflip = SolvedCube333();
    superflip.eo.fill(1);
    const auto& solver = TwoPhaseSolver::Shared();
    const TwoPhaseLimits budget{20'000'000};
    const TwoPhaseResult a = solver.SolveShortest(superflip, 30, budget);
    ASSERT_TRUE(a.moves.has_value());
    EXPECT_EQ(Apply(superflip, *a.moves), SolvedCube333());
    EXPECT_LE(a.moves->size(), 22u);
    EXPECT_GE(a.moves->size(), 20u);
    EXPECT_FALSE(a.cut);
    const TwoPhaseResult b = solver.SolveShortest(superflip, 30, budget);
    EXPECT_EQ(b.moves, a.moves);
    EXPECT_EQ(b.nodes, a.nodes);
    // A cancel flag already set ends it before any node.
    const std::atomic<bool> cancel{true};
    const TwoPhaseResult c = solver.SolveShortest(superflip, 30, TwoPhaseLimits{~0ull, std::chrono::steady_clock::time_point::max(), &cancel});
    EXPECT_TRUE(c.cut);
    EXPECT_FALSE(c.moves.has_value());
}
