#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_command_host.h"
#include "session/cube_session.h"

using namespace vx;

namespace {

// The window as the session sees it: records the history lines, redraws by copying the snapshot.
class FakeHost : public SessionHost {
public:
    void AnimateTurn(std::string_view, std::string_view) override {}
    void RedrawAfterTurn() override { st->Snapshot = st->CubeState; }
    void ShowMoveCount(int) override {}
    void Listin(std::string_view echo) override { history.emplace_back(echo); }
    void ListLine(std::string_view line) override { history.emplace_back(line); }
    void SetTimerEnabled(bool on) override { timer = on; }
    void SetTimeText(std::string_view t) override { timeText = t; }
    std::string TimeText() const override { return timeText; }
    void SetCountText(std::string_view) override {}
    void ClearHistory() override { history.clear(); }
    void Shokika() override { ResetModel(*st); }
    std::vector<std::string> HistoryLines() const override { return history; }
    void SetHistoryLines(const std::vector<std::string>& lines) override { history = lines; }
    void RedrawCube() override { ++redraws; }

    std::vector<std::string> history;
    std::string timeText;
    bool timer = false;
    int redraws = 0;
    MainState* st = nullptr;  // the session's, set once it is made
};

class Recorder : public SessionListener {
public:
    void SessionChanged(Changed what) override { reports.push_back(what); }
    void SessionRefused(Action a, Mode m) override { refused.emplace_back(a, m); }
    std::vector<Changed> reports;
    std::vector<std::pair<Action, Mode>> refused;
};

struct SessionFixture {
    FakeHost host;
    CubeSession session{host};
    Recorder recorder;
    SessionFixture() {
        host.st = &session.State();
        session.AddListener(&recorder);
    }
};

Cube Applied(std::string_view formula) {
    MainState st;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    return st.CubeState;
}

// Everything a refused action must leave as it was.
struct Observable {
    Cube cube;
    std::string record;
    int count;
    std::vector<std::string> redo;
    bool restorable;
    bool restoreIsLast;
    std::string scramble;
    std::vector<std::string> history;
    Mode mode;
    bool operator==(const Observable&) const = default;
};

Observable Observe(const SessionFixture& f) {
    const MainState& st = f.session.State();
    return {st.CubeState, st.MoveRecord, st.MoveCount, st.RedoTokens, f.session.Restorable().has_value(),
            f.session.RestoreIsLast(), f.session.LastScramble(), f.host.history, f.session.CurrentMode()};
}

// The session's entry for each action; actions the window carries out itself (solvers, pause,
// language, ...) are asked of the session and then done outside it.
bool RunAction(CubeSession& s, Action a) {
    switch (a) {
        case Action::TurnByClick:
        case Action::TurnByKey:
        case Action::TurnFromHistory:
        case Action::TypedFormula:
        case Action::HintPlay: return s.Turn(a, "F+");
        case Action::Undo: return s.UndoOrRestore();
        case Action::Redo: return s.Redo();
        case Action::Restore: return s.Restore();
        case Action::Scramble: return s.Scramble({"D+", "L2"});
        case Action::Reset: return s.Reset();
        case Action::Open:
            return s.Replace(a, Replacement::Open, [](MainState& st) {
                st.CubeState = Applied("B+");
                return true;
            });
        case Action::Paste: return s.PlacePosition(a, Replacement::Paste, Applied("L-"));
        case Action::ColourEdit: return s.PlacePosition(a, Replacement::ColourEdit, Applied("D-"));
        case Action::Playback: return s.PlacePosition(a, Replacement::Playback, Applied("F2"));
        default: return s.Ask(a);
    }
}

constexpr Mode kModes[] = {Mode::Idle,        Mode::Turning,
                           Mode::StageSolveRunning, Mode::SolvePaused,
                           Mode::ShortSearch, Mode::ShortSolutionPlaying,
                           Mode::ColourEditing, Mode::Playback, Mode::Timing,
                           Mode::OnScreenSolve};

}  // namespace

// Every action in every mode, from a session with a scramble, turns, an undo and a restore point
// behind it: what the table refuses changes nothing and is reported as refused; what it allows runs.
TEST(CubeSession, EveryActionInEveryModeFollowsTheTable) {
    static_assert(std::size(kModes) == kModeCount);
    for (Mode mode : kModes) {
        for (std::size_t i = 0; i < kActionCount; ++i) {
            const Action action = static_cast<Action>(i);
            SessionFixture f;
            ASSERT_TRUE(f.session.Scramble({"F+", "u-"}));
            ASSERT_TRUE(f.session.Turn(Action::TurnByKey, "R+U+"));
            ASSERT_TRUE(f.session.Undo());
            f.session.SetMode(mode);
            f.recorder.reports.clear();
            const Observable before = Observe(f);
            const bool ran = RunAction(f.session, action);
            const std::string what = std::string(ActionName(action)) + " in " + std::string(ModeName(mode));
            EXPECT_EQ(f.session.Allows(action), Allowed(mode, action)) << what;
            if (Allowed(mode, action)) {
                EXPECT_TRUE(ran) << what;
                EXPECT_TRUE(f.recorder.refused.empty()) << what;
            } else {
                EXPECT_FALSE(ran) << what;
                EXPECT_EQ(Observe(f), before) << what;
                EXPECT_TRUE(f.recorder.reports.empty()) << what;
                ASSERT_EQ(f.recorder.refused.size(), 1u) << what;
                EXPECT_EQ(f.recorder.refused[0], std::pair(action, mode)) << what;
            }
        }
    }
}

// The rules the window relies on, read from the table itself.
TEST(ActionTable, KeyRules) {
    for (Mode m : kModes) {
        // Closing, saving, the language, the scale and the notation are never refused.
        for (Action a : {Action::Quit, Action::Save, Action::Language, Action::Scale, Action::Notation, Action::Copy})
            EXPECT_TRUE(Allowed(m, a)) << ModeName(m) << " " << ActionName(a);
        // Nothing turns the cube while a solver or the colour editor has it.
        const bool owned = m != Mode::Idle && m != Mode::Turning;
        // During an on-screen solve the user's own turns (and their undo and redo) go on.
        const bool ownTurns = !owned || m == Mode::OnScreenSolve;
        for (Action a : {Action::TurnByClick, Action::TurnByKey, Action::TurnFromHistory, Action::TypedFormula,
                         Action::Undo, Action::Redo})
            EXPECT_EQ(Allowed(m, a), ownTurns) << ModeName(m) << " " << ActionName(a);
        // Whatever replaces the position, solves it or plays moves the user did not make.
        for (Action a : {Action::Restore, Action::Scramble, Action::Reset, Action::Open, Action::Paste,
                         Action::StageSolve, Action::ShortSolve, Action::ColourEdit, Action::Playback, Action::HintPlay})
            EXPECT_EQ(Allowed(m, a), !owned) << ModeName(m) << " " << ActionName(a);
    }
    // 中止 reaches every solver mode, the paused one included; 停止/再開 the turns of either solver.
    for (Mode m : {Mode::StageSolveRunning, Mode::SolvePaused, Mode::ShortSearch, Mode::ShortSolutionPlaying})
        EXPECT_TRUE(Allowed(m, Action::Abort)) << ModeName(m);
    EXPECT_FALSE(Allowed(Mode::ShortSearch, Action::PauseResume));
    EXPECT_TRUE(Allowed(Mode::ShortSolutionPlaying, Action::PauseResume));
    EXPECT_FALSE(Allowed(Mode::Idle, Action::Abort));
    // Timing the real cube: the cube on the screen stays as it is (no turn, scramble, solve, player),
    // there is no solver to pause or abort, and the screen's stop-watch stays off.
    for (Action a : {Action::PauseResume, Action::Abort, Action::StopWatch, Action::Playback})
        EXPECT_FALSE(Allowed(Mode::Timing, a)) << ActionName(a);
    EXPECT_TRUE(Allowed(Mode::Timing, Action::CopySolution));
    // The player holds the cube where it was until it is left: no solver's pause or abort, no
    // stop-watch, but the copies (the last short solution too) and the files' saving.
    EXPECT_FALSE(Allowed(Mode::Playback, Action::PauseResume));
    EXPECT_FALSE(Allowed(Mode::Playback, Action::Abort));
    EXPECT_FALSE(Allowed(Mode::Playback, Action::StopWatch));
    EXPECT_TRUE(Allowed(Mode::Playback, Action::CopySolution));
    // An on-screen solve: no solver to pause or abort, the screen's stop-watch off, copies allowed.
    for (Action a : {Action::PauseResume, Action::Abort, Action::StopWatch})
        EXPECT_FALSE(Allowed(Mode::OnScreenSolve, a)) << ActionName(a);
    EXPECT_TRUE(Allowed(Mode::OnScreenSolve, Action::CopySolution));
}

TEST(CubeSession, EachActionIsReportedOnceWithWhatItChanged) {
    SessionFixture f;
    ASSERT_TRUE(f.session.Turn(Action::TurnByClick, "R+U+F+"));
    ASSERT_EQ(f.recorder.reports.size(), 1u);
    EXPECT_TRUE(Has(f.recorder.reports[0], Changed::Position));
    EXPECT_TRUE(Has(f.recorder.reports[0], Changed::Record));
    EXPECT_FALSE(Has(f.recorder.reports[0], Changed::Scramble));

    f.recorder.reports.clear();
    std::vector<std::string> tokens(25, "R+");
    ASSERT_TRUE(f.session.Scramble(tokens));
    ASSERT_EQ(f.recorder.reports.size(), 1u);  // 25 turns, one report
    EXPECT_TRUE(Has(f.recorder.reports[0], Changed::Scramble));
    EXPECT_TRUE(Has(f.recorder.reports[0], Changed::RestorePoint));

    // A blank formula and an undo with nothing to undo change nothing and report nothing.
    f.recorder.reports.clear();
    EXPECT_TRUE(f.session.Turn(Action::TypedFormula, "  "));
    EXPECT_TRUE(f.session.Undo());
    EXPECT_TRUE(f.recorder.reports.empty());

    // A mode change inside a batch joins its report.
    {
        CubeSession::Batch batch(f.session);
        f.session.SetMode(Mode::Turning);
        f.session.Turn(Action::TurnByKey, "D+");
        EXPECT_TRUE(f.recorder.reports.empty());
    }
    ASSERT_EQ(f.recorder.reports.size(), 1u);
    EXPECT_TRUE(Has(f.recorder.reports[0], Changed::Mode));
    EXPECT_TRUE(Has(f.recorder.reports[0], Changed::Position));
}

// 崩す keeps its scramble: listed as the history's line, kept with the restore point, and back
// with 元に戻す after a 初期状態 that had cleared it.
TEST(CubeSession, ScrambleIsKeptListedAndRestored) {
    SessionFixture f;
    f.host.history = {"R+ "};
    ASSERT_TRUE(f.session.Scramble({"F+", "uw-", "R2"}));
    EXPECT_EQ(f.session.LastScramble(), "F+uw-R2");
    EXPECT_EQ(f.host.history, (std::vector<std::string>{"F+ uw- R2 "}));
    EXPECT_EQ(f.session.State().MoveRecord, "");
    EXPECT_EQ(f.session.State().CubeState, Applied("F+uw-R2"));

    ASSERT_TRUE(f.session.Turn(Action::TurnByClick, "D+"));
    ASSERT_TRUE(f.session.Reset());
    EXPECT_EQ(f.session.LastScramble(), "");
    EXPECT_EQ(f.session.State().CubeState, SolvedCube());

    ASSERT_TRUE(f.session.UndoOrRestore());  // right after 初期状態: the position before it
    EXPECT_EQ(f.session.LastScramble(), "F+uw-R2");
    EXPECT_EQ(f.session.State().CubeState, Applied("F+uw-R2D+"));
    EXPECT_EQ(f.session.State().MoveRecord, "D+");
    EXPECT_EQ(f.host.history, (std::vector<std::string>{"F+ uw- R2 ", "D+ "}));
    EXPECT_FALSE(f.session.Restorable().has_value());
}

TEST(CubeSession, CtrlZUndoesATurnMadeAfterTheReplacement) {
    SessionFixture f;
    ASSERT_TRUE(f.session.Scramble({"F+"}));
    EXPECT_TRUE(f.session.RestoreIsLast());
    ASSERT_TRUE(f.session.Turn(Action::TurnByClick, "R+"));
    EXPECT_FALSE(f.session.RestoreIsLast());
    EXPECT_TRUE(f.session.RestoreLosesWork());
    ASSERT_TRUE(f.session.UndoOrRestore());
    EXPECT_EQ(f.session.State().CubeState, Applied("F+"));
    EXPECT_TRUE(f.session.Restorable().has_value());  // the scramble is still restorable
    ASSERT_TRUE(f.session.Redo());
    EXPECT_EQ(f.session.State().CubeState, Applied("F+R+"));
}

TEST(CubeSession, FailedReplacementKeepsTheEarlierRestorePoint) {
    SessionFixture f;
    ASSERT_TRUE(f.session.Scramble({"F+"}));
    ASSERT_TRUE(f.session.Turn(Action::TurnByClick, "R+"));
    const Observable before = Observe(f);
    EXPECT_FALSE(f.session.Replace(Action::Open, Replacement::Open, [](MainState&) { return false; }));
    EXPECT_EQ(Observe(f), before);
    EXPECT_EQ(f.session.Restorable()->command, Replacement::Scramble);
    ASSERT_TRUE(f.session.PlacePosition(Action::Paste, Replacement::Paste, Applied("B+")));
    EXPECT_EQ(f.session.Restorable()->command, Replacement::Paste);
    EXPECT_EQ(f.session.Restorable()->cube, Applied("F+R+"));
    EXPECT_EQ(f.host.redraws, 1);
}

// A mode set inside another's scope (the colour editor opened by a queued action) outlives it.
TEST(CubeSession, ModeScopeGivesBackOnlyItsOwnMode) {
    SessionFixture f;
    {
        ModeScope turning(f.session, Mode::Turning);
        EXPECT_EQ(f.session.CurrentMode(), Mode::Turning);
    }
    EXPECT_EQ(f.session.CurrentMode(), Mode::Idle);
    {
        ModeScope turning(f.session, Mode::Turning);
        f.session.SetMode(Mode::ColourEditing);
    }
    EXPECT_EQ(f.session.CurrentMode(), Mode::ColourEditing);
}
