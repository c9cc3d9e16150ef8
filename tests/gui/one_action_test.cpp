// One action at a time in the window: clicks, keys and typed formulas that keep their order
// at the default speed, a solve that input cannot break, redo, and the restore of the
// position before 崩す, 初期状態 and 開く.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/saved_state.h"
#include "formula/completion.h"
#include "formula/cube_commands.h"
#include "ui/click_label.h"
#include "ui/history_window.h"
#include "ui/key_map.h"
#include "ui/main_window.h"
#include "ui/solver_controller.h"
#include "ui/solver_message.h"
#include "view/click_targets.h"

#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;

namespace {

// The main window, noting every animated turn it begins and how deep turns were nested.
class TracingWindow : public MainWindow {
public:
    void AnimateTurn(std::string_view layer, std::string_view direction) override {
        deepest = std::max(deepest, ++depth);
        begun.emplace_back(layer);
        MainWindow::AnimateTurn(layer, direction);
        --depth;
    }
    int depth = 0;
    int deepest = 0;
    std::vector<std::string> begun;
};

// Runs `f` once, `ms` milliseconds from now, inside whatever wait is running then.
void Later(int ms, std::function<void()> f) { QTimer::singleShot(ms, qApp, std::move(f)); }

// The Qt key whose character a place has on a US keyboard (Latin-1 keys are their codes).
Qt::Key QtKeyOf(KeyPlace place) { return static_cast<Qt::Key>(KeyName(place).at(0).unicode()); }

Cube Model(std::string_view formula, Cube from = SolvedCube()) {
    MainState st;
    st.CubeState = st.Snapshot = from;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    return st.CubeState;
}

struct OneAction : ::testing::Test {
    void SetUp() override {
        w = std::make_unique<TracingWindow>();
        w->st.AnimationSpeed = 100;  // 標準, the default
        w->st.AnimationEnabled = kTrue;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // Shortcuts reach the active window only.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Actions().refused = [this] { ++refusals; };
        w->Solver().runMessage = [this](SolverMessage& m) {
            ++solvedMessages;
            m.Command1->click();
        };
    }
    // Back to the solved cube with an empty record and history.
    void Fresh() {
        w->Shokika();
        w->st.MoveRecord.clear();
        w->History()->List1->clear();
        w->begun.clear();
        w->deepest = 0;
    }
    ClickLabel* Picture(std::string_view formula) {
        for (int i = 0; i < static_cast<int>(kImage2.size()); ++i)
            if (FormulaOf(kImage2, i) == formula) return Ui(*w).Image2[static_cast<std::size_t>(i)];
        ADD_FAILURE() << formula;
        return nullptr;
    }
    QString History() const {
        QString all;
        for (int i = 0; i < w->History()->List1->count(); ++i) all += w->History()->List1->item(i)->text() + "|";
        return all;
    }
    void Type(const QString& formula) {
        w->History()->Text1->setText(formula);
        w->History()->cmdNYURYOK->click();  // does nothing while disabled
    }
    bool Idle() const { return !w->Actions().Running() && w->Actions().Waiting() == 0; }
    Cube Shown() { return vx::testing::ShownCube(*w); }
    std::unique_ptr<TracingWindow> w;
    int refusals = 0;
    int solvedMessages = 0;
};

constexpr int kGaps[] = {0, 50, 100, 150};

// R+ then U+ clicked 0 to 150 ms apart: R+ plays all its pictures, then U+; never U+ first.
TEST_F(OneAction, TurnsClickedDuringATurnRunAfterItInTheirOrder) {
    for (int gap : kGaps) {
        Fresh();
        Later(gap, [&] { QTest::mouseClick(Picture("U+"), Qt::LeftButton); });
        QTest::mouseClick(Picture("R+"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 60000);
        EXPECT_EQ(History(), "R+ U+ |") << gap;
        EXPECT_EQ(w->st.MoveRecord, "U+R+") << gap;
        EXPECT_EQ(w->begun, (std::vector<std::string>{"R", "U"})) << gap;
        EXPECT_EQ(w->deepest, 1) << gap;
        EXPECT_EQ(w->st.CubeState, Model("R+U+")) << gap;
    }
}

// A double click of １手戻す after R+ U+ takes back U+, then R+: the record stays true.
TEST_F(OneAction, ADoubleClickOfUndoWalksBackTwoTurns) {
    for (int gap : kGaps) {
        Fresh();
        w->Shikiset("R+");
        w->Shikiset("U+");
        Later(gap, [&] { QTest::mouseClick(Ui(*w).cmdModosi, Qt::LeftButton); });
        QTest::mouseClick(Ui(*w).cmdModosi, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 60000);
        EXPECT_EQ(History(), "R+ U+ U- R- |") << gap;
        EXPECT_EQ(w->st.MoveRecord, "") << gap;
        EXPECT_EQ(w->st.CubeState, SolvedCube()) << gap;
    }
}

// 初期状態 or 崩す clicked while a typed formula runs waits for its end: 初期状態 ends solved,
// 崩す ends scrambled with an empty record, and the position kept for 元に戻す is the
// formula's whole result.
TEST_F(OneAction, ResetAndScrambleWaitForATypedFormula) {
    for (QPushButton* button : {Ui(*w).cmdHYOUJI, Ui(*w).cmdRND})
        for (int gap : kGaps) {
            Fresh();
            Later(gap, [&] { QTest::mouseClick(button, Qt::LeftButton); });
            Type("R+U+F+");
            QTRY_VERIFY_WITH_TIMEOUT(Idle(), 60000);
            const std::string what = button->text().toStdString() + " " + std::to_string(gap);
            EXPECT_EQ(w->st.MoveRecord, "") << what;
            // Emptied; after 崩す it holds the scramble alone.
            EXPECT_EQ(w->History()->List1->count(), button == Ui(*w).cmdRND ? 1 : 0) << what;
            EXPECT_EQ(w->st.CubeState == SolvedCube(), button == Ui(*w).cmdHYOUJI) << what;
            ASSERT_TRUE(w->Restorable().has_value()) << what;
            EXPECT_EQ(w->Restorable()->cube, Model("R+U+F+")) << what;
            EXPECT_EQ(w->Restorable()->record, "F+U+R+") << what;
        }
}

// During 自動解法 the formula box, the areas over the cube, 開く, keys and Ctrl+Z are refused;
// the solve ends solved with its message and the stop-watch stopped.
TEST_F(OneAction, InputDuringASolveCannotBreakIt) {
    MessageAnswers answers;
    {
        MainState saved;
        HeadlessHooks h(saved);
        Shikiset(saved, h, "F+r-U2");
        FillColourTexts(saved.CubeState, saved.ColourTexts);
        std::ofstream out(std::string(kSavedStateFileName), std::ios::binary);
        std::ostringstream text;
        WriteSavedState(text, saved.ColourTexts, saved.PieceTables);
        out << text.str();
    }
    for (int gap : kGaps) {
        Fresh();
        w->st.Scrambling = kTrue;
        w->Shikiset("R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-");
        w->st.Scrambling = kFalse;
        w->st.AnimationSpeed = 100;
        w->st.AnimationEnabled = kTrue;
        refusals = 0;
        solvedMessages = 0;
        bool lockedSeen = false;
        Later(gap, [&] {
            HistoryWindow& h = *w->History();
            lockedSeen = !h.Text1->isEnabled() && !h.cmdNYURYOK->isEnabled() && !Ui(*w).mnuLOAD->isEnabled() &&
                         !Ui(*w).mnuUndo->isEnabled() && !Ui(*w).mnuRedo->isEnabled() && w->Actions().Locked();
            Type("RUFLDB");
            QTest::mouseClick(Ui(*w).Labn[3], Qt::LeftButton);
            QTest::mouseClick(Ui(*w).Label2[5], Qt::LeftButton);
            Ui(*w).mnuLOAD->trigger();
            QTest::keyClick(w.get(), Qt::Key_I);
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
            // The rest of the solve in one go.
            w->st.AnimationSpeed = 0;
            w->st.AnimationEnabled = kFalse;
        });
        QTest::mouseClick(Ui(*w).cmdJIDOU, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 60000);
        EXPECT_TRUE(lockedSeen) << gap;
        EXPECT_EQ(refusals, 3) << gap;  // two areas and the key; the others are disabled
        EXPECT_TRUE(IsSolved(w->st.CubeState)) << gap;
        EXPECT_EQ(solvedMessages, 1) << gap;
        EXPECT_FALSE(Ui(*w).Timer1->isActive()) << gap;
        EXPECT_EQ(w->History()->Text1->text(), "RUFLDB") << gap;  // refused, so kept
        EXPECT_TRUE(w->History()->Text1->isEnabled() && Ui(*w).mnuLOAD->isEnabled()) << gap;
    }
    EXPECT_TRUE(answers.shown.empty());  // 開く never asked
}

// While the solve is paused the same input is refused; the button stays pressed and the
// stage line and the title say 一時停止中 until the resume.
TEST_F(OneAction, InputDuringAPauseIsRefusedAndThePauseIsShown) {
    w->st.AnimationSpeed = 2;
    w->st.Scrambling = kTrue;
    w->Shikiset("R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-");
    w->st.Scrambling = kFalse;
    bool checked = false, pausedShown = false, held = false;
    QString stageWhilePaused;
    Later(20, [&] {
        QTest::mouseClick(Ui(*w).cmdSTOP, Qt::LeftButton);  // pauses: returns at the resume below
    });
    Later(60, [&] {
        checked = Ui(*w).cmdSTOP->isChecked();
        stageWhilePaused = Ui(*w).lblM1->text();
        pausedShown = stageWhilePaused.contains("一時停止中") && w->windowTitle().contains("一時停止中");
        const std::string record = w->st.MoveRecord;
        QTest::mouseClick(Ui(*w).Labp[2], Qt::LeftButton);
        QTest::keyClick(w.get(), Qt::Key_J);
        QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
        Type("R");
        held = w->st.MoveRecord == record && w->st.RunFlag == kFalse;
        w->st.AnimationSpeed = 0;
        w->st.AnimationEnabled = kFalse;
        QTest::mouseClick(Ui(*w).cmdSTOP, Qt::LeftButton);  // resumes
    });
    QTest::mouseClick(Ui(*w).cmdJIDOU, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 60000);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(pausedShown) << stageWhilePaused.toStdString();
    EXPECT_TRUE(held);
    EXPECT_EQ(refusals, 2);
    EXPECT_FALSE(Ui(*w).cmdSTOP->isChecked());
    EXPECT_EQ(w->windowTitle(), "VORLIX444");
    EXPECT_EQ(Ui(*w).lblM1->text(), "手動モード");
    EXPECT_TRUE(IsSolved(w->st.CubeState));
}

// A burst of 50 mixed actions (pictures, names, areas, rotations, keys, typed formulas,
// undo, redo) arriving during one turn leaves what the same actions leave applied one by one.
TEST_F(OneAction, ABurstOfMixedActionsEndsAsTheyDoOneByOne) {
    w->st.AnimationSpeed = 5;
    using Op = std::function<void(MainState&, ExecutorHooks&)>;
    auto turn = [](std::string f) {
        return Op([f](MainState& m, ExecutorHooks& h) {
            m.RedoTokens.clear();
            Shikiset(m, h, f);
        });
    };
    std::vector<Op> ops{turn("R+")};
    unsigned seed = 12345;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % n);
    };
    Later(1, [&] {
        for (int i = 0; i < 50; ++i) {
            const int r = next(1000);
            switch (next(8)) {
                case 0:
                    QTest::mouseClick(Ui(*w).Image2[static_cast<std::size_t>(r % 30)], Qt::LeftButton);
                    ops.push_back(turn(std::string(FormulaOf(kImage2, r % 30))));
                    break;
                case 1:
                    QTest::mouseClick(Ui(*w).Label1[static_cast<std::size_t>(r % 15)], Qt::LeftButton);
                    ops.push_back(turn(std::string(FormulaOf(kLabel1, r % 15))));
                    break;
                case 2:
                    QTest::mouseClick(Ui(*w).Labn[static_cast<std::size_t>(r % 20)], Qt::LeftButton);
                    ops.push_back(turn(std::string(FormulaOf(kLabn, r % 20))));
                    break;
                case 3:
                    QTest::mouseClick(Ui(*w).Image1[static_cast<std::size_t>(r % 9)], Qt::LeftButton);
                    ops.push_back(turn(std::string(FormulaOf(kImage1, r % 9))));
                    break;
                case 4: {
                    const KeyTurn& k = kKeyTurns[static_cast<std::size_t>(r) % kKeyTurns.size()];
                    QTest::keyClick(w.get(), QtKeyOf(k.key), k.shift ? Qt::ShiftModifier : Qt::NoModifier);
                    ops.push_back(turn(std::string(k.token)));
                    break;
                }
                case 5: {
                    const std::string typed = std::string(1, "RUFrufXB"[r % 8]) + "2-"[r % 2];
                    Type(QString::fromStdString(typed));
                    ops.push_back(turn(CompleteFormula(typed)));
                    break;
                }
                case 6:
                    QTest::mouseClick(Ui(*w).cmdModosi, Qt::LeftButton);
                    ops.push_back([](MainState& m, ExecutorHooks& h) { Undo(m, h); });
                    break;
                default:
                    Ui(*w).mnuRedo->trigger();
                    ops.push_back([](MainState& m, ExecutorHooks& h) { Redo(m, h); });
                    break;
            }
        }
        EXPECT_GT(w->Actions().Waiting(), 40u);
    });
    QTest::mouseClick(Picture("R+"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 60000);
    ASSERT_EQ(ops.size(), 51u);
    MainState model;
    HeadlessHooks h(model);
    for (const Op& op : ops) op(model, h);
    EXPECT_EQ(w->st.CubeState, model.CubeState);
    EXPECT_EQ(w->st.MoveRecord, model.MoveRecord);
    EXPECT_EQ(w->st.RedoTokens, model.RedoTokens);
    EXPECT_EQ(w->deepest, 1);
    EXPECT_EQ(refusals, 0);
}

// Redo runs again what undo took back, in order; a new turn empties the redo list.
TEST_F(OneAction, RedoRunsAgainWhatUndoTookBack) {
    w->st.AnimationSpeed = 0;
    w->st.AnimationEnabled = kFalse;
    for (const char* f : {"R+", "uw2", "X-"}) ASSERT_TRUE(w->EnqueueFormula(f));
    for (int i = 0; i < 3; ++i) QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->st.CubeState, SolvedCube());
    EXPECT_EQ(w->st.RedoTokens, (std::vector<std::string>{"X-", "uw2", "R+"}));
    EXPECT_TRUE(Ui(*w).mnuRedo->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->st.MoveRecord, "uw2R+");
    EXPECT_EQ(w->st.CubeState, Model("R+uw2"));
    QTest::keyClick(w.get(), Qt::Key_H);  // F+: a new turn
    EXPECT_TRUE(w->st.RedoTokens.empty());
    EXPECT_FALSE(Ui(*w).mnuRedo->isEnabled());
    Ui(*w).mnuRedo->trigger();
    EXPECT_EQ(w->st.MoveRecord, "F+uw2R+");
}

// The position before 崩す, 初期状態 or 開く comes back in one step: Ctrl+Z right after it,
// or the menu entry later (which asks first, since turns made since would be lost).
TEST_F(OneAction, ScrambleResetAndOpenCanBeTakenBack) {
    MessageAnswers answers;
    w->st.AnimationSpeed = 0;
    w->st.AnimationEnabled = kFalse;
    Ui(*w).mnuHOZON->trigger();  // the solved cube
    answers.shown.clear();
    for (const char* f : {"R+", "u-", "F2"}) w->EnqueueFormula(f);
    const Cube before = w->st.CubeState;
    const QString lines = History();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"崩す", [&] { QTest::mouseClick(Ui(*w).cmdRND, Qt::LeftButton); }},
        {"初期状態", [&] { QTest::mouseClick(Ui(*w).cmdHYOUJI, Qt::LeftButton); }},
        {"開く", [&] { QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_NE(w->st.CubeState, before) << c.what;
        EXPECT_TRUE(Ui(*w).mnuRestore->text().startsWith(QString("元に戻す（") + c.what + "の前）")) << c.what;
        EXPECT_TRUE(Ui(*w).mnuRestore->text().endsWith("Ctrl+Z")) << c.what;
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w->st.CubeState, before) << c.what;
        EXPECT_EQ(w->st.MoveRecord, "F2u-R+") << c.what;
        EXPECT_EQ(History(), lines) << c.what;
        EXPECT_EQ(Shown(), before) << c.what;
        EXPECT_FALSE(Ui(*w).mnuRestore->isEnabled()) << c.what;
    }
    // Later, from the menu: asked first; Cancel keeps the turns made since.
    QTest::mouseClick(Ui(*w).cmdRND, Qt::LeftButton);
    QTest::keyClick(w.get(), Qt::Key_I);
    const Cube afterTurn = w->st.CubeState;
    answers.Answer(false);
    Ui(*w).mnuRestore->trigger();
    EXPECT_EQ(w->st.CubeState, afterTurn);
    answers.Answer(true);
    Ui(*w).mnuRestore->trigger();
    EXPECT_EQ(w->st.CubeState, before);
    ASSERT_EQ(answers.shown.size(), 3u);  // the open's question, then twice the restore's
    EXPECT_EQ(answers.shown[1].text, "崩すの前の状態に戻します。");
    // Ctrl+Z after a turn is the plain undo again.
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->st.MoveRecord, "u-R+");
}

}  // namespace
