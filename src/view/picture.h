// Pictures of a position to keep or share: the oblique view as the window shows it, or the flat net
// of a scramble sheet, painted as polygons (PNG through QImage, SVG through Qt SVG). Qt Gui only: the
// command-line tool draws without a display.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <array>
#include <bitset>

#include "model/cube.h"
#include "view/sticker_palette.h"

namespace vx {

enum class PictureKind {
    Oblique,  // U on top, F left, R right; L, B and D drawn apart, as in the main window
    Net,      // U above L F R B in a row, D below F; U and D as seen from above and below
};

struct PictureOptions {
    PictureKind kind = PictureKind::Oblique;
    int width = 480;               // pixels (the height follows the picture's proportions)
    StickerPalette palette;        // the colours (and nothing else) the stickers are shown in
    // Stickers (flat index, as Sticker(face, cell)) shown lit: when any is, every other sticker is
    // darkened and the lit ones are framed black with a white line inside (seen on any colour).
    std::bitset<96> highlighted;
};

// A colour darkened towards black, keeping its hue: how a sticker that is not lit is shown.
StickerColor Dimmed(StickerColor c);

// The picture's size in pixels for a width.
QSize PictureSize(PictureKind kind, int width);

// The outline of the sticker at `cell` (1..16) of `face`, in the pixels of a picture of `width`.
QPolygonF StickerOutline(PictureKind kind, Face face, int cell, int width);

// A point of the main window's drawing (twips, as CubeView places its stickers) in the pixels of an
// oblique picture of `width`.
QPointF ObliquePointOfTwips(QPointF twips, int width);

// Paints the whole picture (background, then every sticker filled and outlined) with `painter`,
// which draws on a device of PictureSize(options.kind, options.width).
void PaintPicture(QPainter& painter, const Cube& cube, const PictureOptions& options);

// The picture as an image, and as the text of an SVG document (polygons with fills and strokes).
QImage PictureImage(const Cube& cube, const PictureOptions& options);
QByteArray PictureSvg(const Cube& cube, const PictureOptions& options);
// How an image is written as PNG: the row filters libpng may choose from (PNG_FILTER_* bits), and
// zlib's level and strategy. The default is the pictures' own: a picture of flat colours needs no
// search among filters, and one filter with a fast level loses little size.
struct PngEncoding {
    int filters = 0x10;  // PNG_FILTER_SUB
    int level = 1;
    int strategy = 0;    // Z_DEFAULT_STRATEGY
};
// The image as the bytes of an 8-bit RGB PNG file (empty when libpng fails).
QByteArray EncodePng(const QImage& image, const PngEncoding& how);
// The picture as the bytes of a PNG file, encoded as PngEncoding{} says.
QByteArray PicturePng(const Cube& cube, const PictureOptions& options);

// Why a picture was not written; the window and the command-line tool word it.
struct PictureWriteResult {
    enum class Status { Written, NotPngOrSvg, CannotWrite };
    Status status = Status::Written;
    QString detail;  // the system's reason when the file could not be written
    bool ok() const { return status == Status::Written; }
};

// Writes the picture to `path`: SVG when the name ends in ".svg", PNG when it ends in ".png"
// (either case), replacing the file only once the whole picture is written.
PictureWriteResult WritePicture(const Cube& cube, const PictureOptions& options, const QString& path);

}  // namespace vx
