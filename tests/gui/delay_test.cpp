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

TEST(Delay, ServesAClickBeforeTheWaitEnds) {
    QPushButton button("x");
    button.show();
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    QObject::connect(&button, &QPushButton::clicked, [&] { clickedAt = clock.elapsed(); });
    PostClick(&button);
    clock.start();
    Delay(100);
    const qint64 total = clock.elapsed();
    ASSERT_GE(clickedAt, 0);
    EXPECT_LT(clickedAt, 100);
    EXPECT_GE(total, 100);
}

TEST(Delay, StopEndsTheWaitEarly) {
    bool stop = false;
    QTimer::singleShot(20, [&] { stop = true; });
    QElapsedTimer clock;
    clock.start();
    Delay(5000, [&] { return stop; });
    EXPECT_TRUE(stop);
    EXPECT_LT(clock.elapsed(), 2500);
}

// The outer wait's wake-up fires inside a longer nested wait; the outer one must still end
// (not sleep on with nothing left to wake it) as soon as the nested one returns.
TEST(Delay, OuterWaitEndsAfterALongerNestedWait) {
    QTimer::singleShot(5, [] { Delay(80); });
    QElapsedTimer clock;
    clock.start();
    Delay(30);
    EXPECT_GE(clock.elapsed(), 80);
    EXPECT_LT(clock.elapsed(), 2000);
}
