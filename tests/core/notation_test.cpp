// Typed formulas in both notations: what they turn, what is refused and why, and printing back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "model/cube.h"
#include "notation/notation.h"
#include "notation/printer.h"

using namespace vx;

namespace {

using Tokens = std::vector<std::string>;

Tokens Standard(std::string_view text) {
    const Reading r = ReadStandardNotation(text);
    EXPECT_TRUE(r.ok()) << text << ": " << (r.refusal ? RefusalMessageEn(*r.refusal) : "");
    return r.tokens;
}

// The cube after a typed text from the solved cube.
Cube After(std::string_view text, Notation n = Notation::Wca) {
    const Reading r = ReadTyped(text, n);
    EXPECT_TRUE(r.ok()) << text;
    MainState st;
    st.AnimationEnabled = kFalse;
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, r.Formula());
    return st.CubeState;
}

// Stickers whose colour differs from the solved cube.
std::vector<int> Changed(const Cube& c) {
    const Cube solved = SolvedCube();
    std::vector<int> out;
    for (int i = 0; i < 96; ++i)
        if (c.s[static_cast<std::size_t>(i)] != solved.s[static_cast<std::size_t>(i)]) out.push_back(i);
    return out;
}

// The six faces as colour letters, one line each (cells 1..16), as the command-line tool prints them.
std::string Faces(const Cube& c) {
    std::string out;
    for (Face f : kAllFaces) {
        out += {FaceLetter(f), ':', ' '};
        for (int cell = 1; cell <= 16; ++cell)
            for (std::size_t k = 0; k < 6; ++k)
                if (FaceColor[k] == c(f, cell)) out.push_back(kColourLetter[k]);
        out.push_back('\n');
    }
    return out;
}

}  // namespace

TEST(StandardNotation, EveryKindOfMoveAsTheProgramsTokens) {
    struct Case {
        const char* text;
        Tokens tokens;
    };
    for (const auto& c : std::vector<Case>{
             // Outer turns, both directions and the half turns.
             {"U U' U2 U2'", {"U+", "U-", "U2", "U2"}},
             {"D D' F F' B B'", {"D+", "D-", "F+", "F-", "B+", "B-"}},
             {"R R' L L2", {"R+", "R-", "L+", "L2"}},
             {"R1 R1'", {"R+", "R-"}},
             // Two layers: Rw, lowercase, and with the number 2.
             {"Uw Uw' Dw Fw' Bw Rw2 Lw'", {"Uw+", "Uw-", "Dw+", "Fw-", "Bw+", "Rw2", "Lw-"}},
             {"u d' f b' r l2", {"Uw+", "Dw-", "Fw+", "Bw-", "Rw+", "Lw2"}},
             {"2Rw 2r' 2Uw2", {"Rw+", "Rw-", "Uw2"}},
             // The n-th layer alone.
             {"2U 2D' 2F 2B' 2R 2L'", {"u+", "d-", "f+", "b-", "r+", "l-"}},
             {"3R 3R' 3U 3F2", {"l-", "l+", "d-", "b2"}},
             {"4R 4U' 1R", {"L-", "D+", "R+"}},
             // Three layers: the whole cube and the opposite face turned back (one counted move).
             {"3Rw 3r' 3Uw2", {"Z+", "L+", "Z-", "L-", "X2", "D2"}},
             {"3Lw 3Dw' 3Fw 3Bw", {"Z-", "R+", "X+", "U-", "Y+", "B+", "Y-", "F+"}},
             // Ranges of layers.
             {"2-3Rw 2-3Lw' 2-3r", {"rw+", "rw+", "rw+"}},
             {"2-3Uw 2-3Dw 2-3Fw' 2-3Bw", {"uw+", "uw-", "fw-", "fw-"}},
             {"3-4Rw 1-2Uw 2-2Rw 1-3Rw", {"Lw-", "Uw+", "r+", "Z+", "L+"}},
             {"2-4Rw'", {"Z-", "R+"}},
             // Rotations: x like R, y like U, z like F.
             {"x x' x2 y y' z z2'", {"Z+", "Z-", "Z2", "X+", "X-", "Y+", "Y2"}},
             // The two middle layers as cubing.js reads m, e, s on a 4x4x4.
             {"m e' s", {"rw-", "uw+", "fw+"}},
             // Repetition, inversion, commutators and conjugates.
             {"(R U)2", {"R+", "U+", "R+", "U+"}},
             {"(R U)'", {"U-", "R-"}},
             {"(R U2')2'", {"U2", "R-", "U2", "R-"}},
             {"[R, U]", {"R+", "U+", "R-", "U-"}},
             {"[R: U]", {"R+", "U+", "R-"}},
             {"[R, U]'", {"U+", "R+", "U-", "R-"}},
             {"[F: [R, U]]", {"F+", "R+", "U+", "R-", "U-", "F-"}},
             {"[3Rw, U]", {"Z+", "L+", "U+", "Z-", "L-", "U-"}},
             {"(R)2 [U,R] (F)", {"R+", "R+", "U+", "R+", "U-", "R-", "F+"}},
             // Blanks, line ends and comments.
             {"  R\tU\r\n// a comment U\nF // the end", {"R+", "U+", "F+"}},
             {"R// glued comment\nU", {"R+", "U+"}},
             {"", {}},
             {" // only a comment", {}},
             // Look-alikes: full-width, typographic primes and dashes, no-break spaces.
             {"Ｒ’ Ｕ２ ２－３Ｒｗ", {"R-", "U2", "rw+"}},
             {"R\u2032 2\u20133Rw\u00a0U\u3000F\u00b4", {"R-", "rw+", "U+", "F-"}},
         }) {
        EXPECT_EQ(Standard(c.text), c.tokens) << c.text;
    }
}

TEST(StandardNotation, LowerCaseLettersReadAsTwoLayersOrAsTheInnerLayer) {
    struct Case {
        const char* typed;
        const char* wide;   // the same turns written without lower case
        const char* slice;
        bool lowercase;     // whether the choice decided anything
    };
    for (const Case& c : std::vector<Case>{
             {"r", "Rw", "2R", true},
             {"u' f2", "Uw' Fw2", "2U' 2F2", true},
             {"(r U)2", "(Rw U)2", "(2R U)2", true},
             {"3r", "3Rw", "3Rw", false},     // a layer number says it: read the same either way
             {"2-3r", "2-3Rw", "2-3Rw", false},
             {"Rw R m x", "Rw R m x", "Rw R m x", false},
         }) {
        SCOPED_TRACE(c.typed);
        const Reading wide = ReadStandardNotation(c.typed, Lowercase::Wide);
        const Reading slice = ReadStandardNotation(c.typed, Lowercase::Slice);
        ASSERT_TRUE(wide.ok() && slice.ok());
        EXPECT_EQ(wide.tokens, Standard(c.wide));
        EXPECT_EQ(slice.tokens, Standard(c.slice));
        EXPECT_EQ(wide.lowercaseRead, c.lowercase);
        EXPECT_EQ(slice.lowercaseRead, c.lowercase);
    }
    // The program's own notation has its own lower case (u: the second layer) and no choice.
    EXPECT_EQ(ReadTyped("r+", Notation::Vorlix, Lowercase::Slice).tokens, ReadTyped("r+", Notation::Vorlix).tokens);
    EXPECT_FALSE(ReadTyped("r+", Notation::Vorlix).lowercaseRead);
    EXPECT_EQ(LowercaseFromName("slice"), Lowercase::Slice);
    EXPECT_EQ(LowercaseFromName(LowercaseName(Lowercase::Wide)), Lowercase::Wide);
    EXPECT_EQ(LowercaseFromName("SiGN"), std::nullopt);
}

TEST(StandardNotation, IdentitiesOnTheModel) {
    struct Case {
        const char* left;
        const char* right;
    };
    for (const auto& c : std::vector<Case>{
             {"Rw", "R 2R"},
             {"3Rw", "R 2R 3R"},
             {"3Rw'", "R' 2R' 3R'"},
             {"2-4Uw", "2U 3U 4U"},
             {"x", "Rw Lw'"},
             {"y", "Uw Dw'"},
             {"z", "Fw Bw'"},
             {"x", "R 2R 3R 4R"},
             {"m", "2L 3L"},
             {"e", "2D 3D"},
             {"s", "2F 3F"},
             {"3Rw", "x L"},
             {"[R, U]", "R U R' U'"},
             {"[R: U]", "R U R'"},
             {"(R U R' U')6", ""},
             {"(R U)'", "U' R'"},
             {"R2'", "R2"},
             {"R2", "R R"},
             {"4R", "L'"},
         }) {
        EXPECT_EQ(After(c.left), After(c.right)) << c.left << " = " << c.right;
    }
    // The rotations by what they do, not by their names: x turns like R (F's red goes up),
    // y like U (R's blue comes to the front), z like F (U's white goes right).
    EXPECT_EQ(After("x"), After("R+r+l-L-", Notation::Vorlix));
    EXPECT_EQ(After("y"), After("U+u+d-D-", Notation::Vorlix));
    EXPECT_EQ(After("z"), After("F+f+b-B-", Notation::Vorlix));
    for (int cell = 1; cell <= 16; ++cell) {
        EXPECT_EQ(After("x")(Face::U, cell), FaceColor[static_cast<int>(Face::F)]);
        EXPECT_EQ(After("y")(Face::F, cell), FaceColor[static_cast<int>(Face::R)]);
        EXPECT_EQ(After("z")(Face::R, cell), FaceColor[static_cast<int>(Face::U)]);
    }
}

TEST(StandardNotation, ParityAlgorithmsChangeExactlyTheirPieces) {
    // OLL parity as algorithm sites write it: below the top layer nothing moves; the front edge
    // pair flips (its two wings change places). Its wide turns make nine quarter turns of the
    // outer R and L layers, an odd number, so the two front corners change places too, and with
    // them the left and right edge pairs of the top layer.
    const Cube oll = After("Rw U2 x Rw U2 Rw U2 Rw' U2 Lw U2 Rw' U2 Rw U2 Rw' U2 Rw'");
    EXPECT_EQ(Faces(oll),
              "U: WWWWWWWWWWWWRRRR\n"   // U13..U16 show red: the front edge flipped, the corners turned
              "F: WRRRWRRRWRRRWRRR\n"
              "R: BBBBGBBBGBBBGBBB\n"   // the left edge pair now on the right
              "B: OOOOOOOOOOOOOOOO\n"
              "L: BGGGBGGGBGGGGGGG\n"
              "D: YYYYYYYYYYYYYYYY\n");
    // PLL parity swaps the front-up and back-up edge pairs (with the top layer turned U2, as the
    // sites leave it): followed by U2, only the four wings of those two pairs have changed.
    const Cube pll = After("2R2 U2 2R2 Uw2 2R2 Uw2 U2");
    const std::vector<int> swapped{Sticker(Face::F, 5), Sticker(Face::F, 9), Sticker(Face::B, 5), Sticker(Face::B, 9)};
    EXPECT_EQ(Changed(pll), swapped);
    EXPECT_EQ(pll(Face::F, 5), FaceColor[static_cast<int>(Face::B)]);
    EXPECT_EQ(pll(Face::B, 9), FaceColor[static_cast<int>(Face::F)]);
}

TEST(ProgramNotation, TypedTokensAreCompletedAndSeparatedByBlanks) {
    struct Case {
        const char* text;
        Tokens tokens;
    };
    for (const auto& c : std::vector<Case>{
             {"r+U-r-", {"r+", "U-", "r-"}},
             {"RU", {"R+", "U+"}},
             {"Rw2U", {"Rw2", "U+"}},
             {"uw", {"uw+"}},
             {"X2Y-Z", {"X2", "Y-", "Z+"}},
             // A line copied from the history list runs as shown.
             {"r+ U- r- uw- F+ ", {"r+", "U-", "r-", "uw-", "F+"}},
             {"  R\tU\r\nF2  ", {"R+", "U+", "F2"}},
             // Full-width input and typographic minus signs read as their ASCII forms.
             {"Ｒ＋Ｕ－", {"R+", "U-"}},
             {"ｒｗ２　Ｆ", {"rw2", "F+"}},
             {"r\u2212 R\u2013 U\u2014", {"r-", "R-", "U-"}},
             {"   ", {}},
             {"", {}},
         }) {
        const Reading r = ReadProgramNotation(c.text);
        EXPECT_TRUE(r.ok()) << c.text << ": " << (r.refusal ? RefusalMessageEn(*r.refusal) : "");
        EXPECT_EQ(r.tokens, c.tokens) << c.text;
    }
}

TEST(TypedNotation, RefusalsNameTheTokenItsPositionAndWhy) {
    struct Case {
        Notation notation;
        std::string text;
        RefusalKind kind;
        std::size_t position;
        const char* token;
    };
    constexpr Notation V = Notation::Vorlix, W = Notation::Wca;
    using enum RefusalKind;
    for (const auto& c : std::vector<Case>{
             // The program's notation: what users bring from elsewhere.
             {V, "R U R' U'", NotAToken, 6, "'"},
             {V, "2R", NotAToken, 1, "2"},
             {V, "R3", NotAToken, 2, "3"},
             {V, "x y z", NotAToken, 1, "x"},
             {V, "M", NotAToken, 1, "M"},
             {V, "dw+", NotAToken, 1, "dw+"},
             {V, "(RU)2", NotAToken, 1, "("},
             {V, "R++", NotAToken, 3, "+"},
             {V, "Ｒ＋Ｑ－", NotAToken, 3, "Ｑ－"},
             {V, "R+ 右", NotAToken, 4, "右"},
             {V, "Xw+", NotAToken, 1, "Xw+"},
             // Standard notation.
             {W, "R U M U'", SliceMove, 5, "M"},
             {W, "E2 S", SliceMove, 1, "E2"},
             {W, "R 5R", NoSuchLayer, 3, "5R"},
             {W, "0R", NoSuchLayer, 1, "0R"},
             {W, "5Rw", NoSuchLayer, 1, "5Rw"},
             {W, "2-5Rw", NoSuchLayer, 1, "2-5Rw"},
             {W, "4Rw", WholeCube, 1, "4Rw"},
             {W, "1-4Rw'", WholeCube, 1, "1-4Rw'"},
             {W, "3-2Rw", LayerRange, 1, "3-2Rw"},
             {W, "2-3R", LayerRange, 1, "2-3R"},
             {W, "2x", NumberNotAllowed, 1, "2x"},
             {W, "3m", NumberNotAllowed, 1, "3m"},
             {W, "R3", BadAmount, 1, "R3"},
             {W, "U R0", BadAmount, 3, "R0"},
             {W, "R'2", BadAmount, 1, "R'2"},
             {W, "R''", BadAmount, 1, "R''"},
             {W, "(R U)0", BadAmount, 6, "0"},
             {W, "(R U)'2", BadAmount, 6, "'2"},
             {W, "RU", MissingBlank, 1, "RU"},
             {W, "R U2Rw", MissingBlank, 3, "U2Rw"},
             {W, "(R U)2R", MissingBlank, 1, "(R U)2R"},
             {W, "R+ U-", UnknownMove, 1, "R+"},
             {W, "R Q", UnknownMove, 3, "Q"},
             {W, "R (U)+", UnknownMove, 3, "(U)+"},
             {W, "2 R", UnknownMove, 1, "2"},
             {W, "R / U", UnknownMove, 3, "/"},
             {W, "Ｒ　Ｕ＇　Ｐ", UnknownMove, 6, "Ｐ"},
             {W, "(R U", Unclosed, 1, "("},
             {W, "[R, U", Unclosed, 1, "["},
             {W, "R U)", Unexpected, 4, ")"},
             {W, "R, U", Unexpected, 2, ","},
             {W, "(R, U)", Unexpected, 3, ","},
             {W, "[R, U, F]", Unexpected, 6, ","},
             {W, "[R U]", BracketWithoutSeparator, 1, "[R U]"},
             {W, "(R)100000 (U)", TooLong, 11, "(U)"},
             {W, "((((((R)99)99)99)99)99)", TooLong, 4, "(((R)99)99)99"},
             // 3Rw runs as two turns (a rotation and L): 50,001 of them are over the limit.
             {W, "x (3Rw)50001", TooLong, 1, "x"},
             {W, std::string(70, '('), TooDeep, 65, "("},
         }) {
        const Reading r = ReadTyped(c.text, c.notation);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_TRUE(r.tokens.empty()) << c.text;  // nothing of a refused text turns
        EXPECT_EQ(r.refusal->kind, c.kind) << c.text;
        EXPECT_EQ(r.refusal->position, c.position) << c.text;
        EXPECT_EQ(r.refusal->token, c.token) << c.text;
        // Both messages name the token and where it stands.
        const std::string ja = RefusalMessageJa(*r.refusal), en = RefusalMessageEn(*r.refusal);
        const std::string pos = std::to_string(c.position);
        EXPECT_NE(ja.find(pos + " 文字目の「" + std::string(c.token).substr(0, 20)), std::string::npos) << ja;
        EXPECT_TRUE(en.starts_with("character " + pos + ", \"" + std::string(c.token).substr(0, 20))) << en;
    }
    // Why, in words, for the cases users meet most.
    EXPECT_NE(RefusalMessageJa(*ReadTyped("M", Notation::Wca).refusal).find("2-3Lw"), std::string::npos);
    EXPECT_NE(RefusalMessageEn(*ReadTyped("4Rw", Notation::Wca).refusal).find("x, y or z"), std::string::npos);
    EXPECT_NE(RefusalMessageEn(*ReadTyped("R'", Notation::Vorlix).refusal).find("--notation wca"), std::string::npos);
    // A long token is cut short in the message.
    const std::string junk(200, 'Q');
    EXPECT_LT(RefusalMessageEn(*ReadTyped(junk, Notation::Wca).refusal).size(), 400u);
}

TEST(TypedNotation, PrintingAndReadingBackGivesTheSameTurns) {
    // Every token of the program, in every direction.
    std::vector<std::string> all;
    for (const char* layer : {"U", "D", "F", "B", "R", "L", "u", "d", "f", "b", "r", "l", "Uw", "Dw", "Fw", "Bw",
                              "Rw", "Lw", "uw", "rw", "fw", "X", "Y", "Z"})
        for (const char* dir : {"+", "-", "2"}) all.push_back(std::string(layer) + dir);
    std::string formula;
    for (const auto& t : all) formula += t;
    // And seeded random formulas.
    std::vector<std::string> formulas{formula};
    std::mt19937 rng(11);
    for (int n = 0; n < 200; ++n) {
        std::string f;
        for (int k = 0; k < 30; ++k) f += all[rng() % all.size()];
        formulas.push_back(f);
    }
    for (const auto& f : formulas) {
        for (Notation n : {Notation::Vorlix, Notation::Wca}) {
            const std::string printed = PrintFormula(f, n);
            const Reading back = ReadTyped(printed, n);
            ASSERT_TRUE(back.ok()) << printed;
            EXPECT_EQ(back.Formula(), f) << printed;
        }
    }
    EXPECT_EQ(PrintFormula("R+u-Rw2uw+X-Y2Z+", Notation::Wca), "R 2U' Rw2 2-3Uw y' z2 x");
    EXPECT_EQ(PrintFormula("R+u-Rw2uw+X-Y2Z+", Notation::Vorlix), "R+ u- Rw2 uw+ X- Y2 Z+");
    // The record is newest first; printed, it is oldest first.
    EXPECT_EQ(PrintRecord("R-U2Uw+", Notation::Wca), "Uw U2 R'");
    EXPECT_EQ(PrintRecord("R-U2Uw+", Notation::Vorlix), "Uw+ U2 R-");
    EXPECT_EQ(PrintRecord("", Notation::Wca), "");
    // History lines keep their blanks; separator lines stay empty.
    EXPECT_EQ(PrintHistoryLine("R+ U- uw2 ", Notation::Wca), "R U' 2-3Uw2 ");
    EXPECT_EQ(PrintHistoryLine("", Notation::Wca), "");
    EXPECT_EQ(PrintHistoryLine("R+ U- ", Notation::Vorlix), "R+ U- ");
    // What the program has no turn for is written as it is.
    EXPECT_EQ(StandardToken("Q+"), "Q+");
    EXPECT_EQ(StandardToken("R"), "R");
}

TEST(StandardNotation, EmptyGroupsRepeatedHugelyEndAtOnce) {
    // Found by the fuzz target: an empty group repeated two thousand million times looped that often.
    for (const char* text : {"R ()2155555555555555555555", "(())2147483647 U", "[ : ]2147483647", "()2147483647'"}) {
        const Reading r = ReadTyped(text, Notation::Wca);
        if (r.ok()) {
            for (const auto& t : r.tokens) EXPECT_TRUE(t == "R+" || t == "U+") << text;
        }
    }
}

TEST(StandardNotation, AnyBytesEndInTokensOrARefusal) {
    // The fuzz target runs this at length; here a seeded sample, biased towards notation characters.
    const std::string alphabet = "RUFLDBrufldbwxyzmesMES2345'-()[],: /\n\t+";
    std::mt19937 rng(5);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const int len = static_cast<int>(rng() % 40);
        for (int k = 0; k < len; ++k)
            text.push_back(rng() % 8 == 0 ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()]);
        for (Notation notation : {Notation::Vorlix, Notation::Wca}) {
            const Reading r = ReadTyped(text, notation);
            if (!r.ok()) {
                EXPECT_TRUE(r.tokens.empty());
                EXPECT_GE(r.refusal->position, 1u);
                continue;
            }
            // Whatever is read is made of the program's tokens only.
            for (const auto& t : r.tokens) EXPECT_TRUE(ReadProgramNotation(t).ok() && t.size() <= 3) << text;
        }
    }
}
