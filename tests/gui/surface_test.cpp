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

TEST(Surface, FloodFillStopsAtLinesAtEveryRatio) {
    for (qreal dpr : {1.0, 2.0}) {
        DrawingSurface s(200, 200, dpr);
        // A closed diamond, like a sticker of the oblique view.
        s.Line(1500, 300, 2250, 700);
        s.LineTo(1500, 1100);
        s.LineTo(750, 700);
        s.LineTo(1500, 300);
        s.FloodFill(1500, 700, 0x0000E0);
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
