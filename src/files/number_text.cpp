#include "files/number_text.h"

#include <algorithm>
#include <cstddef>

namespace vx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this only ever clamp or round to zero, so larger ones are held at it.
constexpr std::int64_t kExponentLimit = 1'000'000'000;
// A whole part with more digits than this exceeds every 64-bit target range.
constexpr std::int64_t kMaxWholeDigits = 19;

}  // namespace

std::string NumberText(std::int64_t value) {
    if (value < 0) return std::to_string(value);
    return " " + std::to_string(value);
}

std::int64_t ReadNumber(std::string_view text, std::int64_t lo, std::int64_t hi) {
    std::size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';

    // Mantissa digits without the point; `point` counts the digits before it.
    std::string digits;
    while (p < text.size() && IsDigit(text[p])) digits.push_back(text[p++]);
    std::int64_t point = static_cast<std::int64_t>(digits.size());
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && IsDigit(text[p])) digits.push_back(text[p++]);
    }
    if (digits.empty()) return std::clamp<std::int64_t>(0, lo, hi);

    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        bool expNegative = false;
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) expNegative = text[q++] == '-';
        if (q < text.size() && IsDigit(text[q])) {
            std::int64_t exponent = 0;
            for (; q < text.size() && IsDigit(text[q]); ++q)
                exponent = std::min(kExponentLimit, exponent * 10 + (text[q] - '0'));
            point += expNegative ? -exponent : exponent;
        }
    }

    // Drop leading zeros; what remains starts with the most significant non-zero digit.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return std::clamp<std::int64_t>(0, lo, hi);
    point -= static_cast<std::int64_t>(firstNonZero);
    const std::string_view sig = std::string_view(digits).substr(firstNonZero);

    if (point > kMaxWholeDigits) return negative ? lo : hi;

    // Whole part: the first `point` digits (padded with zeros past the last digit).
    std::uint64_t whole = 0;
    for (std::int64_t i = 0; i < point; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        whole = whole * 10 + (idx < sig.size() ? static_cast<std::uint64_t>(sig[idx] - '0') : 0);
    }
    // Fraction: compare with one half digit by digit. A negative `point` means the
    // fraction starts with zeros, so it is below one half.
    if (point >= 0 && static_cast<std::size_t>(point) < sig.size()) {
        const std::string_view frac = sig.substr(static_cast<std::size_t>(point));
        bool up = false;
        if (frac[0] > '5')
            up = true;
        else if (frac[0] == '5')
            up = frac.find_first_not_of('0', 1) != std::string_view::npos || whole % 2 == 1;
        if (up) ++whole;
    }

    // Clamp the magnitude before giving it a sign, so no signed arithmetic can overflow.
    if (negative) {
        const std::uint64_t limit = lo < 0 ? static_cast<std::uint64_t>(-(lo + 1)) + 1 : 0;
        if (whole >= limit) return lo < 0 ? lo : std::clamp<std::int64_t>(0, lo, hi);
        return std::clamp<std::int64_t>(-static_cast<std::int64_t>(whole), lo, hi);
    }
    if (hi < 0) return hi;
    if (whole >= static_cast<std::uint64_t>(hi)) return hi;
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(whole), lo, hi);
}

std::int16_t ReadInt16(std::string_view text) { return static_cast<std::int16_t>(ReadNumber(text, INT16_MIN, INT16_MAX)); }

std::int32_t ReadInt32(std::string_view text) { return static_cast<std::int32_t>(ReadNumber(text, INT32_MIN, INT32_MAX)); }

}  // namespace vx
