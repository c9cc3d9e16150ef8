/*
 * Tests a shown main window through the `WindowTest` fixture: its starting layout in twips, fonts,
 * texts and menus, the painted cube, and each click target's formula. They also cover how clicks,
 * scrambling and `Shokika` change the state in `w->st`, its move count and its labels. Most tests
 * set fields of `st` directly, act through a click or a call, and compare the result with the cube
 * `Headless` gives for the same formula. The last two tests build their own windows outside the
 * fixture, to check that closing ends every wait of a running formula.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "formula/executor.h"
#include "ui/click_label.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "view/click_targets.h"

#include "window_fixture.h"

using namespace vx;
using vx::testing::PostClick;

namespace {

// A shown main window that turns without animation or waits unless a test asks for them.
using Window = vx::testing::WindowTest;

}  // namespace

TEST_F(Window, StartsInManualModeWithItsControlsInPlace) {
    EXPECT_EQ(w->windowTitle(), "VORLIX444");
    EXPECT_EQ(w->centralWidget()->size(), QSize(869, 619));
    // Positions and sizes are in twips, turned into pixels by `TwipsRect`. `points` is a font size
    // whose pixel size comes from `GothicFont`.
    struct Control {
        const char* name;
        const char* text;
        int x, y, width, height;
        double points;
    };
    for (const auto& c : std::vector<Control>{
             {"cmdJIDOU", "自動解法", 1080, 6240, 1455, 495, 11.25},
             {"cmdTANTEJUN", "短手順で解く", 1080, 6960, 1455, 495, 9.75},
             {"cmdSTOP", "停止/再開", 1200, 6960, 1215, 495, 9.75},
             {"cmdTYUSI", "中止", 1200, 7680, 975, 495, 9.75},
             {"cmdHINT", "次の一手", 1080, 7680, 1455, 495, 9.75},
             {"cmdHYOUJI", "初期状態", 7920, 6480, 1215, 495, 11.25},
             {"cmdRND", "崩す", 7920, 7200, 1215, 495, 11.25},
             {"cmdEND", "終了(&Q)", 7920, 7920, 1215, 495, 11.25},
             {"cmdModosi", "１手戻す", 9360, 7200, 1095, 495, 9.75},
             {"cmdTimer", "ON/OFF", 10800, 1320, 855, 420, 9.75},
             {"lblJikan", "", 11280, 2040, 855, 360, 9.75},
             {"lblTESU", "", 11280, 2520, 855, 360, 9.75},
             {"Frame1", "  面の持ち変え ", 9600, 3480, 2295, 3375, 9},
         }) {
        // `ASSERT_NE` ends the whole test on a missing control, so the rows after it go unchecked.
        QWidget* c2 = Find(c.name);
        ASSERT_NE(c2, nullptr);
        EXPECT_EQ(c2->geometry(), TwipsRect(c.x, c.y, c.width, c.height)) << c.name;
        QString text;
        // At most one of the three casts succeeds. `text` stays empty for labels that have no
        // text, which is why `lblJikan` and `lblTESU` expect "".
        if (auto* b = qobject_cast<QPushButton*>(c2)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(c2)) text = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(c2)) text = g->title();
        EXPECT_EQ(text.toStdString(), c.text) << c.name;
        EXPECT_EQ(c2->font().pixelSize(), GothicFont(c.points).pixelSize()) << c.name;
    }
    EXPECT_EQ(Find<QLabel>("lblM1")->text(), "手動モード");
    // Only the label's top-left point is compared, so the rectangle is given a zero width and
    // height.
    EXPECT_EQ(Find<QLabel>("lblM1")->pos(), TwipsRect(840, 240, 0, 0).topLeft());
    EXPECT_EQ(Find<QLabel>("lblM1")->font().pixelSize(), GothicFont(11.25).pixelSize());
    // `isHidden` is true for a widget hidden on its own. `isVisible` also needs every ancestor
    // shown.
    EXPECT_TRUE(Find("cmdSTOP")->isHidden());
    EXPECT_TRUE(Find("cmdTYUSI")->isHidden());
    EXPECT_TRUE(Find("cmdJIDOU")->isVisible());
    EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());

    QStringList menus;
    for (QAction* a : w->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "設定(&S)", "解法(&K)", "表示", "ﾍﾙﾌﾟ(&H)"}));
    QStringList items;
    // This loop walks five menus. The 表示 menu from the bar's list is left out, and so are the
    // items of any submenu.
    for (const char* m : {"mnuFILE", "mnuEDIT", "mnuSettei", "mnuKAIHOU", "mnuHELP"})
        for (QAction* a : Find<QMenu>(m)->actions())
            items << (a->isSeparator() ? "-" : a->text() + (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString()));
    EXPECT_EQ(items, (QStringList{"保存 Ctrl+S", "開く Ctrl+O", "-", "終了", "１手戻す Ctrl+Z", "やり直し Ctrl+Y", "-",
                                  "元に戻す", "-", "色を塗る Ctrl+E", "-", "配置をコピー Ctrl+Shift+C",
                                  "配置を貼り付け Ctrl+Shift+V", "回転式履歴", "-", "回転動作表示", "-", "言語 / Language", "-",
                                  "崩す: 25手のランダム回転", "崩す: ランダムな状態（競技の崩し方）", "配色", "自動解法", "短手順で解く F5", "-",
                                  "短手順をコピー Ctrl+Shift+K", "-", "タイマー… Ctrl+T", "-", "次の一手 Ctrl+H", "再生… Ctrl+P", "Version", "Vorlixについて F1",
                                  "キー操作"}));
    // `shortcut()` gives only the first key sequence, so the second one, Ctrl+Shift+Z, is checked
    // here through `shortcuts()`.
    EXPECT_EQ(Find<QAction>("mnuRedo")->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
}

TEST_F(Window, PaintShowsTheSolvedCubeFromTheBackingImage) {
    // `grab` renders the central widget to a pixmap, so the pixel coordinates are in the widget's
    // own pixels.
    const QImage shot = w->centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixel(360, 146), qRgb(0, 0, 0));              // U-B-L corner
    EXPECT_EQ(shot.pixel(360, 160), qRgb(0xFF, 0xFF, 0xFF));     // U cell 1
    EXPECT_EQ(shot.pixel(347, 260), qRgb(0xE0, 0, 0));           // F cell 1
    EXPECT_EQ(shot.pixel(20, 600), qRgb(0xC0, 0xFF, 0xFF));      // background
}

// Every member of every click array sits at its place and runs its own formula.
TEST_F(Window, EveryClickTargetRunsItsFormula) {
    for (const ClickArray& arr : kClickArrays)
        for (const ClickTarget& t : arr.targets) {
            // The name is the array's name, an underscore and the target's index, matching how
            // `MainControls::FindAll` looks members up.
            const QString name = QString::fromUtf8(arr.name.data(), qsizetype(arr.name.size())) + "_" + QString::number(t.index);
            auto* c = Find<ClickLabel>(name);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->geometry(), TwipsRect(t.x, t.y, t.w, t.h)) << name.toStdString();
            // Members of `Image1` sit inside `Frame1`; every other array sits on `ClientArea`.
            EXPECT_EQ(c->parentWidget()->objectName(), arr.name == "Image1" ? "Frame1" : "ClientArea");
            EXPECT_EQ(c->property("index").toInt(), t.index);
            // The record is emptied before each click, so afterwards it holds that click's formula
            // alone.
            w->st.MoveRecord.clear();
            QTest::mouseClick(c, Qt::LeftButton);
            EXPECT_EQ(w->st.MoveRecord, t.formula) << name.toStdString();
        }
}

TEST_F(Window, RotationPictureTurnsTheWholeCubeAndCountsNothing) {
    // The stop-watch is running, yet the count below stays 0: a whole-cube rotation is not
    // counted.
    w->st.TimerRunning = kTrue;  // the stop-watch runs
    Click("Image1_7");
    EXPECT_EQ(w->st.MoveRecord, "Y2");
    EXPECT_EQ(w->st.MoveCount, 0);
    EXPECT_EQ(Find<QLabel>("lblTESU")->text(), "");
    // The rotation is recorded as one token, "Y2", but the state matches two `Y+` turns.
    EXPECT_EQ(w->st.CubeState, Headless("Y+Y+"));
}

TEST_F(Window, InvisibleAreaOverFTurnsTheTopRowTowardsR) {
    Click("Labn_0");
    EXPECT_EQ(w->st.MoveRecord, "U-");
    EXPECT_EQ(w->st.CubeState, Headless("U-"));
    // After `U-`, cell 13 of R holds F's colour. The two lines after check the picture as well as
    // the model.
    EXPECT_EQ(w->st.CubeState(Face::R, 13), FaceColor[static_cast<int>(Face::F)]);  // F's top row is now on R
    EXPECT_EQ(ShownAt(Face::F, 1), FaceColor[static_cast<int>(Face::L)]);
    EXPECT_EQ(ShownAt(Face::R, 13), FaceColor[static_cast<int>(Face::F)]);
}

TEST_F(Window, LayerNameGivesAHalfTurnOfTheMiddlePair) {
    Click("Label1_14");
    EXPECT_EQ(w->st.MoveRecord, "uw2");
    EXPECT_EQ(w->st.CubeState, Headless("uw+uw+"));
    // All 16 cells of every face are compared between the picture and `CubeState`.
    for (Face f : kAllFaces)
        for (int i = 1; i <= 16; ++i) EXPECT_EQ(ShownAt(f, i), w->st.CubeState(f, i)) << FaceLetter(f) << i;
}

TEST_F(Window, CountsOnlyWhileTheStopWatchRuns) {
    // With the stop-watch stopped, the click turns the cube but leaves the move label blank.
    Click("Image2_0");
    EXPECT_EQ(Find<QLabel>("lblTESU")->text(), "");
    w->st.TimerRunning = kTrue;
    Click("Image2_0");
    Click("Image2_1");
    EXPECT_EQ(w->st.MoveCount, 2);
    // The count is shown with a leading space: " 2".
    EXPECT_EQ(Find<QLabel>("lblTESU")->text(), " 2");
}

TEST_F(Window, ShokikaRestoresTheSolvedCubeAndBlanksTheLabels) {
    w->st.TimerRunning = kTrue;
    // With the stop-watch running, these two turns bring `MoveCount` to 2.
    w->Shikiset("R+u-");
    w->st.MoveRecord = "kept";
    // `Shokika` resets the cube, the snapshot and the piece tables and blanks `lblTESU`. It leaves
    // `MoveRecord` and `MoveCount` as they were.
    w->Shokika();
    EXPECT_EQ(w->st.CubeState, SolvedCube());
    EXPECT_EQ(w->st.Snapshot, SolvedCube());
    EXPECT_EQ(w->st.PieceTables, ResetLetterTables());
    EXPECT_EQ(w->st.MoveRecord, "kept");
    EXPECT_EQ(w->st.MoveCount, 2);
    EXPECT_EQ(Find<QLabel>("lblTESU")->text(), "");
    EXPECT_EQ(ShownAt(Face::R, 1), FaceColor[static_cast<int>(Face::R)]);
}

TEST_F(Window, ScramblingRedrawsWithoutWaiting) {
    // At speed 5000 an animated turn would be slow. Because `Scrambling` is set, `Shikiset`
    // returns within the 2500 ms limit.
    w->st.AnimationSpeed = 5000;
    w->st.AnimationEnabled = kTrue;
    w->st.Scrambling = kTrue;
    QElapsedTimer clock;
    clock.start();
    w->Shikiset("R+");
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_EQ(ShownAt(Face::U, 4), FaceColor[static_cast<int>(Face::F)]);
    // Turns made while scrambling add no history lines.
    EXPECT_EQ(w->History()->List1->count(), 0);  // and no history
}

TEST_F(Window, AClickDuringATurnRunsAfterIt) {
    w->st.AnimationSpeed = 30;
    // The posted click is served inside the wait of the `R+` turn. It is queued there and runs
    // after `R+`, not nested inside it.
    PostClick(Find("Labn_0"));  // served inside the wait after R+, and queued
    w->EnqueueFormula("R+");
    // The record puts the newest token first, so "U-R+" means `R+` then `U-`. `Headless` and the
    // history line list the same turns in the order they were applied.
    EXPECT_EQ(w->st.MoveRecord, "U-R+");
    EXPECT_EQ(w->st.CubeState, Headless("R+U-"));
    EXPECT_EQ(w->History()->List1->item(0)->text(), "R+ U- ");
}

// Closing the window inside a running formula ends every wait at once; the formula unwinds,
// the click waiting behind it never runs, and nothing runs after.
TEST(WindowClosing, RunningFormulasUnwindAndTheWindowCanBeDeletedAfterwards) {
    auto* w = new MainWindow;
    w->st.AnimationSpeed = 40;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The window has no fixture here, so the control is found with a direct `findChild`.
    PostClick(w->findChild<QWidget*>("Labn_0"));  // U-, queued inside the first wait
    // Closed inside the first wait (posted after the click, so served right after it), however
    // slow the machine: no later token runs.
    QMetaObject::invokeMethod(w, [w] { w->close(); }, Qt::QueuedConnection);
    w->EnqueueFormula("R+R+R+R+R+R+R+R+R+R+");
    EXPECT_TRUE(w->Stopping());
    EXPECT_FALSE(w->isVisible());
    const std::string record = w->st.MoveRecord;
    // At most one `R+` token, two characters, got into the record, and the queued `U-` never ran.
    EXPECT_LE(record.size(), 2u) << record;
    EXPECT_EQ(record.find("U-"), std::string::npos);
    // After closing, a wait returns at once (one that waited would take ten minutes).
    QElapsedTimer clock;
    clock.start();
    // After closing, `Delay` and `Shikiset` return at once and add nothing to the record. A real
    // ten-minute wait would break the 300000 ms bound.
    w->Delay(600000);
    w->Shikiset("F+");
    EXPECT_LT(clock.elapsed(), 300000);
    EXPECT_EQ(w->st.MoveRecord, record);
    // The window was made with `new`, so it is deleted here, once the formula has unwound.
    delete w;
}

TEST(WindowClosing, EndWithoutUnloadAlsoStops) {
    MainWindow w;
    w.show();
    // Triggering the 終了 item alone, with no delete, is enough to set `Stopping` and hide the
    // window.
    w.mnuEND->trigger();
    EXPECT_TRUE(w.Stopping());
    EXPECT_FALSE(w.isVisible());
}
