#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "view/delay.h"

using namespace vx;

namespace {
void PostClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}
}  // namespace

TEST(Delay, ZeroOrLessReturnsWithoutServingEvents) {
    QObject target;
    int served = 0;
    QMetaObject::invokeMethod(&target, [&] { ++served; }, Qt::QueuedConnection);
    Delay(0);
    Delay(-5);
    EXPECT_EQ(served, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(served, 1);
}

// A click waiting when the wait begins is served inside it (the wait stops as soon as it is,
// so no clock decides whether it came in time), and a wait lasts at least its time.
TEST(Delay, ServesAClickInsideTheWaitAndLastsItsTime) {
    QPushButton button("x");
    button.show();
    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&] { clicked = true; });
    PostClick(&button);
    Delay(600000, [&] { return clicked; });
    EXPECT_TRUE(clicked);
    QElapsedTimer clock;
    clock.start();
    Delay(100);
    EXPECT_GE(clock.elapsed(), 100);
}

// A stop that comes true ends the wait long before its time (a wait that ignored it would last
// ten minutes).
TEST(Delay, StopEndsTheWaitEarly) {
    bool stop = false;
    QTimer::singleShot(20, [&] { stop = true; });
    QElapsedTimer clock;
    clock.start();
    Delay(600000, [&] { return stop; });
    EXPECT_TRUE(stop);
    EXPECT_LT(clock.elapsed(), 300000);
}

// The outer wait's wake-up fires inside a longer nested wait; the outer one must still end
// (not sleep on for ever with nothing left to wake it) when the nested one returns. The nested
// wait starts at the outer wait's first serving of events.
TEST(Delay, OuterWaitEndsAfterALongerNestedWait) {
    bool nested = false;
    QTimer::singleShot(0, [&] {
        nested = true;
        Delay(800);
    });
    QElapsedTimer clock;
    clock.start();
    Delay(500);
    ASSERT_TRUE(nested);
    EXPECT_GE(clock.elapsed(), 800);
    EXPECT_LT(clock.elapsed(), 300000);
}
