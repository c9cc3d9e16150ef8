#include "view/picture.h"

#include <QBuffer>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <csetjmp>

#include <png.h>
#include <zlib.h>

namespace vx {

namespace {

// The oblique view in the window's twips: every face a grid of 4 x 4 parallelograms. Cell i lies
// (i - 1) % 4 steps along `minor` and (i - 1) / 4 steps along `major` from the face's cell-1 corner
// (U and D row by row; F, R, B and L column by column from the right-hand column, as in cube.h).
struct ObliqueFace {
    Face face;
    QPointF cellOne;
    QPointF minor;
    QPointF major;
};
constexpr std::array<ObliqueFace, 6> kObliqueFaces{{
    {Face::U, {5400, 2200}, {375, 200}, {-375, 200}},
    {Face::F, {5400, 3800}, {0, 400}, {-375, -200}},
    {Face::R, {6900, 3000}, {0, 400}, {-375, 200}},
    {Face::B, {7400, 1300}, {0, 400}, {375, 200}},
    {Face::L, {1900, 2100}, {0, 400}, {375, -200}},
    {Face::D, {6900, 6700}, {-375, -200}, {-375, 200}},
}};
// The six faces span x 1900..8900 and y 1300..7500 twips; the picture adds 200 twips round them.
constexpr QPointF kObliqueOrigin{1700, 1100};
constexpr double kObliqueWidthTwips = 7400;
constexpr double kObliqueHeightTwips = 6600;

// The net in cells: half a cell round it, a quarter cell between faces. Faces stand at these
// columns and rows of the 4 x 3 layout.
constexpr double kNetMargin = 0.5;
constexpr double kNetGap = 0.25;
constexpr double kNetWidthCells = 2 * kNetMargin + 16 + 3 * kNetGap;
constexpr double kNetHeightCells = 2 * kNetMargin + 12 + 2 * kNetGap;
struct NetFace {
    Face face;
    int column;
    int row;
};
constexpr std::array<NetFace, 6> kNetFaces{{
    {Face::U, 1, 0}, {Face::L, 0, 1}, {Face::F, 1, 1}, {Face::R, 2, 1}, {Face::B, 3, 1}, {Face::D, 1, 2},
}};

QColor Colour(StickerColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

double CellPixels(int width) { return width / kNetWidthCells; }

// A face in the picture's pixels: the corner of cell 1 that starts both its rows and its columns,
// and one cell's step along `minor` (cell 1 to 2) and along `major` (cell 1 to 5).
struct FaceFrame {
    QPointF cellOne;
    QPointF minor;
    QPointF major;
};

FaceFrame FrameOf(PictureKind kind, Face face, int width) {
    if (kind == PictureKind::Oblique) {
        const ObliqueFace& f =
            *std::find_if(kObliqueFaces.begin(), kObliqueFaces.end(), [&](const ObliqueFace& o) { return o.face == face; });
        const double k = width / kObliqueWidthTwips;
        return {ObliquePointOfTwips(f.cellOne, width), f.minor * k, f.major * k};
    }
    // The net shows each face as a scramble sheet does: U from above with B at the top (cell 1 top
    // left, rows of four), the side faces from outside with U at the top (cell 1 top right, columns
    // of four), D from below with F at the top (cell 1 bottom right).
    const NetFace& f = *std::find_if(kNetFaces.begin(), kNetFaces.end(), [&](const NetFace& n) { return n.face == face; });
    const double c = CellPixels(width);
    const QPointF topLeft((kNetMargin + f.column * (4 + kNetGap)) * c, (kNetMargin + f.row * (4 + kNetGap)) * c);
    switch (face) {
        case Face::U: return {topLeft, {c, 0}, {0, c}};
        case Face::D: return {topLeft + QPointF(4 * c, 4 * c), {-c, 0}, {0, -c}};
        default: return {topLeft + QPointF(4 * c, 0), {0, c}, {-c, 0}};
    }
}

// The parallelogram at `corner` spanned by `a` and `b`, its edges moved `inset` pixels inwards
// (outwards when negative).
QPolygonF Parallelogram(QPointF corner, QPointF a, QPointF b, double inset) {
    const double area = std::abs(a.x() * b.y() - a.y() * b.x());
    const double du = inset * std::hypot(b.x(), b.y()) / area, dv = inset * std::hypot(a.x(), a.y()) / area;
    return QPolygonF{{corner + a * du + b * dv, corner + a * (1 - du) + b * dv, corner + a * (1 - du) + b * (1 - dv),
                      corner + a * du + b * (1 - dv)}};
}

QPointF CellCorner(const FaceFrame& f, int cell) { return f.cellOne + f.minor * ((cell - 1) % 4) + f.major * ((cell - 1) / 4); }

// The polygon shrunk towards its middle by `by` (1: the polygon itself, 0: its middle point).
QPolygonF Shrunk(const QPolygonF& polygon, double by) {
    QPointF middle;
    for (const QPointF& pt : polygon) middle += pt;
    middle /= static_cast<double>(polygon.size());
    QPolygonF out;
    for (const QPointF& pt : polygon) out << middle + (pt - middle) * by;
    return out;
}

}  // namespace

StickerColor Dimmed(StickerColor c) {
    const auto part = [c](int shift) { return ((c >> shift) & 0xFF) * 2 / 5; };
    return static_cast<StickerColor>(part(0) | (part(8) << 8) | (part(16) << 16));
}

QSize PictureSize(PictureKind kind, int width) {
    const double ratio = kind == PictureKind::Oblique ? kObliqueHeightTwips / kObliqueWidthTwips
                                                      : kNetHeightCells / kNetWidthCells;
    return {width, static_cast<int>(std::lround(width * ratio))};
}

QPointF ObliquePointOfTwips(QPointF twips, int width) { return (twips - kObliqueOrigin) * (width / kObliqueWidthTwips); }

QPolygonF StickerOutline(PictureKind kind, Face face, int cell, int width) {
    const FaceFrame f = FrameOf(kind, face, width);
    return Parallelogram(CellCorner(f, cell), f.minor, f.major, 0);
}

void PaintPicture(QPainter& painter, const Cube& cube, const PictureOptions& options) {
    const QSize size = PictureSize(options.kind, options.width);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // The lines are the black of each face showing between its stickers and round them: 2 pixels
    // wide as the window draws them at 100 % (30 twips), or a fourteenth of a net's cell; at least a
    // pixel. Fills alone, no stroked outlines: an export at a large size stays quick.
    const double halfLine = std::max(0.5, options.kind == PictureKind::Oblique ? 15.0 * options.width / kObliqueWidthTwips
                                                                                : CellPixels(options.width) / 28.0);
    const bool lighting = options.highlighted.any();
    for (Face face : kAllFaces) {
        const FaceFrame f = FrameOf(options.kind, face, options.width);
        painter.setBrush(Qt::black);
        painter.drawPolygon(Parallelogram(f.cellOne, f.minor * 4, f.major * 4, -halfLine));
        for (int cell = 1; cell <= 16; ++cell) {
            StickerColor shown = options.palette.Shown(cube(face, cell));
            if (lighting && !options.highlighted[static_cast<std::size_t>(Sticker(face, cell))]) shown = Dimmed(shown);
            painter.setBrush(Colour(shown));
            painter.drawPolygon(Parallelogram(CellCorner(f, cell), f.minor, f.major, halfLine));
        }
    }
    if (lighting) {
        // The lit stickers framed black with a white line inside, and black again between the line
        // and the sticker, so the line shows on a white sticker too. Each band is a part of the
        // sticker, and at least one and a half pixels wide (the white line two) in a small picture.
        QPainterPath black, white;
        black.setFillRule(Qt::OddEvenFill);
        white.setFillRule(Qt::OddEvenFill);
        for (Face face : kAllFaces)
            for (int cell = 1; cell <= 16; ++cell) {
                if (!options.highlighted[static_cast<std::size_t>(Sticker(face, cell))]) continue;
                const QPolygonF outline = StickerOutline(options.kind, face, cell, options.width);
                // From the middle to the nearest side.
                const QPointF a = outline[1] - outline[0], b = outline[3] - outline[0];
                const double area = std::abs(a.x() * b.y() - a.y() * b.x());
                const double reach = area / std::max(std::hypot(a.x(), a.y()), std::hypot(b.x(), b.y())) / 2;
                const double outer = std::max(0.12 * reach, 1.5);
                const double line = outer + std::max(0.06 * reach, 2.0);
                const double inner = line + std::max(0.06 * reach, 1.5);
                const auto in = [reach](double pixels) { return std::max(0.3, 1 - pixels / std::max(reach, 1.0)); };
                black.addPolygon(Shrunk(outline, 1.0));
                black.addPolygon(Shrunk(outline, in(inner)));
                white.addPolygon(Shrunk(outline, in(outer)));
                white.addPolygon(Shrunk(outline, in(line)));
            }
        painter.fillPath(black, Qt::black);
        painter.fillPath(white, Qt::white);
    }
    painter.restore();
}

QImage PictureImage(const Cube& cube, const PictureOptions& options) {
    QImage image(PictureSize(options.kind, options.width), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPicture(painter, cube, options);
    painter.end();
    return image;
}

QByteArray PictureSvg(const Cube& cube, const PictureOptions& options) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = PictureSize(options.kind, options.width);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("VORLIX444"));
    svg.setDescription(options.kind == PictureKind::Oblique ? QStringLiteral("4x4x4 cube") : QStringLiteral("4x4x4 cube, net"));
    QPainter painter(&svg);
    PaintPicture(painter, cube, options);
    painter.end();
    return bytes;
}

namespace {

// What libpng's callbacks reach: the bytes written so far.
struct PngSink {
    QByteArray bytes;
};

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<PngSink*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data),
                                                             static_cast<qsizetype>(length));
}
void FlushPng(png_structp) {}

// libpng's state, made before its error jump is set and only read after it (nothing the jump
// could leave stale).
bool WritePngRows(png_structp png, png_infop info, const QImage& rgb, const PngEncoding& how) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()), static_cast<png_uint_32>(rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, how.filters);
    png_set_compression_level(png, how.level);
    png_set_compression_strategy(png, how.strategy);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y) png_write_row(png, const_cast<png_bytep>(rgb.constScanLine(y)));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

QByteArray EncodePng(const QImage& image, const PngEncoding& how) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    PngSink sink;
    bool written = false;
    if (info) {
        png_set_write_fn(png, &sink, &AppendPng, &FlushPng);
        written = WritePngRows(png, info, rgb, how);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written ? sink.bytes : QByteArray();
}

QByteArray PicturePng(const Cube& cube, const PictureOptions& options) {
    return EncodePng(PictureImage(cube, options), PngEncoding{});
}

PictureWriteResult WritePicture(const Cube& cube, const PictureOptions& options, const QString& path) {
    using Status = PictureWriteResult::Status;
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!svg && !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return {Status::NotPngOrSvg, {}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {Status::CannotWrite, file.errorString()};
    const QByteArray bytes = svg ? PictureSvg(cube, options) : PicturePng(cube, options);
    const bool written = !bytes.isEmpty() && file.write(bytes) == bytes.size();
    if (!written || !file.commit()) return {Status::CannotWrite, file.errorString()};
    return {};
}

}  // namespace vx
