/*
 * Tests layer turns, rotations and the cube layout on a MainState whose stickers and centre
 * letters all have distinct values, so any misplaced sticker changes the comparison. Turn applies
 * a single quarter turn through ApplyQuarterTurn and copies the result into Snapshot. Exec runs a
 * whole formula through Shikiset with HeadlessHooks. Every check compares CubeState and, where
 * centre letters move, PieceTables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "model/turns.h"

using namespace vx;

namespace {

// Layer names without a direction: capitals, lower-case inner slices, "w" wide tokens and the X,
// Y, Z rotations. Each test appends "+" or "-".
const std::vector<std::string> kTokens{"U", "u", "d", "D", "F", "f", "b", "B", "R", "r", "l",
                                       "L", "Uw", "Dw", "Fw", "Bw", "Rw", "Lw", "uw", "rw", "fw",
                                       "X", "Y", "Z"};

// A cube whose every sticker has its own colour, so any permutation shows.
MainState Numbered() {
    MainState st;
    // 96 stickers are 6 faces of 16, and each gets its own number from 1000 up. Snapshot is set to
    // match so the first turn starts from the same state.
    for (int i = 0; i < 96; ++i) st.CubeState.s[static_cast<std::size_t>(i)] = 1000 + i;
    st.Snapshot = st.CubeState;
    // Centres 1 to 24 get "bx", "cx", …, one distinct two-letter string each.
    for (int i = 1; i <= 24; ++i) st.PieceTables.CentreLetters[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('a' + i)) + "x";
    return st;
}

void Turn(MainState& st, const std::string& layer, const std::string& dir) {
    ApplyQuarterTurn(st, layer, dir);
    // Keeps Snapshot equal to CubeState after each single turn, as Numbered does at the start.
    st.Snapshot = st.CubeState;
}

void Exec(MainState& st, const std::string& formula) {
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
}

}  // namespace

TEST(LayerTurns, EveryTurnUndoneByItsInverseAndFourQuartersRestore) {
    for (const auto& t : kTokens) {
        SCOPED_TRACE(t);
        const MainState start = Numbered();
        for (const auto& [a, b] : {std::pair{"+", "-"}, std::pair{"-", "+"}}) {
            MainState st = start;
            Turn(st, t, a);
            EXPECT_NE(st.CubeState, start.CubeState);
            Turn(st, t, b);
            EXPECT_EQ(st.CubeState, start.CubeState);
            EXPECT_EQ(st.PieceTables, start.PieceTables);
        }
        MainState st = start;
        Turn(st, t, "+");
        Turn(st, t, "+");
        // Two quarter turns must change the cube; this catches a turn that swaps instead of
        // cycling.
        EXPECT_NE(st.CubeState, start.CubeState) << "two quarter turns must not restore";
        Turn(st, t, "+");
        Turn(st, t, "+");
        EXPECT_EQ(st.CubeState, start.CubeState);
        EXPECT_EQ(st.PieceTables, start.PieceTables);
    }
}

TEST(LayerTurns, CombinedTokensEqualTheirParts) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Uw+", "U+u+"}, {"Dw+", "D+d+"}, {"Fw+", "F+f+"}, {"Bw+", "B+b+"}, {"Rw+", "R+r+"},
        {"Lw+", "L+l+"}, {"uw+", "u+d-"}, {"rw+", "r+l-"}, {"fw+", "f+b-"}, {"uw-", "u-d+"},
        {"X+", "U+u+d-D-"}, {"Y+", "F+f+b-B-"}, {"Z+", "R+r+l-L-"},
        {"X-", "U-u-d+D+"}, {"Y-", "F-f-b+B+"}, {"Z-", "R-r-l+L+"},
    };
    for (const auto& [combined, parts] : cases) {
        SCOPED_TRACE(combined);
        MainState a = Numbered(), b = Numbered();
        Exec(a, combined);
        Exec(b, parts);
        EXPECT_EQ(a.CubeState, b.CubeState);
        EXPECT_EQ(a.PieceTables, b.PieceTables);
    }
}

TEST(LayerTurns, UTouchesOnlyItsRowAndUFace) {
    const MainState start = Numbered();
    MainState st = start;
    Turn(st, "U", "+");
    for (Face f : kAllFaces)
        for (int i = 1; i <= 16; ++i) {
            // (i − 1) % 4 == 0 picks cells 1, 5, 9 and 13, the cells U+ moves on the four side
            // faces. Everything on D and the rest of the side faces must stay.
            const bool topRow = (f == Face::F || f == Face::R || f == Face::B || f == Face::L) && (i - 1) % 4 == 0;
            if (f == Face::D || (f != Face::U && !topRow)) {
                EXPECT_EQ(st.CubeState(f, i), start.CubeState(f, i));
            }
        }
    st = start;
    Turn(st, "u", "+");
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(st.CubeState(Face::U, i), start.CubeState(Face::U, i));
        EXPECT_EQ(st.CubeState(Face::D, i), start.CubeState(Face::D, i));
    }
    // U+ carries F's top row to L.
    st = start;
    Turn(st, "U", "+");
    EXPECT_EQ(st.CubeState(Face::L, 5), start.CubeState(Face::F, 5));
}

TEST(LayerTurns, RFromSolvedPutsRedOnURightColumnAndWhiteOnB) {
    MainState st;
    Turn(st, "R", "+");
    // After R+ from solved, U's cells 4, 8, 12 and 16 hold F's colour and B's cells 13–16 hold U's
    // colour.
    for (int c : {4, 8, 12, 16}) EXPECT_EQ(st.CubeState(Face::U, c), FaceColor[static_cast<int>(Face::F)]);
    for (int c : {13, 14, 15, 16}) EXPECT_EQ(st.CubeState(Face::B, c), FaceColor[static_cast<int>(Face::U)]);
}

TEST(LayerTurns, UnknownLayersAndDirectionsChangeNothing) {
    const MainState start = Numbered();
    for (const auto& [layer, dir] : std::vector<std::pair<std::string, std::string>>{
             {"U", "2"}, {"dw", "+"}, {"M", "+"}, {"", "+"}, {"U", ""}, {"Q", "-"}, {"X", "2"}, {"uW", "+"}}) {
        MainState st = start;
        Turn(st, layer, dir);
        EXPECT_EQ(st.CubeState, start.CubeState) << layer << dir;
        EXPECT_EQ(st.PieceTables, start.PieceTables) << layer << dir;
    }
}

TEST(LayerTurns, CentreLettersTurnWithTheirFace) {
    MainState st;
    auto& c = st.PieceTables.CentreLetters;
    c[1] = "p", c[2] = "q", c[3] = "s", c[4] = "t";
    MainState plus = st, minus = st, slice = st;
    Turn(plus, "U", "+");
    Turn(minus, "U", "-");
    Turn(slice, "u", "+");
    auto block = [](const MainState& s) {
        const auto& e = s.PieceTables.CentreLetters;
        return e[1].str() + e[2].str() + e[3].str() + e[4].str();
    };
    // U+ moves the letter at 1 to 2, 2 to 4, 4 to 3 and 3 to 1. U− runs the reverse cycle, and the
    // inner u+ leaves U's centres alone.
    EXPECT_EQ(block(plus), "sptq");
    EXPECT_EQ(block(minus), "qtps");
    EXPECT_EQ(block(slice), "pqst");
}

TEST(LayerTurns, RotateFaceMovesCellsAndLetters) {
    MainState st = Numbered();
    const MainState start = st;
    RotateFace(st.Snapshot, st.CubeState, st.PieceTables, "F", "+");
    EXPECT_EQ(st.CubeState(Face::F, 4), start.CubeState(Face::F, 1));
    EXPECT_EQ(st.CubeState(Face::F, 7), start.CubeState(Face::F, 6));
    // RotateFace turns only the cells of the face itself, so the neighbouring U13 stays put, while
    // centre letter 5 moves to 6.
    EXPECT_EQ(st.CubeState(Face::U, 13), start.CubeState(Face::U, 13));
    EXPECT_EQ(st.PieceTables.CentreLetters[6], start.PieceTables.CentreLetters[5]);
    MainState bad = start;
    RotateFace(bad.Snapshot, bad.CubeState, bad.PieceTables, "Q", "+");
    RotateFace(bad.Snapshot, bad.CubeState, bad.PieceTables, "F", "2");
    EXPECT_EQ(bad.CubeState, start.CubeState);
}

TEST(Rotations, MoveWholeFaces) {
    const int u = FaceColor[0], f = FaceColor[1], r = FaceColor[2];
    struct Case { std::string token; Face face; int colour; };
    for (const auto& c : std::vector<Case>{{"X", Face::F, r}, {"X", Face::L, f}, {"Y", Face::R, u}, {"Z", Face::U, f}}) {
        MainState st;
        Turn(st, c.token, "+");
        for (int i = 1; i <= 16; ++i) EXPECT_EQ(st.CubeState(c.face, i), c.colour) << c.token;
        // IsSolved still holds with the colours on other faces, so it judges each face by one
        // colour, not by which colour it has.
        EXPECT_TRUE(IsSolved(st.CubeState));
    }
}

TEST(Rotations, KeepEveryPieceTogetherOnAScrambledCube) {
    // A rotation followed by its own layers' inverse must give back the scrambled cube.
    MainState st = Numbered();
    Exec(st, "R+u-F2l+D-bw+");
    for (const char* axis : {"X", "Y", "Z"}) {
        MainState a = st;
        Turn(a, axis, "+");
        EXPECT_NE(a.CubeState, st.CubeState);
        Turn(a, axis, "-");
        EXPECT_EQ(a.CubeState, st.CubeState);
    }
}

TEST(CubeLayout, CornerAndWingStickersMeet) {
    // Each listed piece moves as one under a turn of a layer it belongs to: the stickers of
    // a corner must all land in one corner again, checked with R+ and U+ on a numbered cube.
    const std::vector<std::vector<std::pair<Face, int>>> corners{
        {{Face::U, 16}, {Face::F, 1}, {Face::R, 13}}, {{Face::U, 4}, {Face::R, 1}, {Face::B, 13}},
        {{Face::U, 1}, {Face::B, 1}, {Face::L, 13}},  {{Face::U, 13}, {Face::L, 1}, {Face::F, 13}},
        {{Face::D, 13}, {Face::F, 4}, {Face::R, 16}}, {{Face::D, 1}, {Face::R, 4}, {Face::B, 16}},
        {{Face::D, 4}, {Face::B, 4}, {Face::L, 16}},  {{Face::D, 16}, {Face::L, 4}, {Face::F, 16}},
    };
    // The key sorts a corner's three sticker values, so a twisted corner still matches itself.
    // Sorting the list of keys makes the check ignore where each corner went.
    auto key = [](const Cube& c, const std::vector<std::pair<Face, int>>& piece) {
        std::vector<int> v;
        for (auto [f, i] : piece) v.push_back(c(f, i));
        std::sort(v.begin(), v.end());
        return v;
    };
    for (const char* t : {"R", "U", "F", "D", "L", "B"}) {
        MainState st = Numbered();
        Turn(st, t, "+");
        std::vector<std::vector<int>> before, after;
        // The before keys come from a fresh numbered cube, which is the state before the turn.
        for (const auto& c : corners) before.push_back(key(Numbered().CubeState, c));
        for (const auto& c : corners) after.push_back(key(st.CubeState, c));
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(before, after) << t;
    }
}

TEST(CubeLayout, ResetContents) {
    MainState st;
    EXPECT_TRUE(IsSolved(st.CubeState));
    EXPECT_EQ(st.Snapshot, st.CubeState);
    EXPECT_EQ(st.PieceTables.CentreLetters[5], "R");
    EXPECT_EQ(st.PieceTables.CentreLetters[8], "R");
    EXPECT_EQ(st.PieceTables.EdgeLetters[24], "GY");
    EXPECT_EQ(st.PieceTables.CornerLetters[8], "RGY");
}

TEST(CubeLayout, OverlongCentreLetterIsCutAtACharacterBoundary) {
    // Each character is three bytes. The stored letter keeps five whole characters, 15 bytes,
    // instead of splitting the sixth.
    CentreLetter l("ああああああ");  // 18 bytes
    EXPECT_EQ(l.view(), "あああああ");
    l = "W";
    EXPECT_EQ(l, "W");
}
