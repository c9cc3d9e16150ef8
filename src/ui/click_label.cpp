#include "ui/click_label.h"

#include <QMouseEvent>

namespace vx {

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // The flag is cleared before the signal: the handler may serve a second click on this
    // same label while it runs.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    e->accept();
    if (click) emit clicked();
}

}  // namespace vx
