// Reading the saved-state file "C44Jotai.tmp": 96 sticker colours, then the three letter tables.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "model/cube.h"

namespace vx {

inline constexpr std::string_view kSavedStateFileName = "C44Jotai.tmp";

// The file holds the faces in this order, cells 1..16 each (lines 1..96).
inline constexpr std::array<Face, 6> kSavedStateFaceOrder{Face::U, Face::R, Face::F, Face::L, Face::B, Face::D};

// The 96 colour texts in file order. The window keeps them between loads: a short file leaves
// the texts it does not reach as they were.
using ColourTexts = std::array<std::string, 96>;

// Lenient number reading: leading blanks skipped, the longest numeric prefix taken (sign,
// digits, a decimal part, an exponent); text without one reads 0.
double ReadNumberText(std::string_view text);

// The nearest 32-bit integer, halves to the even neighbour; values beyond the range saturate.
std::int32_t RoundToInt32(double value);

// Reads whole lines (a carriage return before the line feed is dropped): 96 colour texts, then
// CentreLetters 1..24, EdgeLetters 1..24 and CornerLetters 1..8. Reading stops at the end of
// the input; entries not read keep their contents.
void ReadSavedState(std::istream& in, ColourTexts& colours, LetterTables& tables);

// Sets every sticker from its colour text.
void ApplyColourTexts(const ColourTexts& colours, Cube& cube);

}  // namespace vx
