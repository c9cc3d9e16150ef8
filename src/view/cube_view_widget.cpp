#include "view/cube_view_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vx {

CubeViewWidget::CubeViewWidget(CubeView& view, std::function<void(qreal)> ratioChanged, QWidget* parent)
    : QWidget(parent), view_(view), ratioChanged_(std::move(ratioChanged)) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
}

void CubeViewWidget::Redraw(const Cube& shown) {
    view_.Render(shown);
    update();
}

void CubeViewWidget::paintEvent(QPaintEvent* e) {
    if (devicePixelRatioF() != view_.surface.DevicePixelRatio() && ratioChanged_) ratioChanged_(devicePixelRatioF());
    QPainter p(this);
    p.setClipRect(e->rect());
    // Only a picture drawn larger than shown (75 % on an ordinary screen) is resampled.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPointF(0, 0), view_.surface.Image());  // the image's own ratio maps it 1:1 to device pixels
}

void CubeViewWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && pressed) {
        pressed(e->position().toPoint());
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

}  // namespace vx
