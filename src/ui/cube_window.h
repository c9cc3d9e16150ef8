// What the controllers and study windows (the two solvers, the colour editor, the player, the hint)
// ask of the window they work in: its cube session and queue, the drawing, the history, the hosts
// the core calls back into, and the few things the window shows for them. The main window
// implements it; a controller holds a CubeWindow&, never the window's class or its widgets.
#pragma once

#include <QRect>
#include <QString>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>

#include "session/action_table.h"
#include "session/cube_session.h"

class QWidget;

namespace vx {

class ActionQueue;
class CommandHost;
class CubeView;
class ExecutorHooks;
class HistoryWindow;
class MonotonicClock;
class ShortSolveController;
class SolverController;
struct Cube;

class CubeWindow {
public:
    // The window itself: the parent of messages, the owner of shortcuts, where it stands.
    virtual QWidget& Window() = 0;
    // The one cube session every action goes through, and the queue actions wait in.
    virtual CubeSession& Session() = 0;
    virtual ActionQueue& Actions() = 0;
    // The drawing (its scale, its palette) and the history window (made on first use).
    virtual CubeView& View() = 0;
    virtual HistoryWindow* History() = 0;
    // The solvers, made on first use.
    virtual SolverController& Solver() = 0;
    virtual ShortSolveController& ShortSolver() = 0;

    // Turns: run at once inside an action (animated, applied, redrawn, counted, echoed), or queued
    // as the user's own. The hooks a solver's turns call back into, and the stop-watch's host.
    virtual void Shikiset(std::string_view formula) = 0;
    virtual bool EnqueueFormula(std::string formula, Action source) = 0;
    virtual ExecutorHooks& TurnHooks() = 0;
    virtual CommandHost& StopWatchHost() = 0;
    virtual const MonotonicClock& StopWatchClock() const = 0;
    // The stop-watch's one-second tick stopped (a solve ends it).
    virtual void StopStopWatchTick() = 0;
    // A wait that serves window events and ends at once when the window stops.
    virtual void Delay(int ms) = 0;
    // The window is closing or an abort unwinds a solve: waits end, turns stop.
    virtual bool Stopping() const = 0;
    // The window is closing.
    virtual bool Closing() const = 0;
    // 中止 was pressed: until the running solve has ended, Stopping() is true.
    virtual void BeginAbort() = 0;
    // While set, turns leave no line in the history (the short solver writes its lines itself).
    virtual void SetEchoMuted(bool muted) = 0;

    // The mode and stage line (the text read again when the language changes), and what it shows.
    virtual void SetModeCaption(std::function<QString()> text) = 0;
    virtual const std::function<QString()>& ModeCaption() const = 0;
    // The title says 一時停止中 while a solve is paused.
    virtual void SetPausedTitle(bool paused) = 0;
    // 停止/再開 and 中止 shown or hidden; 停止/再開 shown pressed or not.
    virtual void ShowSolveButtons(bool pause, bool abort) = 0;
    virtual void ShowPausePressed(bool pressed) = 0;
    // A control of the controller's own in the client area, placed at its place at 100 % (twips)
    // as the window's scale now is, and rescaled with the rest.
    virtual void PlaceInClientArea(QWidget* w, QRect at100) = 0;
    // The cube drawn anew; the stickers lit (the others darkened; none: as it is).
    virtual void RedrawCube() = 0;
    virtual void SetPictureHighlight(const std::bitset<96>& lit) = 0;
    // The colour editor's mode held or released.
    virtual void SetEditingLocks(bool locked) = 0;
    // A new position from outside the turns (the colour editor), kept for 元に戻す.
    virtual void PlaceNewPosition(const Cube& c, Replacement command) = 0;

protected:
    ~CubeWindow() = default;
};

}  // namespace vx
