/*
 * Tests number text as the files write and read it. NumberText puts a blank before a non-negative
 * number and a minus before a negative one. The readers (ReadInt16, ReadInt32, ReadNumber with its
 * own bounds) skip leading blanks and tabs, then take an optional sign, digits, a fraction and an
 * exponent. They stop at the first character that does not fit, round halves to even from the
 * digits themselves, and clamp to the range. Text with no digits reads as 0.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/number_text.h"

using namespace vx;

// INT64_MIN must print in full, so the minus is not made by negating the value.
TEST(NumberText, BlankBeforeNonNegativeMinusBeforeNegative) {
    EXPECT_EQ(NumberText(1920), " 1920");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(-1), "-1");
    EXPECT_EQ(NumberText(16777215), " 16777215");
    EXPECT_EQ(NumberText(INT64_MIN), "-9223372036854775808");
}

// Examples: "3.5" ties to 4 but "2.5" to 2, while "2.51" is above the half and gives 3. "12e"
// reads 12 because an exponent with no digits is ignored. "0x10" stops after the "0". "\r5" gives
// 0 because a carriage return is not skipped.
TEST(NumberText, LenientReadingRoundsHalvesToEvenAndClamps) {
    struct Case {
        const char* text;
        std::int16_t value;
    };
    const Case cases[] = {
        {"", 0},          {" 1920", 1920},  {"  \t-1", -1},    {"+7", 7},          {"007", 7},
        {"abc", 0},       {"-", 0},         {".", 0},          {"-.", 0},          {"e5", 0},
        {"2.5", 2},       {"3.5", 4},       {"-2.5", -2},      {"-3.5", -4},       {"2.51", 3},
        {"0.5", 0},       {".51", 1},       {"-0.4", 0},       {"7.", 7},          {"1.4999999", 1},
        {"2.5000000000000000000000001", 3},  // decided on the digits, not on a rounded double
        {"12e", 12},      {"12e+", 12},     {"1.5e1", 15},     {"25E-1", 2},       {"1e-1", 0},
        {"5 6", 5},       {"1,5", 1},       {"0x10", 0},       {"3-4", 3},         {"\r5", 0},
        {"32767", 32767}, {"32767.5", 32767}, {"32768", 32767}, {"99999", 32767},  {"-32768", -32768},
        {"-32768.5", -32768}, {"-40000", -32768}, {"1e999", 32767}, {"-1e99999999999999999999", -32768},
        {"0e99999999999", 0}, {"0.000000000000000000000000000001e30", 1}, {"123456789012345678901234", 32767},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadInt16(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, ThirtyTwoBitRangeAndRoundTrip) {
    EXPECT_EQ(ReadInt32(" 16777215"), 16777215);
    EXPECT_EQ(ReadInt32("-2147483648.5"), INT32_MIN);  // ties to the even bound
    EXPECT_EQ(ReadInt32("2147483647.5"), INT32_MAX);
    EXPECT_EQ(ReadInt32("9999999999999999999.9"), INT32_MAX);
    EXPECT_EQ(ReadNumber("-9223372036854775808", INT64_MIN, INT64_MAX), INT64_MIN);
    EXPECT_EQ(ReadNumber("-9223372036854775809", INT64_MIN, INT64_MAX), INT64_MIN);
    EXPECT_EQ(ReadNumber("9223372036854775807", INT64_MIN, INT64_MAX), INT64_MAX);
    // A value outside the given bounds clamps to the nearest bound: -5 in [0,10] gives 0, and 5 in
    // [-10,-1] gives -1.
    EXPECT_EQ(ReadNumber("-5", 0, 10), 0);
    EXPECT_EQ(ReadNumber("5", -10, -1), -1);

    // Each of 2000 seeded random 32-bit values must survive NumberText then ReadInt32 unchanged.
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t v = any(gen);
        ASSERT_EQ(ReadInt32(NumberText(v)), v);
    }
}

// 20000 random strings of up to 40 characters must always read within [-300,300]. The characters
// are signs, digits, exponent letters, line ends, NUL and 0xff.
TEST(NumberText, RandomTextNeverLeavesTheRange) {
    std::mt19937 gen(11);
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL; a plain literal would end at it.
    const std::string alphabet = " \t+-.eE0123456789x\r\n\0\xff"s;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), len(0, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        for (std::size_t n = len(gen); n > 0; --n) s.push_back(alphabet[pick(gen)]);
        const std::int64_t v = ReadNumber(s, -300, 300);
        ASSERT_GE(v, -300) << s;
        ASSERT_LE(v, 300) << s;
    }
}
