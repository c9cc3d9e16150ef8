// Colour letters, and the edge and corner tables the solver rebuilds from the stickers before a search.
#pragma once

#include <array>
#include <string_view>

#include "formula/main_state.h"
#include "model/cube.h"

namespace vx {

// "W", "R", "B", "O", "G", "Y" for the six face colours (compared in the face order U, F, R,
// B, L, D), the empty string for any other colour.
std::string_view LetterOfColor(StickerColor colour);

// The letter as one character, 0 for a colour that is none of the six.
char LetterCharOfColor(StickerColor colour);

// The two stickers of edge wing n (entries 2k-1 and 2k are the two wings of edge k); the first
// is on the face that comes first in the order U, F, R, B, L, D.
struct EdgePlace {
    Face firstFace;
    int firstCell;
    Face secondFace;
    int secondCell;
};
extern const std::array<EdgePlace, 25> kEdgePlaces;  // entry 0 unused

// The three stickers of corner place n, the U or D sticker first, then the two side stickers
// in the order F, R, B, L, F around the cube.
struct CornerPlace {
    std::array<Face, 3> faces;
    std::array<int, 3> cells;
};
extern const std::array<CornerPlace, 9> kCornerPlaces;  // entry 0 unused

// The eight corner names; every ordering of a name's three letters is read as that name.
inline constexpr std::array<std::string_view, 8> kCornerNames{"WRB", "WRG", "WBO", "WOG",
                                                              "RBY", "RGY", "BOY", "OGY"};

// Rewrites EdgeLetters (two letters per wing, first sticker first) and EdgeTwin (the other wing
// with the same pair in either order, 0 if none; when several match, the last one found wins).
void BuildEdgeLetters(MainState& st);

// Rewrites CornerLetters: the name of the corner at each place, or the letters exactly as read
// when they are not one of the eight colour sets.
void BuildCornerLetters(MainState& st);

}  // namespace vx
