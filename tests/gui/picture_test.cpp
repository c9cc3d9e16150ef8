// Pictures of a position: the oblique view lies where the window draws its stickers, the net reads
// like the facelet string, and PNG and SVG files read back show the position's colours.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <vector>

#include "formula/executor.h"
#include "notation/facelets.h"
#include "view/cube_view.h"
#include "view/picture.h"

using namespace vx;

namespace {

Cube Scrambled() {
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, "R+u-F2b+Lw-d2X+r+U-B+");
    return st.CubeState;
}

StickerColor ColourOf(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

// Where the window paints every sticker (its flood-fill anchors), in the pixels of an oblique picture.
std::map<std::pair<Face, int>, QPointF> ObliqueCentres(int width) {
    CubeView view;
    view.ComputeAnchors();
    std::map<std::pair<Face, int>, QPointF> out;
    for (Face f : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell)
            out[{f, cell}] = ObliquePointOfTwips(QPointF(view.AX(f, cell), view.AY(f, cell)), width);
    return out;
}

// The net of a picture 710 pixels wide has 40-pixel cells, 20 pixels round it and 10 between faces.
// The facelet string lists its faces U R F D L B row by row as such a net shows them.
constexpr int kNetWidth = 710;
std::vector<std::pair<QPointF, StickerColor>> NetCentresFromFacelets(const Cube& cube) {
    const std::string facelets = FaceletsOf(cube);
    struct Place {
        char face;
        int column, row;
    };
    const Place places[] = {{'U', 1, 0}, {'R', 2, 1}, {'F', 1, 1}, {'D', 1, 2}, {'L', 0, 1}, {'B', 3, 1}};
    const std::string letters = "UFRBLD";  // the faces in the order of FaceColor
    std::vector<std::pair<QPointF, StickerColor>> out;
    for (int k = 0; k < 96; ++k) {
        const Place& p = places[k / 16];
        const int row = (k % 16) / 4, column = k % 4;
        const QPointF centre(20 + p.column * 170 + column * 40 + 20, 20 + p.row * 170 + row * 40 + 20);
        out.push_back({centre, FaceColor[letters.find(facelets[static_cast<std::size_t>(k)])]});
    }
    return out;
}

// The polygons of an SVG document with the fill each is painted with (its own, or its group's).
struct SvgShape {
    QPolygonF points;
    QString fill;
};
std::vector<SvgShape> SvgShapes(const QByteArray& svg, bool& hasImage) {
    std::vector<SvgShape> shapes;
    std::vector<QString> fills{QString()};
    hasImage = false;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            fills.pop_back();
            continue;
        }
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        fills.push_back(a.hasAttribute("fill") ? a.value("fill").toString() : fills.back());
        if (xml.name() == QLatin1String("image")) hasImage = true;
        if (xml.name() != QLatin1String("polygon") && xml.name() != QLatin1String("polyline") &&
            xml.name() != QLatin1String("path"))
            continue;
        // polygon points="x,y x,y ..." or a path "M x,y L x,y ... Z": the numbers in pairs.
        const QString data = a.hasAttribute("points") ? a.value("points").toString() : a.value("d").toString();
        static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
        std::vector<double> values;
        for (auto it = number.globalMatch(data); it.hasNext();) values.push_back(it.next().captured().toDouble());
        SvgShape shape{{}, fills.back()};
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) shape.points << QPointF(values[i], values[i + 1]);
        shapes.push_back(shape);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return shapes;
}

// The fill of the smallest shape that holds `p`.
QString FillAt(const std::vector<SvgShape>& shapes, QPointF p) {
    QString fill;
    double best = 1e18;
    for (const SvgShape& s : shapes) {
        if (!s.points.containsPoint(p, Qt::OddEvenFill)) continue;
        const QRectF r = s.points.boundingRect();
        if (r.width() * r.height() < best) {
            best = r.width() * r.height();
            fill = s.fill;
        }
    }
    return fill;
}

QString Hex(StickerColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name(); }

}  // namespace

TEST(Picture, ObliqueStickersLieWhereTheWindowPaintsThem) {
    // Each sticker's outline holds the window's anchor of that very sticker and of no other.
    for (int width : {300, 480}) {
        const auto centres = ObliqueCentres(width);
        for (const auto& [key, centre] : centres)
            for (Face f : kAllFaces)
                for (int cell = 1; cell <= 16; ++cell)
                    EXPECT_EQ(StickerOutline(PictureKind::Oblique, f, cell, width).containsPoint(centre, Qt::OddEvenFill),
                              f == key.first && cell == key.second)
                        << FaceLetter(f) << cell << " against " << FaceLetter(key.first) << key.second;
    }
}

TEST(Picture, PngShowsThePositionInTheChosenColours) {
    const Cube cube = Scrambled();
    PictureOptions options;
    options.palette.Choose(Face::U, 0x8040C0);  // the user's own white
    const QImage oblique = PictureImage(cube, options);
    EXPECT_EQ(oblique.size(), PictureSize(PictureKind::Oblique, 480));
    for (const auto& [key, centre] : ObliqueCentres(480))
        EXPECT_EQ(ColourOf(oblique.pixel(centre.toPoint())), options.palette.Shown(cube(key.first, key.second)))
            << FaceLetter(key.first) << key.second;

    options.kind = PictureKind::Net;
    options.width = kNetWidth;
    options.palette.Reset();
    const QImage net = PictureImage(cube, options);
    for (const auto& [centre, colour] : NetCentresFromFacelets(cube))
        EXPECT_EQ(ColourOf(net.pixel(centre.toPoint())), colour) << centre.x() << "," << centre.y();
}

// A highlight in an exported picture: the lit stickers keep their colours inside a black frame with
// a white line, every other sticker is darkened; the SVG drawn back shows the same as the PNG.
TEST(Picture, HighlightedStickersKeepTheirColoursInAFrameTheOthersAreDimmed) {
    const Cube cube = Scrambled();
    PictureOptions options;
    options.width = 1600;  // stickers large enough for the frame's lines to be read pixel by pixel
    for (int cell = 1; cell <= 16; ++cell) options.highlighted.set(static_cast<std::size_t>(Sticker(Face::U, cell)));
    options.highlighted.set(static_cast<std::size_t>(Sticker(Face::F, 6)));
    const QImage png = QImage::fromData(PicturePng(cube, options), "PNG");
    ASSERT_FALSE(png.isNull());
    QSvgRenderer svg(PictureSvg(cube, options));
    QImage drawn(PictureSize(PictureKind::Oblique, options.width), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        svg.render(&painter);
    }
    for (Face face : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell) {
            const bool lit = options.highlighted[static_cast<std::size_t>(Sticker(face, cell))];
            const StickerColor colour = options.palette.Shown(cube(face, cell));
            const StickerColor fill = lit ? colour : Dimmed(colour);
            const QPolygonF outline = StickerOutline(PictureKind::Oblique, face, cell, options.width);
            QPointF middle;
            for (const QPointF& pt : outline) middle += pt / 4.0;
            // Towards the middle of the sticker's first side: its fill, then (lit only) the white line
            // and the black frame.
            const QPointF side = (outline[0] + outline[1]) / 2.0;
            const auto at = [&](double part) { return (middle + (side - middle) * part).toPoint(); };
            const std::string where = std::string(1, FaceLetter(face)) + std::to_string(cell);
            EXPECT_EQ(ColourOf(png.pixel(middle.toPoint())), fill) << where;
            EXPECT_EQ(ColourOf(drawn.pixel(middle.toPoint())), fill) << where;
            EXPECT_EQ(ColourOf(png.pixel(at(0.6))), fill) << where;
            // The white line is a few pixels wide: its middle may still take a little of the edges' smoothing.
            const QRgb line = png.pixel(at(0.85));
            if (lit) {
                EXPECT_GE(std::min({qRed(line), qGreen(line), qBlue(line)}), 0xD0) << where;
            } else {
                EXPECT_EQ(ColourOf(line), fill) << where;
            }
            if (lit) {
                EXPECT_EQ(ColourOf(png.pixel(at(0.94))), 0u) << where;
            }
        }
}

// The frame of a lit sticker reads on every sticker colour at the player's sizes (75 % to 200 %):
// going out from the middle, the sticker's colour, black, then the white line (and the black of the
// frame and the grid); on a white sticker the black inside the line is what shows the line at all.
TEST(Picture, ALitStickersFrameShowsOnEveryColourInSmallPictures) {
    const Cube cube = SolvedCube();
    const auto light = [](QRgb v) { return std::min({qRed(v), qGreen(v), qBlue(v)}) >= 0xC0; };
    const auto dark = [](QRgb v) { return std::max({qRed(v), qGreen(v), qBlue(v)}) <= 0x50; };
    for (int width : {315, 420, 840}) {
        PictureOptions options;
        options.width = width;
        for (Face face : {Face::U, Face::F, Face::R})
            for (int cell : {1, 6}) options.highlighted.set(static_cast<std::size_t>(Sticker(face, cell)));
        const QImage png = PictureImage(cube, options);
        for (Face face : {Face::U, Face::F, Face::R})
            for (int cell : {1, 6}) {
                const QPolygonF outline = StickerOutline(PictureKind::Oblique, face, cell, width);
                QPointF middle;
                for (const QPointF& pt : outline) middle += pt / 4.0;
                for (int side = 0; side < 4; ++side) {
                    const QPointF edge = (outline[side] + outline[(side + 1) % 4]) / 2.0;
                    // The kinds of pixel met on the way out, each run once: 'c' the sticker's colour,
                    // 'b' black, 'w' white (a white sticker's colour is 'w' too).
                    std::string seen;
                    const int steps = static_cast<int>(std::hypot(edge.x() - middle.x(), edge.y() - middle.y()) * 4);
                    // (up to half a pixel short of the side, which may be the cube's outline)
                    for (int i = 0; i <= steps - 2; ++i) {
                        const QRgb v = png.pixel((middle + (edge - middle) * (static_cast<double>(i) / steps)).toPoint());
                        char kind = dark(v) ? 'b' : light(v) ? 'w' : ColourOf(v) == options.palette.Shown(cube(face, cell)) ? 'c' : '?';
                        if (kind == '?') continue;  // a smoothed edge between two bands
                        if (seen.empty() || seen.back() != kind) seen += kind;
                    }
                    const std::string colour = face == Face::U ? "w" : "c";  // U is white
                    EXPECT_EQ(seen.substr(0, 3), colour + "bw") << seen << " at " << width << " " << FaceLetter(face) << cell << " side " << side;
                }
            }
    }
}

TEST(Picture, SvgIsPolygonsFilledWithThePositionsColours) {
    const Cube cube = Scrambled();
    PictureOptions options;
    bool hasImage = true;
    const std::vector<SvgShape> oblique = SvgShapes(PictureSvg(cube, options), hasImage);
    EXPECT_FALSE(hasImage) << "vector lines and fills, no bitmap";
    for (const auto& [key, centre] : ObliqueCentres(480))
        EXPECT_EQ(FillAt(oblique, centre), Hex(cube(key.first, key.second))) << FaceLetter(key.first) << key.second;

    options.kind = PictureKind::Net;
    options.width = kNetWidth;
    const std::vector<SvgShape> net = SvgShapes(PictureSvg(cube, options), hasImage);
    EXPECT_FALSE(hasImage);
    for (const auto& [centre, colour] : NetCentresFromFacelets(cube)) EXPECT_EQ(FillAt(net, centre), Hex(colour));
}

TEST(Picture, FilesAreWrittenByTheirNameAndReadBack) {
    QTemporaryDir dir;
    const Cube cube = Scrambled();
    PictureOptions options;
    options.kind = PictureKind::Net;
    options.width = kNetWidth;
    const QString png = dir.filePath("net.PNG"), svg = dir.filePath("net.svg");
    EXPECT_TRUE(WritePicture(cube, options, png).ok());
    EXPECT_TRUE(WritePicture(cube, options, svg).ok());
    const QImage back(png);
    ASSERT_FALSE(back.isNull());
    for (const auto& [centre, colour] : NetCentresFromFacelets(cube)) EXPECT_EQ(ColourOf(back.pixel(centre.toPoint())), colour);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bool hasImage = true;
    const std::vector<SvgShape> shapes = SvgShapes(file.readAll(), hasImage);
    for (const auto& [centre, colour] : NetCentresFromFacelets(cube)) EXPECT_EQ(FillAt(shapes, centre), Hex(colour));

    EXPECT_EQ(WritePicture(cube, options, dir.filePath("net.jpg")).status, PictureWriteResult::Status::NotPngOrSvg);
    EXPECT_FALSE(QFile::exists(dir.filePath("net.jpg")));
    const PictureWriteResult missing = WritePicture(cube, options, dir.filePath("no/such/folder/net.png"));
    EXPECT_EQ(missing.status, PictureWriteResult::Status::CannotWrite);
    EXPECT_FALSE(missing.detail.isEmpty());
}
