// The main window's client area: shows the persistent cube drawing.
#pragma once

#include <QWidget>
#include <functional>

#include "view/cube_view.h"

namespace vx {

// Its paint event only copies the backing image of the cube view; everything is drawn into
// that image beforehand. When the screen's device pixel ratio differs from the image's (the
// window moved to another screen), `ratioChanged` is asked to rebuild the image first.
class CubeViewWidget : public QWidget {
public:
    CubeViewWidget(CubeView& view, std::function<void(qreal)> ratioChanged, QWidget* parent = nullptr);

    // The one redraw: the view renders `shown` into its backing image and this widget, the one
    // that shows the image, asks to be painted.
    void Redraw(const Cube& shown);

    // Called with the point (logical pixels) of every left-button press on the drawing itself
    // (not on a control over it); empty: presses are ignored.
    std::function<void(QPoint)> pressed;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    CubeView& view_;
    std::function<void(qreal)> ratioChanged_;
};

}  // namespace vx
