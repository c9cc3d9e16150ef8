// Quarter turns of layers and whole-cube rotations, as precomputed sticker permutations.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/cube.h"

namespace vx {

// One quarter turn: the new colour of sticker i is the old colour of sticker from[i];
// faceTurn[f] is +1 or -1 when face f (and its CentreLetters block) turns with it.
// moves[0..movedCount) lists the stickers that receive another sticker's colour as {to, from};
// a turn writes only those, like a turn made of strip and face cycles (an inner slice moves 16
// of the 96).
struct QuarterTurn {
    std::array<std::uint8_t, 96> from{};
    std::array<std::int8_t, 6> faceTurn{};
    std::array<std::array<std::uint8_t, 2>, 96> moves{};
    std::uint8_t movedCount = 0;
};

// The precomputed turn of a layer token ("R", "Uw", "uw", ...) or rotation ("X", "Y", "Z")
// in direction "+" or "-"; nullptr for any other layer or direction ("2" included).
const QuarterTurn* FindTurn(std::string_view layer, std::string_view direction);

// Applies a precomputed turn: reads `snapshot`, writes `cube`, rotates the letter blocks.
void ApplyTurn(const QuarterTurn& t, const Cube& snapshot, Cube& cube, LetterTables& tables);

// Rotates the sixteen cells of one face and its CentreLetters block ("+" clockwise seen from outside).
void RotateFace(const Cube& snapshot, Cube& cube, LetterTables& tables, std::string_view face,
                std::string_view direction);

// One quarter turn of one of the 21 layer tokens. Unknown layers or directions change nothing.
void TurnLayer(const Cube& snapshot, Cube& cube, LetterTables& tables, std::string_view layer,
               std::string_view direction);

// One quarter turn of the whole cube about axis "X" (like U), "Y" (like F) or "Z" (like R).
void RotateCube(const Cube& snapshot, Cube& cube, LetterTables& tables, std::string_view axis,
                std::string_view direction);

}  // namespace vx
