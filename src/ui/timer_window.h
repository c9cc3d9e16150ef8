// タイマー: the speed-solving timer for the user's real cube, in a window of its own beside the
// main window. It shows a random-state scramble (in the chosen notation, with a net of the
// scrambled cube), times the solve with the space bar (TimerMachine: hold 0.3 s until the display
// turns green, let go to start, any key stops; WCA inspection on request), keeps every finished
// solve in the solve database before the next scramble is shown, and lists the session's times
// beside its statistics. Penalties, comments and deletions can be undone; sessions are named;
// csTimer's JSON and CSV files are read and written.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "notation/notation.h"
#include "stats/session_stats.h"
#include "stats/timer_machine.h"
#include "store/solve_store.h"
#include "ui/window_scale.h"
#include "ui/window_texts.h"

namespace vx::search {
class ShortTablesOnDemand;
}

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTimer;

namespace vx {

// The solve database the program's timer window opens: SolveStore::DefaultPath() unless set
// (tests put one in their own folder; an empty path brings back the default).
QString TimerDatabasePath();
void SetTimerDatabasePath(const QString& path);

class TimesModel;
class CallVoice;
class TimerPlot;

// What the timer asks of the program around it.
struct TimerHooks {
    // Milliseconds of a steady clock; tests put a clock of their own here.
    std::function<std::int64_t()> now;
    // Starts making a random-state scramble and hands its tokens (the program's notation) to
    // `done` on the window's thread. Unset: the short solver's random state, on a worker thread.
    std::function<void(std::function<void(std::vector<std::string>)> done)> makeScramble;
    // The short solver's tables those scrambles are searched with (the main window's); unset:
    // the timer makes its own on its first scramble.
    std::shared_ptr<search::ShortTablesOnDemand> shortTables;
    // The notation the scramble is shown in (the history window's choice).
    std::function<Notation()> notation;
    // Puts the scramble on the main window's cube (its 崩す); false when the main window refused.
    std::function<bool(const std::vector<std::string>& tokens)> applyScramble;
    // The timer holds the space bar and every key (true) or lets them go (false): the main
    // window locks the cube meanwhile.
    std::function<void(bool engaged)> engaged;
    // An on-screen solve begins (true: the scramble is on the cube, the time waits for the first
    // turn) or ends (false: solved, cancelled or the window closed): the main window lets only the
    // user's own turns through meanwhile.
    std::function<void(bool solving)> onScreenSolve;
    // 再生 on a solve: the player opened on its scramble (standard notation) and reconstruction
    // ("R+@0 U-@480 ..."); false when it could not be played.
    std::function<bool(const std::string& scramble, const std::string& reconstruction)> replay;
    // The inspection's calls ("8秒", "12秒"); unset: spoken where a voice is installed, else a beep.
    std::function<void(const QString& call)> announce;
    // A file to read (`save` false) or write; empty when none was chosen. Unset: a file dialog.
    std::function<QString(bool save, const QString& filter)> chooseFile;
    // A line of text asked of the user (a comment, a session's name); nothing when cancelled.
    std::function<std::optional<QString>(const QString& label, const QString& text)> askText;
};

class TimerWindow : public QWidget, public SelfScaling {
    Q_OBJECT
public:
    // Opens the solve database at `databasePath` (SolveStore::DefaultPath() in the program).
    TimerWindow(const QString& databasePath, TimerHooks hooks, QWidget* parent = nullptr);
    ~TimerWindow() override;

    // The program's 拡大率 (1.0 is 100 %): every font of the window follows it.
    void SetScale(double scale) override;
    // Follows the clock: the ready colour, the inspection's count and calls, the running time.
    // A timer runs it at the screen's refresh rate; tests call it after moving their clock.
    void Tick();

    const stats::TimerMachine& Machine() const { return machine_; }
    // The current session's solves, oldest first, and its figures.
    const std::vector<store::StoredSolve>& Solves() const { return solves_; }
    const stats::SessionStats& Stats() const { return stats_; }
    std::optional<std::int64_t> CurrentSession() const { return session_; }
    // The scramble shown (program's tokens); empty while one is being made.
    const std::vector<std::string>& Scramble() const { return scramble_; }
    bool StoreUsable() const { return store_.isOpen(); }

    // The commands of the buttons (also for tests).
    void TogglePenalty(stats::Penalty penalty);  // on the selected solve (the newest when none)
    void EditComment();
    void DeleteSolve();
    bool Undo();
    void NewSession();
    void RenameSession();
    void DeleteSession();
    void SwitchSession(std::int64_t sessionId);
    void ImportFile();
    void ExportFile();
    void ApplyScramble();
    // 再生 (Alt+P, Enter on the list): the selected solve's reconstruction in the player.
    bool Replay();
    void NextScramble();
    // The main window's cube turned (`formula`: the program's tokens, as its history echoes them)
    // and is now solved or not: during an on-screen solve the first turn that is no rotation
    // starts the time, each turn is kept with its time, and the solved cube stops it.
    void CubeTurned(std::string_view formula, bool solved);
    // グラフ: the plot of the session's times, made on first use (null before).
    void ShowPlot();
    TimerPlot* Plot() const { return plot_; }

    // Controls, named for the tests.
    QComboBox* cboSession = nullptr;
    QPushButton* cmdNewSession = nullptr;
    QPushButton* cmdRenameSession = nullptr;
    QPushButton* cmdDeleteSession = nullptr;
    QLabel* lblScramble = nullptr;
    QLabel* lblPicture = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdNext = nullptr;
    QCheckBox* chkInspection = nullptr;
    QCheckBox* chkOnScreen = nullptr;  // 画面のキューブで解く: 適用 starts an on-screen solve
    QLabel* lblTime = nullptr;
    QLabel* lblCall = nullptr;
    QLabel* lblHint = nullptr;
    QListView* lstTimes = nullptr;
    QPushButton* cmdPlus2 = nullptr;
    QPushButton* cmdDnf = nullptr;
    QPushButton* cmdComment = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUndo = nullptr;
    QPushButton* cmdReplay = nullptr;  // 再生: an on-screen solve's turns in the player
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPlot = nullptr;  // only where the build has Qt Charts
    QLabel* lblStatus = nullptr;
    // The figures: "statCount", "statBest", "statWorst", "statMean", and per average
    // "statCurrent_ao5" / "statBest_ao5" (mo3, ao5, ao12, ao50, ao100).
    std::vector<QLabel*> statValues;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct UndoStep {
        enum class Kind { Penalty, Comment, Delete } kind;
        store::StoredSolve before;  // the solve as it was
    };

    void Build();
    void OpenStore(const QString& path);
    void LoadSessions(std::optional<std::int64_t> select);
    void LoadSolves();
    void ShowStats();
    void ShowScramble();
    void ShowDisplay();
    void HandleEvents();
    void Finished();
    void SetEngaged(bool engaged);
    bool Engaged() const;
    std::int64_t Now() const;
    int SelectedIndex() const;
    void SelectNewest();
    void UpdateButtons();
    void Announce(const QString& call);
    void Retranslate();
    void StartDefaultScramble(std::function<void(std::vector<std::string>)> done);
    void JoinWorker();
    void ShowStatus(std::function<QString()> text);
    // csTimer's import refusals, worded.
    QString ImportErrorText(const stats::ImportError& e) const;

    TimerHooks hooks_;
    store::SolveStore store_;
    std::optional<std::int64_t> session_;
    std::vector<store::StoredSolve> solves_;
    stats::SessionStats stats_;
    stats::TimerMachine machine_;
    std::vector<std::string> scramble_;
    std::uint64_t scrambleRequest_ = 0;
    bool spaceSent_ = false;
    // The timer as it stood before the last release of the space bar, and when that was: a
    // press right after it shows the release to be a key repeat.
    std::optional<stats::TimerMachine> beforeRelease_;
    std::int64_t releaseAt_ = 0;
    quint64 releaseStamp_ = 0;
    bool engaged_ = false;
    bool onScreenSolving_ = false;  // what onScreenSolve was last told
    int lastCall_ = 0;  // 8 or 12: the call shown
    std::vector<UndoStep> undo_;
    std::vector<store::SessionInfo> sessions_;
    TimesModel* model_ = nullptr;
    TimerPlot* plot_ = nullptr;
    QTimer* frame_ = nullptr;
    std::unique_ptr<CallVoice> voice_;
    WindowTexts texts_;
    std::function<QString()> status_;
    double scale_ = 1.0;
    std::vector<std::pair<QWidget*, double>> fontPoints_;  // each font's size at 100 %

    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
};

}  // namespace vx
