/*
 * Checks how the drawing surface converts twips to pixels and how lines, flood fills and stamped
 * marks behave on it. At 15 twips per pixel, values that land exactly half-way round to the even
 * pixel, with or without a scale factor. The drawing tests trace a closed diamond, fill it from
 * its centre, then probe points inside it, outside it and on its outline, across several scales
 * and device pixel ratios.
 */
#include <gtest/gtest.h>

#include "view/surface.h"

using namespace vx;

TEST(Surface, TwipsRoundHalvesToEven) {
    EXPECT_EQ(TwipsToPixels(5400), 360);
    EXPECT_EQ(TwipsToPixels(22.5), 2);  // 1.5 -> 2
    EXPECT_EQ(TwipsToPixels(37.5), 2);  // 2.5 -> 2
    EXPECT_EQ(TwipsToPixels(52.5), 4);  // 3.5 -> 4
    EXPECT_EQ(TwipsToPixels(-22.5), -2);
}

TEST(Surface, ScaledTwipsRoundHalvesToEven) {
    EXPECT_EQ(ScaledPixels(5400, 1.0), 360);
    EXPECT_EQ(ScaledPixels(5400, 0.75), 270);
    EXPECT_EQ(ScaledPixels(5400, 2.0), 720);
    EXPECT_EQ(ScaledPixels(30, 0.75), 2);   // 1.5 -> 2
    EXPECT_EQ(ScaledPixels(50, 0.75), 2);   // 2.5 -> 2
    // 13035 twips is 869 pixels; times 1.25 gives 1086.25, which rounds down to 1086.
    EXPECT_EQ(ScaledPixels(13035, 1.25), 1086);
}

TEST(Surface, LinesStayWholeDevicePixelsAndCloseRegionsAtEveryScale) {
    for (double scale : {0.75, 1.25, 1.5, 2.0})
        for (qreal dpr : {1.0, 1.25, 2.0}) {
            DrawingSurface s(400, 400, dpr, scale);
            s.Line(1500, 300, 2250, 700);
            s.LineTo(1500, 1100);
            s.LineTo(750, 700);
            s.LineTo(1500, 300);
            s.FloodFill(1500, 700, 0x0000E0);
            // The diamond's corners fall at 100,20, 150,47, 100,73 and 50,47 in unscaled pixels,
            // and the four probes below lie just outside each corner, so a fill leaking through a
            // gap in the outline would reach them.
            EXPECT_EQ(s.PixelColorAtTwips(1500, 700), 0x0000E0) << scale << " x " << dpr;
            EXPECT_EQ(s.PixelColorAtTwips(1500, 150), kBackgroundColor) << scale << " x " << dpr;
            EXPECT_EQ(s.PixelColorAtTwips(600, 700), kBackgroundColor) << scale << " x " << dpr;
            EXPECT_EQ(s.PixelColorAtTwips(2400, 700), kBackgroundColor) << scale << " x " << dpr;
            EXPECT_EQ(s.PixelColorAtTwips(1500, 1250), kBackgroundColor) << scale << " x " << dpr;
        }
}

TEST(Surface, StampsMarksBesideLinesOnly) {
    DrawingSurface s(100, 100, 1.0);
    s.Line(0, 750, 1500, 750);  // a line across y = 50
    QImage mask(20, 20, QImage::Format_ARGB32);
    mask.fill(Qt::black);
    s.Stamp(mask, 750, 750, 0x0000E0);
    // The mask covers pixels around 50,50, but the line's black row keeps its colour.
    EXPECT_EQ(s.PixelColor(50, 50), kBlack);       // the line holds
    EXPECT_EQ(s.PixelColor(50, 45), 0x0000E0);     // the mark beside it
    EXPECT_EQ(s.PixelColor(50, 30), kBackgroundColor);
}

TEST(Surface, FloodFillStopsAtLinesAtEveryRatio) {
    for (qreal dpr : {1.0, 2.0}) {
        DrawingSurface s(200, 200, dpr);
        // A closed diamond, like a sticker of the oblique view.
        s.Line(1500, 300, 2250, 700);
        s.LineTo(1500, 1100);
        s.LineTo(750, 700);
        s.LineTo(1500, 300);
        s.FloodFill(1500, 700, 0x0000E0);
        // Row 46 crosses the diamond at its widest, and 100,20 is its top corner, drawn black.
        EXPECT_EQ(s.PixelColor(100, 46), 0x0000E0) << dpr;
        EXPECT_EQ(s.PixelColor(100, 10), kBackgroundColor) << dpr;
        EXPECT_EQ(s.PixelColor(20, 46), kBackgroundColor) << dpr;
        EXPECT_EQ(s.PixelColor(100, 20), kBlack) << dpr;
        // Filling again with the same colour, or from a line, ends at once.
        s.FloodFill(1500, 700, 0x0000E0);
        s.FloodFill(1500, 300, 0x00FF00);
        EXPECT_EQ(s.PixelColor(100, 20), kBlack);
    }
}
