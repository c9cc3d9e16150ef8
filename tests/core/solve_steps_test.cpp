// The stage solver's solution split into named steps: every formula in one step, what each step
// achieves holding right after it, the pieces a step names, and the hint of the next move.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>

#include "formula/executor.h"
#include "model/pieces.h"
#include "notation/printer.h"
#include "solver/solve_steps.h"
#include "solver_test_support.h"

using namespace vx;

namespace {

// Checks the staged solver and the hint planner on real cubes. Scrambles come from random
// formulas, SolveInSteps splits each solution into steps, and every step's formulas are replayed
// through Shikiset so that what the step promises can be checked on the stickers themselves. The
// helpers read the cube only through its cell accessor, the centre cells 6, 7, 10 and 11 and the
// edge and corner place tables, so they do not lean on the solver's own bookkeeping. The hint
// tests call HintPlanner::Next with the current cube after each hint is played, including after a
// move that is off the plan.
Cube Scrambled(std::mt19937_64& gen) {
    MainState st = HeadlessState();
    test::Scramble(st, test::RandomFormula(gen, 25));
    return st.CubeState;
}

// Cell 6 is one of the four centre cells and is taken as the face's colour; this stands for the
// whole face only once that face's centres agree.
StickerColor CentreOf(const Cube& c, Face f) { return c(f, 6); }

// Every centre sticker of `colour` lies on one face.
bool CentresTogether(const Cube& c, StickerColor colour) {
    // Returns on the first face whose four centre cells all match; a face with three of the four
    // does not count.
    for (Face f : kAllFaces)
        if (c(f, 6) == colour && c(f, 7) == colour && c(f, 10) == colour && c(f, 11) == colour) return true;
    return false;
}

// Both wings of every edge show the same two colours.
bool AllEdgesPaired(const Cube& c) {
    // The place table is read from index 1: pair k uses entries 2k-1 and 2k, so k=1 compares
    // entries 1 and 2 and k=12 compares entries 23 and 24. First is compared with first and second
    // with second, so both wings must show their colours the same way round.
    for (std::size_t k = 1; k <= 12; ++k) {
        const EdgePlace& a = kEdgePlaces[2 * k - 1];
        const EdgePlace& b = kEdgePlaces[2 * k];
        if (c(a.firstFace, a.firstCell) != c(b.firstFace, b.firstCell) ||
            c(a.secondFace, a.secondCell) != c(b.secondFace, b.secondCell))
            return false;
    }
    return true;
}

// The pieces of `set` each show the centre colour of the face they are on.
bool PiecesSolved(const Cube& c, const PieceSet& set) {
    // The mask is indexed by Sticker(face, cell). Only the stickers it marks are compared with
    // their face's cell-6 colour.
    const std::bitset<96> stickers = StickersOf(c, set);
    for (Face f : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell)
            if (stickers.test(static_cast<std::size_t>(Sticker(f, cell))) && c(f, cell) != CentreOf(c, f)) return false;
    return true;
}

// How many of the pieces of `set` stand where their colours belong, however they are turned.
int PiecesInPlace(const Cube& c, const PieceSet& set) {
    int n = 0;
    for (std::size_t w = 1; w <= 24; w += 2) {  // one wing of each edge stands for the pair
        const EdgePlace& p = kEdgePlaces[w];
        const StickerColor a = c(p.firstFace, p.firstCell), b = c(p.secondFace, p.secondCell);
        const StickerColor fa = CentreOf(c, p.firstFace), fb = CentreOf(c, p.secondFace);
        // An edge counts when its two colours and the two centre colours of the faces it sits on
        // form the same pair in either order, so an edge flipped in its home slot still counts.
        for (const auto& e : set.edges)
            if (((a == e[0] && b == e[1]) || (a == e[1] && b == e[0])) &&
                ((fa == e[0] && fb == e[1]) || (fa == e[1] && fb == e[0])))
                ++n;
    }
    for (std::size_t k = 1; k <= 8; ++k) {
        const CornerPlace& p = kCornerPlaces[k];
        // Multisets compare the three colours without order, so a twisted corner in its home place
        // still counts.
        std::multiset<StickerColor> here, home;
        for (std::size_t i = 0; i < 3; ++i) {
            here.insert(c(p.faces[i], p.cells[i]));
            home.insert(CentreOf(c, p.faces[i]));
        }
        for (const auto& corner : set.corners)
            if (here == home && here == std::multiset<StickerColor>(corner.begin(), corner.end())) ++n;
    }
    return n;
}

// Counts the top edges that sit between their home faces but are flipped. The sticker on the first
// face shows the second face's centre colour, and the other way round. Because only odd wings are
// read, each edge is counted once.
int FlippedTopEdges(const Cube& c) {
    const PieceSet& top = PiecesPlacedBy(SolveStep::EdgeOrientation);
    int n = 0;
    for (std::size_t w = 1; w <= 24; w += 2) {
        const EdgePlace& p = kEdgePlaces[w];
        const StickerColor a = c(p.firstFace, p.firstCell), b = c(p.secondFace, p.secondCell);
        for (const auto& e : top.edges)
            if ((a == e[0] && b == e[1]) || (a == e[1] && b == e[0]))
                if (a == CentreOf(c, p.secondFace) && b == CentreOf(c, p.firstFace)) ++n;
    }
    return n;
}

}  // namespace

// SolveCube, run through FormulaHooks, records its formulas. The staged solution must hold the
// same formulas in the same order, split into token ranges that follow one another. For example,
// token counts of 5 and 3 need first tokens of 0 and 5 and a total of 8 matching Tokens().size().
TEST(SolveSteps, EveryFormulaOfTheSolveBelongsToOneStepInOrder) {
    std::mt19937_64 gen(444);
    for (int n = 0; n < test::Cases(30); ++n) {
        const Cube start = Scrambled(gen);
        MainState st = HeadlessState(start);
        test::FormulaHooks hooks(st);
        HeadlessSolverHost host;
        ASSERT_EQ(SolveCube(st, hooks, host), SolveOutcome::Solved);

        const StagedSolution staged = SolveInSteps(start);
        ASSERT_EQ(staged.outcome, SolveOutcome::Solved);
        std::vector<std::string> formulas;
        std::size_t tokens = 0;
        for (std::size_t k = 0; k < staged.steps.size(); ++k) {
            const SolutionStep& s = staged.steps[k];
            if (k > 0) {
                // A strict less-than between neighbours shows that the steps rise in enum order
                // and that none repeats.
                EXPECT_LT(staged.steps[k - 1].step, s.step) << "steps run in their order, each once";
            }
            EXPECT_EQ(s.firstToken, tokens);
            tokens += s.tokenCount;
            formulas.insert(formulas.end(), s.formulas.begin(), s.formulas.end());
        }
        EXPECT_EQ(formulas, hooks.formulas);
        EXPECT_EQ(tokens, staged.Tokens().size());
        EXPECT_EQ(staged.steps.back().step, SolveStep::FinalRotation);
    }
}

// Each step's formulas are applied to a fresh copy of the scramble, and what that step names is
// checked straight after. Parity steps may be absent, so their checks look at which step follows.
TEST(SolveSteps, WhatEachStepNamesHoldsRightAfterIt) {
    std::mt19937_64 gen(20261213);
    std::set<SolveStep> seen;
    for (int n = 0; n < test::Cases(300); ++n) {
        const Cube start = Scrambled(gen);
        const StagedSolution staged = SolveInSteps(start);
        ASSERT_EQ(staged.outcome, SolveOutcome::Solved);
        MainState st = HeadlessState(start);
        HeadlessHooks hooks(st);
        for (std::size_t k = 0; k < staged.steps.size(); ++k) {
            const SolutionStep& s = staged.steps[k];
            // The last step has no successor, so FinalRotation stands in as next and the parity
            // branches below are not taken.
            const SolveStep next = k + 1 < staged.steps.size() ? staged.steps[k + 1].step : SolveStep::FinalRotation;
            seen.insert(s.step);
            for (const std::string& f : s.formulas) Shikiset(st, hooks, f);
            const Cube& c = st.CubeState;
            const std::string where = "scramble " + std::to_string(n) + ", step " + std::to_string(k);
            switch (s.step) {
                case SolveStep::CentresWhite:
                case SolveStep::CentresYellow:
                case SolveStep::CentresRed:
                case SolveStep::CentresBlue:
                case SolveStep::CentresOrangeGreen:
                    // This colour's centres, and those of the steps before, are each on one face.
                    for (SolveStep done = SolveStep::CentresWhite; done <= s.step;
                         done = static_cast<SolveStep>(static_cast<int>(done) + 1)) {
                        for (StickerColor colour : PiecesPlacedBy(done).centres) {
                            EXPECT_TRUE(CentresTogether(c, colour)) << where;
                        }
                    }
                    // After the last centre step, all six colours in FaceColor must each sit
                    // together on one face.
                    if (s.step == SolveStep::CentresOrangeGreen) {
                        for (StickerColor colour : FaceColor) EXPECT_TRUE(CentresTogether(c, colour)) << where;
                    }
                    break;
                case SolveStep::EdgePairing: EXPECT_TRUE(AllEdgesPaired(c)) << where; break;
                case SolveStep::Cross:
                case SolveStep::FirstLayerCorners:
                case SolveStep::MiddleLayer:
                    // The cross, then the first layer, then the first two layers, solved.
                    EXPECT_TRUE(PiecesSolved(c, PiecesPlacedBy(SolveStep::Cross))) << where;
                    if (s.step != SolveStep::Cross) {
                        EXPECT_TRUE(PiecesSolved(c, PiecesPlacedBy(SolveStep::FirstLayerCorners))) << where;
                    }
                    if (s.step == SolveStep::MiddleLayer) {
                        EXPECT_TRUE(PiecesSolved(c, PiecesPlacedBy(SolveStep::MiddleLayer))) << where;
                    }
                    break;
                case SolveStep::CornerPermutation:
                    EXPECT_TRUE(PiecesSolved(c, PiecesPlacedBy(SolveStep::MiddleLayer))) << where;
                    // All four pieces of the CornerPermutation set must be home, however they are
                    // turned, with the first two layers still solved.
                    EXPECT_EQ(PiecesInPlace(c, PiecesPlacedBy(s.step)), 4) << where;
                    break;
                case SolveStep::EdgePermutation:
                    // Two edges still exchanged exactly when the parity step follows.
                    EXPECT_EQ(PiecesInPlace(c, PiecesPlacedBy(s.step)), next == SolveStep::PllParity ? 2 : 4) << where;
                    EXPECT_EQ(PiecesInPlace(c, PiecesPlacedBy(SolveStep::CornerPermutation)), 4) << where;
                    break;
                case SolveStep::PllParity: EXPECT_EQ(PiecesInPlace(c, PiecesPlacedBy(s.step)), 4) << where; break;
                case SolveStep::CornerOrientation:
                    EXPECT_TRUE(PiecesSolved(c, PiecesPlacedBy(s.step))) << where;
                    // Orienting corners must not move the permuted edges out of place.
                    EXPECT_EQ(PiecesInPlace(c, PiecesPlacedBy(SolveStep::EdgePermutation)), 4) << where;
                    break;
                case SolveStep::EdgeOrientation:
                    // One edge left flipped exactly when the parity step follows.
                    if (next == SolveStep::OllParity) {
                        EXPECT_EQ(FlippedTopEdges(c), 1) << where;
                    } else {
                        // With no OLL parity step to follow, the cube is already solved at this
                        // point.
                        EXPECT_TRUE(IsSolved(c)) << where;
                    }
                    break;
                case SolveStep::OllParity:
                case SolveStep::FinalRotation: EXPECT_TRUE(IsSolved(c)) << where; break;
            }
        }
        ASSERT_TRUE(IsSolved(st.CubeState));
    }
    // The scrambles met every step, the two parity cases included.
    if (test::Cases(300) == 300) {
        // Only on the full 300-scramble run is every step, both parity steps included, expected to
        // be seen; a shorter run would miss some.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(kSolveStepCount));
    }
}

// A solved cube needs no steps and counts as Solved. Swapping two stickers of one corner gives a
// position that no turns can reach, so it is Refused and also has no steps.
TEST(SolveSteps, SolvedAndImpossiblePositionsHaveNoSteps) {
    EXPECT_EQ(SolveInSteps(SolvedCube()).outcome, SolveOutcome::Solved);
    EXPECT_TRUE(SolveInSteps(SolvedCube()).steps.empty());
    Cube twisted = SolvedCube();
    std::swap(twisted(Face::U, 16), twisted(Face::F, 1));  // one corner's two stickers swapped
    EXPECT_EQ(SolveInSteps(twisted).outcome, SolveOutcome::Refused);
    EXPECT_TRUE(SolveInSteps(twisted).steps.empty());
}

// Sticker counts are taken on the solved cube, where every piece is home; FinalRotation names no
// pieces at all.
TEST(SolveSteps, NamedPiecesAreFoundWhereTheyStand) {
    const Cube solved = SolvedCube();
    struct Case {
        SolveStep step;
        std::size_t stickers;
    };
    for (const Case& c : {Case{SolveStep::CentresWhite, 4}, Case{SolveStep::CentresOrangeGreen, 8},
                          Case{SolveStep::EdgePairing, 48}, Case{SolveStep::Cross, 16},
                          Case{SolveStep::FirstLayerCorners, 12}, Case{SolveStep::PllParity, 16},
                          Case{SolveStep::FinalRotation, 0}})
        EXPECT_EQ(StickersOf(solved, PiecesPlacedBy(c.step)).count(), c.stickers) << static_cast<int>(c.step);
    // The white centres of the solved cube are U's; R+ takes the white-red-blue corner from U-F-R to
    // U-R-B.
    std::bitset<96> whiteCentres;
    for (int cell : {6, 7, 10, 11}) whiteCentres.set(static_cast<std::size_t>(Sticker(Face::U, cell)));
    EXPECT_EQ(StickersOf(solved, PiecesPlacedBy(SolveStep::CentresWhite)), whiteCentres);
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    // After R+ the white-red-blue corner must be found at its new place and not at U-F-R.
    Shikiset(st, hooks, "R+");
    PieceSet oneCorner;
    oneCorner.corners = {{FaceColor[0], FaceColor[1], FaceColor[2]}};
    std::bitset<96> uRb;
    // The three stickers of the U-R-B corner where that corner should now stand.
    for (int s : {Sticker(Face::U, 4), Sticker(Face::R, 1), Sticker(Face::B, 13)}) uRb.set(static_cast<std::size_t>(s));
    EXPECT_EQ(StickersOf(st.CubeState, oneCorner), uRb);
}

// Each hint is played and the planner is asked again. The first hint must be a prefix of the
// staged solution's tokens, hint steps never go back, and the hints end with Solved on a solved
// cube.
TEST(Hint, FollowingTheHintsSolvesTheCubeStepByStep) {
    std::mt19937_64 gen(7);
    for (int n = 0; n < test::Cases(20); ++n) {
        const Cube start = Scrambled(gen);
        const StagedSolution staged = SolveInSteps(start);
        const std::vector<std::string> solution = staged.Tokens();
        HintPlanner planner;
        MainState st = HeadlessState(start);
        HeadlessHooks hooks(st);
        std::size_t played = 0;
        SolveStep last = SolveStep::CentresWhite;
        Hint h = planner.Next(st.CubeState);
        // The first hint is the solution's first turn, with the rotations before it.
        ASSERT_EQ(h.kind, Hint::Kind::Move);
        for (std::size_t i = 0; i < h.tokens.size(); ++i) EXPECT_EQ(h.tokens[i], solution[i]);
        // The played count bounds the loop at about one solution's length, so a planner that never
        // reports Solved fails here and does not loop forever.
        for (; h.kind == Hint::Kind::Move && played <= solution.size(); h = planner.Next(st.CubeState)) {
            EXPECT_GE(h.step, last);
            last = h.step;
            for (const std::string& t : h.tokens) Shikiset(st, hooks, t);
            played += h.tokens.size();
        }
        EXPECT_EQ(h.kind, Hint::Kind::Solved);
        EXPECT_TRUE(IsSolved(st.CubeState));
    }
}

// Thirty hints are played, then a turn off the plan, and the planner must still reach a solved
// cube from there within 2000 hints.
TEST(Hint, AMoveOffThePlanIsSolvedAfreshAndTheEndsAreNamed) {
    std::mt19937_64 gen(8);
    const Cube start = Scrambled(gen);
    HintPlanner planner;
    MainState st = HeadlessState(start);
    HeadlessHooks hooks(st);
    for (int i = 0; i < 30; ++i)
        for (const std::string& t : planner.Next(st.CubeState).tokens) Shikiset(st, hooks, t);
    Shikiset(st, hooks, "F+");  // the user's own turn
    int hints = 0;
    for (Hint h = planner.Next(st.CubeState); h.kind == Hint::Kind::Move && hints < 2000; h = planner.Next(st.CubeState), ++hints)
        for (const std::string& t : h.tokens) Shikiset(st, hooks, t);
    EXPECT_TRUE(IsSolved(st.CubeState));

    // Next on a solved cube reports Solved.
    EXPECT_EQ(planner.Next(SolvedCube()).kind, Hint::Kind::Solved);
    Cube wrong = SolvedCube();
    // Recolouring one sticker leaves colour counts that no position can have, so the planner must
    // refuse and offer no tokens.
    wrong(Face::U, 1) = FaceColor[5];
    EXPECT_EQ(planner.Next(wrong).kind, Hint::Kind::Refused);
    EXPECT_TRUE(planner.Next(wrong).tokens.empty());
}

// The short solver's phases by their names: the centres of U's and D's colours first, then every
// centre and edge, then every piece; nothing for the rotation or an unknown name.
TEST(SolveSteps, PiecesOfTheShortSolversPhases) {
    // Masks built straight from the cell layout: centre cells on U and D, centre cells on every
    // face, and the wings.
    std::bitset<96> upDownCentres, centres, wings;
    for (Face f : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell) {
            const bool centre = cell == 6 || cell == 7 || cell == 10 || cell == 11;
            const auto i = static_cast<std::size_t>(Sticker(f, cell));
            if (centre && (f == Face::U || f == Face::D)) upDownCentres.set(i);
            if (centre) centres.set(i);
            const bool corner = cell == 1 || cell == 4 || cell == 13 || cell == 16;
            // Wing cells are those that are neither centre nor corner, 16 - 4 - 4 = 8 per face and
            // 48 in all.
            if (!centre && !corner) wings.set(i);  // the wings
        }
    struct Case {
        const char* phase;
        std::bitset<96> lit;  // on the solved cube
    };
    // The two whole-cube phases light all 96 stickers. The rotation phase and an unknown name
    // light none.
    for (const Case& c : {Case{"持ち替え", {}}, Case{"センター（一軸）", upDownCentres},
                          Case{"センター（三軸）・エッジの組分け", centres | wings},
                          Case{"センター完成・エッジのペア", centres | wings},
                          Case{"3×3×3", std::bitset<96>().set()}, Case{"段階解法", std::bitset<96>().set()},
                          Case{"no such phase", {}}})
        EXPECT_EQ(StickersOf(SolvedCube(), PiecesPlacedByPhase(c.phase)), c.lit) << c.phase;
    // Pieces are found by their colours wherever they are: one turn moves the lit stickers with them.
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    // The inner slice turn r+ carries some U and D centres onto other faces, so the mask still
    // holds 8 stickers but no longer matches upDownCentres.
    Shikiset(st, hooks, "r+");
    const std::bitset<96> lit = StickersOf(st.CubeState, PiecesPlacedByPhase("センター（一軸）"));
    EXPECT_EQ(lit.count(), 8u);
    EXPECT_NE(lit, upDownCentres);
    for (std::size_t i = 0; i < 96; ++i)
        if (lit[i]) {
            // Each lit sticker shows one of the two colours checked here, FaceColor[0] or
            // FaceColor[5], wherever the turn took it.
            EXPECT_TRUE(st.CubeState.s[i] == FaceColor[0] || st.CubeState.s[i] == FaceColor[5]) << i;
        }
}
