// The fixed oblique drawing of the cube: geometry, grid, anchor points and the two primitives.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "model/main_state.h"
#include "view/sticker_palette.h"
#include "view/surface.h"

namespace vx {

// The corner where U, B and L meet; Sen1 coordinates are relative to it.
inline constexpr int kViewOriginX = 5400;
inline constexpr int kViewOriginY = 2200;

// Client area of the main window in twips, and in pixels at 100 %.
inline constexpr int kClientWidthTwips = 13035;
inline constexpr int kClientHeightTwips = 9285;
inline constexpr int kClientWidthPixels = 869;
inline constexpr int kClientHeightPixels = 619;

// Fill points per face (indexed by Face) and cell 1..16, in twips; index 0 unused.
using AnchorTable = std::array<std::array<std::int16_t, 17>, 6>;

// The drawing of the cube on the main window's persistent surface.
//   U is the top of the solid cube, F its left side, R its right side; L, B and D are
//   drawn apart (left, right, below) as if seen through the cube. Every sticker is a
//   region closed by black lines and is coloured by a flood fill from its anchor.
//   The whole picture follows one scale factor (1.0 is 100 %); anchors stay in twips.
struct CubeView {
    explicit CubeView(qreal devicePixelRatio = 1.0, double scale = 1.0)
        : surface(ScaledPixels(kClientWidthTwips, scale), ScaledPixels(kClientHeightTwips, scale), devicePixelRatio,
                  scale) {}

    DrawingSurface surface;
    // The colours the stickers are shown in and their marks; the model keeps the standard ones.
    StickerPalette palette;
    AnchorTable AnchorX{};
    AnchorTable AnchorY{};
    // Points of the inside of the cube that a turning part uncovers, cells 1..5 (0 unused).
    std::array<std::int16_t, 6> CutX{};
    std::array<std::int16_t, 6> CutY{};

    std::int16_t& AX(Face f, int cell) { return AnchorX[static_cast<std::size_t>(f)][static_cast<std::size_t>(cell)]; }
    std::int16_t& AY(Face f, int cell) { return AnchorY[static_cast<std::size_t>(f)][static_cast<std::size_t>(cell)]; }

    // Sets every anchor to its sticker's centre in the static view.
    void ComputeAnchors();
    // Blanks the area of the solid cube and draws all 60 grid lines of the six faces.
    void DrawGrid();
    // The whole static picture of `shown` at the current scale: anchors, a blank surface, the
    // grid, every sticker. Every change of position, colours, scale or language is drawn by this
    // (through CubeViewWidget::Redraw); only the frames of a turning layer are drawn otherwise.
    void Render(const Cube& shown);
    // Copies CubeState into Snapshot, then fills every sticker at its anchor (and marks it).
    void PaintStickers(MainState& st);
    // Fills every sticker at its anchor with the colour of `c` (the colour editor's cube).
    void PaintCube(const Cube& c);
    // A black line relative to the view origin; x1 = 99 and y1 = 0 continue from the current point.
    void Sen1(double x1, double y1, double x2, double y2);
    // Flood-fills from (x, y) twips (absolute) up to black lines, in the shown colour of `color`.
    void NURI(int x, int y, StickerColor color);
    // Draws the mark of the sticker of standard colour `color` centred at (x, y) twips, if the
    // palette asks for marks.
    void Mark(int x, int y, StickerColor color);

    // A new blank surface for another scale or screen; the caller draws the picture again.
    void Rescale(double scale, qreal devicePixelRatio);

private:
    // The marks at the current scale and ratio, indexed by Face; empty until first needed.
    std::array<QImage, 6> marks_{};
    StickerMark marksOf_ = StickerMark::None;
};

}  // namespace vx
