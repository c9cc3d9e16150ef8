// Facelet strings: every face's orientation against hand-written strings, the round trip, and
// the reader's refusals.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "formula/executor.h"
#include "notation/facelets.h"
#include "notation/text_kind.h"
#include "solver_test_support.h"

using namespace vx;

namespace {

Cube After(std::string_view formula) {
    MainState st;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    return st.CubeState;
}

// A facelet string from its faces in the string's order, each given as four rows of the net.
std::string Net(std::string_view u, std::string_view r, std::string_view f, std::string_view d, std::string_view l,
                std::string_view b) {
    std::string s;
    for (std::string_view face : {u, r, f, d, l, b}) {
        EXPECT_EQ(face.size(), 16u);
        s += face;
    }
    return s;
}

constexpr std::string_view kU = "UUUUUUUUUUUUUUUU", kR = "RRRRRRRRRRRRRRRR", kF = "FFFFFFFFFFFFFFFF",
                           kD = "DDDDDDDDDDDDDDDD", kL = "LLLLLLLLLLLLLLLL", kB = "BBBBBBBBBBBBBBBB";

}  // namespace

// Written out by hand from the net (U from above with B at the top; R, F, L, B from outside
// with U at the top; D from below with F at the top) and the direction of each turn; the inner
// slices put one stripe off the middle of every face they touch, so a face read mirrored or
// upside down shows at once.
TEST(Facelets, EveryFaceReadsAsTheUnfoldedNetShowsIt) {
    struct Case {
        const char* formula;
        std::string facelets;
    };
    const Case cases[] = {
        {"", Net(kU, kR, kF, kD, kL, kB)},
        {"R+", Net("UUUFUUUFUUUFUUUF", kR, "FFFDFFFDFFFDFFFD", "DDDBDDDBDDDBDDDB", kL, "UBBBUBBBUBBBUBBB")},
        {"U+", Net(kU, "BBBBRRRRRRRRRRRR", "RRRRFFFFFFFFFFFF", kD, "FFFFLLLLLLLLLLLL", "LLLLBBBBBBBBBBBB")},
        {"F+", Net("UUUUUUUUUUUULLLL", "URRRURRRURRRURRR", kF, "RRRRDDDDDDDDDDDD", "LLLDLLLDLLLDLLLD", kB)},
        {"D+", Net(kU, "RRRRRRRRRRRRFFFF", "FFFFFFFFFFFFLLLL", kD, "LLLLLLLLLLLLBBBB", "BBBBBBBBBBBBRRRR")},
        {"L+", Net("BUUUBUUUBUUUBUUU", kR, "UFFFUFFFUFFFUFFF", "FDDDFDDDFDDDFDDD", kL, "BBBDBBBDBBBDBBBD")},
        {"B+", Net("RRRRUUUUUUUUUUUU", "RRRDRRRDRRRDRRRD", kF, "DDDDDDDDDDDDLLLL", "ULLLULLLULLLULLL", kB)},
        {"r+", Net("UUFUUUFUUUFUUUFU", kR, "FFDFFFDFFFDFFFDF", "DDBDDDBDDDBDDDBD", kL, "BUBBBUBBBUBBBUBB")},
        {"u+", Net(kU, "RRRRBBBBRRRRRRRR", "FFFFRRRRFFFFFFFF", kD, "LLLLFFFFLLLLLLLL", "BBBBLLLLBBBBBBBB")},
        {"f+", Net("UUUUUUUULLLLUUUU", "RURRRURRRURRRURR", kF, "DDDDRRRRDDDDDDDD", "LLDLLLDLLLDLLLDL", kB)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaceletsOf(After(c.formula)), c.facelets) << c.formula;
        const FaceletReading back = ReadFacelets(c.facelets);
        ASSERT_TRUE(back.ok()) << c.formula << ": " << back.verdict.english;
        EXPECT_EQ(back.cube, After(c.formula)) << c.formula;
    }
    // After R+ the stickers U 4, 8, 12, 16 (1-based) read F, and only they on U.
    const std::string afterR = FaceletsOf(After("R+"));
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(afterR[i], i % 4 == 3 ? 'F' : 'U') << i;
}

TEST(Facelets, EveryStickerHasOnePlaceAndScramblesComeBackWhole) {
    std::set<int> stickers;
    for (std::size_t i = 0; i < kFaceletCount; ++i) {
        const FaceletPlace p = FaceletPlaceOf(i);
        ASSERT_GE(p.cell, 1);
        ASSERT_LE(p.cell, 16);
        stickers.insert(Sticker(p.face, p.cell));
    }
    EXPECT_EQ(stickers.size(), 96u);
    // The corner U-R-F is facelets 15, 16 and 35 (0-based); the centres of U are 5, 6, 9, 10.
    EXPECT_EQ(Sticker(FaceletPlaceOf(15).face, FaceletPlaceOf(15).cell), Sticker(Face::U, 16));
    EXPECT_EQ(Sticker(FaceletPlaceOf(16).face, FaceletPlaceOf(16).cell), Sticker(Face::R, 13));
    EXPECT_EQ(Sticker(FaceletPlaceOf(35).face, FaceletPlaceOf(35).cell), Sticker(Face::F, 1));

    std::mt19937_64 gen(96);
    for (int n = 0; n < 200; ++n) {
        const std::string formula = test::RandomFormula(gen, 40);
        const Cube c = After(formula);
        const FaceletReading back = ReadFacelets(FaceletsOf(c));
        ASSERT_TRUE(back.ok()) << formula;
        EXPECT_EQ(back.cube, c) << formula;
    }
}

TEST(Facelets, MalformedOrImpossibleStringsAreRefusedWithTheReason) {
    const std::string solved = FaceletsOf(SolvedCube());
    std::string lower = solved;
    lower[20] = 'r';
    std::string count = solved;
    count[5] = 'D';  // a U centre shown yellow: 17 D, 15 U
    std::string corner = solved;
    std::swap(corner[16], corner[35]);  // two stickers of the U-R-F corner exchanged
    struct Case {
        std::string text;
        PositionFault fault;
        std::string japanese;
    };
    const Case cases[] = {
        {solved.substr(1), PositionFault::Malformed, "配置の文字列は96文字のはずですが、95文字です。"},
        {solved + "U", PositionFault::Malformed, "配置の文字列は96文字のはずですが、97文字です。"},
        {"", PositionFault::Malformed, "配置の文字列は96文字のはずですが、0文字です。"},
        {lower, PositionFault::Malformed, "配置の文字列の21文字目「r」は面の文字（U R F D L B）ではありません。"},
        {solved.substr(0, 40) + "\x01" + solved.substr(41), PositionFault::Malformed,
         "配置の文字列の41文字目「0x01」は面の文字（U R F D L B）ではありません。"},
        // Blanks are not letters: one letter fewer is still one letter fewer, and a refused
        // letter is counted among the letters only.
        {solved.substr(0, 40) + "\t" + solved.substr(41), PositionFault::Malformed, "配置の文字列は96文字のはずですが、95文字です。"},
        {"UUUU UUUU\n" + lower.substr(8), PositionFault::Malformed,
         "配置の文字列の21文字目「r」は面の文字（U R F D L B）ではありません。"},
        {count, PositionFault::ColourCount, "色の枚数が合いません。白が15枚、黄が17枚です（どの色も16枚です）。"},
        {corner, PositionFault::Corner,
         "上面の右手前の角（上面が白、前面が青、右面が赤）は色の並びが鏡に映したように逆で、そのような角はありません。"},
    };
    for (const Case& c : cases) {
        const FaceletReading r = ReadFacelets(c.text);
        EXPECT_EQ(r.verdict.fault, c.fault) << c.text;
        EXPECT_EQ(r.verdict.japanese, c.japanese) << c.text;
        EXPECT_FALSE(r.verdict.english.empty());
    }
}

// Blanks, tabs and line ends (of any system) are ignored wherever they stand: round a pasted
// line, between the six faces, between the rows of four.
TEST(Facelets, BlanksAndLineEndsBetweenTheLettersAreIgnored) {
    const std::string scrambled = FaceletsOf(After("R+u-F2l+D-b2"));
    auto spaced = [&](const std::string& faceGap, const std::string& rowGap) {
        std::string out;
        for (std::size_t i = 0; i < kFaceletCount; ++i) {
            if (i > 0 && i % 16 == 0) out += faceGap;
            else if (i > 0 && i % 4 == 0) out += rowGap;
            out += scrambled[i];
        }
        return out;
    };
    for (const std::string& text : {"  " + scrambled + "\r\n", spaced("\n", ""), spaced("\r\n", " "),
                                    spaced(" ", ""), spaced("\n\n", "\n"), spaced("\t", "\t")}) {
        const FaceletReading r = ReadFacelets(text);
        EXPECT_TRUE(r.ok()) << text << ": " << r.verdict.english;
        EXPECT_EQ(FaceletsOf(r.cube), scrambled) << text;
    }
}

// What a text looks like: a box that cannot use it names the kind (a formula pasted as a
// position, a facelet string typed as a formula). Face letters alone are both, so only exactly
// 96 of them count as a facelet string, and never as a formula.
TEST(Facelets, WhatATextLooksLike) {
    const std::string solved = FaceletsOf(SolvedCube());
    const std::string scrambled = FaceletsOf(After("R+u-F2l+D-b2"));
    const struct {
        std::string text;
        TextKind kind;
    } cases[] = {
        {"", TextKind::Blank},
        {" \r\n\t", TextKind::Blank},
        {solved, TextKind::Facelets},
        {scrambled.substr(0, 48) + "\n" + scrambled.substr(48), TextKind::Facelets},
        {scrambled.substr(1), TextKind::Other},  // 95 face letters: a formula too, so no guess
        {"RUF", TextKind::Other},
        {"R+U-F2", TextKind::Formula},
        {"R U R' U'", TextKind::Formula},
        {"Rw2 3Uw' x (R U)2 [R, U]", TextKind::Formula},
        {"r+uw-X+", TextKind::Formula},
        {"hello", TextKind::Other},
        {"R+U-Q", TextKind::Other},
        {scrambled.substr(0, 95) + "x", TextKind::Other},
        {"X" + scrambled.substr(1), TextKind::Other},  // reads as a formula, but is a facelet string with a slip
        {"R2 U2 R2", TextKind::Formula},
    };
    for (const auto& c : cases) EXPECT_EQ(WhatTextLooksLike(c.text), c.kind) << c.text;
}
