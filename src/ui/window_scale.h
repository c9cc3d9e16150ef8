// The scale of the main window: the listed scales, the first start's choice, the letterbox that
// scales the client area with the window, and the menu 表示 → 拡大率 with its keys.
#pragma once

#include <QMenu>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>

class QActionGroup;
class QMainWindow;

namespace vx {

// The scales of 表示 → 拡大率, in percent.
inline constexpr std::array<int, 5> kScalePercents{75, 100, 125, 150, 200};
// Below this the captions no longer fit; the window cannot be made smaller.
inline constexpr double kSmallestScale = 0.75;

// The largest listed scale at which the window, `at100` at 100 % (menu bar included) plus
// `frame` (title bar and borders, which do not scale), fits `available`; the smallest listed
// scale when none fits.
int FirstStartScale(QSize at100, QSize frame, QSize available);
// Whether that window fits `available` at `percent`.
bool FitsAt(int percent, QSize at100, QSize frame, QSize available);
// Whether the screen's room limits the scales offered and taken (on unless turned off). The
// tests' small screen would leave only 75 %: they turn it off, except the tests of this rule.
void SetScalesLimitedByScreen(bool limited);
// The listed scale `steps` places above (below, for negative steps) `percent`, held at the ends.
int StepScale(int percent, int steps);

// The remembered choice ("view/scale" in the settings store, in percent); 0 when none is kept
// or the kept value is not a listed scale.
int StoredScale();
void StoreScale(int percent);
// The scale taken when none is remembered, instead of the one that fits the screen; 0 (the
// default) brings back the screen's choice. Tests fix it so their windows open at 100 %.
void SetFirstStartScale(int percent);

// A rectangle laid out at 100 %, at `scale`: its edges are scaled, so neighbours stay neighbours.
QRect ScaleRect(QRect at100, double scale);

// Lays out every descendant of `root` (and `root`'s own font) at `scale` from its geometry and
// font at 100 %, which each widget keeps from the first call. Fonts set in pixels stay in pixels.
void ScaleWidgets(QWidget* root, double scale);
// The same for a font of its own (menus): only the font.
void ScaleFont(QWidget* w, double scale);

// A window that lays itself out at a scale by rules of its own (a large display that grows less
// than its texts): told of every change of 拡大率 instead of being scaled as a whole.
class SelfScaling {
public:
    virtual void SetScale(double scale) = 0;

protected:
    ~SelfScaling() = default;
};

// A window other than the main one (a dialog, the history, the timer) at `scale`: a SelfScaling
// window lays itself out; any other has its fonts, fixed sizes and fixed places scaled from what
// they were at 100 % and its size made anew. Either way it is kept on its screen.
void ScaleWindow(QWidget* window, double scale);

// A widget added to a scaled area after it was laid out: placed at `at100` (the design's place at
// 100 %) as the area's scale now is, and kept there by later rescales like the others.
void PlaceScaled(QWidget* w, QWidget* area, QRect at100, double scale);

// The central widget of the main window: it holds the client area (laid out at 100 % when it
// is handed over) centred on the background colour, at the largest scale that fits, so
// resizing or maximising the window scales everything in proportion. Its size hint is the
// client area at the preferred scale.
class ScaledClientHost : public QWidget {
public:
    // `rescaled` runs after the controls have been laid out at a new scale.
    ScaledClientHost(QWidget* client, QSize at100, std::function<void(double)> rescaled, QWidget* parent = nullptr);

    double Scale() const { return scale_; }
    void SetPreferredScale(double scale);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* client_;
    QSize at100_;
    std::function<void(double)> rescaled_;
    double scale_ = 1.0;
    double preferred_ = 1.0;
};

// The main window's scale: the letterbox as its central widget, the menu 表示 → 拡大率
// (75 % .. 200 %, 拡大 Ctrl+plus, 縮小 Ctrl+minus, 100 % Ctrl+0) and the remembered choice.
// At the first start (nothing remembered) the largest listed scale that fits the screen.
class WindowScale : public QObject {
    Q_OBJECT
public:
    // `client` is laid out at 100 %; it becomes part of the window's central widget. The menu is
    // put before `before` in the menu bar. `rescaled` runs after every change of scale.
    WindowScale(QMainWindow& window, QWidget* client, QMenu* before, std::function<void(double)> rescaled);

    // The scale the client area is shown at now (1.0 is 100 %).
    double Scale() const { return host_->Scale(); }
    // The chosen listed scale in percent.
    int Chosen() const { return chosen_; }
    // Chooses a listed scale: remembered, the window resized to it (back from maximised).
    void Choose(int percent);
    // Sizes the window to show the client area at the chosen scale (Qt's adjustSize would hold
    // a large window to two thirds of the screen).
    void FitWindow();
    // Whether the window fits its screen's available area at a listed scale.
    bool Fits(int percent) const;

protected:
    // Every other window of the program takes the chosen scale as it is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMenu* mnuHYOUJI = nullptr;   // 表示
    QMenu* mnuKakudai = nullptr;  // 拡大率

private:
    // Menu fonts and the preferred size at the chosen scale; the other windows follow.
    void ApplyChosen();
    // The listed scales that do not fit the screen offered disabled, with the reason.
    void OfferFitting();
    // The largest listed scale at most `percent` that fits (the smallest when none does).
    int Fitting(int percent) const;

    QMainWindow& window_;
    ScaledClientHost* host_;
    QActionGroup* group_ = nullptr;
    int chosen_ = 100;
    QSize at100Window_;  // the client area and the menu bar at 100 %
    QAction* larger_ = nullptr;
    std::function<void()> retranslate_;
};

}  // namespace vx
