// 短手順で解く in the main window: the short solver computed on a worker thread (its tables built
// there first, with a progress bar), the solution shown by phases, then played like the automatic
// solver's turns; and the random-state scramble of 崩す, which needs the same solver.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/cube.h"
#include "search/short_solver.h"
#include "session/action_table.h"

class QProgressBar;

namespace vx {

class CubeWindow;

// Where the window keeps the short solver's tables between runs: the user's cache folder
// (search::DefaultShortTableCacheFile) unless set here; tests set an empty path (the tables are
// then built in memory and no file is written). Read when a window's tables are first made.
std::filesystem::path ShortTablesCacheFile();
void SetShortTablesCacheFile(std::optional<std::filesystem::path> file);

// The search runs on a thread of its own. The action that asked for it (a long one for the
// solve, the scramble's own) waits for its result serving events, so the window stays responsive,
// shows the progress and can abort or close; then it plays or returns the result. The cube's
// controls are locked meanwhile the way the automatic solver locks them. 中止 and closing the window
// set the worker's cancel flag, which the table build and the search check often: the worker ends
// within milliseconds, and the controller's destructor waits for it.
class ShortSolveController : public QObject {
    Q_OBJECT
public:
    explicit ShortSolveController(CubeWindow& w);
    ~ShortSolveController() override;

    // "短手順で解く" (run it as a long action): a solved cube is left alone (the stage line says
    // so); a position turns cannot make is refused with the position check's reason; otherwise
    // the solution is computed, listed one line per phase in the history, and played at the
    // animation speed with 停止/再開 and 中止. Returns when it has ended. Ignored while one runs.
    void Solve();
    // 崩す with the random-state option: the tokens that turn the solved cube into a uniformly
    // random position (the inverse of a short solution of it); nothing when aborted or closed.
    std::optional<std::vector<std::string>> RandomStateTokens();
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
    // The position the last solution solves (none before the first).
    const std::optional<Cube>& LastStart() const { return lastStart_; }
    QProgressBar* Progress() const { return progress_; }
    // The window's tables, made on the first search (the timer's scrambles share them).
    const std::shared_ptr<search::ShortTablesOnDemand>& Tables() const { return tables_; }

    // Shows a refusal (the window's error box).
    std::function<void(const QString& text)> showRefusal;
    // Puts text on the clipboard; the system clipboard unless a test looks at it itself.
    std::function<void(const QString& text)> setClipboard;

private:
    enum class Mode { Idle, Computing, Playing };
    enum class Purpose { Solve, Scramble };

    // Starts the worker for `position` and waits, serving events, for its solution; nothing
    // when aborted, closed or refused (the refusal shown, the controls given back).
    std::optional<search::ShortSolution> ComputeAndWait(const Cube& position, Purpose purpose);
    void OnProgress(std::uint64_t request, double fraction);
    void OnComputed(std::uint64_t request, search::ShortSolution solution);
    void Play();
    void Lock();
    void Unlock();
    void JoinFinishedWorkers();
    // The stage line while the search runs: for a solve, or for a random state.
    void ShowComputing();

    CubeWindow& w_;
    std::shared_ptr<search::ShortTablesOnDemand> tables_;
    vx::Mode modeBeforeLock_ = vx::Mode::Idle;  // the session's mode given back by Unlock
    QProgressBar* progress_ = nullptr;
    Mode mode_ = Mode::Idle;
    Purpose purpose_ = Purpose::Solve;
    std::uint64_t request_ = 0;  // the request whose result is awaited; older ones are dropped
    Cube position_{};            // the cube the awaited request solves
    std::optional<search::ShortSolution> result_;  // arrived for the awaited request
    search::ShortSolution last_;
    std::optional<Cube> lastStart_;

    struct Worker {
        std::thread thread;
        std::uint64_t request = 0;
        std::shared_ptr<std::atomic<bool>> cancel;
        bool finished = false;  // guarded by mutex_
    };
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace vx
