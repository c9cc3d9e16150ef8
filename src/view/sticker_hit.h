// Which of the 96 stickers lies under a point of the static cube drawing.
#pragma once

#include <optional>

#include "view/cube_view.h"

namespace vx {

struct StickerHit {
    Face face;
    int cell;
    bool operator==(const StickerHit&) const = default;
};

// The sticker drawn at (x, y) twips on the client area: on the three faces of the solid cube
// or on the separate drawings of L, B and D; none between the faces. Each face is a
// parallelogram of 4 x 4 stickers; which cell a square holds is read from the view's anchors,
// so the answer always matches what is painted. The view's anchors must be the static ones.
std::optional<StickerHit> StickerAt(const CubeView& view, int xTwips, int yTwips);

}  // namespace vx
