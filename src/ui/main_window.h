// MAINFM, the main window: it owns the cube state and the drawing, and every control of the window.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string_view>

#include "animation/animate.h"
#include "formula/command_host.h"
#include "formula/executor.h"
#include "formula/main_state.h"
#include "formula/stop_watch.h"
#include "ui/translation.h"
#include "view/cube_view.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace vx {

class AboutWindow;
class AnimationDialog;
class ClickLabel;
class CubeViewWidget;
class HistoryWindow;
class SolverController;
struct ClickTarget;

// The window of the simulator. Every turn, from a click, the formula box or later the
// solver, runs through Shikiset, which calls back into this window to animate, redraw,
// wait, count and echo (ExecutorHooks, AnimationHost). Scramble, undo, reset and the
// stop-watch drive its timer, labels and history list through CommandHost.
//
// Waits serve window events, so any handler can run inside a running formula. Closing the
// window sets Stopping(): waits end at once and the executor stops after the current token,
// so the nested formulas unwind. The window is never deleted from inside a handler; its
// owner deletes it after the event loop has returned.
class MainWindow : public QMainWindow, public ExecutorHooks, public AnimationHost, public CommandHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a formula on the cube: animated, applied, redrawn, counted and echoed.
    void Shikiset(std::string_view formula);
    // Back to the solved cube, drawn anew; the time and count labels are blanked.
    void Shokika() override;
    // The history window, brought into being (and placed) on first use.
    HistoryWindow* History();
    // Sets the mode and stage line; the label grows with its text.
    void SetModeCaption(const QString& text);
    // The automatic solver behind 自動解法, 停止/再開 and 中止, made on first use.
    SolverController& Solver();
    const MonotonicClock& StopWatchClock() const { return clock_; }

    // ExecutorHooks
    void AnimateTurn(std::string_view layer, std::string_view direction) override;
    void RedrawAfterTurn() override;
    void ShowMoveCount(int count) override;
    void Listin(std::string_view echo) override;
    bool Stopping() const override { return stopping_; }

    // AnimationHost
    CubeView& View() override { return *view_; }
    const MainState& State() const override { return st; }
    void Delay(int ms) override;

    // CommandHost
    void SetTimerEnabled(bool enabled) override;
    void SetTimeText(std::string_view text) override;
    std::string TimeText() const override;
    void SetCountText(std::string_view text) override;
    void ClearHistory() override;

    MainState st;

    // Controls, named as the window's design names them.
    QPushButton* cmdJIDOU = nullptr;
    QPushButton* cmdSTOP = nullptr;
    QPushButton* cmdTYUSI = nullptr;
    QPushButton* cmdHYOUJI = nullptr;
    QPushButton* cmdRND = nullptr;
    QPushButton* cmdEND = nullptr;
    QPushButton* cmdModosi = nullptr;
    QPushButton* cmdTimer = nullptr;
    QLabel* lblM1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblJikan = nullptr;
    ClickLabel* Label13 = nullptr;
    QLabel* lblTESU = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 3> Label3{};  // the "180°" captions in the frame
    std::array<ClickLabel*, 9> Image1{};
    std::array<ClickLabel*, 30> Image2{};
    std::array<ClickLabel*, 15> Label1{};
    std::array<ClickLabel*, 20> Label2{};
    std::array<ClickLabel*, 20> Labn{};
    std::array<ClickLabel*, 20> Labp{};
    QTimer* Timer1 = nullptr;  // the stop-watch's one-second tick, off at start

    QMenu* mnuFILE = nullptr;
    QAction* mnuHOZON = nullptr;
    QAction* mnuLOAD = nullptr;
    QAction* mnuEND = nullptr;
    QMenu* mnuSettei = nullptr;
    QAction* mnuRireki = nullptr;
    QAction* mnuANIME = nullptr;
    QMenu* mnuLanguage = nullptr;  // 設定 → 言語 / Language
    QAction* mnuJapanese = nullptr;
    QAction* mnuEnglish = nullptr;
    QMenu* mnuHELP = nullptr;
    QAction* mnuVer = nullptr;
    QAction* mnuHELPON = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildMenus();
    void BuildLanguageMenu();
    // The language chosen in the menu: remembered, and taken at once.
    void ChooseLanguage(Language language);
    // The captions sized to their texts, fitted to the current language's texts.
    void FitCaptions();
    void FitModeCaption();
    void BuildButtonsAndLabels();
    void BuildFrame();
    void BuildClickTargets();
    // Start-up: controls prepared, the window placed, the history window shown if the
    // settings say so, and the first reset of the cube.
    void Load();
    // The exit's bookkeeping (the settings file is written here); skipped by "終了".
    void Unload();
    // The drawing after the screen's pixel ratio changed.
    void RebuildSurface(qreal devicePixelRatio);

    // One handler per control array, given the index of the clicked member.
    void Image1_Click(int index);
    void Image2_Click(int index);
    void Label1_Click(int index);
    void Label2_Click(int index);
    void Labn_Click(int index);
    void Labp_Click(int index);

    // Buttons, labels and menu items whose work is done elsewhere: solver, stop-watch,
    // scramble, undo and reset, files, dialogs.
    void cmdJIDOU_Click();
    void cmdSTOP_Click();
    void cmdTYUSI_Click();
    void cmdHYOUJI_Click();
    void cmdRND_Click();
    void cmdModosi_Click();
    void cmdTimer_Click();
    void Label13_Click();
    void Timer1_Timer();
    void mnuHOZON_Click();
    void mnuLOAD_Click();
    void mnuANIME_Click();
    void mnuVer_Click();
    void mnuHELPON_Click();

    void cmdEND_Click();
    void mnuEND_Click();
    void mnuRireki_Click();

    SteadyClock clock_;  // the stop-watch's clock
    QPointer<AnimationDialog> anime_;  // open while shown; it deletes itself on closing
    QPointer<AboutWindow> about_;
    std::unique_ptr<CubeView> view_;
    CubeViewWidget* client_ = nullptr;
    HistoryWindow* history_ = nullptr;
    std::unique_ptr<SolverController> solver_;
    bool stopping_ = false;
    bool endWithoutUnload_ = false;
};

}  // namespace vx
