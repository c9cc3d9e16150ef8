// The timer window driven as the user drives it: the space bar and other keys on its widgets, a
// clock of the test's own (no real time passes), its buttons, and the database read back from
// the disk by a store of its own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "search/short_solver.h"
#include "stats/cstimer.h"
#include "ui/core_texts.h"
#include "ui/hint_window.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/player_window.h"
#include "ui/timer_plot.h"
#include "ui/short_solve_controller.h"
#include "ui/timer_window.h"
#include "window_fixture.h"

namespace vx {
namespace {

using stats::Penalty;
using vx::testing::MessageAnswers;

// Scrambles that differ from one another: the n-th is n quarter turns of R and U.
std::vector<std::string> NthScramble(int n) {
    std::vector<std::string> tokens;
    for (int i = 0; i < n; ++i) tokens.push_back(i % 2 ? "U+" : "R+");
    return tokens;
}

struct TimerTest : ::testing::Test {
    void SetUp() override { Open(); }
    void Open() {
        TimerHooks hooks;
        hooks.now = [this] { return now; };
        hooks.makeScramble = [this](std::function<void(std::vector<std::string>)> done) {
            ++scrambles;
            done(NthScramble(scrambles));
        };
        hooks.notation = [] { return Notation::Wca; };
        hooks.announce = [this](const QString& call) { calls << call; };
        hooks.engaged = [this](bool on) { engagedLog.push_back(on); };
        hooks.askText = [this](const QString&, const QString&) -> std::optional<QString> {
            if (answers.empty()) return std::nullopt;
            QString a = answers.front();
            answers.pop_front();
            return a;
        };
        hooks.chooseFile = [this](bool, const QString&) { return file; };
        hooks.applyScramble = [this](const std::vector<std::string>& tokens) {
            applied.push_back(tokens);
            return true;
        };
        t = std::make_unique<TimerWindow>(Path(), std::move(hooks));
        t->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.get()));
        t->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    }
    static QString Path() { return QDir::current().absoluteFilePath("solves.sqlite"); }

    void At(std::int64_t ms) {
        now = ms;
        t->Tick();
    }
    void SpaceDown(std::int64_t ms) {
        now = ms;
        QTest::keyPress(t->lblTime, Qt::Key_Space);
    }
    void SpaceUp(std::int64_t ms) {
        now = ms;
        QTest::keyRelease(t->lblTime, Qt::Key_Space);
    }
    // A whole solve without inspection: hold, ready, start, and a key stops it after `ms`.
    void Solve(std::int64_t ms) {
        const std::int64_t start = now + 1000;
        SpaceDown(start - 400);
        At(start - 50);
        SpaceUp(start);
        now = start + ms;
        QTest::keyClick(t->lblTime, Qt::Key_A);
    }
    QString Stat(const QString& name) { return t->findChild<QLabel*>(name)->text(); }
    // The current session's solves as a store of the test's own reads them from the disk.
    std::vector<store::StoredSolve> OnDisk() {
        store::SolveStore s;
        EXPECT_TRUE(s.Open(Path(), store::Access::ReadOnly).usable());
        return s.Solves(*t->CurrentSession());
    }
    QStringList ListRows() {
        QStringList rows;
        auto* m = t->lstTimes->model();
        for (int r = 0; r < m->rowCount(); ++r) rows << m->data(m->index(r, 0)).toString();
        return rows;
    }

    std::int64_t now = 0;
    int scrambles = 0;
    QStringList calls;
    std::vector<bool> engagedLog;
    std::deque<QString> answers;
    std::vector<std::vector<std::string>> applied;
    QString file;
    std::unique_ptr<TimerWindow> t;
};

TEST_F(TimerTest, HoldingSpaceTurnsReadyAfterThreeTenthsAndLettingGoStartsTheTime) {
    EXPECT_EQ(t->lblScramble->text(), "R");
    SpaceDown(1000);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Holding);
    EXPECT_FALSE(t->lblTime->property("ready").toBool());
    At(1299);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Holding);
    At(1300);
    EXPECT_TRUE(t->lblTime->property("ready").toBool());
    EXPECT_EQ(t->lblTime->palette().color(QPalette::WindowText), QColor(0x10, 0xA0, 0x10));
    SpaceUp(1400);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Running);
    At(1400 + 12'349);
    EXPECT_EQ(t->lblTime->text(), "12.34");
    // The time's own repeats of a held key and a later key: the first key press stops it.
    now = 1400 + 12'345;
    QTest::keyClick(t->lblTime, Qt::Key_J);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Stopped);
    EXPECT_EQ(t->lblTime->text(), "12.34");
    ASSERT_EQ(t->Solves().size(), 1u);
    EXPECT_EQ(t->Solves()[0].solve.timeMs, 12'345);
    // On the disk, with the scramble it was timed on; the next scramble is shown after it.
    const auto disk = OnDisk();
    ASSERT_EQ(disk.size(), 1u);
    EXPECT_EQ(disk[0].solve.timeMs, 12'345);
    EXPECT_EQ(disk[0].solve.scramble, "R");
    EXPECT_EQ(t->lblScramble->text(), "R U");
    EXPECT_EQ(Stat("statCount"), "1");
    EXPECT_EQ(Stat("statBest"), "12.34");
    EXPECT_EQ(engagedLog, (std::vector<bool>{true, false}));
}

TEST_F(TimerTest, SpaceLetGoTooEarlyOrEscapeStartsNothing) {
    SpaceDown(0);
    At(299);
    SpaceUp(299);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Idle);
    SpaceDown(1000);
    At(1400);
    QTest::keyClick(t->lblTime, Qt::Key_Escape);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Idle);
    SpaceUp(1500);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Idle);
    EXPECT_TRUE(t->Solves().empty());
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_EQ(scrambles, 1);
}

TEST_F(TimerTest, UnmarkedRepeatsOfAHeldSpaceNeitherStartNorRestartTheTime) {
    // X11 under load: a held key's repeat comes as a release and a press, unmarked.
    SpaceDown(0);
    SpaceUp(660);
    SpaceDown(661);
    At(700);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Ready);
    SpaceUp(1000);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Running);
    SpaceDown(5000);  // stops
    SpaceUp(5660);
    SpaceDown(5690);
    At(6500);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Stopped);
    SpaceUp(6600);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Stopped);
    ASSERT_EQ(t->Solves().size(), 1u);
    EXPECT_EQ(t->Solves()[0].solve.timeMs, 4000);
    // A press well after the release is a new attempt.
    SpaceDown(7000);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Holding);
}

TEST_F(TimerTest, OnScreenSolveStartsAtTheFirstTurnStopsWhenSolvedAndKeepsItsTurns) {
    t->chkOnScreen->setChecked(true);
    now = 500;
    QTest::mouseClick(t->cmdApply, Qt::LeftButton);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], NthScramble(1));
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Ready);
    EXPECT_TRUE(engagedLog.empty() || !engagedLog.back());  // the cube on the screen is not locked
    EXPECT_FALSE(t->lblStatus->text().isEmpty());  // the call to solve on the screen
    now = 1000;
    t->CubeTurned("X+ ", false);  // a rotation does not start the time
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Ready);
    now = 2000;
    t->CubeTurned("R+ ", false);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Running);
    now = 2500;
    t->CubeTurned("U-", false);
    now = 4000;
    t->CubeTurned("R-U+", true);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Stopped);
    const auto disk = OnDisk();
    ASSERT_EQ(disk.size(), 1u);
    EXPECT_EQ(disk[0].solve.timeMs, 2000);
    EXPECT_EQ(disk[0].reconstruction, "X+@0 R+@0 U-@500 R-@2000 U+@2000");
    EXPECT_EQ(t->lblStatus->text(), "");  // the call ends with the solve
    // A solve given up with Esc ends the call too.
    QTest::mouseClick(t->cmdApply, Qt::LeftButton);
    EXPECT_FALSE(t->lblStatus->text().isEmpty());
    QTest::keyClick(t->lblTime, Qt::Key_Escape);
    EXPECT_EQ(t->lblStatus->text(), "");
    // Turns after the end belong to no solve.
    t->CubeTurned("F+", false);
    EXPECT_EQ(t->Solves().size(), 1u);
}

// The list of times is reached by its key (Alt+T) and by a click on a solve, so that Enter (which
// plays the chosen solve) reaches it either way; the space bar there still starts the timer.
TEST_F(TimerTest, TheListOfTimesTakesTheFocusByItsKeyAndByAClick) {
    Solve(5000);
    Solve(6000);
    ASSERT_EQ(t->lblTime, QApplication::focusWidget());
    QTest::keyClick(t.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), t->lstTimes);
    t->lblTime->setFocus();
    const QModelIndex older = t->lstTimes->model()->index(1, 0);
    QTest::mouseClick(t->lstTimes->viewport(), Qt::LeftButton, {}, t->lstTimes->visualRect(older).center());
    EXPECT_EQ(QApplication::focusWidget(), t->lstTimes);
    EXPECT_EQ(t->lstTimes->currentIndex(), older);
    now = 20'000;
    QTest::keyPress(t->lstTimes, Qt::Key_Space);
    EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Holding);
}

TEST_F(TimerTest, WhileTheTimerRunsKeysAreItsOwnNotTheButtons) {
    Solve(5000);
    SpaceDown(10'000);
    At(10'400);
    SpaceUp(10'500);
    // Alt+2 is the +2 button's key: while the time runs it stops the time and gives no +2.
    now = 18'000;
    QTest::keyClick(t->lblTime, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(t->Solves().size(), 2u);
    EXPECT_EQ(t->Solves()[0].solve.penalty, Penalty::None);
    EXPECT_EQ(t->Solves()[1].solve.penalty, Penalty::None);
    EXPECT_EQ(t->Solves()[1].solve.timeMs, 7500);
    // Idle again, the same key is the button's (which clicks itself a moment later). Had the
    // first Alt+2 reached the button too, the two would cancel out.
    QTest::keyClick(t->lblTime, Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t->Solves()[1].solve.penalty == Penalty::Plus2; }, 10'000));
    QTest::qWait(0);
    EXPECT_EQ(t->Solves()[1].solve.penalty, Penalty::Plus2);
    // The buttons are off while the timer holds the keys.
    SpaceDown(30'000);
    EXPECT_FALSE(t->cmdPlus2->isEnabled());
    EXPECT_FALSE(t->cboSession->isEnabled());
    SpaceUp(30'010);
    EXPECT_TRUE(t->cmdPlus2->isEnabled());
}

TEST_F(TimerTest, InspectionCallsAndItsPenalties) {
    struct Case {
        std::int64_t startAt;  // inspection time gone when the time starts (-1: never started)
        Penalty penalty;
        std::int64_t timeMs;
    };
    const Case cases[] = {
        {14'000, Penalty::None, 9000},
        {15'500, Penalty::Plus2, 9000},
        {-1, Penalty::Dnf, 0},  // past 17 s the attempt ends at once
    };
    t->chkInspection->setChecked(true);
    std::int64_t base = 0;
    std::size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startAt);
        calls.clear();
        SpaceDown(base);
        SpaceUp(base + 100);
        const std::int64_t i0 = base + 100;
        EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Inspecting);
        At(i0 + 1);
        EXPECT_EQ(t->lblTime->text(), "15");
        At(i0 + 8000);
        EXPECT_EQ(calls, QStringList{"8秒"});
        EXPECT_EQ(t->lblCall->text(), "8秒");
        At(i0 + 12'000);
        EXPECT_EQ(calls, (QStringList{"8秒", "12秒"}));
        if (c.startAt < 0) {
            At(i0 + 15'500);
            EXPECT_EQ(t->lblTime->text(), "+2");
            At(i0 + 17'001);
        } else {
            SpaceDown(i0 + c.startAt - 400);
            At(i0 + c.startAt - 50);
            SpaceUp(i0 + c.startAt);
            EXPECT_EQ(t->Machine().phase(), stats::TimerPhase::Running);
            now = i0 + c.startAt + c.timeMs;
            QTest::keyClick(t->lblTime, Qt::Key_K);
        }
        ++n;
        ASSERT_EQ(t->Solves().size(), n);
        EXPECT_EQ(t->Solves().back().solve.penalty, c.penalty);
        EXPECT_EQ(t->Solves().back().solve.timeMs, c.timeMs);
        EXPECT_EQ(OnDisk().back().solve.penalty, c.penalty);
        base = now + 5000;
    }
    EXPECT_EQ(ListRows().front(), "3.  DNF(0.00)");
    EXPECT_EQ(ListRows()[1], "2.  11.00+");
}

TEST_F(TimerTest, PenaltiesCommentsAndDeletionsWithUndoReachTheFiguresAndTheDisk) {
    for (std::int64_t ms : {10'000, 11'000, 12'000, 13'000, 14'000}) Solve(ms);
    EXPECT_EQ(Stat("statCount"), "5");
    EXPECT_EQ(Stat("statCurrent_ao5"), "12.00");
    EXPECT_EQ(Stat("statCurrent_mo3"), "13.00");
    EXPECT_EQ(Stat("statWorst"), "14.00");
    EXPECT_EQ(Stat("statCurrent_ao12"), "-");

    // DNF on the newest (selected after each solve).
    QTest::mouseClick(t->cmdDnf, Qt::LeftButton);
    EXPECT_EQ(Stat("statCount"), "5（DNF 1）");
    EXPECT_EQ(Stat("statCurrent_ao5"), "12.00");
    EXPECT_EQ(Stat("statCurrent_mo3"), "DNF");
    EXPECT_EQ(Stat("statWorst"), "DNF");
    EXPECT_EQ(OnDisk().back().solve.penalty, Penalty::Dnf);
    // +2 on the first solve, chosen in the list (the oldest is the last row).
    t->lstTimes->setCurrentIndex(t->lstTimes->model()->index(4, 0));
    QTest::mouseClick(t->cmdPlus2, Qt::LeftButton);
    EXPECT_EQ(OnDisk().front().solve.penalty, Penalty::Plus2);
    EXPECT_EQ(Stat("statBest"), "11.00");
    // A comment.
    answers = {"よい"};
    QTest::mouseClick(t->cmdComment, Qt::LeftButton);
    EXPECT_EQ(OnDisk().front().solve.comment, "よい");
    EXPECT_EQ(ListRows().back(), "1.  12.00+   よい");
    // Deleting the third solve.
    t->lstTimes->setCurrentIndex(t->lstTimes->model()->index(2, 0));
    const std::int64_t thirdId = t->Solves()[2].id;
    QTest::mouseClick(t->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(OnDisk().size(), 4u);
    EXPECT_EQ(Stat("statCount"), "4（DNF 1）");
    EXPECT_EQ(Stat("statCurrent_ao5"), "-");

    // Undo, newest first, each back on the disk at once.
    ASSERT_TRUE(t->Undo());
    ASSERT_EQ(OnDisk().size(), 5u);
    EXPECT_EQ(OnDisk()[2].id, thirdId);
    EXPECT_EQ(Stat("statCurrent_ao5"), "12.33");  // 10+2, 11, 12, 13, DNF: (12 + 12 + 13) / 3
    ASSERT_TRUE(t->Undo());
    EXPECT_EQ(OnDisk().front().solve.comment, "");
    QTest::keyClick(t->lblTime, Qt::Key_U, Qt::AltModifier);  // the undo button's key
    EXPECT_TRUE(QTest::qWaitFor([&] { return t->Solves().front().solve.penalty == Penalty::None; }, 10'000));
    EXPECT_EQ(OnDisk().front().solve.penalty, Penalty::None);
    ASSERT_TRUE(t->Undo());
    EXPECT_EQ(OnDisk().back().solve.penalty, Penalty::None);
    EXPECT_EQ(Stat("statCurrent_mo3"), "13.00");
    EXPECT_FALSE(t->Undo());
    EXPECT_FALSE(t->cmdUndo->isEnabled());
}

TEST_F(TimerTest, SolvesSurviveTheWindowAndSessionsAreKeptApart) {
    Solve(9000);
    Solve(8000);
    answers = {"片手"};
    QTest::mouseClick(t->cmdNewSession, Qt::LeftButton);
    EXPECT_EQ(t->cboSession->count(), 2);
    EXPECT_EQ(t->cboSession->currentText(), "片手");
    EXPECT_TRUE(t->Solves().empty());
    EXPECT_EQ(Stat("statCount"), "0");
    Solve(30'000);
    answers = {"片手（右）"};
    QTest::mouseClick(t->cmdRenameSession, Qt::LeftButton);
    EXPECT_EQ(t->cboSession->currentText(), "片手（右）");

    // A new window over the same file opens the remembered session with its solves.
    t.reset();
    Open();
    EXPECT_EQ(t->cboSession->currentText(), "片手（右）");
    ASSERT_EQ(t->Solves().size(), 1u);
    t->SwitchSession(t->cboSession->itemData(0).toLongLong());
    ASSERT_EQ(t->Solves().size(), 2u);
    EXPECT_EQ(Stat("statBest"), "8.00");

    MessageAnswers boxes;  // the deletion asks first
    boxes.Answer(false);
    QTest::mouseClick(t->cmdDeleteSession, Qt::LeftButton);
    EXPECT_EQ(t->cboSession->count(), 2);
    QTest::mouseClick(t->cmdDeleteSession, Qt::LeftButton);
    EXPECT_EQ(t->cboSession->count(), 1);
    EXPECT_EQ(t->cboSession->currentText(), "片手（右）");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.contains("2回の記録"));
}

TEST_F(TimerTest, CsTimerFilesInAndOutAndABadFileRefusedWhole) {
    const std::string json =
        R"({"session1":[[[0,12345],"R U","",1700000000],[[2000,9000],"F","x",1700000100],[[-1,8000],"B","",1700000200]],)"
        R"("session2":[[[0,7000],"U","",1700000300]],)"
        R"("properties":{"sessionData":"{\"1\":{\"name\":\"main\"},\"2\":{\"name\":\"oh\"}}"}})";
    file = QDir::current().absoluteFilePath("in.json");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json.data(), static_cast<qint64>(json.size()));
    }
    QTest::mouseClick(t->cmdImport, Qt::LeftButton);
    EXPECT_EQ(t->cboSession->count(), 3);  // the first, empty one and the two read
    EXPECT_EQ(t->cboSession->currentText(), "main");
    ASSERT_EQ(t->Solves().size(), 3u);
    EXPECT_EQ(Stat("statCurrent_mo3"), "DNF");
    EXPECT_EQ(t->lblStatus->text(), "2個のセッション、4回の記録を読み込みました。");

    // A CSV of the session shown.
    file = QDir::current().absoluteFilePath("out.csv");
    QTest::mouseClick(t->cmdExport, Qt::LeftButton);
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString csvText = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(csvText.startsWith("No.;Time;Comment;Scramble;Date;P.1")) << csvText.toStdString();
    EXPECT_TRUE(csvText.contains("DNF(8.000)")) << csvText.toStdString();

    // A bad file: the message names the place, nothing is added.
    file = QDir::current().absoluteFilePath("bad.json");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"session1":[[[0,1000],"R","",1],[[5,1000],"R","",2]]})");
    }
    {
        MessageAnswers boxes;
        QTest::mouseClick(t->cmdImport, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains("session1")) << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(boxes.shown[0].text.contains("2番目の記録")) << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(boxes.shown[0].text.contains("ペナルティ")) << boxes.shown[0].text.toStdString();
    }
    EXPECT_EQ(t->cboSession->count(), 3);

    // Everything back as csTimer's JSON: the sessions read come out as they went in.
    file = QDir::current().absoluteFilePath("out.json");
    QTest::mouseClick(t->cmdExport, Qt::LeftButton);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const auto reading = stats::ReadCsTimerJson(out.readAll().toStdString());
    ASSERT_TRUE(reading.error.ok());
    ASSERT_EQ(reading.library.sessions.size(), 3u);
    const auto original = stats::ReadCsTimerJson(json);
    EXPECT_EQ(reading.library.sessions[1].solves, original.library.sessions[0].solves);
    EXPECT_EQ(reading.library.sessions[2].solves, original.library.sessions[1].solves);
}

TEST_F(TimerTest, EnglishTextsAndBackToJapanese) {
    Solve(9000);
    SetLanguage(Language::English);
    EXPECT_EQ(t->cmdComment->text(), "&Comment");
    EXPECT_EQ(t->windowTitle(), "Timer - VORLIX444");
    for (auto* w : t->findChildren<QLabel*>())
        for (QChar c : w->text()) EXPECT_LT(c.unicode(), 0x3000) << w->objectName().toStdString() << " " << w->text().toStdString();
    for (auto* w : t->findChildren<QAbstractButton*>())
        for (QChar c : w->text()) EXPECT_LT(c.unicode(), 0x3000) << w->objectName().toStdString() << " " << w->text().toStdString();
    SetLanguage(Language::Japanese);
    EXPECT_EQ(t->cmdComment->text(), "コメント(&C)");
}

TEST(TimerPlotPoints, TimesDnfsMarkedOnTopAndRollingAverages) {
    using P = PlotPoints::Point;
    const stats::Value d = stats::kDnf;
    const std::vector<stats::Value> values{10'000, 12'000, d, 11'000, 13'000, 9'000};
    const PlotPoints p = PlotPointsOf(values);
    EXPECT_EQ(p.times, (std::vector<P>{{1, 10}, {2, 12}, {4, 11}, {5, 13}, {6, 9}}));
    EXPECT_EQ(p.dnfs, (std::vector<P>{{3, 13}}));
    // ao5 of 1..5 and of 2..6 both drop one time and the DNF: (12 + 11 + 13) / 3.
    EXPECT_EQ(p.ao5, (std::vector<P>{{5, 12}, {6, 12}}));
    EXPECT_TRUE(p.ao12.empty());
    // Two DNFs in five: the average is DNF, a gap in its line until one DNF has left the window.
    const std::vector<stats::Value> two{1000, d, 2000, d, 3000, 4000, 5000};
    EXPECT_EQ(PlotPointsOf(two).ao5, (std::vector<P>{{7, 4}}));
}

#ifdef VX_HAVE_CHARTS
TEST_F(TimerTest, ThePlotFollowsEverySolveAndPenalty) {
    Solve(9000);
    Solve(11'000);
    QTest::mouseClick(t->cmdPlot, Qt::LeftButton);
    ASSERT_NE(t->Plot(), nullptr);
    EXPECT_TRUE(t->Plot()->isVisible());
    EXPECT_EQ(t->Plot()->Shown().times.size(), 2u);
    Solve(10'000);
    QTest::mouseClick(t->cmdDnf, Qt::LeftButton);
    EXPECT_EQ(t->Plot()->Shown().times.size(), 2u);
    EXPECT_EQ(t->Plot()->Shown().dnfs, (std::vector<PlotPoints::Point>{{3, 11}}));
    ASSERT_TRUE(t->Undo());
    EXPECT_EQ(t->Plot()->Shown().times.size(), 3u);
}
#endif

struct TimerInMainWindow : vx::testing::WindowTest {
    static void SetUpTestSuite() { SetShortTablesCacheFile(std::filesystem::path{}); }
};

TEST_F(TimerInMainWindow, CtrlTOpensItAndTheCubeIsLockedWhileTheRealCubeIsTimed) {
    QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);
    auto* timer = w->findChild<TimerWindow*>("TimerWindow");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isVisible());
    QTest::keyPress(timer->lblTime, Qt::Key_Space);
    EXPECT_TRUE(w->Actions().Locked());
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Timing);
    EXPECT_FALSE(w->Session().Allows(Action::TurnByKey));
    int refusals = 0;
    w->Actions().refused = [&] { ++refusals; };
    const Cube before = w->st.CubeState;
    QTest::keyClick(w.get(), Qt::Key_I);  // R+ on the key map
    EXPECT_EQ(w->st.CubeState, before);
    EXPECT_EQ(refusals, 1);
    QTest::keyClick(timer->lblTime, Qt::Key_Escape);
    QTest::keyRelease(timer->lblTime, Qt::Key_Space);
    EXPECT_FALSE(w->Actions().Locked());
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Idle);
    QTest::keyClick(w.get(), Qt::Key_I);
    EXPECT_NE(w->st.CubeState, before);
}


// 画面のキューブで解く in the program: from the scramble to the solved cube only the user's own
// turns reach the cube; the solvers, the player, the hint's move and whatever replaces the
// position are refused (controls off, a beep for what gets through), and all come back after.
TEST_F(TimerInMainWindow, DuringAnOnScreenSolveOnlyTheUsersOwnTurnsReachTheCube) {
    MessageAnswers answers;
    std::int64_t now = 0;
    TimerHooks hooks = w->TimerWindowHooks();
    hooks.now = [&now] { return now; };
    hooks.makeScramble = [](std::function<void(std::vector<std::string>)> done) { done({"R+"}); };
    hooks.announce = [](const QString&) {};
    auto* timer = new TimerWindow(QDir::current().absoluteFilePath("onscreen.sqlite"), std::move(hooks), w.get());
    timer->show();
    timer->chkOnScreen->setChecked(true);
    QTest::mouseClick(timer->cmdApply, Qt::LeftButton);
    ASSERT_EQ(w->Session().CurrentMode(), Mode::OnScreenSolve);
    EXPECT_EQ(timer->Machine().phase(), stats::TimerPhase::Ready);
    const Cube scrambled = w->st.CubeState;
    ASSERT_FALSE(IsSolved(scrambled));
    EXPECT_FALSE(w->Actions().Locked());  // the turns go through the queue as ever

    // Whatever would change the cube other than the user's turns is off, the rest on.
    const std::vector<std::pair<QObject*, bool>> controls = {
        {Ui(*w).cmdJIDOU, false}, {Ui(*w).cmdTANTEJUN, false}, {Ui(*w).mnuJIDOU, false},  {Ui(*w).mnuTANTEJUN, false},
        {Ui(*w).cmdRND, false},   {Ui(*w).cmdHYOUJI, false},   {Ui(*w).mnuLOAD, false},   {Ui(*w).mnuPASTE, false},
        {Ui(*w).mnuNURI, false},  {Ui(*w).cmdTimer, false},    {Ui(*w).mnuRestore, false}, {Ui(*w).mnuUndo, false},
        {Ui(*w).cmdModosi, true},
        {Ui(*w).mnuCOPY, true},   {Ui(*w).mnuHOZON, true},     {w->History()->Text1, true}};
    for (const auto& [control, enabled] : controls) {
        const bool on = qobject_cast<QAction*>(control) ? qobject_cast<QAction*>(control)->isEnabled()
                                                         : static_cast<QWidget*>(control)->isEnabled();
        EXPECT_EQ(on, enabled) << control->objectName().toStdString();
    }
    // What reaches the window anyway (a shortcut, a queued click) is refused with a beep.
    int refusals = 0;
    w->Actions().refused = [&] { ++refusals; };
    for (Action a : {Action::StageSolve, Action::ShortSolve, Action::Scramble, Action::Reset, Action::Open,
                     Action::Paste, Action::ColourEdit, Action::Restore}) {
        bool ran = false;
        const int before = refusals;
        EXPECT_FALSE(w->Perform(a, ActionKind::Short, [&ran] { ran = true; })) << ActionName(a);
        EXPECT_FALSE(ran) << ActionName(a);
        EXPECT_EQ(refusals, before + 1) << ActionName(a);
    }
    // The hint is shown, its move is not played.
    Ui(*w).mnuHINT->trigger();
    auto* hint = w->findChild<HintWindow*>();
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->Current().kind, Hint::Kind::Move);
    int before = refusals;
    EXPECT_FALSE(hint->PlayHint());
    EXPECT_EQ(refusals, before + 1);
    EXPECT_TRUE(hint->lblExplanation->text().contains("画面のキューブで解いている間")) << hint->lblExplanation->text().toStdString();
    hint->close();
    // The player does not open, and says why.
    before = refusals;
    Ui(*w).mnuPLAYER->trigger();
    EXPECT_EQ(refusals, before + 1);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(answers.shown[0].text.contains("画面のキューブで解いている間")) << answers.shown[0].text.toStdString();
    EXPECT_EQ(w->st.CubeState, scrambled);
    EXPECT_EQ(w->Session().CurrentMode(), Mode::OnScreenSolve);
    EXPECT_EQ(timer->Machine().phase(), stats::TimerPhase::Ready);

    // The user's own turns: a key starts the time, a typed formula solves the cube and stops it.
    now = 1000;
    QTest::keyClick(w.get(), Qt::Key_I);  // R+ on the key map
    EXPECT_EQ(timer->Machine().phase(), stats::TimerPhase::Running);
    EXPECT_EQ(w->Session().CurrentMode(), Mode::OnScreenSolve);
    now = 3500;
    ASSERT_TRUE(w->EnqueueFormula("R2", Action::TypedFormula));
    EXPECT_TRUE(IsSolved(w->st.CubeState));
    EXPECT_EQ(timer->Machine().phase(), stats::TimerPhase::Stopped);
    ASSERT_EQ(timer->Solves().size(), 1u);
    EXPECT_EQ(timer->Solves()[0].solve.timeMs, 2500);
    // Over: the mode and every control are back.
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Idle);
    for (const auto& [control, enabled] : controls) {
        const bool on = qobject_cast<QAction*>(control) ? qobject_cast<QAction*>(control)->isEnabled()
                                                         : static_cast<QWidget*>(control)->isEnabled();
        EXPECT_TRUE(on || control == Ui(*w).cmdTimer) << control->objectName().toStdString();
    }
    EXPECT_TRUE(Ui(*w).cmdJIDOU->isEnabled());
}

// Leaving an on-screen solve half-way (Esc in the timer, or closing it) gives the cube back.
TEST_F(TimerInMainWindow, AnOnScreenSolveLeftHalfWayGivesTheCubeBack) {
    for (const bool close : {false, true}) {
        TimerHooks hooks = w->TimerWindowHooks();
        hooks.makeScramble = [](std::function<void(std::vector<std::string>)> done) { done({"U+", "R+"}); };
        hooks.announce = [](const QString&) {};
        auto* timer = new TimerWindow(QDir::current().absoluteFilePath("left.sqlite"), std::move(hooks), w.get());
        timer->show();
        timer->chkOnScreen->setChecked(true);
        QTest::mouseClick(timer->cmdApply, Qt::LeftButton);
        ASSERT_EQ(w->Session().CurrentMode(), Mode::OnScreenSolve) << close;
        QTest::keyClick(w.get(), Qt::Key_I);
        if (close)
            timer->close();
        else
            QTest::keyClick(timer->lblTime, Qt::Key_Escape);
        EXPECT_EQ(w->Session().CurrentMode(), Mode::Idle) << close;
        EXPECT_TRUE(Ui(*w).cmdRND->isEnabled()) << close;
        EXPECT_EQ(w->ModeCaption()(), CoreText("手動モード")) << close;
        delete timer;
    }
}

// 再生 on an on-screen solve: the player opens on the timer's record and steps through its turns from
// the scrambled cube to the solved one; a solve without turns (the real cube's) cannot be played.
TEST_F(TimerInMainWindow, ReplayPlaysAnOnScreenSolveFromItsScramble) {
    MessageAnswers answers;
    std::int64_t now = 0;
    TimerHooks hooks = w->TimerWindowHooks();
    hooks.now = [&now] { return now; };
    hooks.makeScramble = [](std::function<void(std::vector<std::string>)> done) { done({"U+", "R+"}); };
    hooks.announce = [](const QString&) {};
    auto* timer = new TimerWindow(QDir::current().absoluteFilePath("replay.sqlite"), std::move(hooks), w.get());
    timer->show();
    // First a real-cube solve: nothing to play.
    now = 100;
    QTest::keyPress(timer->lblTime, Qt::Key_Space);
    now = 500;
    timer->Tick();
    QTest::keyRelease(timer->lblTime, Qt::Key_Space);
    now = 4000;
    QTest::keyClick(timer->lblTime, Qt::Key_A);
    ASSERT_EQ(timer->Solves().size(), 1u);
    EXPECT_FALSE(timer->cmdReplay->isEnabled());
    EXPECT_FALSE(timer->Replay());
    // Then an on-screen solve of U+ R+: R- at 1 s starts the time, U- at 3.25 s solves.
    timer->chkOnScreen->setChecked(true);
    QTest::mouseClick(timer->cmdApply, Qt::LeftButton);
    const Cube scrambled = w->st.CubeState;
    now = 5000;
    ASSERT_TRUE(w->EnqueueFormula("R-", Action::TypedFormula));
    now = 7250;
    ASSERT_TRUE(w->EnqueueFormula("U-", Action::TypedFormula));
    ASSERT_EQ(timer->Solves().size(), 2u);
    ASSERT_FALSE(timer->Solves()[1].reconstruction.empty());
    ASSERT_TRUE(timer->cmdReplay->isEnabled());  // the newest solve, selected
    // Enter on the list plays the selected solve (as 再生, Alt+P, does).
    QTest::keyClick(timer->lstTimes, Qt::Key_Return);
    auto* player = w->findChild<PlayerWindow*>("PlayerWindow");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsOpen());
    EXPECT_EQ(player->cboSource->currentIndex(), static_cast<int>(PlayerWindow::Source::Reconstruction));
    EXPECT_EQ(player->Script().tokens, (std::vector<std::string>{"R-", "U-"}));
    EXPECT_EQ(player->ShownCube(), scrambled);
    player->Forward();
    EXPECT_TRUE(player->lblStep->text().contains("0.00")) << player->lblStep->text().toStdString();
    player->ToEnd();
    EXPECT_TRUE(IsSolved(player->ShownCube()));
    EXPECT_TRUE(player->lblStep->text().contains("2.25")) << player->lblStep->text().toStdString();
    player->LeaveBack();
    EXPECT_TRUE(answers.shown.empty());
}

}  // namespace
}  // namespace vx
