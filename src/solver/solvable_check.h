// The test that a sticker position is one that turns can reach from the solved cube.
#pragma once

#include <string_view>

#include "model/cube.h"

namespace vx {

// The first thing found wrong with a position, in the order the test looks.
enum class PositionFault {
    None,
    ColourCount,    // a colour that is none of the six, or one of them not exactly 16 times
    CentreColours,  // the 24 centre stickers do not hold each colour four times
    Corner,         // a corner that is no real corner (mirrored, repeated, impossible colours)
    CornerTwist,    // eight real corners whose twists do not add up to a whole turn
    EdgeWing,       // an edge wing that is no real wing, or shows its colours the wrong way round
};

// On the 4x4x4 the centres may stand in any arrangement and the corner and wing permutations
// are free; what turns keep is the twist sum of the corners (0 mod 3) and the way each wing
// shows its two colours in a given place. A position that passes can be reached, so the solver
// ends it solved.
PositionFault CheckSolvable(const Cube& c);

// What the window's message box says when it refuses to solve a position.
inline constexpr std::string_view kUnsolvablePositionMessage = "この配置は回して作れない配置なので、解くことができません。";

}  // namespace vx
