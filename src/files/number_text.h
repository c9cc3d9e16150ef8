// Numbers as text: how the settings file, the saved state, the stop-watch label and the
// solver's messages write numbers, and the lenient reading that takes them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// A whole number as text: one leading blank before a non-negative number, the minus sign
// before a negative one, no decimals (1920 -> " 1920", 0 -> " 0", -1 -> "-1").
std::string NumberText(std::int64_t value);

// Reads the number at the start of `text` and rounds it to a whole number in [lo, hi].
//
// Leading blanks (spaces and tabs) are skipped, then the longest prefix of the form
//   [+|-] digits [. [digits]]   or   [+|-] . digits
// optionally followed by an exponent  e|E [+|-] digits  is taken; an "e" without digits
// after it is not part of the number ("12e" reads 12). Only decimal notation is known.
// Text without such a prefix (an empty line, "abc", "-", ".") reads 0.
// Rounding is to the nearest integer with halves to the even neighbour ("2.5" -> 2,
// "3.5" -> 4, "-2.5" -> -2), done on the decimal digits themselves, so it is exact however
// many digits the text has. A value outside [lo, hi] is clamped to the nearer bound
// ("99999" read as 16-bit is 32767, "1e999" is hi); nothing overflows.
std::int64_t ReadNumber(std::string_view text, std::int64_t lo, std::int64_t hi);

// ReadNumber rounded into the 16-bit and 32-bit signed ranges.
std::int16_t ReadInt16(std::string_view text);
std::int32_t ReadInt32(std::string_view text);

}  // namespace vx
