/*
 * Finds the sticker under a point by testing the six face frames in turn. Each frame turns the
 * point into sticker steps (s, t) by solving a 2 x 2 linear system. A point inside the 4 x 4 range
 * picks a square, and the cell is the one whose anchor lands in that same square. The anchors must
 * already be filled by ComputeAnchors.
 */
#include "view/sticker_hit.h"

#include <array>
#include <cmath>

namespace vx {

namespace {

// A face as drawn: the corner the grid starts from and one sticker's step along each side.
struct FaceFrame {
    Face face;
    int ox, oy;  // twips
    int ux, uy;
    int vx, vy;
};
constexpr std::array<FaceFrame, 6> kFrames{{
    {Face::U, 5400, 2200, 375, 200, -375, 200},
    {Face::F, 3900, 3000, 375, 200, 0, 400},
    {Face::R, 6900, 3000, -375, 200, 0, 400},
    {Face::B, 7400, 1300, 375, 200, 0, 400},
    {Face::L, 3400, 1300, -375, 200, 0, 400},
    {Face::D, 5400, 5900, 375, 200, -375, 200},
}};

// The point in the frame's sticker steps.
void FrameCoordinates(const FaceFrame& f, double x, double y, double& s, double& t) {
    const double dx = x - f.ox, dy = y - f.oy;
    const double det = static_cast<double>(f.ux) * f.vy - static_cast<double>(f.vx) * f.uy;
    // Cramer's rule; for U, det is 375*200 + 375*200 = 150000, and the point (5775, 2400) gives s
    // = 1, t = 0.
    s = (dx * f.vy - dy * f.vx) / det;
    t = (f.ux * dy - f.uy * dx) / det;
}

}  // namespace

std::optional<StickerHit> StickerAt(const CubeView& view, int xTwips, int yTwips) {
    for (const FaceFrame& f : kFrames) {
        double s = 0, t = 0;
        FrameCoordinates(f, xTwips, yTwips, s, t);
        // The half-open range leaves points on a frame's far edges to no cell; the first frame
        // that holds the point decides.
        if (s < 0 || t < 0 || s >= 4 || t >= 4) continue;
        const int col = static_cast<int>(s), row = static_cast<int>(t);
        const auto fi = static_cast<std::size_t>(f.face);
        for (int cell = 1; cell <= 16; ++cell) {
            double as = 0, at = 0;
            FrameCoordinates(f, view.AnchorX[fi][static_cast<std::size_t>(cell)],
                             view.AnchorY[fi][static_cast<std::size_t>(cell)], as, at);
            // When no anchor falls in the square, the search goes on to the next frame, then ends
            // with no hit.
            if (static_cast<int>(std::floor(as)) == col && static_cast<int>(std::floor(at)) == row)
                return StickerHit{f.face, cell};
        }
    }
    return std::nullopt;
}

}  // namespace vx
