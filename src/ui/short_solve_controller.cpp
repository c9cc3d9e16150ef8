#include "ui/short_solve_controller.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <chrono>
#include <random>
#include <string>

#include "formula/cube_commands.h"
#include "notation/metrics.h"
#include "notation/printer.h"
#include "search/random_state.h"
#include "solver/solvable_check.h"
#include "ui/click_label.h"
#include "ui/core_texts.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "ui/cube_window.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/solver_controller.h"
#include "ui/translation.h"

namespace vx {

namespace {

std::mutex cacheFileMutex;
std::optional<std::filesystem::path> cacheFile;  // unset: the user's cache folder

int Turns(const search::ShortPhase& p);

// Tokens with a blank between moves, in the chosen notation ("R+ Uw2" or "R Uw2").
std::string Written(const std::vector<std::string>& tokens, Notation notation) {
    std::string out;
    for (const auto& t : tokens) {
        if (!out.empty()) out += ' ';
        out += notation == Notation::Wca ? StandardToken(t) : t;
    }
    return out;
}

// The phase a history line shows, as its number in the last solution.

QString PhaseLine(const search::ShortPhase& p, Notation notation) {
    const MoveCounts counts = CountTokens(p.tokens);
    return ShortSolveController::tr("%1（OBTM %2・STM %3・ETM %4）: %5")
        .arg(CoreText(p.name))
        .arg(counts.obtm)
        .arg(counts.stm)
        .arg(counts.etm)
        .arg(Utf8(Written(p.tokens, notation)));
}

// Turns of a phase, rotations not counted.
int Turns(const search::ShortPhase& p) {
    int n = 0;
    for (const auto& t : p.tokens)
        if (t.empty() || (t[0] != 'X' && t[0] != 'Y' && t[0] != 'Z')) ++n;
    return n;
}

// "短手順 48手" for the stage line (the history window lists the phases one per line).
QString Summary(const search::ShortSolution& s) {
    return s.fromStageSolver ? ShortSolveController::tr("短手順 %1手（自動解法の手順）").arg(s.obtm)
                             : ShortSolveController::tr("短手順 %1手").arg(s.obtm);
}

}  // namespace

std::filesystem::path ShortTablesCacheFile() {
    std::lock_guard lock(cacheFileMutex);
    return cacheFile ? *cacheFile : search::DefaultShortTableCacheFile();
}

void SetShortTablesCacheFile(std::optional<std::filesystem::path> file) {
    std::lock_guard lock(cacheFileMutex);
    cacheFile = std::move(file);
}

ShortSolveController::ShortSolveController(CubeWindow& w)
    : w_(w), tables_(std::make_shared<search::ShortTablesOnDemand>(ShortTablesCacheFile())) {
    showRefusal = [this](const QString& text) { ShowError(&w_.Window(), text); };
    setClipboard = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    progress_ = new QProgressBar();
    progress_->setObjectName("prgTANTEJUN");
    progress_->setFont(GothicFont(9));
    // Under the mode line, at the window's scale (the caption above it grows with the scale too).
    w_.PlaceInClientArea(progress_, TwipsRect(840, 600, 2880, 255));
    progress_->setTextVisible(true);
    progress_->hide();
}

ShortSolveController::~ShortSolveController() {
    // Every worker is told to stop and ends within milliseconds; nothing it posts arrives after this.
    for (auto& worker : workers_) worker.cancel->store(true);
    for (auto& worker : workers_)
        if (worker.thread.joinable()) worker.thread.join();
}

void ShortSolveController::Solve() {
    MainState& st = w_.Session().State();
    if (Busy() || st.Solving != kFalse || w_.Stopping()) return;
    if (CheckSolvable(st.CubeState) != PositionFault::None) {
        // Refused before any table is touched: the position check's own reason.
        showRefusal(CoreText(kUnsolvablePositionMessage) + "\n" + PositionFaultText(CheckPosition(st.CubeState)));
        return;
    }
    if (IsSolved(st.CubeState)) {
        w_.SetModeCaption([] { return tr("短手順: すでに揃っています。"); });
        return;
    }
    const Cube start = st.CubeState;
    auto solution = ComputeAndWait(start, Purpose::Solve);
    if (!solution) return;
    last_ = std::move(*solution);
    lastStart_ = start;
    Play();
}

std::optional<std::vector<std::string>> ShortSolveController::RandomStateTokens() {
    if (Busy() || w_.Session().State().Solving != kFalse || w_.Stopping()) return std::nullopt;
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto solution = ComputeAndWait(search::RandomStateCube(seed), Purpose::Scramble);
    if (!solution) return std::nullopt;
    return search::ScrambleFor(*solution);
}

bool ShortSolveController::CopySolution() {
    if (last_.phases.empty()) return false;
    std::vector<std::string> tokens;
    for (const auto& p : last_.phases) tokens.insert(tokens.end(), p.tokens.begin(), p.tokens.end());
    setClipboard(Utf8(Written(tokens, w_.History()->CurrentNotation())));
    return true;
}

void ShortSolveController::AbortComputation() {
    if (mode_ != Mode::Computing) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& worker : workers_)
            if (worker.request == request_) worker.cancel->store(true);
    }
    ++request_;  // whatever arrives for the old request is dropped
    progress_->hide();
    w_.SetModeCaption([] { return CoreText("手動モード"); });
    Unlock();
    mode_ = Mode::Idle;
}

std::optional<search::ShortSolution> ShortSolveController::ComputeAndWait(const Cube& position, Purpose purpose) {
    JoinFinishedWorkers();
    mode_ = Mode::Computing;
    purpose_ = purpose;
    position_ = position;
    result_.reset();
    const std::uint64_t request = ++request_;
    Lock();
    const bool ready = tables_->Ready() != nullptr;
    if (!ready)
        w_.SetModeCaption([] { return tr("短手順の表を準備中…"); });
    else
        ShowComputing();
    // A busy indicator while searching; a bar with its percentage while the tables are built.
    progress_->setRange(0, ready ? 0 : 100);
    progress_->setValue(0);
    progress_->show();
    progress_->raise();

    {
        std::lock_guard lock(mutex_);
        workers_.push_back(Worker{});
        Worker& worker = workers_.back();
        worker.request = request;
        worker.cancel = std::make_shared<std::atomic<bool>>(false);
        worker.thread = std::thread([this, request, position, purpose, cancel = worker.cancel, tables = tables_] {
            std::optional<search::ShortSolution> trivial = search::SolveShortWithoutTables(position);
            search::ShortSolution solution = trivial ? std::move(*trivial) : search::ShortSolution{};
            const search::ShortTables* ready = trivial ? nullptr : tables->Ready();
            if (!ready && !trivial) {
                int lastPercent = -1;
                ready = tables->Get([this, request, &lastPercent](double fraction) {
                    const int percent = static_cast<int>(fraction * 100.0);
                    if (percent == lastPercent) return;
                    lastPercent = percent;
                    QMetaObject::invokeMethod(this, [this, request, fraction] { OnProgress(request, fraction); },
                                              Qt::QueuedConnection);
                }, cancel.get());
            }
            if (ready) {
                search::ShortOptions options;
                options.cancel = cancel.get();
                // A scramble is the seed's alone: no other kind of solution stands in for it.
                options.allowStageSolver = purpose == Purpose::Solve;
                solution = search::SolveShort(*ready, position, options);
            }
            {
                std::lock_guard lock(mutex_);
                for (auto& w : workers_)
                    if (w.request == request) w.finished = true;
            }
            QMetaObject::invokeMethod(
                this, [this, request, s = std::move(solution)]() mutable { OnComputed(request, std::move(s)); },
                Qt::QueuedConnection);
        });
    }

    // The result, an abort or the window closing ends this wait.
    while (mode_ == Mode::Computing && !w_.Stopping())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (w_.Stopping() || !result_) return std::nullopt;
    JoinFinishedWorkers();
    progress_->hide();
    std::optional<search::ShortSolution> solution = std::move(result_);
    result_.reset();
    if (w_.Session().State().CubeState != position_ && purpose == Purpose::Solve) {
        // Nothing should turn the cube meanwhile; if something did, the solution would not fit.
        Unlock();
        w_.SetModeCaption([] { return tr("短手順: キューブが動いたので中止しました。"); });
        return std::nullopt;
    }
    if (!solution->solved) {
        Unlock();
        w_.SetModeCaption([] { return CoreText("手動モード"); });
        showRefusal(solution->refusal.empty()
                        ? tr("解を見つけられませんでした。")
                        : CoreText(kUnsolvablePositionMessage) + "\n" + PositionFaultText(CheckPosition(position_)));
        return std::nullopt;
    }
    if (purpose == Purpose::Scramble) {
        Unlock();
        w_.SetModeCaption([] { return CoreText("手動モード"); });
    }
    return solution;
}

void ShortSolveController::ShowComputing() {
    if (purpose_ == Purpose::Solve)
        w_.SetModeCaption([] { return tr("短手順を計算しています…"); });
    else
        w_.SetModeCaption([] { return tr("ランダムな状態を作成中…"); });
}

void ShortSolveController::JoinFinishedWorkers() {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->finished) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void ShortSolveController::OnProgress(std::uint64_t request, double fraction) {
    if (request != request_ || mode_ != Mode::Computing) return;
    progress_->setValue(static_cast<int>(fraction * 100.0));
    if (fraction >= 1.0) {
        // The search itself comes next.
        progress_->setRange(0, 0);
        ShowComputing();
    }
}

void ShortSolveController::OnComputed(std::uint64_t request, search::ShortSolution solution) {
    if (request != request_ || mode_ != Mode::Computing) return;
    result_ = std::move(solution);
    mode_ = Mode::Idle;  // ends the wait in ComputeAndWait
}

void ShortSolveController::Play() {
    mode_ = Mode::Playing;
    w_.Session().SetMode(vx::Mode::ShortSolutionPlaying);
    MainState& st = w_.Session().State();
    // The automatic solver's state while turning: counted moves from 0, pause and abort live.
    st.MoveRecord.clear();
    st.MoveCount = 0;
    st.Solving = kTrue;
    st.RunFlag = kTrue;
    st.AbortRequested = kFalse;
    w_.StopWatchHost().SetCountText("");
    w_.ShowPausePressed(false);
    w_.ShowSolveButtons(true, true);

    HistoryWindow* history = w_.History();
    history->cmdCLEAR_Click();
    for (std::size_t k = 0; k < last_.phases.size(); ++k) {
        // A text line: written anew in the language and notation chosen later.
        history->AddTextLine([this, k, history] {
            return k < last_.phases.size() ? PhaseLine(last_.phases[k], history->CurrentNotation()) : QString();
        });
    }
    w_.SetModeCaption([this] { return Summary(last_); });

    // The lines are written whole above; the turns themselves add none.
    w_.SetEchoMuted(true);
    bool aborted = false;
    for (std::size_t k = 0; k < last_.phases.size() && !aborted; ++k) {
        const auto& phase = last_.phases[k];
        history->List1->setCurrentRow(static_cast<int>(k));
        // "短手順 48手  [3/5 センター完成・エッジのペア 16手]": which phase plays, and its turns.
        w_.SetModeCaption([this, k, name = phase.name, turns = Turns(phase)] {
            return tr("%1  [%2/%3 %4 %5手]")
                .arg(Summary(last_))
                .arg(static_cast<int>(k) + 1)
                .arg(static_cast<int>(last_.phases.size()))
                .arg(CoreText(name))
                .arg(turns);
        });
        for (const auto& token : phase.tokens) {
            if (st.AbortRequested != kFalse || w_.Stopping()) {
                aborted = true;
                break;
            }
            w_.Shikiset(token);
        }
    }
    w_.SetEchoMuted(false);
    if (w_.Closing()) return;
    aborted = aborted || st.AbortRequested != kFalse;
    st.Solving = kFalse;
    st.AbortRequested = kFalse;
    st.RunFlag = kTrue;
    w_.ShowSolveButtons(false, false);
    history->List1->setCurrentRow(-1);
    if (aborted)
        w_.SetModeCaption([] { return CoreText("手動モード"); });
    else
        w_.SetModeCaption([n = last_.obtm] { return tr("短手順 %1手で揃いました。").arg(n); });
    Unlock();
    mode_ = Mode::Idle;
}

void ShortSolveController::Lock() {
    w_.Session().State().Solving = kTrue;  // the automatic solver and the pause button stay out meanwhile
    modeBeforeLock_ = w_.Session().CurrentMode();
    w_.Session().SetMode(vx::Mode::ShortSearch);  // the controls follow the mode
    w_.ShowSolveButtons(false, true);
}

void ShortSolveController::Unlock() {
    w_.Session().State().Solving = kFalse;
    w_.ShowSolveButtons(false, false);
    w_.Session().SetMode(modeBeforeLock_);
}

}  // namespace vx
