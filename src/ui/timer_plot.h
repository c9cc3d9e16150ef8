// グラフ: the session's times as a plot beside the timer window, with the rolling ao5 and ao12 and
// the DNFs marked along the top. Drawn with Qt Charts where the build found it (Debian
// qt6-charts-dev); without it the timer has no plot (TimerPlotAvailable() is false).
#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "stats/solve.h"
#include "ui/window_texts.h"

namespace vx {

bool TimerPlotAvailable();

// What the plot shows, worked out without a window: the points of each line (x the solve's
// number from 1, y seconds). A DNF has no point on the times' line; it is a mark at the height
// of the slowest time. An average that is DNF leaves a gap in its line.
struct PlotPoints {
    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> times;
    std::vector<Point> dnfs;
    std::vector<Point> ao5;
    std::vector<Point> ao12;
};
PlotPoints PlotPointsOf(std::span<const stats::Value> values);

class TimerPlot : public QWidget {
    Q_OBJECT
public:
    explicit TimerPlot(QWidget* parent = nullptr);
    ~TimerPlot() override;
    // The session's results, oldest first (milliseconds with the penalty, kDnf for DNF).
    void SetValues(std::span<const stats::Value> values);
    const PlotPoints& Shown() const { return shown_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    struct Chart;
    Chart* chart_ = nullptr;
    PlotPoints shown_;
    WindowTexts texts_;
};

}  // namespace vx
