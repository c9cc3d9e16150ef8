// A label or picture that reports a left click, as the click areas and pictures of the windows need.
#pragma once

#include <QLabel>

namespace vx {

// Clicked when the left button goes down and comes up again over it. With no text, no
// picture and no background it is an invisible area that still takes clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

}  // namespace vx
