#include "files/saved_state.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

// One line without its line end; false at the end of the input.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

double ReadNumberText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t numberStart = i;
    i = SkipDigits(text, i);
    bool digits = i > numberStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = SkipDigits(text, i + 1);
        digits = digits || fraction > i + 1;
        i = fraction;
    }
    if (!digits) return 0.0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (const std::size_t end = SkipDigits(text, e); end > e) i = end;
    }
    double value = 0.0;
    const std::string_view number = text.substr(numberStart, i - numberStart);
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::int32_t RoundToInt32(double value) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    const double r = std::nearbyint(value);  // the default rounding mode takes halves to even
    if (!(r >= kMin)) return std::numeric_limits<std::int32_t>::min();
    if (r > kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

void ReadSavedState(std::istream& in, ColourTexts& colours, LetterTables& tables) {
    std::string line;
    for (std::string& text : colours) {
        if (!ReadLine(in, line)) return;
        text = line;
    }
    for (std::size_t i = 1; i <= 24; ++i) {
        if (!ReadLine(in, line)) return;
        tables.CentreLetters[i] = line;
    }
    for (std::size_t i = 1; i <= 24; ++i) {
        if (!ReadLine(in, line)) return;
        tables.EdgeLetters[i] = line;
    }
    for (std::size_t i = 1; i <= 8; ++i) {
        if (!ReadLine(in, line)) return;
        tables.CornerLetters[i] = line;
    }
}

void ApplyColourTexts(const ColourTexts& colours, Cube& cube) {
    for (std::size_t f = 0; f < kSavedStateFaceOrder.size(); ++f)
        for (int cell = 1; cell <= 16; ++cell)
            cube(kSavedStateFaceOrder[f], cell) = RoundToInt32(ReadNumberText(colours[f * 16 + static_cast<std::size_t>(cell - 1)]));
}

}  // namespace vx
