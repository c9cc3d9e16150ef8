// A turn of a block of layers counted from one face, and the program's tokens that make it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// Layers `outer`..`inner` (1 = the face's own layer, 4 = the opposite face's) counted from
// `face` ('U', 'D', 'F', 'B', 'R' or 'L'), turned like that face: `amount` 1 a quarter turn
// clockwise seen from the face, -1 anticlockwise, 2 a half turn. Layers 1..4 are the whole cube.
struct BlockMove {
    char face = 'U';
    std::uint8_t outer = 1;
    std::uint8_t inner = 1;
    std::int8_t amount = 1;
};

// The same turns undone.
inline BlockMove Inverse(BlockMove m) {
    if (m.amount != 2) m.amount = static_cast<std::int8_t>(-m.amount);
    return m;
}

// Appends the program's tokens that turn the block: one token where the program has the block
// as a layer (R, r, Rw, rw, ...; the third layer from R is "l" turned back), a rotation with a
// turn of the opposite face for three layers (3Rw is Z+ L+: one counted move, as in the cubing
// world). The face and layers must be valid (face one of the six, 1 <= outer <= inner <= 4).
void AppendTokens(const BlockMove& m, std::vector<std::string>& tokens);

}  // namespace vx
