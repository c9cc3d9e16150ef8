// The timer's display while the time runs: the work of one frame (the clock read, the text and
// colour set, the display painted), and two seconds of a real run at the screen's refresh rate with
// the gaps between the display's paints (a gap over one and a half frames is a missed frame).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ui/timer_window.h"

using namespace vx;

namespace {

// A timer window with its time running: space held past the ready time, then let go.
struct RunningTimer {
    QTemporaryDir dir;
    std::unique_ptr<TimerWindow> window;

    RunningTimer() {
        TimerHooks hooks;
        hooks.makeScramble = [](std::function<void(std::vector<std::string>)> done) { done({"R+", "U+"}); };
        hooks.announce = [](const QString&) {};
        window = std::make_unique<TimerWindow>(dir.filePath("solves.sqlite"), std::move(hooks));
        window->show();
        Key(QEvent::KeyPress);
        Serve(400);
        Key(QEvent::KeyRelease);
    }
    void Key(QEvent::Type type) {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(window->lblTime, &e);
    }
    static void Serve(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    bool Running() const { return window->Machine().phase() == stats::TimerPhase::Running; }
};

void BM_TimerDisplayFrame(benchmark::State& state) {
    RunningTimer t;
    if (!t.Running()) {
        state.SkipWithError("the time did not start");
        return;
    }
    for (auto _ : state) {
        t.window->Tick();
        t.window->lblTime->repaint();
    }
}
BENCHMARK(BM_TimerDisplayFrame)->Unit(benchmark::kMicrosecond);

// Records when the display is painted.
class PaintTimes : public QObject {
public:
    explicit PaintTimes(QObject* watched) { watched->installEventFilter(this); clock.start(); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) at.push_back(clock.nsecsElapsed());
        return false;
    }
    QElapsedTimer clock;
    std::vector<qint64> at;
};

void BM_TimerDisplayTwoSecondsRunning(benchmark::State& state) {
    RunningTimer t;
    if (!t.Running()) {
        state.SkipWithError("the time did not start");
        return;
    }
    const double hz = 60.0;  // the offscreen screen's rate, as the window reads it
    double maxGapMs = 0, missed = 0, frames = 0;
    for (auto _ : state) {
        PaintTimes paints(t.window->lblTime);
        RunningTimer::Serve(2000);
        frames = static_cast<double>(paints.at.size());
        for (std::size_t i = 1; i < paints.at.size(); ++i) {
            const double gap = static_cast<double>(paints.at[i] - paints.at[i - 1]) / 1e6;
            maxGapMs = std::max(maxGapMs, gap);
            if (gap > 1.5 * 1000.0 / hz) missed += std::floor(gap * hz / 1000.0 - 0.5);
        }
    }
    state.counters["frames_per_s"] = frames / 2.0;
    state.counters["max_gap_ms"] = maxGapMs;
    state.counters["missed"] = missed;
}
BENCHMARK(BM_TimerDisplayTwoSecondsRunning)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
