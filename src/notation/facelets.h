// Facelet strings: the 96-letter form of a position that 4x4x4 programs exchange.
#pragma once

#include <string>
#include <string_view>

#include "model/cube.h"
#include "model/position_check.h"

namespace vx {

// Faces in the order U, R, F, D, L, B, 16 letters each; each face read row by row as it lies in
// the usual unfolded net (U seen from above with B at the top; R, F, L, B from outside with U at
// the top; D seen from below with F at the top). Each letter is the face (U R F D L B) whose
// colour the sticker shows on the solved cube: the solved cube is 16 U, 16 R, 16 F, 16 D, 16 L,
// 16 B, and after R+ the stickers U4, U8, U12, U16 (1-based) read F.
inline constexpr std::size_t kFaceletCount = 96;

// The facelet string of a position; a sticker of no face colour is written "?".
std::string FaceletsOf(const Cube& c);

// The sticker at facelet index 0..95.
struct FaceletPlace {
    Face face;
    int cell;
};
FaceletPlace FaceletPlaceOf(std::size_t index);

// What reading a facelet string gives: the position when `verdict` is ok, otherwise the reason
// (a malformed string, or a position the position check refuses).
struct FaceletReading {
    Cube cube;
    PositionVerdict verdict;
    bool ok() const { return verdict.ok(); }
};

// Reads a facelet string. Blanks and line ends are ignored wherever they stand (round a pasted
// line, between the faces, between rows); the rest must be the 96 letters U R F D L B, upper
// case. A position in a refusal counts letters, not blanks ("letter 21").
FaceletReading ReadFacelets(std::string_view text);

}  // namespace vx
