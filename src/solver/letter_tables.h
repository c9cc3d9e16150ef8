// Colour letters, and the edge and corner tables the solver rebuilds from the stickers before a search.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/main_state.h"
#include "model/cube.h"
#include "model/pieces.h"

namespace vx {

// "W", "R", "B", "O", "G", "Y" for the six face colours (compared in the face order U, F, R,
// B, L, D), the empty string for any other colour.
std::string_view LetterOfColor(StickerColor colour);

// The letter as one character, 0 for a colour that is none of the six.
char LetterCharOfColor(StickerColor colour);

// The eight corner names; every ordering of a name's three letters is read as that name.
inline constexpr std::array<std::string_view, 8> kCornerNames{"WRB", "WRG", "WBO", "WOG",
                                                              "RBY", "RGY", "BOY", "OGY"};

// Rewrites EdgeLetters (two letters per wing, first sticker first) and EdgeTwin (the other wing
// with the same pair in either order, 0 if none; when several match, the last one found wins).
void BuildEdgeLetters(MainState& st);

// The letter tables of a position that comes from outside the turns (painted, pasted): the
// centre letters are the colours of the centre cells 6, 7, 10, 11 of each face, the edge and
// corner tables are built from the stickers as the solver builds them.
LetterTables LetterTablesOf(const Cube& c);

// Rewrites CornerLetters: the name of the corner at each place, or the letters exactly as read
// when they are not one of the eight colour sets.
void BuildCornerLetters(MainState& st);

}  // namespace vx
