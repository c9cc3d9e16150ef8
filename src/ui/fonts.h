// Fonts and twips for the fixed layouts of the windows.
#pragma once

#include <QFont>
#include <QRect>

namespace vx {

// The Japanese gothic face at a size in points. The layouts are fixed in twips at
// 15 twips to a pixel, that is 96 pixels to an inch, so a point is 4/3 of a logical pixel
// whatever the screen reports; the size is set in pixels so the text fits its box.
QFont GothicFont(double points);
// The proportional Japanese gothic face (each character as wide as it draws) at a size in points.
QFont ProportionalGothicFont(double points);

// A rectangle given in twips, in logical pixels (halves rounded to even, as the drawing).
QRect TwipsRect(int x, int y, int w, int h);

}  // namespace vx
