// Reading the saved-state file: lenient number text, short files, line ends.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "files/saved_state.h"

using enum vx::Face;

using namespace vx;

namespace {

// The text of the file for a cube and its tables, lines ended by CR LF.
std::string SavedText(const Cube& c, const LetterTables& t) {
    std::string out;
    for (Face f : kSavedStateFaceOrder)
        for (int cell = 1; cell <= 16; ++cell) out += " " + std::to_string(c(f, cell)) + "\r\n";
    for (std::size_t i = 1; i <= 24; ++i) out += t.CentreLetters[i] + "\r\n";
    for (std::size_t i = 1; i <= 24; ++i) out += t.EdgeLetters[i] + "\r\n";
    for (std::size_t i = 1; i <= 8; ++i) out += t.CornerLetters[i] + "\r\n";
    return out;
}

}  // namespace

TEST(NumberText, ReadLenientlyAndRoundedHalfToEven) {
    const std::vector<std::pair<std::string, std::int32_t>> cases{
        {" 16777215", 16777215}, {"224", 224}, {"   -5", -5}, {"+7", 7}, {"12abc", 12}, {"abc", 0},
        {"", 0}, {"-", 0}, {".", 0}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {".75", 1}, {"1e3", 1000},
        {"1e", 1}, {"1e+", 1}, {"2E-1", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483648},
        {"1e400", 2147483647},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(RoundToInt32(ReadNumberText(text)), want) << '"' << text << '"';
}

TEST(SavedState, ReadsAWholeFileBackIntoTheSameCubeAndTables) {
    Cube c = SolvedCube();
    c(U, 1) = 224;
    LetterTables t = ResetLetterTables();
    t.CornerLetters[8] = "XYZ";
    std::istringstream in(SavedText(c, t));
    ColourTexts colours;
    LetterTables read;
    ReadSavedState(in, colours, read);
    Cube back;
    ApplyColourTexts(colours, back);
    EXPECT_EQ(back, c);
    EXPECT_EQ(read, t);
    EXPECT_EQ(colours[0], " 224");  // the carriage return is not part of the text
}

TEST(SavedState, AShortFileFillsWhatItHasAndKeepsTheRest) {
    std::istringstream in(" 224\n 65535\r\nnonsense\n");
    ColourTexts colours;
    colours[5] = " 49152";
    LetterTables t = ResetLetterTables();
    ReadSavedState(in, colours, t);
    Cube c;
    ApplyColourTexts(colours, c);
    EXPECT_EQ(c(U, 1), 224);
    EXPECT_EQ(c(U, 2), 65535);
    EXPECT_EQ(c(U, 3), 0);       // text without a number
    EXPECT_EQ(c(U, 4), 0);       // never read, empty
    EXPECT_EQ(c(U, 6), 49152);   // never read, kept from before
    EXPECT_EQ(t, ResetLetterTables());
}
