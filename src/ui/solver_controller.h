// The automatic solver in the main window: the solve, pause and abort buttons and the solver's host.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "model/cube.h"
#include "solver/solver_driver.h"
#include "solver/solver_host.h"

namespace vx {

class CubeWindow;
class SolverMessage;

// Runs the solver's stages on the window's own cube, on the window's thread: every turn goes
// through the window's executor hooks (animated, drawn, waited, counted, echoed), and the
// waits serve window events, which is how the pause and abort buttons reach a running solve.
class SolverController : public QObject, public SolverHost {
    Q_OBJECT
public:
    explicit SolverController(CubeWindow& w);
    ~SolverController() override;

    // "自動解法": a solved cube is left alone; a position turns cannot make is refused with
    // a message box; otherwise the stop-watch starts, the turning controls are locked, the
    // history is emptied, the four stages run and the controls come back. A click while a
    // solve runs (inside one of its waits) is ignored.
    void Solve();
    // "停止/再開": the first click holds the solve inside this handler, sleeping in the event
    // wait, until the second click (or the window closing) lets it go on. While it holds,
    // the button stays pressed and the stage line and the title say 一時停止中.
    void PauseOrResume();
    // "中止": at once, paused or not: the turn playing ends within its picture, the running stage
    // stops at its next check and the later ones do nothing; the window shows its idle captions
    // straight away.
    void Abort();

    // The position the last solve that ran its stages started from (none before the first).
    const std::optional<Cube>& LastStart() const { return lastStart_; }
    // How the last solve that ran its stages ended.
    SolveOutcome LastOutcome() const { return lastOutcome_; }
    // The message window, or null before its first use.
    SolverMessage* Message() const { return messg_; }

    // Shows the refusal of an unsolvable position; a modal message box unless a test puts
    // its own answer here.
    std::function<void(const QString& text)> showRefusal;
    // Shows the prepared message window modally and returns when OK was pressed; exec()
    // unless a test presses OK itself.
    std::function<void(SolverMessage& messg)> runMessage;

    // SolverHost
    void SetStageCaption(std::string_view caption) override;
    void ShowPauseAbort() override;
    void AddHistorySeparator() override;
    void StopTimer() override;
    void ShowSolverMessage(std::string_view text, std::string_view caption) override;
    void Wait(int ms) override;
    // A step begins: the one before it is summed up in the history (its name and move counts).
    void BeginStep(SolveStep step) override;

protected:
    // A main window that closes takes a shown message window with it, so the solve unwinds.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The stop-watch's start at the beginning of a solve: Timer1 on, both labels blank.
    void StartSolveStopWatch();
    void ShowPaused(bool paused);
    // The line of the step that ran last: its name and its moves in OBTM, STM and ETM.
    void EndStep();

    CubeWindow& w_;
    SolverMessage* messg_ = nullptr;  // owned by the main window, made on first use
    SolveOutcome lastOutcome_ = SolveOutcome::Solved;
    std::optional<Cube> lastStart_;
    std::optional<SolveStep> step_;     // the step running, until its line is written
    std::size_t stepRecordStart_ = 0;  // the length of the move record when it began
    std::function<QString()> captionBeforePause_;  // set while paused
};

}  // namespace vx
