// MAINFM, the main window: it holds the cube session, the drawing and the controls, and wires
// them together.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "animation/animate.h"
#include "formula/command_host.h"
#include "formula/executor.h"
#include "model/main_state.h"
#include "formula/stop_watch.h"
#include "ui/action_queue.h"
#include "ui/cube_window.h"
#include "ui/main_window_controls.h"
#include "session/cube_session.h"
#include "ui/translation.h"
#include "view/cube_view.h"

class QKeyEvent;
class QTimer;

namespace vx {

class AboutWindow;
class AnimationDialog;
class ColourSchemeDialog;
class ColourEditor;
class CubeViewWidget;
class HintWindow;
class HistoryWindow;
class KeyHelpWindow;
class PlayerWindow;
class ShortSolveController;
class SolverController;
class WindowScale;
struct TimerHooks;

// The window of the simulator. Every turn, from a click, the formula box or later the
// solver, runs through Shikiset, which calls back into this window to animate, redraw,
// wait, count and echo (ExecutorHooks, AnimationHost). Scramble, undo, reset and the
// stop-watch drive its timer, labels and history list through CommandHost.
//
// Every handler that changes the cube (clicks, keys, the formula box, the buttons and menu
// entries) hands its work to the action queue, so actions run one at a time, whole and in
// order, even though waits serve window events. Closing the window empties the queue and
// sets Stopping(): waits end at once and the executor stops after the current token. The
// window is never deleted from inside a handler; its owner deletes it after the event loop
// has returned.
// The command a restore point was kept before, as 元に戻す names it.
QString ReplacementWord(Replacement r);

class MainWindow : public QMainWindow,
                   public SessionHost,
                   public AnimationHost,
                   public SessionListener,
                   public CubeWindow,
                   private MainWindowCommands {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a formula on the cube: animated, applied, redrawn, counted and echoed. It runs at
    // once: call it from inside an action; user input goes through EnqueueFormula.
    void Shikiset(std::string_view formula) override;
    // Back to the solved cube, drawn anew; the time and count labels are blanked.
    void Shokika() override;
    // The history window, brought into being (and placed) on first use.
    HistoryWindow* History() override;
    // Sets the mode and stage line; the label grows with its text.
    // The text is a function, read again in the new language when the language changes.
    void SetModeCaption(std::function<QString()> text) override;
    // What the mode line shows now, as SetModeCaption took it.
    const std::function<QString()>& ModeCaption() const override { return modeCaption_; }
    // The window title says 一時停止中 while a solve is paused.
    void SetPausedTitle(bool paused) override;
    // The automatic solver behind 自動解法, 停止/再開 and 中止, made on first use.
    SolverController& Solver() override;
    // 短手順で解く and the random-state scramble, made on first use.
    ShortSolveController& ShortSolver() override;
    const MonotonicClock& StopWatchClock() const override { return clock_; }
    // The colour editor's panel, made on first use.
    ColourEditor& Editor();
    // A new position from outside the turns (the colour editor, a pasted facelet string), taken
    // as 開く takes a saved one: the position before kept for 元に戻す (named by `command`),
    // cube and snapshot replaced, letter tables made from its stickers, drawn anew; record,
    // count, history and stop-watch as 開く leaves them.
    void PlaceNewPosition(const Cube& c, Replacement command) override;
    // The cube drawn anew from the model, without animation or wait (open, restore, and after
    // the colour editor showed its painting).
    void RedrawCube() override;
    // What the picture shows: the colour editor's painting while it is open, else the model.
    const Cube& ShownCube() const;
    // Stickers the picture shows lit, every other one darkened (the player's current stage on this
    // window's cube); none: the picture as it is.
    void SetPictureHighlight(const std::bitset<96>& lit) override;
    const std::bitset<96>& PictureHighlight() const { return pictureHighlight_; }
    // While the colour editor is open nothing may turn or replace the cube: the action queue's
    // mode lock refuses every cube-changing input, the turning controls are hidden, and the
    // click areas over the faces give way to painting.
    void SetEditingLocks(bool locked) override;

    // The queue every cube-changing action goes through (see docs/gui.md, "How to add an action").
    ActionQueue& Actions() override { return *actions_; }
    // A formula as one user action: queued, then run through Shikiset; a new turn empties the
    // redo list. False when refused (input locked, or the queue full).
    bool EnqueueFormula(std::string formula, Action source = Action::TurnByClick) override;
    // An action from a control: asked of the session's table now (refused: a beep, nothing
    // else) and again when its turn in the queue comes; run in the mode Turning (a long one sets
    // its own mode).
    bool Perform(Action action, ActionKind kind, std::function<void()> work);
    // The key press as a turn (the key map), when it is one; false otherwise.
    bool KeyTurn(const QKeyEvent& e);
    // The kept position before the last 崩す, 初期状態 or 開く, if any.
    const std::optional<RestorePoint>& Restorable() const { return session_.Restorable(); }
    // The one cube session every action goes through.
    CubeSession& Session() override { return session_; }
    // What the timer window (タイマー) asks of this window: the notation, the scramble applied
    // to the cube, the locks while the real cube is timed and the on-screen solve's mode.
    TimerHooks TimerWindowHooks();

    // ExecutorHooks
    void AnimateTurn(std::string_view layer, std::string_view direction) override;
    void RedrawAfterTurn() override;
    void ShowMoveCount(int count) override;
    void Listin(std::string_view echo) override;
    bool Stopping() const override { return stopping_ || aborting_; }
    // The window is closing (Stopping() is also true while an abort unwinds a solve).
    bool Closing() const override { return stopping_; }
    // 中止 was pressed: until the running solve has ended, waits end at once and the executor
    // stops after its quarter turn.
    void BeginAbort() override { aborting_ = true; }
    // 停止/再開 shown pressed or not, without its toggle running a pause.
    void ShowPausePressed(bool pressed) override;
    // 停止/再開 and 中止 shown or hidden (a solve shows both, a short search only 中止).
    void ShowSolveButtons(bool pause, bool abort) override;
    // The stop-watch's one-second tick stopped (a solve ends it).
    void StopStopWatchTick() override;

    // SessionListener: the controls follow the mode; a refused action beeps.
    void SessionChanged(Changed what) override;
    // The scramble line: the session's last scramble in the chosen notation, in the language now.
    void ShowScramble();
    // A control a controller adds to the client area later: placed at its design place at 100 %
    // (twips) as the window's scale now is, and rescaled with the rest.
    void PlaceInClientArea(QWidget* w, QRect at100) override;
    void SessionRefused(Action action, Mode mode) override;
    void SetEchoMuted(bool muted) override { echoMuted_ = muted; }
    QWidget& Window() override { return *this; }
    ExecutorHooks& TurnHooks() override { return *this; }
    CommandHost& StopWatchHost() override { return *this; }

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

    // SessionHost
    std::vector<std::string> HistoryLines() const override;
    void SetHistoryLines(const std::vector<std::string>& lines) override;
    void ListLine(std::string_view line) override;

private:
    CubeSession session_{*this};

public:
    // The session's state (position, record, flags), for the controllers and tests.
    MainState& st = session_.State();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Every text of the window in the chosen language (at the start and on QEvent::LanguageChange).
    void Retranslate();
    // Start-up: controls prepared, the window placed, the history window shown if the
    // settings say so, and the first reset of the cube.
    void Load();
    // The exit's bookkeeping (the settings file is written here); skipped by "終了".
    void Unload();
    // The drawing and the pictures after the scale or the screen's pixel ratio changed.
    void RebuildSurface(qreal devicePixelRatio);

    // Inside a running action: the formula as the user's own turns.
    void RunTurns(std::string_view formula, Action source);
    // The work of the cube-changing commands, run as actions.
    void UndoAction();
    void RedoAction();
    void ScrambleAction();
    void ResetAction();
    void OpenAction();
    // Brings back the kept position; asks first when something was done since it was kept.
    void RestoreAction();
    // The one routine for the controls' states: enabled as the action table says for the mode
    // (and the queue's lock), the turning controls shown or hidden as the mode has them.
    void UpdateInputLocks();
    // The edit menu's entries as the state now is.
    void UpdateEditMenu();
    void Timer1_Timer();

    // MainWindowCommands: what the buttons, labels and menu entries do (the solver, the
    // stop-watch, scramble, undo and reset, files, dialogs).
    void cmdJIDOU_Click() override;
    void cmdSTOP_Click() override;
    void cmdTYUSI_Click() override;
    void cmdHYOUJI_Click() override;
    void cmdRND_Click() override;
    void cmdEND_Click() override;
    void cmdModosi_Click() override;
    void cmdTimer_Click() override;
    void cmdTANTEJUN_Click() override;
    void Label13_Click() override;
    void mnuHOZON_Click() override;
    void mnuLOAD_Click() override;
    void mnuEND_Click() override;
    void mnuUndo_Click() override;
    void mnuRedo_Click() override;
    void mnuRestore_Click() override;
    void mnuNURI_Click() override;
    void mnuCOPY_Click() override;
    void mnuPASTE_Click() override;
    void mnuRireki_Click() override;
    void mnuANIME_Click() override;
    void mnuHaishoku_Click() override;
    void mnuVer_Click() override;
    void mnuHELPON_Click() override;
    void mnuKeys_Click() override;
    void mnuTANCOPY_Click() override;
    // Opens the timer window (made on first use) and brings it to the front.
    void mnuTimer_Click() override;
    void mnuHINT_Click() override;
    void mnuPLAYER_Click() override;
    void TurnTarget_Click(std::string_view formula) override;
    // The language chosen in the menu: remembered, and taken at once.
    void ChooseLanguage(Language language) override;

    SteadyClock clock_;  // the stop-watch's clock
    QPointer<AnimationDialog> anime_;  // open while shown; it deletes itself on closing
    QPointer<AboutWindow> about_;
    QPointer<KeyHelpWindow> keyHelp_;
    QPointer<HintWindow> hint_;
    QPointer<PlayerWindow> player_;
    ActionQueue* actions_ = nullptr;
    QPointer<ColourSchemeDialog> colours_;
    WindowScale* scale_ = nullptr;  // owned by the window as a child object
    std::unique_ptr<CubeView> view_;
    CubeViewWidget* client_ = nullptr;
    std::unique_ptr<MainWindowControls> controls_;  // every control of the window
    QTimer* Timer1 = nullptr;  // the stop-watch's one-second tick, off at start
    HistoryWindow* history_ = nullptr;
    std::unique_ptr<SolverController> solver_;
    ColourEditor* editor_ = nullptr;
    std::unique_ptr<ShortSolveController> shortSolver_;
    bool stopping_ = false;
    std::function<QString()> modeCaption_;
    std::bitset<96> pictureHighlight_;
    bool paused_ = false;
    bool aborting_ = false;  // 中止 pressed; the running solve unwinds
    bool endWithoutUnload_ = false;
    bool echoMuted_ = false;  // turns leave no history line (the short solver writes its own)
};

}  // namespace vx
