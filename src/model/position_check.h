// The one test that a sticker position is a real cube that turns can reach, with the reason
// when it is not, in Japanese for the window and in English for the command-line tool.
#pragma once

#include <string>
#include <string_view>

#include "model/cube.h"

namespace vx {

// A sticker whose colour is not known yet: the grey of the colour editor.
inline constexpr StickerColor kUnknownColour = 0x808080;

// The first thing found wrong with a position, in the order the test looks.
enum class PositionFault {
    None,
    ColourCount,    // a colour on more (or fewer) than 16 stickers, or a sticker of no face colour
    Unknown,        // stickers whose colour is not known yet
    CentreColours,  // the 24 centre stickers do not hold each colour four times
    ColourScheme,   // the colours of a cube with another colour scheme (other opposites, or mirrored)
    Corner,         // a corner that no corner is: two equal or opposite colours, or mirrored
    Edge,           // an edge wing that no wing is: two equal or opposite colours
    PiecesAlike,    // two corners of one colour set, or more than two wings of one colour pair
    CornerTwist,    // real corners whose twists do not add up to a whole turn
    EdgeWing,       // an edge wing that is mirrored: both wings of a colour pair read the same way
    Malformed,      // (readers only) a text that is no position: wrong length, letters, lines
};

struct PositionVerdict {
    PositionFault fault = PositionFault::None;
    std::string japanese;  // the reason as the window says it (empty when the position is fine)
    std::string english;   // the reason as the command-line tool says it
    bool ok() const { return fault == PositionFault::None; }
};

// On the 4x4x4 the centres may stand in any arrangement, the cube in any orientation, and the
// corner and wing permutations are free; what turns keep is the colour set and the reading
// sense of every piece, the twist sum of the corners (0 mod 3), and the way each wing shows
// its two colours in a given place. A position that passes can be reached, so the solver ends
// it solved. Pieces are named as the user sees them ("上面の右手前の角").
PositionVerdict CheckPosition(const Cube& c);

// The colour's name ("白", "white"); "?" for a colour that is none of the six.
std::string_view ColourNameJapanese(StickerColor colour);
std::string_view ColourNameEnglish(StickerColor colour);

}  // namespace vx
