// The pieces of the 4x4x4 as the short solver sees them, read off the model's own turns: 24 centre
// slots, 24 wing slots (each an ordered sticker pair), 8 corner slots, and the 27 search moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/cube.h"

namespace vx::search {

// Search moves: kind k (0..8: U R F D L B Uw Rw Fw) times 3 plus power (0 "+", 1 "2", 2 "-").
// Dw, Lw and Bw are not needed: with no fixed centres they are Uw, Rw, Fw and a rotation, and
// leaving them out keeps the D-L-B corner's frame.
inline constexpr int kMoveKinds = 9;
inline constexpr int kMoves = kMoveKinds * 3;
inline constexpr int MoveKind(int m) { return m / 3; }
inline constexpr int MovePower(int m) { return m % 3; }  // 0: quarter +, 1: half, 2: quarter -
inline constexpr int MoveAxis(int m) { return (m / 3) % 3; }  // 0 U-D, 1 R-L, 2 F-B
inline constexpr bool IsWide(int m) { return m / 3 >= 6; }
inline constexpr bool IsQuarter(int m) { return m % 3 != 1; }
inline constexpr int InverseOf(int m) { return m / 3 * 3 + (2 - m % 3); }
std::string MoveToken(int m);  // "U+", "Rw2", "F-" ...

struct PieceMaps {
    // Centre slot c = 4 * face + k sits on sticker centreSticker[c]; faces in the model's order.
    std::array<std::uint8_t, 24> centreSticker{};
    // Wing slot w: its two stickers in the one order every turn keeps (a wing shows its colours the
    // same way round in a given slot); wingEdge[w] is its edge (0..11, the order of Cube333 edges).
    std::array<std::array<std::uint8_t, 2>, 24> wingSticker{};
    std::array<std::uint8_t, 24> wingEdge{};
    // High wing slots: outer turns keep a wing among the high (or among the low) slots, inner
    // quarter turns move it across. One high and one low slot per edge.
    std::array<bool, 24> wingHigh{};
    // Corner slots in Cube333 order (URF UFL ULB UBR DFR DLF DBL DRB), stickers U/D first then clockwise.
    std::array<std::array<std::uint8_t, 3>, 8> cornerSticker{};
    // Edges in Cube333 order: stickers of the two facelets (U/D or F/B first) of each of the two wings.
    // Where each move sends a centre slot, a wing slot, a corner slot.
    std::array<std::array<std::uint8_t, 24>, kMoves> centreTo{};
    std::array<std::array<std::uint8_t, 24>, kMoves> wingTo{};
    // The model's faces of the 3x3x3 face order U R F D L B.
    std::array<Face, 6> face333{};
};

const PieceMaps& Pieces();

// Applies one search move to a sticker cube with the model's turns.
void ApplySearchMove(Cube& c, int m);

}  // namespace vx::search
