/*
 * Maps the model's standard sticker colours to the colours shown for each face, and picks the
 * colour of the mark drawn on a sticker. FaceOfColour finds the face that a standard colour
 * belongs to, and Shown uses it to swap in the chosen colour, passing any other colour through
 * unchanged. Choose keeps the six shown colours apart from each other and from the reserved
 * drawing colours by nudging the requested colour. MarkColour decides between the dark and the
 * light mark by weighted brightness.
 */
#include "view/sticker_palette.h"

#include <algorithm>

namespace vx {

namespace {

constexpr StickerColor kDarkMark = 0x010101;
constexpr StickerColor kLightMark = 0xFEFEFE;
// Colours the drawing paints itself: black lines, the marks, the background, the gaps.
constexpr std::array<StickerColor, 5> kReserved{0x000000, kDarkMark, kLightMark, 0xFFFFC0, 0x404040};

}  // namespace

bool FaceOfColour(StickerColor standard, Face& face) {
    for (Face f : kAllFaces)
        if (FaceColor[static_cast<std::size_t>(f)] == standard) {
            face = f;
            return true;
        }
    return false;
}

StickerColor StickerPalette::Shown(StickerColor standard) const {
    Face f{};
    return FaceOfColour(standard, f) ? shown_[static_cast<std::size_t>(f)] : standard;
}

void StickerPalette::Choose(Face face, StickerColor colour) {
    // Only the low 24 bits (0x00BBGGRR) are kept, so a stray high byte cannot make two equal
    // colours compare unequal.
    colour &= 0xFFFFFF;
    auto taken = [&](StickerColor c) {
        if (std::find(kReserved.begin(), kReserved.end(), c) != kReserved.end()) return true;
        for (Face f : kAllFaces)
            if (f != face && shown_[static_cast<std::size_t>(f)] == c) return true;
        return false;
    };
    // Steps of one in a channel, nearest first; 13 colours are taken at most, so one is free.
    for (int step = 0; step < 64 && taken(colour); ++step) {
        const int channel = (step % 3) * 8;
        // Steps 0 to 2 add 1 to red, green and blue in turn, steps 3 to 5 subtract 1, steps 6 to 8
        // add 2, and so on. Each step starts from the requested colour, and the first free result
        // ends the loop.
        const int delta = (step / 3 % 2 == 0 ? 1 : -1) * (step / 6 + 1);
        const int v = std::clamp(((colour >> channel) & 0xFF) + delta, 0, 255);
        const StickerColor moved = (colour & ~(0xFF << channel)) | (v << channel);
        if (!taken(moved)) colour = moved;
    }
    shown_[static_cast<std::size_t>(face)] = colour;
}

StickerColor StickerPalette::MarkColour(StickerColor shown) {
    const int r = shown & 0xFF, g = (shown >> 8) & 0xFF, b = (shown >> 16) & 0xFF;
    // The weights sum to 1000, so the threshold is a brightness of 128 out of 255. Yellow 0x00FFFF
    // gives 299*255 + 587*255 = 225930, so it gets the dark mark.
    return 299 * r + 587 * g + 114 * b > 128000 ? kDarkMark : kLightMark;
}

}  // namespace vx
