// Colour letters, and the edge and corner tables the solver rebuilds from the stickers before a search.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "formula/main_state.h"
#include "model/cube.h"

namespace vx {

// The index of a face colour in the face order U, F, R, B, L, D (white, red, blue, orange,
// green, yellow), -1 for any other colour. The table rebuilds read thousands of random colours
// per solve, so this is a lookup without branches: (colour * 0x31) >> 20, taken mod 8, is
// different for each of the six colours, and the slot then only has to confirm the colour.
namespace colour_slots {
constexpr std::size_t SlotOf(StickerColor c) {
    return static_cast<std::size_t>(((static_cast<std::uint32_t>(c) * 0x31u) >> 20) & 7u);
}
struct Slots {
    std::array<StickerColor, 8> colour{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, 8> index{-1, -1, -1, -1, -1, -1, -1, -1};
};
inline constexpr Slots kSlots = [] {
    Slots slots;
    for (std::size_t f = 0; f < 6; ++f) {
        slots.colour[SlotOf(FaceColor[f])] = FaceColor[f];
        slots.index[SlotOf(FaceColor[f])] = static_cast<int>(f);
    }
    return slots;
}();
}  // namespace colour_slots

constexpr int ColourIndexOf(StickerColor colour) {
    const std::size_t slot = colour_slots::SlotOf(colour);
    return colour_slots::kSlots.colour[slot] == colour ? colour_slots::kSlots.index[slot] : -1;
}
static_assert(ColourIndexOf(FaceColor[0]) == 0 && ColourIndexOf(FaceColor[1]) == 1 &&
              ColourIndexOf(FaceColor[2]) == 2 && ColourIndexOf(FaceColor[3]) == 3 &&
              ColourIndexOf(FaceColor[4]) == 4 && ColourIndexOf(FaceColor[5]) == 5,
              "every face colour needs a slot of its own");
static_assert(ColourIndexOf(0) == -1 && ColourIndexOf(-1) == -1);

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
