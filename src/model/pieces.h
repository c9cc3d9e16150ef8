// Where the pieces sit: the stickers of every corner and edge wing place, and the index of a
// face colour.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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
    Slots table;
    for (std::size_t f = 0; f < 6; ++f) {
        table.colour[SlotOf(FaceColor[f])] = FaceColor[f];
        table.index[SlotOf(FaceColor[f])] = static_cast<int>(f);
    }
    return table;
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

// The two stickers of edge wing n (entries 2k-1 and 2k are the two wings of edge k); the first
// is on the face that comes first in the order U, F, R, B, L, D.
struct EdgePlace {
    Face firstFace;
    int firstCell;
    Face secondFace;
    int secondCell;
};
// Entry 0 unused.
inline constexpr std::array<EdgePlace, 25> kEdgePlaces{{
    {Face::U, 0, Face::U, 0},
    {Face::U, 14, Face::F, 9},  {Face::U, 15, Face::F, 5},      // 1, 2   U-F
    {Face::U, 12, Face::R, 9},  {Face::U, 8, Face::R, 5},       // 3, 4   U-R
    {Face::U, 3, Face::B, 9},   {Face::U, 2, Face::B, 5},       // 5, 6   U-B
    {Face::U, 5, Face::L, 9},   {Face::U, 9, Face::L, 5},       // 7, 8   U-L
    {Face::F, 2, Face::R, 14},  {Face::F, 3, Face::R, 15},      // 9, 10  F-R
    {Face::R, 2, Face::B, 14},  {Face::R, 3, Face::B, 15},      // 11, 12 R-B
    {Face::B, 2, Face::L, 14},  {Face::B, 3, Face::L, 15},      // 13, 14 B-L
    {Face::F, 14, Face::L, 2},  {Face::F, 15, Face::L, 3},      // 15, 16 F-L
    {Face::F, 12, Face::D, 15}, {Face::F, 8, Face::D, 14},      // 17, 18 F-D
    {Face::R, 12, Face::D, 9},  {Face::R, 8, Face::D, 5},       // 19, 20 R-D
    {Face::B, 12, Face::D, 2},  {Face::B, 8, Face::D, 3},       // 21, 22 B-D
    {Face::L, 12, Face::D, 8},  {Face::L, 8, Face::D, 12},      // 23, 24 L-D
}};

// The three stickers of corner place n, the U or D sticker first, then the two side stickers
// in the order F, R, B, L, F around the cube.
struct CornerPlace {
    std::array<Face, 3> faces;
    std::array<int, 3> cells;
};
// Entry 0 unused.
inline constexpr std::array<CornerPlace, 9> kCornerPlaces{{
    {{Face::U, Face::U, Face::U}, {0, 0, 0}},
    {{Face::U, Face::F, Face::R}, {16, 1, 13}},  // 1 U-F-R
    {{Face::U, Face::R, Face::B}, {4, 1, 13}},   // 2 U-R-B
    {{Face::U, Face::B, Face::L}, {1, 1, 13}},   // 3 U-B-L
    {{Face::U, Face::L, Face::F}, {13, 1, 13}},  // 4 U-L-F
    {{Face::D, Face::F, Face::R}, {13, 4, 16}},  // 5 D-F-R
    {{Face::D, Face::R, Face::B}, {1, 4, 16}},   // 6 D-R-B
    {{Face::D, Face::B, Face::L}, {4, 4, 16}},   // 7 D-B-L
    {{Face::D, Face::L, Face::F}, {16, 4, 16}},  // 8 D-L-F
}};

}  // namespace vx
