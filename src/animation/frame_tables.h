// The fixed pictures of every animated turn: lines, anchors in fill order, and cut points.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/cube.h"

namespace vx {

// A point of a picture's lines, in Sen1 coordinates (twips relative to the view origin).
struct LinePoint {
    std::int16_t x, y;
};
// Ends a polyline: the next point starts a new one. Every point after a polyline's
// second is drawn on from the current point.
inline constexpr LinePoint kLineEnd{INT16_MIN, INT16_MIN};

// One sticker of a frame: it is filled at (x, y), absolute twips, in the order of the list.
struct FillPoint {
    Face face;
    std::int8_t cell;
    std::int16_t x, y;
};

// A point inside a gap where the inside of the cube shows (absolute twips).
struct CutPoint {
    std::int8_t cell;  // 1..5
    std::int16_t x, y;
};

// One intermediate position of a turn: its lines, drawn chunk after chunk, and the cut
// points that belong to it.
struct TurnPicture {
    std::array<std::span<const LinePoint>, 4> lines;
    std::span<const CutPoint> cuts;
};

// Everything one animated layer or rotation shows. The "+" turn plays pictures 1, 2, 3
// with the `plus` frames; the "-" turn plays pictures 3, 2, 1 with the `minus` frames
// (a square layer turned 67.5 degrees one way has the outline of 22.5 degrees the other
// way, so only where each sticker lands differs).
struct TurnFrames {
    std::array<TurnPicture, 3> pictures;
    std::array<std::span<const FillPoint>, 3> plus;
    std::array<std::span<const FillPoint>, 3> minus;
    std::span<const CutPoint> fixedCuts;  // the same in all three pictures
    int cutCells = 0;                     // cells 1..cutCells are filled after the stickers
};

// The frames of a layer or rotation name ("R", "rw", "Uw", "X", ...); nullptr for a name
// that is not animated.
const TurnFrames* FindTurnFrames(std::string_view layer);

namespace frames {
extern const TurnFrames kOuterR, kOuterF, kOuterU, kOuterL, kOuterB, kOuterD;
extern const TurnFrames kSliceL, kSliceB, kSliceD;
extern const TurnFrames kSliceR, kSliceF, kSliceU, kPairRw, kPairFw, kPairUw;
extern const TurnFrames kRotationX, kRotationY, kRotationZ;
extern const TurnFrames kDoubleRw, kDoubleFw, kDoubleUw, kDoubleLw, kDoubleBw, kDoubleDw;
}  // namespace frames

}  // namespace vx
