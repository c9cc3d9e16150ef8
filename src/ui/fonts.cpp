/*
 * Makes the Japanese gothic fonts of the fixed layouts, sized in pixels from points, and converts
 * rectangles given in twips to pixels.
 */
#include "ui/fonts.h"

#include <cmath>

#include "view/surface.h"

namespace vx {

QFont GothicFont(double points) {
    QFont f;
    // IPAGothic is fixed-pitch; the others stand in where it is missing.
    f.setFamilies({"IPAGothic", "IPAPGothic", "Noto Sans Mono CJK JP", "Droid Sans Fallback"});
    f.setStyleHint(QFont::TypeWriter);
    // Example: 9.75 points × 4/3 = 13 pixels; 16 points gives 21.33, rounded to 21.
    f.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    return f;
}

QFont ProportionalGothicFont(double points) {
    QFont f = GothicFont(points);
    // Only the families and the style hint change; the pixel size set by GothicFont stays.
    f.setFamilies({"IPAPGothic", "Noto Sans CJK JP", "IPAGothic", "Droid Sans Fallback"});
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QRect TwipsRect(int x, int y, int w, int h) {
    return {TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(w), TwipsToPixels(h)};
}

}  // namespace vx
