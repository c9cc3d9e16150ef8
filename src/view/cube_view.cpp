#include "view/cube_view.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace vx {

namespace {

// Anchor formulas per face: x = ax + bx*i + cx*a, y = ay + by*i + cy*a with a = (i - 1) / 4.
struct AnchorRule {
    Face face;
    int ax, bx, cx;
    int ay, by, cy;
};
constexpr std::array<AnchorRule, 6> kAnchorRules{{
    {Face::U, 5025, 375, -1875, 2200, 200, -600},
    {Face::R, 6710, 0, -375, 2900, 400, -1400},
    {Face::F, 5210, 0, -375, 3500, 400, -1800},
    {Face::D, 6900, -375, 1125, 6900, -200, 1000},
    {Face::B, 7590, 0, 375, 1200, 400, -1400},
    {Face::L, 2090, 0, 375, 1800, 400, -1800},
}};

// Grid lines for step i (p = 375 i, q = 200 i): start = base + pm*p + qm*q + im*400*i, then a displacement.
struct GridLine {
    int x, px;          // start x = x + px * p
    int y, qy, iy;      // start y = y + qy * q + iy * 400 * i
    int dx, dy;
};
constexpr std::array<GridLine, 12> kGridLines{{
    {5400, 1, 2200, 1, 0, -1500, 800},   // U, lines from B towards F
    {5400, -1, 2200, 1, 0, 1500, 800},   // U, lines from L towards R
    {3900, 1, 3000, 1, 0, 0, 1600},      // F, vertical
    {3900, 0, 3000, 0, 1, 1500, 800},    // F, sloping
    {6900, -1, 3000, 1, 0, 0, 1600},     // R, vertical
    {6900, 0, 3000, 0, 1, -1500, 800},   // R, sloping
    {7400, 1, 1300, 1, 0, 0, 1600},      // B, vertical
    {7400, 0, 1300, 0, 1, 1500, 800},    // B, sloping
    {3400, -1, 1300, 1, 0, 0, 1600},     // L, vertical
    {3400, 0, 1300, 0, 1, -1500, 800},   // L, sloping
    {5400, 1, 5900, 1, 0, -1500, 800},   // D, lines from B towards F
    {5400, -1, 5900, 1, 0, 1500, 800},   // D, lines from L towards R
}};

// Paint order of the faces for each cell.
constexpr std::array<Face, 6> kPaintOrder{Face::U, Face::R, Face::F, Face::L, Face::B, Face::D};

}  // namespace

void CubeView::ComputeAnchors() {
    for (const auto& r : kAnchorRules)
        for (int i = 1; i <= 16; ++i) {
            const int a = (i - 1) / 4;
            AX(r.face, i) = static_cast<std::int16_t>(r.ax + r.bx * i + r.cx * a);
            AY(r.face, i) = static_cast<std::int16_t>(r.ay + r.by * i + r.cy * a);
        }
}

void CubeView::DrawGrid() {
    surface.FillBox(3700, 2000, 7100, 5500, kBackgroundColor);
    for (int i = 0; i <= 4; ++i) {
        const int p = 375 * i, q = 200 * i;
        for (const auto& g : kGridLines) {
            const int x = g.x + g.px * p;
            const int y = g.y + g.qy * q + g.iy * 400 * i;
            surface.Line(x, y, x + g.dx, y + g.dy);
        }
    }
}

void CubeView::Render(const Cube& shown) {
    ComputeAnchors();
    surface.Clear();
    DrawGrid();
    PaintCube(shown);
}

void CubeView::PaintStickers(MainState& st) {
    st.Snapshot = st.CubeState;
    PaintCube(st.CubeState);
}

void CubeView::PaintCube(const Cube& c) {
    for (int i = 1; i <= 16; ++i)
        for (Face f : kPaintOrder) NURI(AX(f, i), AY(f, i), c(f, i));
    if (palette.mark == StickerMark::None) return;
    for (Face f : kAllFaces)
        for (int i = 1; i <= 16; ++i) Mark(AX(f, i), AY(f, i), c(f, i));
}

void CubeView::Sen1(double x1, double y1, double x2, double y2) {
    if (x1 == 99 && y1 == 0)
        surface.LineTo(kViewOriginX + x2, kViewOriginY + y2);
    else
        surface.Line(kViewOriginX + x1, kViewOriginY + y1, kViewOriginX + x2, kViewOriginY + y2);
}

void CubeView::NURI(int x, int y, StickerColor color) { surface.FloodFill(x, y, palette.Shown(color)); }

namespace {

// The mark of `face` as a mask of `side` device pixels: its letter, or a shape of its own
// (U circle, F square, R triangle, B diamond, L plus, D triangle pointing down). Drawn
// without smoothing, so a sticker holds just two colours.
QImage PaintMark(StickerMark kind, Face face, int side) {
    QImage m(side, side, QImage::Format_ARGB32);
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (kind == StickerMark::Letter) {
        QFont font({"DejaVu Sans", "IPAGothic", "Noto Sans"});
        font.setBold(true);
        font.setPixelSize(std::max(6, side * 9 / 10));
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString(QChar(FaceLetter(face))));
        return m;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double s = side, a = s * 0.12, b = s * 0.88, mid = s / 2;
    switch (face) {
        case Face::U: p.drawEllipse(QRectF(a, a, b - a, b - a)); break;
        case Face::F: p.drawRect(QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64)); break;
        case Face::R: p.drawPolygon(QPolygonF{{mid, a}, {b, b}, {a, b}}); break;
        case Face::B: p.drawPolygon(QPolygonF{{mid, a * 0.5}, {s - a * 0.5, mid}, {mid, s - a * 0.5}, {a * 0.5, mid}}); break;
        case Face::L:
            p.drawRect(QRectF(s * 0.38, a, s * 0.24, b - a));
            p.drawRect(QRectF(a, s * 0.38, b - a, s * 0.24));
            break;
        case Face::D: p.drawPolygon(QPolygonF{{a, a}, {b, a}, {mid, b}}); break;
    }
    return m;
}

}  // namespace

void CubeView::Mark(int x, int y, StickerColor color) {
    Face face{};
    if (palette.mark == StickerMark::None || !FaceOfColour(color, face)) return;
    auto& mask = marks_[static_cast<std::size_t>(face)];
    if (marksOf_ != palette.mark) {
        marks_ = {};
        marksOf_ = palette.mark;
    }
    if (mask.isNull()) {
        // About half a sticker's height (400 twips at 100 %).
        const int side = std::max(5, static_cast<int>(std::lround(200.0 / 15.0 * surface.DeviceScale())));
        mask = PaintMark(palette.mark, face, side);
    }
    surface.Stamp(mask, x, y, StickerPalette::MarkColour(palette.Shown(color)));
}

void CubeView::Rescale(double scale, qreal devicePixelRatio) {
    surface.Resize(ScaledPixels(kClientWidthTwips, scale), ScaledPixels(kClientHeightTwips, scale), devicePixelRatio,
                   scale);
    marks_ = {};
}

}  // namespace vx
