/*
 * These tests check the CubeView drawing: anchor points in twips against a fixed table, and
 * sticker and outline pixel colours for solved and turned cubes across device pixel ratios and
 * scales. They also check that Sen1 can continue a line from where the last one ended. Draw clears
 * the surface, draws the grid, computes the anchors and paints the stickers from the state, in
 * that order, so nothing from an earlier drawing remains. Px converts twips to pixels for lookups.
 */
#include <gtest/gtest.h>

#include "formula/executor.h"
#include "view/cube_view.h"

using namespace vx;

namespace {
void Draw(CubeView& v, MainState& st) {
    v.surface.Clear();
    v.DrawGrid();
    v.ComputeAnchors();
    v.PaintStickers(st);
}
int Px(int twips) { return TwipsToPixels(twips); }
}  // namespace

TEST(CubeView, AnchorsMatchTheCheckTable) {
    CubeView v;
    v.ComputeAnchors();
    struct Case { Face f; int cell, x, y; };
    for (const auto& c : std::vector<Case>{
             {Face::U, 1, 5400, 2400}, {Face::U, 16, 5400, 3600}, {Face::R, 4, 6710, 4500},
             {Face::R, 13, 5585, 3900}, {Face::F, 1, 5210, 3900}, {Face::F, 16, 4085, 4500},
             {Face::L, 13, 3215, 1600}, {Face::B, 16, 8715, 3400}, {Face::D, 1, 6525, 6700},
             {Face::D, 13, 5400, 7300}}) {
        EXPECT_EQ(v.AX(c.f, c.cell), c.x);
        EXPECT_EQ(v.AY(c.f, c.cell), c.y);
    }
}

// The same pixel coordinates are checked at ratio 1 and 2, so PixelColor takes logical pixels. At
// 15 twips per pixel, 360,146 is the twip point 5400,2200, the U-B-L corner checked again below.
TEST(CubeView, SolvedCubePixels) {
    for (qreal dpr : {1.0, 2.0}) {
        CubeView v(dpr);
        MainState st;
        Draw(v, st);
        EXPECT_EQ(v.surface.PixelColor(360, 146), kBlack);          // U-B-L corner
        EXPECT_EQ(v.surface.PixelColor(360, 160), FaceColor[0]);    // U cell 1
        EXPECT_EQ(v.surface.PixelColor(347, 260), FaceColor[1]);    // F cell 1
        EXPECT_EQ(v.surface.PixelColor(10, 10), kBackgroundColor);  // outside every outline
        EXPECT_EQ(v.surface.PixelColor(860, 600), kBackgroundColor);
    }
}

// After R+, each of the 96 anchors must show the model's colour for its face and cell. After
// drawing, Snapshot must equal CubeState.
TEST(CubeView, EveryAnchorShowsTheModelAfterATurn) {
    CubeView v;
    MainState st;
    HeadlessHooks h(st);
    Shikiset(st, h, "R+");
    Draw(v, st);
    for (Face f : kAllFaces)
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(v.surface.PixelColor(Px(v.AX(f, i)), Px(v.AY(f, i))), st.CubeState(f, i)) << FaceLetter(f) << i;
    EXPECT_EQ(st.Snapshot, st.CubeState);
}

TEST(CubeView, EveryAnchorShowsTheModelAtEveryScale) {
    for (double scale : {0.75, 1.25, 2.0})
        for (qreal dpr : {1.0, 1.5}) {
            CubeView v(dpr, scale);
            // The logical width is 869 times the scale, rounded; for example 869 × 0.75 = 651.75,
            // which rounds to 652.
            EXPECT_EQ(v.surface.LogicalWidth(), qRound(869 * scale));
            MainState st;
            HeadlessHooks h(st);
            Shikiset(st, h, "R+u-F2l+D-b+Uw+r2");
            Draw(v, st);
            for (Face f : kAllFaces)
                for (int i = 1; i <= 16; ++i)
                    EXPECT_EQ(v.surface.PixelColorAtTwips(v.AX(f, i), v.AY(f, i)), st.CubeState(f, i))
                        << FaceLetter(f) << i << " at " << scale << " x " << dpr;
            EXPECT_EQ(v.surface.PixelColorAtTwips(5400, 2200), kBlack) << scale;  // U-B-L corner
            EXPECT_EQ(v.surface.PixelColorAtTwips(150, 150), kBackgroundColor) << scale;
        }
}

TEST(CubeView, Sen1ContinuesFromTheCurrentPoint) {
    CubeView v;
    // The first segment passes through twips 6150,2600. The second call, given 99 as its first
    // argument, continues from where the first ended, so its end lands at 5400,3800. The point
    // 5400,3000 must stay background.
    v.Sen1(0, 0, 1500, 800);
    v.Sen1(99, 0, 0, 1600);
    EXPECT_EQ(v.surface.PixelColor(Px(6150), Px(2600)), kBlack);  // on the first segment
    EXPECT_EQ(v.surface.PixelColor(Px(5400), Px(3800)), kBlack);  // end of the continuation
    EXPECT_EQ(v.surface.PixelColor(Px(5400), Px(3000)), kBackgroundColor);
}
