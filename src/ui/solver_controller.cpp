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
#include "ui/main_window.h"
#include "ui/solver_message.h"
#include "ui/step_texts.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

namespace vx {

SolverController::SolverController(MainWindow& w) : w_(w) {
    showRefusal = [this](const QString& text) { QMessageBox::warning(&w_, w_.windowTitle(), text); };
    runMessage = [](SolverMessage& messg) { messg.exec(); };
    w_.installEventFilter(this);
    // The longer stage texts stretch the stage line over the layer names 上次面 and 上中面,
    // and after an abort the line keeps its text: clicks pass through it to the names.
    w_.lblM1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

SolverController::~SolverController() = default;

void SolverController::Solve() {
    MainState& st = w_.st;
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
    w_.cmdSTOP->setChecked(false);
    StartSolveStopWatch();
    LockControls();
    w_.History()->cmdCLEAR_Click();
    // At speed 0 nothing in the stages waits or serves events: the solve runs to its end in
    // one go, and the backing image, always kept, is shown when the event loop paints again.
    lastOutcome_ = RunSolverStages(st, w_, *this);
    if (!w_.Stopping()) EndStep();
    step_.reset();
    st.Solving = kFalse;
    w_.cmdSTOP->hide();
    w_.cmdTYUSI->hide();
    UnlockControls();
}

void SolverController::PauseOrResume() {
    MainState& st = w_.st;
    // Only a running solve can be held: outside one nothing would ever let the pause go.
    if (st.RunFlag != kFalse && st.Solving == kFalse) return;
    st.RunFlag = st.RunFlag != kFalse ? kFalse : kTrue;
    ShowPaused(st.RunFlag == kFalse);
    // The second click is served in here and ends this loop; so does a closing window.
    while (st.RunFlag == kFalse && !w_.Stopping())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void SolverController::ShowPaused(bool paused) {
    // The button stays pressed, and the stage line and the title say so, until the resume.
    w_.cmdSTOP->setChecked(paused);
    if (paused) {
        captionBeforePause_ = w_.ModeCaption();
        w_.SetModeCaption([before = captionBeforePause_] { return tr("%1（一時停止中）").arg(before ? before() : QString()); });
        w_.SetPausedTitle(true);
    } else if (captionBeforePause_) {
        w_.SetModeCaption(std::exchange(captionBeforePause_, {}));
        w_.SetPausedTitle(false);
    }
}

void SolverController::Abort() { w_.st.AbortRequested = kTrue; }

void SolverController::StartSolveStopWatch() {
    // The window is the stop-watch's host, with the clock its ON/OFF button uses.
    CommandHost& host = w_;
    StartStopWatch(w_.st, host, w_.StopWatchClock());
    host.SetTimeText("");
    host.SetCountText("");
}

void SolverController::LockControls() {
    for (QPushButton* b : {w_.cmdModosi, w_.cmdHYOUJI, w_.cmdRND, w_.cmdTimer}) b->setEnabled(false);
    w_.Frame1->hide();
    for (ClickLabel* c : w_.Image2) c->hide();
    for (QLabel* c : w_.Label3) c->setEnabled(false);
    for (ClickLabel* c : w_.Label1) c->hide();
    // Pause and abort take the place of the second solve button.
    w_.cmdTANTEJUN->hide();
    for (QAction* a : {w_.mnuJIDOU, w_.mnuTANTEJUN, w_.mnuTANCOPY}) a->setEnabled(false);
}

void SolverController::UnlockControls() {
    for (QPushButton* b : {w_.cmdModosi, w_.cmdHYOUJI, w_.cmdRND, w_.cmdTimer}) b->setEnabled(true);
    w_.Frame1->show();
    for (ClickLabel* c : w_.Image2) c->show();
    for (ClickLabel* c : w_.Label1) c->show();
    for (QLabel* c : w_.Label3) c->setEnabled(true);
    w_.cmdTANTEJUN->show();
    for (QAction* a : {w_.mnuJIDOU, w_.mnuTANTEJUN, w_.mnuTANCOPY}) a->setEnabled(true);
}

void SolverController::SetStageCaption(std::string_view caption) {
    w_.SetModeCaption([text = std::string(caption)] { return StageCaption(text); });
}

void SolverController::ShowPauseAbort() {
    w_.cmdSTOP->show();
    w_.cmdTYUSI->show();
}

// An empty line between the stages' formulas (a short echo after it joins it, as any line).
void SolverController::AddHistorySeparator() { w_.History()->List1->addItem(QString()); }

void SolverController::StopTimer() { w_.Timer1->stop(); }

void SolverController::ShowSolverMessage(std::string_view text, std::string_view caption) {
    if (w_.Stopping()) return;
    if (!messg_) messg_ = new SolverMessage(&w_);
    messg_->Prepare([text = std::string(text)] { return CoreText(text); },
                    [caption = std::string(caption)] { return CoreText(caption); });
    runMessage(*messg_);
}

void SolverController::Wait(int ms) { w_.Delay(ms); }

void SolverController::BeginStep(SolveStep step) {
    EndStep();
    step_ = step;
    stepRecordStart_ = w_.st.MoveRecord.size();
}

void SolverController::EndStep() {
    if (!step_) return;
    const SolveStep step = *step_;
    step_.reset();
    // The record holds the turns newest first: the step's are in front of those before it.
    const std::string& record = w_.st.MoveRecord;
    if (record.size() <= stepRecordStart_) return;
    const MoveCounts counts = CountFormula(std::string_view(record).substr(0, record.size() - stepRecordStart_));
    w_.History()->AddTextLine([step, counts] {
        return tr("〔%1〕 OBTM %2・STM %3・ETM %4").arg(StepName(step)).arg(counts.obtm).arg(counts.stm).arg(counts.etm);
    });
}

bool SolverController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &w_ && event->type() == QEvent::Close && messg_ && messg_->isVisible()) messg_->hide();
    return QObject::eventFilter(watched, event);
}

}  // namespace vx
