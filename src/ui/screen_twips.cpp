/*
 * Converts Qt screen areas and points between pixels and twips at a fixed 15 twips per pixel,
 * matching the settings file's unit for window places.
 */
#include "ui/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>

#include "view/surface.h"

namespace vx {

std::vector<TwipRect> ScreenAreasInTwips() {
    std::vector<TwipRect> out;
    QList<QScreen*> screens = QGuiApplication::screens();
    // Moved to the front once: removeAll drops any copy, then prepend puts it first.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* s : screens) {
        const QRect r = s->availableGeometry();
        // For example, a 1920-pixel-wide area becomes 28800 twips.
        out.push_back({TwipsOf(r.left()), TwipsOf(r.top()), TwipsOf(r.width()), TwipsOf(r.height())});
    }
    return out;
}

TwipPoint TwipsOf(QPoint pixels) { return {TwipsOf(pixels.x()), TwipsOf(pixels.y())}; }

QPoint PixelsOf(TwipPoint twips) { return {TwipsToPixels(twips.left), TwipsToPixels(twips.top)}; }

}  // namespace vx
