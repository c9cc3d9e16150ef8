// Colour letters, the edge table with its twin map, and the corner table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "solver/letter_tables.h"
#include "solver_test_support.h"

using namespace vx;
using enum Face;

namespace {

std::vector<int> Twins(const MainState& st) { return {st.EdgeTwin.begin() + 1, st.EdgeTwin.end()}; }

// Writes three colours (by letter) into the cells of a corner place, in reading order.
void SetCorner(MainState& st, int place, std::string_view letters) {
    constexpr std::string_view order = "WRBOGY";
    for (std::size_t k = 0; k < 3; ++k) {
        const CornerPlace& p = kCornerPlaces[static_cast<std::size_t>(place)];
        st.CubeState(p.faces[k], p.cells[k]) = FaceColor[order.find(letters[k])];
    }
}

}  // namespace

TEST(ColourLetters, SixFaceColoursAndNothingElse) {
    const std::array<std::string_view, 6> letters{"W", "R", "B", "O", "G", "Y"};
    for (std::size_t f = 0; f < 6; ++f) EXPECT_EQ(LetterOfColor(FaceColor[f]), letters[f]);
    for (StickerColor other : {0, -1, 0x0000E1, 0x7FFFFFFF, static_cast<StickerColor>(0x80000000)})
        EXPECT_EQ(LetterOfColor(other), "") << other;
}

TEST(EdgeLetters, SolvedCubeReadsTheResetTablesAndPairsNeighbours) {
    MainState st;
    EXPECT_EQ(Twins(st), std::vector<int>(24, 0));  // before the first rebuild
    BuildEdgeLetters(st);
    BuildCornerLetters(st);
    EXPECT_EQ(st.PieceTables, ResetLetterTables());
    std::vector<int> want;
    for (int k = 1; k <= 12; ++k) want.insert(want.end(), {2 * k, 2 * k - 1});
    EXPECT_EQ(Twins(st), want);
}

TEST(EdgeLetters, InnerSliceTurnChangesFourEntriesAndTheirTwins) {
    MainState st;
    test::Scramble(st, "r+");
    BuildEdgeLetters(st);
    const LetterTables reset = ResetLetterTables();
    for (std::size_t n = 1; n <= 24; ++n) {
        if (n == 2 || n == 5 || n == 18 || n == 21) continue;
        EXPECT_EQ(st.PieceTables.EdgeLetters[n], reset.EdgeLetters[n]) << n;
    }
    EXPECT_EQ(st.PieceTables.EdgeLetters[2], "RY");
    EXPECT_EQ(st.PieceTables.EdgeLetters[5], "RW");
    EXPECT_EQ(st.PieceTables.EdgeLetters[18], "YO");
    EXPECT_EQ(st.PieceTables.EdgeLetters[21], "WO");
    EXPECT_EQ(Twins(st), (std::vector<int>{5, 17, 4, 3, 1, 21, 8, 7, 10, 9, 12, 11, 14, 13, 16, 15, 2, 22, 20, 19, 6, 18, 24, 23}));
}

TEST(EdgeLetters, DamagedStickersFollowTheEntryByEntryComparison) {
    // Both wings of U-F black: two empty entries are each other's twins.
    MainState empty;
    for (auto [f, c] : {std::pair{U, 14}, {F, 9}, {U, 15}, {F, 5}}) empty.CubeState(f, c) = 0;
    BuildEdgeLetters(empty);
    EXPECT_EQ(empty.PieceTables.EdgeLetters[1], "");
    EXPECT_EQ(empty.EdgeTwin[1], 2);
    EXPECT_EQ(empty.EdgeTwin[2], 1);

    // One black sticker: "W" matches nothing (its reversal is "WW"), and its old partner is alone.
    MainState one;
    one.CubeState(F, 9) = 0;
    BuildEdgeLetters(one);
    EXPECT_EQ(one.PieceTables.EdgeLetters[1], "W");
    EXPECT_EQ(one.EdgeTwin[1], 0);
    EXPECT_EQ(one.EdgeTwin[2], 0);

    // Three "WR" entries: every match overwrites, so the last one found wins.
    MainState three;
    three.CubeState(R, 9) = FaceColor[static_cast<std::size_t>(F)];
    BuildEdgeLetters(three);
    EXPECT_EQ(three.PieceTables.EdgeLetters[3], "WR");
    EXPECT_EQ(three.EdgeTwin[1], 3);
    EXPECT_EQ(three.EdgeTwin[2], 3);
    EXPECT_EQ(three.EdgeTwin[3], 2);
    EXPECT_EQ(three.EdgeTwin[4], 0);
}

TEST(CornerLetters, EveryTwistAndPlaceReadsTheCornerName) {
    struct Case {
        int place;
        std::string_view reading;
        std::string_view name;
    };
    const std::vector<Case> cases{
        {1, "RBW", "WRB"}, {1, "BWR", "WRB"},                     // twisted in place
        {5, "WBR", "WRB"}, {5, "BRW", "WRB"}, {5, "RWB", "WRB"},  // moved down
        {4, "YRG", "RGY"},
    };
    for (const Case& c : cases) {
        MainState st;
        SetCorner(st, c.place, c.reading);
        BuildCornerLetters(st);
        EXPECT_EQ(st.PieceTables.CornerLetters[static_cast<std::size_t>(c.place)], c.name) << c.reading;
    }
    // Letters that are no corner stay as read; a black sticker leaves two letters.
    MainState odd;
    SetCorner(odd, 2, "WWB");
    odd.CubeState(U, 1) = 0;
    BuildCornerLetters(odd);
    EXPECT_EQ(odd.PieceTables.CornerLetters[2], "WWB");
    EXPECT_EQ(odd.PieceTables.CornerLetters[3], "OG");
}
