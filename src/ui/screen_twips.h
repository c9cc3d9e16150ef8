// The desktop in twips, the unit in which the settings file keeps window places.
#pragma once

#include <QPoint>
#include <QSize>
#include <vector>

#include "files/settings_file.h"

namespace vx {

inline constexpr int kTwipsPerPixel = 15;

// The usable area of every screen (the primary screen first).
std::vector<TwipRect> ScreenAreasInTwips();

TwipPoint TwipsOf(QPoint pixels);
QPoint PixelsOf(TwipPoint twips);
inline int TwipsOf(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace vx
