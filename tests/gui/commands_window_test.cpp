// The buttons 崩す, １手戻す, 初期状態 and the stop-watch, wired into the window.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTimer>

#include "ui/history_window.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::WindowTest;

namespace {

// HistoryList is the history window's list; TimerActive asks whether the stop-watch QTimer named
// Timer1 is running.
struct Commands : WindowTest {
    QListWidget* HistoryList() { return w->History()->List1; }
    bool TimerActive() { return Find<QTimer>("Timer1")->isActive(); }
};

}  // namespace

TEST_F(Commands, ScrambleLeavesACubeWithoutRecordCountHistoryOrTime) {
    // The history window is opened first, so the check after the scramble can see it still shown.
    Ui(*w).mnuRireki->trigger();
    Click("cmdTimer");
    w->Shikiset("R+U+");
    ASSERT_EQ(HistoryList()->count(), 1);
    // The count label has a leading space: two turns give " 2".
    ASSERT_EQ(Text("lblTESU"), " 2");

    const Cube before = w->st.CubeState;
    Click("cmdRND");
    const Cube scrambled = w->st.CubeState;
    EXPECT_NE(scrambled, SolvedCube());
    EXPECT_EQ(w->st.Snapshot, scrambled);
    EXPECT_EQ(Shown(), scrambled);
    EXPECT_EQ(w->st.MoveRecord, "");
    EXPECT_EQ(w->st.MoveCount, 0);
    EXPECT_EQ(w->st.Scrambling, kFalse);
    EXPECT_EQ(w->st.TimerRunning, kFalse);
    EXPECT_FALSE(TimerActive());
    EXPECT_EQ(Text("lblJikan"), "");
    EXPECT_EQ(Text("lblTESU"), "");
    // The history holds the scramble alone, its formula the one the cube was turned by.
    ASSERT_EQ(HistoryList()->count(), 1);
    // The history line with its spaces removed is replayed headlessly from the position before the
    // scramble. It must reach the same cube, proving that the line is the formula that was really
    // applied.
    const std::string scramble = w->Session().LastScramble();
    EXPECT_EQ(w->History()->RawLines().value(0).remove(' ').toStdString(), scramble);
    MainState replay = HeadlessState(before);
    HeadlessHooks hooks(replay);
    vx::Shikiset(replay, hooks, scramble);
    EXPECT_EQ(replay.CubeState, scrambled);
    EXPECT_TRUE(w->History()->isVisible());

    // After a scramble the record is empty, so undo must leave the cube alone.
    Click("cmdModosi");  // nothing recorded: nothing to take back
    EXPECT_EQ(w->st.CubeState, scrambled);

    Click("cmdRND");  // reseeded from the clock: another position
    EXPECT_NE(w->st.CubeState, scrambled);
}

// The record keeps the newest turn first, as in F-uw+R+. Each undo drops the leading turn, and
// undos count as moves: 3 turns + 3 undos = 6. The history line lists all six, with the inverses
// appended.
TEST_F(Commands, UndoButtonWalksBackCountingAndEchoing) {
    Click("cmdTimer");
    for (const char* f : {"R+", "uw+", "F-"}) w->Shikiset(f);
    ASSERT_EQ(w->st.MoveRecord, "F-uw+R+");
    for (const char* record : {"uw+R+", "R+", ""}) {
        Click("cmdModosi");
        EXPECT_EQ(w->st.MoveRecord, record);
    }
    EXPECT_EQ(w->st.CubeState, SolvedCube());
    EXPECT_EQ(Shown(), SolvedCube());
    EXPECT_EQ(Text("lblTESU"), " 6");
    EXPECT_EQ(HistoryList()->item(0)->text(), "R+ uw+ F- F+ uw- R- ");
    // An undo with an empty record changes nothing, not even the count.
    Click("cmdModosi");
    EXPECT_EQ(w->st.MoveCount, 6);
}

// With the count set to 56, r+ makes it 57. Reset blanks the labels, but the next counted click
// shows 58, so the count itself survived.
TEST_F(Commands, ResetClearsTheStopWatchButTheCountGoesOn) {
    Click("cmdTimer");
    w->st.MoveCount = 56;
    w->Shikiset("r+");
    ASSERT_EQ(Text("lblTESU"), " 57");

    Click("cmdHYOUJI");
    EXPECT_EQ(w->st.CubeState, SolvedCube());
    EXPECT_EQ(Shown(), SolvedCube());
    EXPECT_EQ(w->st.MoveRecord, "");
    EXPECT_FALSE(TimerActive());
    EXPECT_EQ(w->st.TimerRunning, kFalse);
    EXPECT_EQ(Text("lblJikan"), "");
    EXPECT_EQ(Text("lblTESU"), "");
    EXPECT_EQ(HistoryList()->count(), 0);

    Click("cmdTimer");
    Click("Image2_0");
    EXPECT_EQ(Text("lblTESU"), " 58");
}

// The tick interval is 1000 ms. Moving TimerBase back 5000 ms and restarting the timer at 5 ms
// makes the label reach " 5" quickly. Stopping the watch must then keep 5 in TimerAccumulated.
TEST_F(Commands, StopWatchTicksStopsKeepsItsTimeAndTheCountLabelBlanks) {
    Click("cmdTimer");
    QTimer* timer = Find<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(w->st.TimerRunning, kTrue);

    w->st.TimerBase -= 5000;  // the run started five seconds ago
    timer->start(5);          // and the ticks come quickly
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("lblJikan") == " 5"; }, 60000)) << Text("lblJikan").toStdString();
    Click("cmdTimer");
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(w->st.TimerAccumulated, 5);
    EXPECT_EQ(Text("lblJikan"), " 5");

    // Here U+D+ counts 2 and the click on Label13 blanks only the label. F+ then shows " 3", so
    // the hidden count went on.
    Click("cmdTimer");
    w->Shikiset("U+D+");
    Click("Label13");
    EXPECT_EQ(Text("lblTESU"), "");
    w->Shikiset("F+");
    EXPECT_EQ(Text("lblTESU"), " 3");
}
