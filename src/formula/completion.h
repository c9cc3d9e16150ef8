// Completion of a typed formula to layer-plus-direction tokens ("RU" becomes "R+U+").
#pragma once

#include <string>
#include <string_view>

namespace vx {

// Blanks around the text are removed; every token gets a direction ("+" when none was typed).
// Returns the empty string when nothing but blanks was typed.
std::string CompleteFormula(std::string_view typed);

}  // namespace vx
