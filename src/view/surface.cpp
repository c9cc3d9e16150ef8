#include "view/surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vx {

int TwipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }

int ScaledPixels(double twips, double scale) {
    return scale == 1.0 ? TwipsToPixels(twips) : static_cast<int>(std::lround(TwipsToPixels(twips) * scale));
}

QRgb RgbOfColor(StickerColor c) {
    const auto u = static_cast<std::uint32_t>(c);
    return qRgb(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

DrawingSurface::DrawingSurface(int widthPixels, int heightPixels, qreal devicePixelRatio, double scale)
    : width_(widthPixels), height_(heightPixels), dpr_(devicePixelRatio) {
    Resize(widthPixels, heightPixels, devicePixelRatio, scale);
}

void DrawingSurface::Resize(int widthPixels, int heightPixels, qreal devicePixelRatio, double scale) {
    EndLines();
    width_ = widthPixels;
    height_ = heightPixels;
    dpr_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    scale_ = scale > 0 ? scale : 1.0;
    // Below one device pixel per pixel at 100 % the narrow gaps of the turning pictures would
    // close: the picture is then drawn at 100 % and shown reduced.
    deviceScale_ = std::max(1.0, scale_ * dpr_);
    imageRatio_ = deviceScale_ / scale_;
    image_ = QImage(static_cast<int>(std::lround(width_ * imageRatio_)), static_cast<int>(std::lround(height_ * imageRatio_)),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(imageRatio_);
    Clear();
}

QPoint DrawingSurface::DevicePoint(double xTwips, double yTwips) const {
    const double k = deviceScale_;
    return {static_cast<int>(std::lround(TwipsToPixels(xTwips) * k)), static_cast<int>(std::lround(TwipsToPixels(yTwips) * k))};
}

void DrawingSurface::Clear() {
    EndLines();
    image_.fill(RgbOfColor(kBackgroundColor));
}

void DrawingSurface::FillBox(double x1, double y1, double x2, double y2, StickerColor color) {
    EndLines();
    const QPoint a = DevicePoint(x1, y1), b = DevicePoint(x2, y2);
    QRect r = QRect(a, b).normalized();
    r = r.intersected(image_.rect());
    const QRgb v = RgbOfColor(color);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + r.left(), line + r.right() + 1, v);
    }
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2) {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        // Logical pixels at 100 %: the painter scales them by the scale and by the image's
        // device pixel ratio, so a scaled picture is drawn exactly as a picture at 100 % on
        // a screen of that much higher density.
        painter_->scale(scale_, scale_);
        QPen pen(Qt::black);
        pen.setWidthF(2.0);
        pen.setCapStyle(Qt::SquareCap);
        painter_->setPen(pen);
    }
    painter_->drawLine(QPoint(TwipsToPixels(x1), TwipsToPixels(y1)), QPoint(TwipsToPixels(x2), TwipsToPixels(y2)));
    curX_ = x2;
    curY_ = y2;
}

void DrawingSurface::LineTo(double x2, double y2) { Line(curX_, curY_, x2, y2); }

void DrawingSurface::FloodFill(double x, double y, StickerColor color) {
    EndLines();
    const QPoint start = DevicePoint(x, y);
    const int w = image_.width(), h = image_.height();
    if (start.x() < 0 || start.y() < 0 || start.x() >= w || start.y() >= h) return;
    const QRgb border = qRgb(0, 0, 0);
    const QRgb fill = RgbOfColor(color);
    // One detach and one base pointer: the loops below touch every pixel of the region
    // about three times, so no per-pixel call may remain in them.
    QRgb* const bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Pixels already in the fill colour count as done, which also ends the fill when the
    // region holds that colour already.
    auto open = [border, fill](QRgb v) {
        v |= 0xFF000000u;
        return v != border && v != fill;
    };
    if (!open(bits[start.y() * stride + start.x()])) return;
    // Scan-line fill: a stack of seed points, each filling the run of its row.
    std::vector<QPoint> stack{start};
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
        QRgb* const row = bits + s.y() * stride;
        if (!open(row[s.x()])) continue;
        int left = s.x(), right = s.x();
        while (left > 0 && open(row[left - 1])) --left;
        while (right < w - 1 && open(row[right + 1])) ++right;
        std::fill(row + left, row + right + 1, fill);
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* const next = bits + ny * stride;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool o = open(next[i]);
                if (o && !inRun) stack.emplace_back(i, ny);
                inRun = o;
            }
        }
    }
}

void DrawingSurface::Stamp(const QImage& mask, double x, double y, StickerColor colour) {
    EndLines();
    const QPoint c = DevicePoint(x, y);
    const QPoint origin = c - QPoint(mask.width() / 2, mask.height() / 2);
    const QRgb black = qRgb(0, 0, 0), v = RgbOfColor(colour);
    for (int my = 0; my < mask.height(); ++my) {
        const int iy = origin.y() + my;
        if (iy < 0 || iy >= image_.height()) continue;
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(iy));
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int ix = origin.x() + mx;
            if (ix < 0 || ix >= image_.width() || qAlpha(mask.pixel(mx, my)) < 128) continue;
            if ((row[ix] | 0xFF000000u) != black) row[ix] = v;
        }
    }
}

StickerColor DrawingSurface::PixelColorAtTwips(double x, double y) const {
    EndLines();
    const QPoint d = DevicePoint(x, y);
    if (d.x() < 0 || d.y() < 0 || d.x() >= image_.width() || d.y() >= image_.height()) return -1;
    const QRgb v = image_.pixel(d);
    return static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
}

StickerColor DrawingSurface::PixelColor(int px, int py) const {
    EndLines();
    const int dx = static_cast<int>(std::lround(px * imageRatio_)), dy = static_cast<int>(std::lround(py * imageRatio_));
    if (dx < 0 || dy < 0 || dx >= image_.width() || dy >= image_.height()) return -1;
    const QRgb v = image_.pixel(dx, dy);
    return static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
}

}  // namespace vx
