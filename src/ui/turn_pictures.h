// The pictures of the turn and rotation controls, painted at start-up: the token over a small cube.
#pragma once

#include <QPixmap>
#include <QSize>
#include <string_view>

namespace vx {

// The picture of a token ("R+", "uw-", "X2"): the token in large letters above a small
// cube whose turning part is highlighted, with an arrow along that part in the direction
// of the turn. `size` is in logical pixels; the pixmap holds `devicePixelRatio` times as
// many, so it stays sharp on high-DPI screens.
QPixmap PaintTurnPicture(std::string_view token, QSize size, qreal devicePixelRatio);

// The application icon: the solved cube.
QPixmap PaintAppIcon(int sizePixels);

}  // namespace vx
