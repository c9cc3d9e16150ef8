#include "view/delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vx {

void Delay(int ms, const std::function<bool()>& stop) {
    if (ms <= 0) return;
    QElapsedTimer clock;  // monotonic: no wrap-around, no jumps when the wall clock is set
    clock.start();
    // The event wait sleeps until something happens; this timer is what happens when nothing
    // else does. It is re-armed whenever it has fired early or inside a nested wait.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        if (stop && stop()) return;
        const qint64 left = ms - clock.elapsed();
        if (left <= 0) return;
        if (!wake.isActive()) wake.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace vx
