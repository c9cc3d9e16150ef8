// The persistent drawing surface of the main window: a backing image addressed in twips.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <memory>

#include "model/cube.h"

namespace vx {

// Twips to pixels: divided by 15, exact halves rounded to the even neighbour.
int TwipsToPixels(double twips);
// Twips to pixels of a window shown at `scale` (1.0 is 100 %): the pixel at 100 %, scaled and
// rounded, so a picture at 200 % is the picture at 100 % doubled.
int ScaledPixels(double twips, double scale);

// Converts 0x00BBGGRR to the image's pixel value.
QRgb RgbOfColor(StickerColor c);

inline constexpr StickerColor kBackgroundColor = 0xFFFFC0;  // light cyan, as 0x00BBGGRR
inline constexpr StickerColor kBlack = 0;

// Everything is drawn in twips (15 to a logical pixel at 100 %) into an image that holds
// scale x devicePixelRatio device pixels per pixel at 100 %, so the picture stays sharp on
// high-DPI screens and at every scale (at least one device pixel per pixel at 100 %: at 75 %
// on an ordinary screen the picture is drawn at 100 % and shown reduced). Lines are 2 pixels
// wide at 100 % (in proportion at other scales), black and never antialiased, so that a
// flood fill stops at them.
class DrawingSurface {
public:
    // The size is in logical pixels at the given scale.
    DrawingSurface(int widthPixels, int heightPixels, qreal devicePixelRatio = 1.0, double scale = 1.0);
    // Not copied or moved: an open painter points at this very image.
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Fills the whole surface with the background colour.
    void Clear();
    // A filled box between two corners given in twips.
    void FillBox(double x1, double y1, double x2, double y2, StickerColor color);
    // A black line in twips; afterwards the current point is its end.
    void Line(double x1, double y1, double x2, double y2);
    // A black line from the current point.
    void LineTo(double x2, double y2);
    // Fills from the pixel at (x, y) twips over every 4-connected pixel up to black pixels.
    void FloodFill(double x, double y, StickerColor color);

    // Sets `colour` on the pixels of `mask` (device pixels, centred on (x, y) twips) that are
    // set there and are not black, so a mark never breaks a line.
    void Stamp(const QImage& mask, double x, double y, StickerColor colour);

    // The colour (0x00BBGGRR) at a logical pixel.
    StickerColor PixelColor(int px, int py) const;
    // The colour at a point given in twips.
    StickerColor PixelColorAtTwips(double x, double y) const;
    // Twips to this surface's logical pixels.
    int Pixels(double twips) const { return ScaledPixels(twips, scale_); }

    const QImage& Image() const {
        EndLines();
        return image_;
    }
    // The screen's ratio the surface was made for.
    qreal DevicePixelRatio() const { return dpr_; }
    // Device pixels of the image per pixel at 100 %: scale x ratio, but never below 1.
    double DeviceScale() const { return deviceScale_; }
    int LogicalWidth() const { return width_; }
    int LogicalHeight() const { return height_; }
    double Scale() const { return scale_; }
    void Resize(int widthPixels, int heightPixels, qreal devicePixelRatio, double scale = 1.0);

private:
    // Lines drawn one after another share one painter (opening one costs more than a
    // line); it is closed before anything touches the pixels directly.
    void EndLines() const { painter_.reset(); }
    QPoint DevicePoint(double xTwips, double yTwips) const;

    int width_;
    int height_;
    qreal dpr_;
    double scale_ = 1.0;
    double deviceScale_ = 1.0;
    double imageRatio_ = 1.0;  // the image's own ratio: device pixels per logical pixel
    QImage image_;
    mutable std::unique_ptr<QPainter> painter_;  // after image_: it ends before the image goes
    double curX_ = 0;
    double curY_ = 0;
};

}  // namespace vx
