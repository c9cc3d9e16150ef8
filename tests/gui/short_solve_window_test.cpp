#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "notation/notation.h"
#include "notation/printer.h"
#include "search/short_solver.h"
#include "solver/solvable_check.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/short_solve_controller.h"

#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;
using vx::testing::PostClick;

namespace {

constexpr const char* kScramble = "R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-Rw+Uw2";

struct ShortSolveWindow : vx::testing::WindowTest {
    static void SetUpTestSuite() {
        // The tables are built in memory once for the whole run; no cache file is written.
        SetShortTablesCacheFile(std::filesystem::path{});
    }
    void Scramble(std::string_view formula) {
        w->st.Scrambling = kTrue;
        w->Shikiset(formula);
        w->st.Scrambling = kFalse;
    }
    // Waits (serving events) until the short solver is idle again.
    bool WaitIdle(int ms = 120000) { return QTest::qWaitFor([this] { return !w->ShortSolver().Busy(); }, ms); }
    QStringList HistoryLines() {
        QStringList lines;
        for (int i = 0; i < w->History()->List1->count(); ++i) lines << w->History()->List1->item(i)->text();
        return lines;
    }
};

}  // namespace

TEST_F(ShortSolveWindow, SolvesAScrambledCubeAtSpeedZeroPhaseByPhase) {
    Scramble(kScramble);
    const Cube start = w->st.CubeState;
    QString copied;
    w->ShortSolver().setClipboard = [&copied](const QString& t) { copied = t; };
    // While it computes (the click's action waits for the search, serving events): a progress
    // bar, the cube locked, abort in place of the second solve button.
    bool seen = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (seen || !w->ShortSolver().Computing()) return;
        seen = true;
        EXPECT_TRUE(w->ShortSolver().Progress()->isVisible());
        EXPECT_FALSE(Ui(*w).cmdRND->isEnabled());
        EXPECT_FALSE(Ui(*w).cmdTANTEJUN->isVisible());
        EXPECT_TRUE(Ui(*w).cmdTYUSI->isVisible());
        EXPECT_FALSE(Ui(*w).mnuTANTEJUN->isEnabled());
        EXPECT_TRUE(w->Actions().Locked());
    });
    probe.start(1);
    Click("cmdTANTEJUN");  // returns when the solution has played
    EXPECT_TRUE(seen);
    EXPECT_FALSE(w->ShortSolver().Busy());
    EXPECT_FALSE(w->Actions().Locked());

    const auto& sol = w->ShortSolver().Last();
    ASSERT_TRUE(sol.solved);
    EXPECT_TRUE(IsSolved(w->st.CubeState));
    // One history line per phase, named, with its tokens; the turns themselves add none.
    const QStringList lines = HistoryLines();
    ASSERT_EQ(lines.size(), static_cast<int>(sol.phases.size()));
    for (std::size_t k = 0; k < sol.phases.size(); ++k) {
        EXPECT_TRUE(lines[static_cast<int>(k)].startsWith(QString::fromStdString(sol.phases[k].name)));
        if (!sol.phases[k].tokens.empty()) {
            EXPECT_TRUE(lines[static_cast<int>(k)].endsWith(QString::fromStdString(sol.phases[k].tokens.back())));
        }
    }
    // The counter shows the outer-block turns; the stage line the total.
    EXPECT_EQ(Text("lblTESU").trimmed(), QString::number(sol.obtm));
    EXPECT_EQ(Text("lblM1"), QString::fromUtf8("短手順 %1手で揃いました。").arg(sol.obtm));
    // Everything back as it was before the solve.
    EXPECT_TRUE(Ui(*w).cmdRND->isEnabled());
    EXPECT_TRUE(Ui(*w).cmdTANTEJUN->isVisible());
    EXPECT_FALSE(Ui(*w).cmdTYUSI->isVisible());
    EXPECT_FALSE(w->ShortSolver().Progress()->isVisible());
    EXPECT_EQ(w->st.Solving, kFalse);

    // The copied formula (a blank between moves) solves the scrambled cube; with the standard
    // notation chosen, the copy and the phase lines are in it.
    Ui(*w).mnuTANCOPY->trigger();
    EXPECT_EQ(copied.toStdString(), PrintFormula(sol.Formula(), Notation::Vorlix));
    EXPECT_TRUE(IsSolved(Headless(ReadProgramNotation(copied.toStdString()).Formula(), start)));
    w->History()->SetNotation(Notation::Wca);
    Ui(*w).mnuTANCOPY->trigger();
    EXPECT_EQ(copied.toStdString(), PrintFormula(sol.Formula(), Notation::Wca));
    EXPECT_TRUE(IsSolved(Headless(ReadStandardNotation(copied.toStdString()).Formula(), start)));
    const QStringList wca = HistoryLines();
    ASSERT_EQ(wca.size(), lines.size());
    for (std::size_t k = 0; k < sol.phases.size(); ++k) {
        std::string formula;
        for (const auto& t : sol.phases[k].tokens) formula += t;
        const int at = static_cast<int>(k);
        EXPECT_EQ(wca[at].section(": ", 0, 0), lines[at].section(": ", 0, 0));  // the name and counts stay
        EXPECT_EQ(wca[at].section(": ", 1).toStdString(), PrintFormula(formula, Notation::Wca)) << k;
    }
    w->History()->SetNotation(Notation::Vorlix);
    EXPECT_EQ(HistoryLines(), lines);
}

TEST_F(ShortSolveWindow, SolvedCubeAndImpossibleCubeStartNothing) {
    Ui(*w).mnuTANTEJUN->trigger();
    EXPECT_FALSE(w->ShortSolver().Busy());
    EXPECT_EQ(Text("lblM1"), QString::fromUtf8("短手順: すでに揃っています。"));

    MessageAnswers answers;
    std::swap(w->st.CubeState.s[0], w->st.CubeState.s[20]);  // two stickers of different colours
    w->st.Snapshot = w->st.CubeState;
    Click("cmdTANTEJUN");
    EXPECT_FALSE(w->ShortSolver().Busy());
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(answers.shown[0].text.startsWith(QString::fromUtf8(std::string(kUnsolvablePositionMessage).c_str())));
    EXPECT_TRUE(Ui(*w).cmdRND->isEnabled());
}

TEST_F(ShortSolveWindow, AbortDuringPlaybackStopsAtOnceAndUnlocks) {
    Scramble(kScramble);
    w->st.AnimationSpeed = 30;  // a wait after every quarter turn, where the abort is served
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!clicked && w->st.Solving != kFalse && w->st.MoveCount >= 3 && !w->ShortSolver().Computing()) {
            PostClick(Ui(*w).cmdTYUSI);
            clicked = true;
        }
    });
    poll.start(1);
    Click("cmdTANTEJUN");
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(clicked);
    const int obtm = w->ShortSolver().Last().obtm;
    EXPECT_LT(w->st.MoveCount, obtm);
    EXPECT_GE(w->st.MoveCount, 3);
    EXPECT_FALSE(IsSolved(w->st.CubeState));
    EXPECT_EQ(Text("lblM1"), QString::fromUtf8("手動モード"));  // after an abort: the idle caption
    EXPECT_TRUE(Ui(*w).cmdRND->isEnabled());
    EXPECT_FALSE(Ui(*w).cmdTYUSI->isVisible());
    EXPECT_EQ(w->st.Solving, kFalse);
    EXPECT_EQ(w->st.AbortRequested, kFalse);
}

TEST_F(ShortSolveWindow, AbortOrCloseWhileComputingDropsTheResult) {
    Scramble(kScramble);
    const Cube start = w->st.CubeState;
    // `act` runs once, from the wait of the running computation.
    const auto whileComputing = [this](std::function<void()> act) {
        auto* t = new QTimer(w.get());
        QObject::connect(t, &QTimer::timeout, [this, t, act] {
            if (!w->ShortSolver().Computing()) return;
            t->stop();
            act();
        });
        t->start(1);
    };
    whileComputing([this] { QTest::mouseClick(Ui(*w).cmdTYUSI, Qt::LeftButton); });
    Click("cmdTANTEJUN");
    EXPECT_FALSE(w->ShortSolver().Busy());
    EXPECT_TRUE(Ui(*w).cmdRND->isEnabled());
    EXPECT_FALSE(w->Actions().Locked());
    EXPECT_EQ(Text("lblM1"), QString::fromUtf8("手動モード"));  // after an abort: the idle caption
    QTest::qWait(1500);  // the search's time limit is 1 s: its result arrives and is dropped
    EXPECT_EQ(w->st.CubeState, start);

    whileComputing([this] { w->close(); });
    Click("cmdTANTEJUN");
    QTest::qWait(1500);
    EXPECT_EQ(w->st.CubeState, start);
    w.reset();  // waits for the worker, if it still runs
}

TEST_F(ShortSolveWindow, ScrambleOptionMakesARandomStateAndIsRemembered) {
    EXPECT_TRUE(Ui(*w).mnuKuzusiKaiten->isChecked());
    Ui(*w).mnuKuzusiJoutai->trigger();
    EXPECT_TRUE(Ui(*w).mnuKuzusiJoutai->isChecked());
    w->History()->LISTIN("R+U+");
    Click("cmdRND");
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(IsSolved(w->st.CubeState));
    EXPECT_EQ(CheckSolvable(w->st.CubeState), PositionFault::None);
    EXPECT_EQ(w->st.MoveCount, 0);
    EXPECT_TRUE(w->st.MoveRecord.empty());
    ASSERT_EQ(w->History()->List1->count(), 1);  // the scramble, kept
    EXPECT_FALSE(w->Session().LastScramble().empty());
    EXPECT_EQ(w->st.Snapshot, w->st.CubeState);

    w.reset();
    Open();
    EXPECT_TRUE(Ui(*w).mnuKuzusiJoutai->isChecked());
    Ui(*w).mnuKuzusiKaiten->trigger();
    w.reset();
    Open();
    EXPECT_TRUE(Ui(*w).mnuKuzusiKaiten->isChecked());
}
