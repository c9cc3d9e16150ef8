#include "ui/solver_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <utility>

#include "formula/command_host.h"
#include "formula/stop_watch.h"
#include "notation/metrics.h"
#include "solver/solvable_check.h"
#include "ui/click_label.h"
#include "ui/core_texts.h"
#include "ui/history_window.h"
#include "ui/cube_window.h"
#include "ui/solver_message.h"
#include "ui/step_texts.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

namespace vx {

SolverController::SolverController(CubeWindow& w) : w_(w) {
    showRefusal = [this](const QString& text) { QMessageBox::warning(&w_.Window(), w_.Window().windowTitle(), text); };
    runMessage = [](SolverMessage& messg) { messg.exec(); };
    w_.Window().installEventFilter(this);
}

SolverController::~SolverController() = default;

void SolverController::Solve() {
    MainState& st = w_.Session().State();
    // Re-entry from a wait of the running solve: one solve at a time on the one cube.
    if (st.Solving != kFalse || w_.Stopping()) return;
    if (IsSolved(st.CubeState)) return;
    if (const PositionVerdict verdict = CheckPosition(st.CubeState); !verdict.ok()) {
        showRefusal(CoreText(kUnsolvablePositionMessage) + "\n" + PositionFaultText(verdict));
        return;
    }
    lastStart_ = st.CubeState;
    BeginSolve(st);
    st.RedoTokens.clear();
    w_.ShowPausePressed(false);
    StartSolveStopWatch();
    ModeScope solving(w_.Session(), Mode::StageSolveRunning);  // the controls follow the mode
    w_.History()->cmdCLEAR_Click();
    // At speed 0 nothing in the stages waits or serves events: the solve runs to its end in
    // one go, and the backing image, always kept, is shown when the event loop paints again.
    lastOutcome_ = RunSolverStages(st, w_.TurnHooks(), *this);
    if (!w_.Stopping()) EndStep();
    step_.reset();
    st.Solving = kFalse;
    w_.ShowSolveButtons(false, false);
    // After an abort the stage line is back to its idle text, whatever a stage wrote last.
    if (lastOutcome_ == SolveOutcome::Aborted) w_.SetModeCaption([] { return CoreText("手動モード"); });
}

void SolverController::PauseOrResume() {
    MainState& st = w_.Session().State();
    // Only a running solve can be held: outside one nothing would ever let the pause go.
    if (st.RunFlag != kFalse && st.Solving == kFalse) return;
    const bool pause = st.RunFlag != kFalse;
    st.RunFlag = pause ? kFalse : kTrue;
    ShowPaused(pause);
    if (!pause) return;  // the held loop below (an earlier call) ends
    CubeSession& session = w_.Session();
    const Mode from = session.CurrentMode();
    session.SetMode(Mode::SolvePaused);
    // The second click is served in here and ends this loop; so do 中止 and a closing window.
    while (st.RunFlag == kFalse && !w_.Stopping())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (session.CurrentMode() == Mode::SolvePaused) session.SetMode(from);
}

void SolverController::ShowPaused(bool paused) {
    // The button stays pressed, and the stage line and the title say so, until the resume.
    w_.ShowPausePressed(paused);
    if (paused) {
        captionBeforePause_ = w_.ModeCaption();
        w_.SetModeCaption([before = captionBeforePause_] { return tr("%1（一時停止中）").arg(before ? before() : QString()); });
        w_.SetPausedTitle(true);
    } else if (captionBeforePause_) {
        w_.SetModeCaption(std::exchange(captionBeforePause_, {}));
        w_.SetPausedTitle(false);
    }
}

void SolverController::Abort() {
    MainState& st = w_.Session().State();
    st.AbortRequested = kTrue;
    if (st.Solving == kFalse) return;
    // At once, paused or not: the turn now playing ends within its picture, a held solve lets go,
    // and the window shows the stopped state before the solve has unwound.
    w_.BeginAbort();
    st.RunFlag = kTrue;
    ShowPaused(false);
    w_.ShowSolveButtons(false, false);
    w_.SetModeCaption([] { return CoreText("手動モード"); });
}

void SolverController::StartSolveStopWatch() {
    // The window is the stop-watch's host, with the clock its ON/OFF button uses.
    CommandHost& host = w_.StopWatchHost();
    StartStopWatch(w_.Session().State(), host, w_.StopWatchClock());
    host.SetTimeText("");
    host.SetCountText("");
}

void SolverController::SetStageCaption(std::string_view caption) {
    w_.SetModeCaption([text = std::string(caption)] { return StageCaption(text); });
}

void SolverController::ShowPauseAbort() {
    w_.ShowSolveButtons(true, true);
}

// An empty line between the stages' formulas (a short echo after it joins it, as any line).
void SolverController::AddHistorySeparator() { w_.History()->List1->addItem(QString()); }

void SolverController::StopTimer() { w_.StopStopWatchTick(); }

void SolverController::ShowSolverMessage(std::string_view text, std::string_view caption) {
    if (w_.Stopping()) return;
    if (!messg_) messg_ = new SolverMessage(&w_.Window());
    messg_->Prepare([text = std::string(text)] { return CoreText(text); },
                    [caption = std::string(caption)] { return CoreText(caption); });
    runMessage(*messg_);
}

void SolverController::Wait(int ms) { w_.Delay(ms); }

void SolverController::BeginStep(SolveStep step) {
    EndStep();
    step_ = step;
    stepRecordStart_ = w_.Session().State().MoveRecord.size();
}

void SolverController::EndStep() {
    if (!step_) return;
    const SolveStep step = *step_;
    step_.reset();
    // The record holds the turns newest first: the step's are in front of those before it.
    const std::string& record = w_.Session().State().MoveRecord;
    if (record.size() <= stepRecordStart_) return;
    const MoveCounts counts = CountFormula(std::string_view(record).substr(0, record.size() - stepRecordStart_));
    w_.History()->AddTextLine([step, counts] {
        return tr("〔%1〕 OBTM %2・STM %3・ETM %4").arg(StepName(step)).arg(counts.obtm).arg(counts.stm).arg(counts.etm);
    });
}

bool SolverController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &w_.Window() && event->type() == QEvent::Close && messg_ && messg_->isVisible()) messg_->hide();
    return QObject::eventFilter(watched, event);
}

}  // namespace vx
