// The colours the stickers are shown in, and the marks that tell them apart without colour.
#pragma once

#include <array>

#include "model/cube.h"

namespace vx {

// What is drawn on each sticker besides its colour.
enum class StickerMark { None, Letter, Symbol };

// The model keeps the standard colours (FaceColor): pieces are recognised by them and the
// saved cube stores them. Only where pixels are painted is a standard colour turned into
// the colour the user chose for it; every other colour (lines, gaps, background) passes.
class StickerPalette {
public:
    // The standard colours, no marks.
    StickerPalette() = default;

    // The shown colour of a standard colour; any other colour unchanged.
    StickerColor Shown(StickerColor standard) const;
    // The colour chosen for the stickers of `face` on the solved cube.
    StickerColor Chosen(Face face) const { return shown_[static_cast<std::size_t>(face)]; }
    // Chooses a colour for the stickers of `face`. A colour the drawing itself needs (black
    // lines, the marks, the background, the gaps) or one already shown for another face is
    // moved by the least step that keeps it apart, so the flood fill and the marks stay
    // exact; the eye sees no difference.
    void Choose(Face face, StickerColor colour);
    // Back to the standard colours (the marks stay).
    void Reset() { shown_ = FaceColor; }
    bool IsStandard() const { return shown_ == FaceColor; }

    StickerMark mark = StickerMark::None;

    // The colour a mark is drawn in on a sticker of `shown` colour: dark on light colours,
    // light on dark ones.
    static StickerColor MarkColour(StickerColor shown);

private:
    std::array<StickerColor, 6> shown_ = FaceColor;
};

// The face whose solved stickers have the standard colour `standard`, if it is one.
bool FaceOfColour(StickerColor standard, Face& face);

}  // namespace vx
