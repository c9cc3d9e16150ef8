// The position check: each reason with its message, and every position that turns and
// rotations reach accepted.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "model/pieces.h"
#include "model/position_check.h"
#include "solver_test_support.h"

using namespace vx;
using enum Face;

namespace {

// The six face colours taken by index from FaceColor, so every damage below paints a real face
// colour and not a raw number.
constexpr StickerColor kWhite = FaceColor[0], kRed = FaceColor[1], kBlue = FaceColor[2], kOrange = FaceColor[3],
                       kGreen = FaceColor[4], kYellow = FaceColor[5];

// Runs the formula through the executor with headless hooks, starting from the given cube (solved
// by default). CubeState and Snapshot both start as that cube, and the cube the run leaves is
// returned.
Cube After(std::string_view formula, Cube from = SolvedCube()) {
    MainState st;
    st.CubeState = st.Snapshot = from;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    return st.CubeState;
}

// Every sticker of colour a becomes b and the other way round.
void SwapColours(Cube& c, StickerColor a, StickerColor b) {
    // Nested conditional: a becomes b, b becomes a, and every other sticker stays. Passing the
    // same colour twice leaves the cube unchanged.
    for (StickerColor& s : c.s) s = s == a ? b : s == b ? a : s;
}

}  // namespace

TEST(PositionCheck, EachReasonIsTheFirstFoundAndSaysWhatIsWrong) {
    // name labels a failing case, damage edits a solved cube in place, and the fault and both
    // message texts must match exactly.
    struct Case {
        const char* name;
        std::function<void(Cube&)> damage;
        PositionFault fault;
        std::string japanese;
        std::string english;
    };
    const std::vector<Case> cases{
        {"a yellow sticker painted white", [](Cube& c) { c(D, 6) = kWhite; }, PositionFault::ColourCount,
         "色の枚数が合いません。白が17枚、黄が15枚です（どの色も16枚です）。",
         "wrong colour counts: white 17, yellow 15 (each colour is on 16 stickers)"},
        {"too many whites outweigh unknown stickers",
         [](Cube& c) {
             // One yellow painted white and another made unknown leave white 17 and yellow 14. The
             // expected fault is still ColourCount, not Unknown.
             c(D, 6) = kWhite;
             c(D, 7) = kUnknownColour;
         },
         PositionFault::ColourCount, "色の枚数が合いません。白が17枚、黄が14枚です（どの色も16枚です）。",
         "wrong colour counts: white 17, yellow 14 (each colour is on 16 stickers)"},
        {"a black sticker", [](Cube& c) { c(F, 6) = 0; }, PositionFault::ColourCount,
         "どの面の色でもないシールが1枚あります。", "1 sticker(s) have a colour that is none of the six"},
        {"three unknown stickers",
         [](Cube& c) {
             // Only unknown stickers are added, so the expected fault is Unknown with a count of
             // 3.
             for (int cell : {1, 2, 16}) c(B, cell) = kUnknownColour;
         },
         PositionFault::Unknown, "色の決まっていないシールが3枚残っています。", "3 sticker(s) are still unknown"},
        {"a centre swapped with an edge sticker", [](Cube& c) { std::swap(c(U, 6), c(F, 9)); },
         PositionFault::CentreColours, "中心のシールは各色4枚のはずですが、白が3枚、赤が5枚です。",
         "the centre stickers hold each colour 4 times, but: white 3, red 5"},
        {"red and yellow exchanged: white faces red", [](Cube& c) { SwapColours(c, kRed, kYellow); },
         PositionFault::ColourScheme,
         "別の配色のキューブの色です。白の向かいが赤になっています（このプログラムでは白と黄、赤と橙、青と緑が向かい合います）。",
         "the colours of a cube with another colour scheme: white is opposite red (here white faces yellow, red "
         "faces orange, blue faces green)"},
        {"blue and green exchanged: a mirrored scheme", [](Cube& c) { SwapColours(c, kBlue, kGreen); },
         PositionFault::ColourScheme,
         "別の配色のキューブの色です。どの角も色の並びがこのプログラムの配色を鏡に映したものです（白を上、赤を前にすると右は青です）。",
         "the colours of a cube with another colour scheme: every corner is the mirror image of this program's "
         "(with white up and red in front, blue is on the right)"},
        {"a corner with two whites", [](Cube& c) { std::swap(c(F, 1), c(U, 2)); }, PositionFault::Corner,
         "上面の右手前の角（上面が白、前面が白、右面が青）は同じ色を2つ持ち、そのような角はありません。",
         "the up-front-right corner (up white, front white, right blue) shows one colour twice; no corner has those "
         "colours"},
        {"a corner with white and yellow", [](Cube& c) { std::swap(c(R, 13), c(D, 2)); }, PositionFault::Corner,
         "上面の右手前の角（上面が白、前面が赤、右面が黄）は向かい合う色の白と黄を持ち、そのような角はありません。",
         "the up-front-right corner (up white, front red, right yellow) has the opposite colours white and yellow; "
         "no corner has those colours"},
        {"two stickers of a corner swapped", [](Cube& c) { std::swap(c(F, 1), c(R, 13)); }, PositionFault::Corner,
         "上面の右手前の角（上面が白、前面が青、右面が赤）は色の並びが鏡に映したように逆で、そのような角はありません。",
         "the up-front-right corner (up white, front blue, right red) shows its colours in mirrored order; no corner "
         "has them that way round"},
        {"an edge wing with two whites", [](Cube& c) { std::swap(c(F, 9), c(U, 3)); }, PositionFault::Edge,
         "上面と前面の間の辺の左寄りのかけら（上面が白、前面が白）は同じ色を2つ持ち、そのような辺のかけらはありません。",
         "the left wing of the up-front edge (up white, front white) shows one colour twice; no edge wing has those "
         "colours"},
        {"two corners alike",
         [](Cube& c) {
             // The U-R-B corner, as a U+ carries it to the front, painted over the U-F-R corner;
             // a wing pays the colour counts back.
             const Cube turned = After("U+");
             // Copies the three stickers of kCornerPlaces[1] from a cube turned U+. That slot then
             // shows the corner U+ carries there, which the message names as a duplicate of the
             // up-right-back corner.
             for (std::size_t k = 0; k < 3; ++k) {
                 const auto& p = kCornerPlaces[1];
                 c(p.faces[k], p.cells[k]) = turned(p.faces[k], p.cells[k]);
             }
             // Per the case's comment, this wing sticker pays the colour counts back, so the
             // duplicated corner is the fault reported.
             c(B, 5) = kRed;
         },
         PositionFault::PiecesAlike,
         "上面の右手前の角と上面の右奥の角が同じ色（白・青・橙）の角です。この色の角は1つしかありません。",
         "the up-front-right corner and the up-right-back corner have the same colours (white, blue, orange); there "
         "is only one such corner"},
        {"three white-red wings",
         [](Cube& c) {
             // B5 turned red makes a third white-red wing, the up-back one, and F2 turned orange
             // evens the colour counts. The case therefore expects PiecesAlike rather than
             // ColourCount.
             c(B, 5) = kRed;
             c(F, 2) = kOrange;
         },
         PositionFault::PiecesAlike,
         "白と赤の辺のかけらが3つあります（上面と前面の間の辺の左寄りのかけら、上面と前面の間の辺の右寄りのかけら、"
         "上面と後面の間の辺の左寄りのかけら）。この色の辺のかけらは2つです。",
         "3 edge wings are white and red (the left wing of the up-front edge; the right wing of the up-front edge; "
         "the left wing of the up-back edge); there are only 2 such wings"},
        {"one corner twisted",
         [](Cube& c) {
             // Cycles the up-front-right corner's stickers: U16 takes R13's colour, R13 takes
             // F1's, and F1 takes U16's old one. The corner keeps its colours and their order, so
             // only the twist sum is wrong.
             const StickerColor u = c(U, 16);
             c(U, 16) = c(R, 13);
             c(R, 13) = c(F, 1);
             c(F, 1) = u;
         },
         PositionFault::CornerTwist, "角のねじれが合いません。どれか1つの角が、その場でねじれています。",
         "the corner twists do not add up: a corner is twisted in place"},
        {"a wing flipped in place", [](Cube& c) { std::swap(c(U, 14), c(F, 9)); }, PositionFault::EdgeWing,
         "白と赤の辺のかけら2つ（上面と前面の間の辺の左寄りのかけら、上面と前面の間の辺の右寄りのかけら）の片方が裏返しになっています。",
         "one of the two white-red edge wings (the left wing of the up-front edge; the right wing of the up-front "
         "edge) is mirrored"},
    };
    // Every case starts from a fresh solved cube; the streamed name tells which case failed.
    for (const Case& k : cases) {
        Cube c = SolvedCube();
        k.damage(c);
        const PositionVerdict v = CheckPosition(c);
        EXPECT_EQ(v.fault, k.fault) << k.name;
        EXPECT_EQ(v.japanese, k.japanese) << k.name;
        EXPECT_EQ(v.english, k.english) << k.name;
    }
    // The same damages on a scrambled and turned cube are found as well (the reason may name
    // other places, but not the kind of fault).
    for (const Case& k : cases) {
        if (k.fault == PositionFault::ColourScheme) continue;  // a relabelling of a scramble is another cube
        Cube c = SolvedCube();
        k.damage(c);
        // A fixed mix of outer, inner and wide turns and rotations. Each damaged sticker moves
        // with its piece, so only the kind of fault is checked, not the places named.
        c = After("R+u-F2X+Dw-r2Y-", c);
        EXPECT_EQ(CheckPosition(c).fault, k.fault) << k.name << " after turns";
    }
}

// Random formulas over every turn and rotation token, plus all 24 orientations of one scramble,
// must all pass CheckPosition.
TEST(PositionCheck, EveryPositionTurnsAndRotationsReachIsAccepted) {
    const std::vector<std::string> every{"U", "F", "R", "B", "L", "D", "u", "f", "r", "l", "d", "b",
                                         "Uw", "Dw", "Fw", "Bw", "Rw", "Lw", "uw", "rw", "fw", "X", "Y", "Z"};
    // Fixed seed, so the 2000 formulas are the same on every run. Lengths come from 1 + gen() %
    // 80, that is 1 to 80 tokens.
    std::mt19937_64 gen(1111);
    for (int n = 0; n < 2000; ++n) {
        const std::string formula = test::RandomFormula(gen, 1 + static_cast<int>(gen() % 80), every);
        const PositionVerdict v = CheckPosition(After(formula));
        // ASSERT stops at the first rejected position and prints its formula and the English
        // reason.
        ASSERT_TRUE(v.ok()) << formula << ": " << v.english;
    }
    // All 24 orientations of one scrambled cube, each also with its colours read as any
    // orientation of the solved cube would show them.
    const Cube scrambled = After("R+U-f2l+D-Bw+");
    // The four X turns times six Y/Z tilts give 24 prefixes, and each is applied to the same
    // scrambled cube. The empty pair checks the scramble itself.
    for (const char* turn : {"", "X+", "X2", "X-"})
        for (const char* tilt : {"", "Y+", "Y2", "Y-", "Z+", "Z-"}) {
            // For example, "X2" with "Z+" gives the formula "X2Z+".
            const std::string f = std::string(turn) + tilt;
            EXPECT_TRUE(CheckPosition(After(f, scrambled)).ok()) << f;
        }
}
