#include "ui/turn_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <vector>

#include "model/cube.h"
#include "ui/qt_text.h"
#include "view/surface.h"

namespace vx {

namespace {

// Cube coordinates as in the main drawing: a from L to R, b from B to F, c from U down to D,
// each 0..4 in sticker widths.
struct Point3 {
    double a, b, c;
};

// What turns for one layer name: the slab lo..hi along one axis, and which way "+" goes
// compared with the layer at the axis' own end (R for a, F for b, U for c).
enum class Axis { A, B, C };
struct LayerShape {
    std::string_view name;
    Axis axis;
    double lo, hi;
    int sense;  // +1 turns like R / F / U, -1 like L / B / D
};
constexpr std::array<LayerShape, 21> kLayers{{
    {"R", Axis::A, 3, 4, 1},  {"r", Axis::A, 2, 3, 1},  {"rw", Axis::A, 1, 3, 1},
    {"l", Axis::A, 1, 2, -1}, {"L", Axis::A, 0, 1, -1}, {"Z", Axis::A, 0, 4, 1},
    {"F", Axis::B, 3, 4, 1},  {"f", Axis::B, 2, 3, 1},  {"fw", Axis::B, 1, 3, 1},
    {"b", Axis::B, 1, 2, -1}, {"B", Axis::B, 0, 1, -1}, {"Y", Axis::B, 0, 4, 1},
    {"U", Axis::C, 0, 1, 1},  {"u", Axis::C, 1, 2, 1},  {"uw", Axis::C, 1, 3, 1},
    {"d", Axis::C, 2, 3, -1}, {"D", Axis::C, 3, 4, -1}, {"X", Axis::C, 0, 4, 1},
    {"Rw", Axis::A, 2, 4, 1}, {"Fw", Axis::B, 2, 4, 1}, {"Uw", Axis::C, 0, 2, 1},
}};

// The way the visible stickers of a slab at depth m travel in a "+" turn of R, F or U:
// R+ carries the front column up and over the top towards B, F+ carries the top row
// towards R and down, U+ carries the row of R towards F and on towards L.
std::vector<Point3> PlusPath(Axis axis, double m) {
    switch (axis) {
        case Axis::A: return {{m, 4, 3.45}, {m, 4, 0}, {m, 0.55, 0}};
        case Axis::B: return {{0.55, m, 0}, {4, m, 0}, {4, m, 3.45}};
        case Axis::C: return {{4, 0.55, m}, {4, 4, m}, {0.55, 4, m}};
    }
    return {};
}

double AxisValue(const Point3& p, Axis axis) { return axis == Axis::A ? p.a : axis == Axis::B ? p.b : p.c; }

QColor ColourOf(StickerColor c) { return QColor(RgbOfColor(c)); }

// The oblique projection of the main drawing, scaled: one sticker step along a is
// (375, 200) twips there, along b (-375, 200), along c (0, 400).
struct Projection {
    QPointF origin;  // where the corner U-B-L (0, 0, 0) lands
    double k;        // logical pixels per twip
    QPointF operator()(const Point3& p) const {
        return origin + QPointF((375 * p.a - 375 * p.b) * k, (200 * p.a + 200 * p.b + 400 * p.c) * k);
    }
};

// The four corners of the sticker at (i, j) on a visible face, i and j 0..3.
std::array<Point3, 4> StickerCorners(Face face, int i, int j) {
    const double i0 = i, i1 = i + 1, j0 = j, j1 = j + 1;
    switch (face) {
        case Face::U: return {{{i0, j0, 0}, {i1, j0, 0}, {i1, j1, 0}, {i0, j1, 0}}};
        case Face::F: return {{{i0, 4, j0}, {i1, 4, j0}, {i1, 4, j1}, {i0, 4, j1}}};
        default: return {{{4, i0, j0}, {4, i1, j0}, {4, i1, j1}, {4, i0, j1}}};  // R
    }
}

// The small cube: U, F and R with the stickers of the turning slab highlighted.
void PaintCube(QPainter& p, const Projection& proj, const LayerShape* layer, bool faceColours) {
    const QColor pale(0xEE, 0xEE, 0xEA), lit(0xFF, 0xB8, 0x2E);
    const std::array<std::pair<Face, StickerColor>, 3> faces{
        {{Face::U, FaceColor[0]}, {Face::F, FaceColor[1]}, {Face::R, FaceColor[2]}}};
    p.setPen(Qt::NoPen);
    for (const auto& [face, colour] : faces)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const auto c = StickerCorners(face, i, j);
                // The centre of the small cube that carries this sticker: half a step inside.
                Point3 mid{(c[0].a + c[2].a) / 2, (c[0].b + c[2].b) / 2, (c[0].c + c[2].c) / 2};
                if (face == Face::U) mid.c = 0.5;
                if (face == Face::F) mid.b = 3.5;
                if (face == Face::R) mid.a = 3.5;
                bool on = faceColours;
                if (layer) {
                    const double v = AxisValue(mid, layer->axis);
                    on = v > layer->lo && v < layer->hi;
                }
                QPolygonF poly;
                for (const auto& q : c) poly << proj(q);
                p.setBrush(faceColours ? ColourOf(colour) : on ? lit : pale);
                p.drawPolygon(poly);
            }
    // The grid, then the outline of the cube a little heavier.
    QPen grid(QColor(0, 0, 0, faceColours ? 200 : 70), faceColours ? 1.2 : 0.6);
    p.setPen(grid);
    for (int i = 1; i < 4; ++i) {
        p.drawLine(proj({double(i), 0, 0}), proj({double(i), 4, 0}));
        p.drawLine(proj({0, double(i), 0}), proj({4, double(i), 0}));
        p.drawLine(proj({double(i), 4, 0}), proj({double(i), 4, 4}));
        p.drawLine(proj({0, 4, double(i)}), proj({4, 4, double(i)}));
        p.drawLine(proj({4, double(i), 0}), proj({4, double(i), 4}));
        p.drawLine(proj({4, 0, double(i)}), proj({4, 4, double(i)}));
    }
    QPen outline(QColor(0x30, 0x30, 0x30), faceColours ? 2.0 : 1.0);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{proj({0, 0, 0}), proj({4, 0, 0}), proj({4, 0, 4}), proj({4, 4, 4}), proj({0, 4, 4}),
                            proj({0, 4, 0})});
    p.drawPolyline(QPolygonF{proj({0, 4, 0}), proj({4, 4, 0}), proj({4, 0, 0})});
    p.drawLine(proj({4, 4, 0}), proj({4, 4, 4}));
}

// An arrowhead at `tip` pointing along `from` -> `tip`.
void PaintHead(QPainter& p, QPointF from, QPointF tip, double size) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawPolygon(QPolygonF{tip + u * size * 0.35, tip - u * size * 0.75 + n * size * 0.6,
                            tip - u * size * 0.75 - n * size * 0.6});
}

void PaintArrow(QPainter& p, const Projection& proj, const LayerShape& layer, bool reverse, bool twice,
                double head) {
    std::vector<Point3> path = PlusPath(layer.axis, (layer.lo + layer.hi) / 2);
    if (reverse) std::reverse(path.begin(), path.end());
    QPolygonF line;
    for (const auto& q : path) line << proj(q);
    const QColor ink(0xB0, 0x10, 0x10);
    // Thin, so the highlighted stickers on either side of it stay visible.
    p.setPen(QPen(ink, head * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    const QPointF from = line[line.size() - 2], tip = line[line.size() - 1];
    p.setPen(QPen(QColor(255, 255, 255, 200), head * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    PaintHead(p, from, tip, head);
    if (twice) {
        // A half turn: a second head one head-length back along the last leg.
        const QPointF d = tip - from;
        const QPointF back = tip - d / std::hypot(d.x(), d.y()) * head * 0.9;
        PaintHead(p, from, back, head);
    }
}

}  // namespace

QPixmap PaintTurnPicture(std::string_view token, QSize size, qreal devicePixelRatio) {
    QPixmap pm(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                     static_cast<int>(std::ceil(size.height() * devicePixelRatio))));
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    const std::string_view layerName = token.empty() ? token : token.substr(0, token.size() - 1);
    const char direction = token.empty() ? ' ' : token.back();
    const LayerShape* layer = nullptr;
    for (const auto& l : kLayers)
        if (l.name == layerName) layer = &l;

    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double w = size.width(), h = size.height();
    const double textHeight = std::round(h * 0.32);

    // The cube fills the space under the token (3000 twips wide, 3200 high in the main
    // drawing); its back corner may reach up between the letters.
    const double top = textHeight - 2, room = h - top - 1;
    const double k = std::min((w - 2) / 3000.0, room / 3200.0);
    const Projection proj{QPointF(w / 2, top + (room - 3200 * k) / 2 + 0.5), k};
    PaintCube(p, proj, layer, false);
    if (layer && (direction == '+' || direction == '-' || direction == '2'))
        PaintArrow(p, proj, *layer, (direction == '-') != (layer->sense < 0), direction == '2', w * 0.2);

    QFont font;
    // A face whose "l" cannot be taken for an "I".
    font.setFamilies({"DejaVu Sans Mono", "IPAGothic"});
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(textHeight) + 1);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    p.setFont(font);
    p.setPen(QColor(0x14, 0x20, 0x58));
    p.drawText(QRectF(0, -2, w, textHeight + 2), Qt::AlignCenter, Utf8(token));
    return pm;
}

QPixmap PaintAppIcon(int sizePixels) {
    QPixmap pm(sizePixels, sizePixels);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double k = (sizePixels - 4) / 3200.0;
    PaintCube(p, Projection{QPointF(sizePixels / 2.0, 2), k}, nullptr, true);
    return pm;
}

}  // namespace vx
