// The program's tokens written out in either notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"

namespace vx {

// The tokens of a formula as Shikiset reads it: a character, perhaps "w", then the direction
// character ("r+U-Rw2" is r+, U-, Rw2). Blanks around the formula are not part of it.
std::vector<std::string_view> SplitFormula(std::string_view formula);

// One token in standard notation: R+ is "R", u- is "2U'", Rw2 is "Rw2", uw+ is "2-3Uw",
// X+ is "y", Y+ is "z", Z+ is "x". A token the program has no turn for is written as it is.
std::string StandardToken(std::string_view token);

// The tokens of a formula separated by blanks, in the chosen notation ("R+ U-" or "R U'").
// Reading the result back in the same notation gives the same tokens.
std::string PrintFormula(std::string_view formula, Notation notation);

// The move record (newest first, back to back) as the moves were made: oldest first.
std::string PrintRecord(std::string_view moveRecord, Notation notation);

// A history line ("R+ U- " or several echoes joined) in the chosen notation: every word is
// printed, the blanks between words stay as they are.
std::string PrintHistoryLine(std::string_view line, Notation notation);

}  // namespace vx
