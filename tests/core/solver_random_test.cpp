// Many positions: every scramble ends solved, and damaged positions are refused or solved, never hang.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/letter_tables.h"
#include "solver/solvable_check.h"
#include "solver/solver_driver.h"
#include "solver_test_support.h"

using namespace vx;
using enum Face;

namespace {

// Counts what a solve claims: the solved message must never come for an unsolved cube.
class ClaimHost : public HeadlessSolverHost {
public:
    void ShowSolverMessage(std::string_view, std::string_view) override { ++messages; }
    int messages = 0;
};

const std::vector<std::string> kAllLayers{"U", "F", "R", "B", "L", "D", "u", "f", "r", "l", "d", "b",
                                          "Uw", "Dw", "Fw", "Bw", "Rw", "Lw", "uw", "rw", "fw", "X", "Y", "Z"};

void ExpectSolves(const std::string& scramble) {
    MainState st;
    st.AnimationEnabled = kFalse;
    test::Scramble(st, scramble);
    ASSERT_EQ(CheckSolvable(st.CubeState), PositionFault::None) << scramble;
    HeadlessHooks hooks(st);
    ClaimHost host;
    ASSERT_EQ(SolveCube(st, hooks, host), SolveOutcome::Solved) << scramble;
    ASSERT_TRUE(IsSolved(st.CubeState)) << scramble;
    ASSERT_EQ(host.messages, 1);
}

}  // namespace

TEST(SolverRandom, SeededScramblesAllEndSolved) {
    std::mt19937_64 gen(444);
    // As the scramble button draws them.
    for (int n = 0; n < test::Cases(3000); ++n) ExpectSolves(test::RandomFormula(gen, 25));
    // Long scrambles of every token, rotations and double layers included, reach far more
    // positions (odd permutations of corners and wings, any centre arrangement).
    for (int n = 0; n < test::Cases(1000); ++n) ExpectSolves(test::RandomFormula(gen, 120, kAllLayers));
}

TEST(SolvableCheck, EachKindOfImpossiblePositionIsNamed) {
    struct Case {
        const char* name;
        void (*damage)(Cube&);
        PositionFault fault;
    };
    const std::vector<Case> cases{
        {"black sticker", [](Cube& c) { c(F, 6) = 0; }, PositionFault::ColourCount},
        {"seventeen reds", [](Cube& c) { c(U, 6) = FaceColor[1]; }, PositionFault::ColourCount},
        {"centre swapped with an edge sticker", [](Cube& c) { std::swap(c(U, 6), c(F, 9)); }, PositionFault::CentreColours},
        {"two stickers of a corner swapped (mirrored)", [](Cube& c) { std::swap(c(F, 1), c(R, 13)); }, PositionFault::Corner},
        {"one corner twisted",
         [](Cube& c) {
             const StickerColor u = c(U, 16);
             c(U, 16) = c(R, 13);
             c(R, 13) = c(F, 1);
             c(F, 1) = u;
         },
         PositionFault::CornerTwist},
        {"a wing flipped in place", [](Cube& c) { std::swap(c(U, 14), c(F, 9)); }, PositionFault::EdgeWing},
    };
    for (const Case& k : cases) {
        Cube c = SolvedCube();
        k.damage(c);
        EXPECT_EQ(CheckSolvable(c), k.fault) << k.name;
    }
}

TEST(SolvableCheck, FreeArrangementsOfTheFourByFourPassAndAreSolved) {
    // What no 3x3x3 allows but this cube does: two corners exchanged alone, two wings exchanged
    // alone, two centre stickers of different colours exchanged, one edge flipped.
    struct Case {
        const char* name;
        void (*change)(Cube&);
    };
    const std::vector<Case> cases{
        {"corners U-F-R and U-R-B exchanged",
         [](Cube& c) {
             for (std::size_t k = 0; k < 3; ++k)
                 std::swap(c(kCornerPlaces[1].faces[k], kCornerPlaces[1].cells[k]),
                           c(kCornerPlaces[2].faces[k], kCornerPlaces[2].cells[k]));
         }},
        {"wings 1 and 3 exchanged",
         [](Cube& c) {
             std::swap(c(kEdgePlaces[1].firstFace, kEdgePlaces[1].firstCell), c(kEdgePlaces[3].firstFace, kEdgePlaces[3].firstCell));
             std::swap(c(kEdgePlaces[1].secondFace, kEdgePlaces[1].secondCell), c(kEdgePlaces[3].secondFace, kEdgePlaces[3].secondCell));
         }},
        {"centres of U and F exchanged one sticker each", [](Cube& c) { std::swap(c(U, 6), c(F, 11)); }},
        // Both stickers of both U-F wings swapped: each wing now stands in the other's place,
        // the single edge flip that only the 4x4x4 has.
        {"one whole edge flipped",
         [](Cube& c) {
             std::swap(c(U, 14), c(F, 9));
             std::swap(c(U, 15), c(F, 5));
         }},
    };
    for (const Case& k : cases) {
        MainState st;
        k.change(st.CubeState);
        st.Snapshot = st.CubeState;
        EXPECT_EQ(CheckSolvable(st.CubeState), PositionFault::None) << k.name;
        HeadlessHooks hooks(st);
        ClaimHost host;
        EXPECT_EQ(SolveCube(st, hooks, host), SolveOutcome::Solved) << k.name;
        EXPECT_TRUE(IsSolved(st.CubeState)) << k.name;
    }
}

TEST(SolverRandom, DamagedPositionsAreRefusedOrSolvedAndTheStagesAlwaysEnd) {
    std::mt19937_64 gen(90210);
    int refused = 0, solved = 0;
    for (int n = 0; n < test::Cases(600); ++n) {
        MainState st;
        st.AnimationEnabled = kFalse;
        test::Scramble(st, test::RandomFormula(gen, 30));
        // One to three random damages: two stickers swapped, or a sticker recoloured (to a face
        // colour or to a colour that is none).
        const int damages = 1 + static_cast<int>(gen() % 3);
        for (int d = 0; d < damages; ++d) {
            const std::size_t a = gen() % 96, b = gen() % 96;
            switch (gen() % 3) {
                case 0: std::swap(st.CubeState.s[a], st.CubeState.s[b]); break;
                case 1: st.CubeState.s[a] = FaceColor[gen() % 6]; break;
                default: st.CubeState.s[a] = static_cast<StickerColor>(gen()); break;
            }
        }
        st.Snapshot = st.CubeState;
        const MainState damaged = st;

        HeadlessHooks hooks(st);
        ClaimHost host;
        const SolveOutcome outcome = SolveCube(st, hooks, host);
        ASSERT_TRUE(outcome == SolveOutcome::Refused || outcome == SolveOutcome::Solved);
        if (outcome == SolveOutcome::Refused) {
            ++refused;
            EXPECT_EQ(st.CubeState, damaged.CubeState);
        } else {
            ++solved;
            EXPECT_TRUE(IsSolved(st.CubeState));
        }

        // The stages themselves, run past the check as a careless caller might: every loop is
        // bounded, and the solved message comes only for a solved cube.
        MainState raw = damaged;
        HeadlessHooks rawHooks(raw);
        ClaimHost rawHost;
        BeginSolve(raw);
        const SolveOutcome rawOutcome = RunSolverStages(raw, rawHooks, rawHost);
        EXPECT_EQ(rawOutcome == SolveOutcome::Solved, IsSolved(raw.CubeState));
        EXPECT_EQ(rawHost.messages, rawOutcome == SolveOutcome::Solved ? 1 : 0);
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(solved, 0);  // swaps of two equal colours, or of two centre stickers, stay real
}
