// 短手順で解く in the main window: the short solver computed on a worker thread (its tables built
// there first, with a progress bar), the solution shown by phases, then played like the automatic
// solver's turns; and the random-state scramble of 崩す, which needs the same solver.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "model/cube.h"
#include "search/short_solver.h"

class QProgressBar;

namespace vx {

class MainWindow;

// The search runs on a thread of its own; the window's thread only shows its progress and, when
// its result arrives (as a queued call), plays or applies it. The cube is locked meanwhile the
// way the automatic solver locks it; a cube changed anyway (a click on a face) drops the result.
// Closing the window drops it too; the controller's destructor waits for the worker to end.
class ShortSolveController : public QObject {
    Q_OBJECT
public:
    explicit ShortSolveController(MainWindow& w);
    ~ShortSolveController() override;

    // "短手順で解く": a solved cube is left alone (the stage line says so); a position turns
    // cannot make is refused with the position check's reason; otherwise the solution is
    // computed, listed one line per phase in the history, and played at the animation speed with
    // 停止/再開 and 中止. A click while one runs is ignored.
    void Solve();
    // 崩す with the random-state option: a uniformly random position, reached by the inverse of a
    // short solution of it, turned as the scramble turns (no animation, history or count).
    void RandomStateScramble();
    // "短手順をコピー": the last short solution's formula to the clipboard (false when none yet).
    bool CopySolution();
    // "中止" while the solution is being computed: the window returns to its idle state at once
    // and the result, when it comes, is dropped.
    void AbortComputation();

    // Computing or playing.
    bool Busy() const { return mode_ != Mode::Idle; }
    bool Computing() const { return mode_ == Mode::Computing; }
    // The last solution shown (also one that was aborted while playing).
    const search::ShortSolution& Last() const { return last_; }
    QProgressBar* Progress() const { return progress_; }

    // Shows a refusal (the window's error box).
    std::function<void(const QString& text)> showRefusal;
    // Puts text on the clipboard; the system clipboard unless a test looks at it itself.
    std::function<void(const QString& text)> setClipboard;

private:
    enum class Mode { Idle, Computing, Playing };
    enum class Purpose { Solve, Scramble };

    // Starts the worker for `position`; `done` runs on the window's thread with its solution
    // unless the request was dropped (abort, close, a newer request).
    void Compute(const Cube& position, Purpose purpose);
    void OnProgress(std::uint64_t request, double fraction);
    void OnComputed(std::uint64_t request, search::ShortSolution solution);
    void Play();
    void Lock();
    void Unlock();
    void JoinFinishedWorkers();

    MainWindow& w_;
    QProgressBar* progress_ = nullptr;
    Mode mode_ = Mode::Idle;
    Purpose purpose_ = Purpose::Solve;
    std::uint64_t request_ = 0;  // the request whose result is awaited; older ones are dropped
    Cube position_{};            // the cube the awaited request solves
    search::ShortSolution last_;

    struct Worker {
        std::thread thread;
        std::uint64_t request = 0;
        bool finished = false;  // guarded by mutex_
    };
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace vx
