/*
 * Turns a session's results into plot points and, in builds with Qt Charts, shows them in a
 * separate chart window. PlotPointsOf does the arithmetic without widgets, so it can be checked on
 * its own. SetValues keeps its result as Shown(), copies each point list into the matching chart
 * series, then fits the axes. Without charts the window holds only a label saying so, and the
 * Chart struct is empty. The window title and series names are bound once and applied again on a
 * language change.
 */
#include "ui/timer_plot.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#ifdef VX_HAVE_CHARTS
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#endif

#include "stats/session_stats.h"
#include "ui/fonts.h"

namespace vx {

bool TimerPlotAvailable() {
#ifdef VX_HAVE_CHARTS
    return true;
#else
    return false;
#endif
}

// Example: values 12000, kDnf, 15000 give times at (1, 12) and (3, 15), and one DNF mark at (2,
// 15), the height of the slowest finished time. If every value is DNF, the marks sit at height 0.
PlotPoints PlotPointsOf(std::span<const stats::Value> values) {
    PlotPoints p;
    stats::Value slowest = 0;
    for (const stats::Value v : values)
        if (v != stats::kDnf) slowest = std::max(slowest, v);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = static_cast<double>(i + 1);
        if (values[i] == stats::kDnf)
            p.dnfs.push_back({x, static_cast<double>(slowest) / 1000.0});
        else
            p.times.push_back({x, static_cast<double>(values[i]) / 1000.0});
    }
    // ao5 and ao12 are the averages at places 1 and 2 of kAverageSizes.
    for (auto [kind, line] : {std::pair{std::size_t{1}, &p.ao5}, std::pair{std::size_t{2}, &p.ao12}}) {
        // Each rolling entry is placed at x = its index + 1. An entry whose kind is not Time adds
        // no point, so the line goes straight past it.
        const std::vector<stats::Average> rolling = stats::RollingAverages(values, kind);
        for (std::size_t i = 0; i < rolling.size(); ++i)
            if (rolling[i].kind == stats::Average::Kind::Time)
                line->push_back({static_cast<double>(i + 1), static_cast<double>(rolling[i].RoundedMs()) / 1000.0});
    }
    return p;
}

#ifdef VX_HAVE_CHARTS
struct TimerPlot::Chart {
    QChart* chart = nullptr;
    QLineSeries* times = nullptr;
    QScatterSeries* dnfs = nullptr;
    QLineSeries* ao5 = nullptr;
    QLineSeries* ao12 = nullptr;
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
};
#else
struct TimerPlot::Chart {};
#endif

TimerPlot::TimerPlot(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TimerPlot");
    setFont(GothicFont(9.75));
    auto* layout = new QVBoxLayout(this);
    chart_ = new Chart;
#ifdef VX_HAVE_CHARTS
    auto& c = *chart_;
    c.chart = new QChart;
    c.times = new QLineSeries(c.chart);
    c.times->setObjectName("seriesTimes");
    c.dnfs = new QScatterSeries(c.chart);
    c.dnfs->setObjectName("seriesDnf");
    c.dnfs->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    c.dnfs->setMarkerSize(9);
    c.dnfs->setColor(QColor(0xC0, 0x20, 0x20));
    c.ao5 = new QLineSeries(c.chart);
    c.ao5->setObjectName("seriesAo5");
    c.ao12 = new QLineSeries(c.chart);
    c.ao12->setObjectName("seriesAo12");
    // Every series is in the chart before the axes are attached below, because attachAxis works
    // only on series the chart already holds.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{c.times, c.ao5, c.ao12, c.dnfs}) c.chart->addSeries(s);
    c.x = new QValueAxis(c.chart);
    c.y = new QValueAxis(c.chart);
    // Whole numbers on the x axis, since x counts solves.
    c.x->setLabelFormat("%d");
    c.chart->addAxis(c.x, Qt::AlignBottom);
    c.chart->addAxis(c.y, Qt::AlignLeft);
    for (QAbstractSeries* s : c.chart->series()) {
        s->attachAxis(c.x);
        s->attachAxis(c.y);
    }
    auto* view = new QChartView(c.chart, this);
    view->setObjectName("chartView");
    view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view);
    // The names are set through the binding so they follow the language; texts_.Apply runs it
    // again from changeEvent.
    texts_.Bind([this] {
        setWindowTitle(tr("グラフ － タイマー"));
        chart_->times->setName(tr("タイム"));
        chart_->dnfs->setName(QStringLiteral("DNF"));
        chart_->ao5->setName(QStringLiteral("ao5"));
        chart_->ao12->setName(QStringLiteral("ao12"));
        chart_->x->setTitleText(tr("回数"));
        chart_->y->setTitleText(tr("秒"));
    });
#else
    auto* none = new QLabel(this);
    texts_.Bind([this, none] {
        setWindowTitle(tr("グラフ － タイマー"));
        none->setText(tr("このビルドにはグラフがありません（Qt Charts なし）。"));
    });
    layout->addWidget(none);
#endif
    resize(640, 400);
}

// The chart objects are owned through Qt: the view takes the chart, and the series and axes are
// the chart's children. Only the plain struct holding their pointers is deleted here.
TimerPlot::~TimerPlot() { delete chart_; }

void TimerPlot::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) texts_.Apply();
    QWidget::changeEvent(e);
}

void TimerPlot::SetValues(std::span<const stats::Value> values) {
    shown_ = PlotPointsOf(values);
#ifdef VX_HAVE_CHARTS
    auto points = [](const std::vector<PlotPoints::Point>& from) {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(from.size()));
        for (const auto& p : from) list.append(QPointF(p.x, p.y));
        return list;
    };
    chart_->times->replace(points(shown_.times));
    chart_->dnfs->replace(points(shown_.dnfs));
    chart_->ao5->replace(points(shown_.ao5));
    chart_->ao12->replace(points(shown_.ao12));
    // The y range starts from at least 1 second and grows to the slowest plotted time, plus 10 %
    // headroom; a slowest of 20 s gives 0 to 22. DNF marks sit at that slowest time, so they stay
    // inside the range.
    double top = 1;
    for (const auto& p : shown_.times) top = std::max(top, p.y);
    // The x axis spans at least 1 to 2, so a session of zero or one result still has a range of
    // nonzero width.
    chart_->x->setRange(1, std::max<double>(2, static_cast<double>(values.size())));
    chart_->y->setRange(0, top * 1.1);
#endif
}

}  // namespace vx
