#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solver/solvable_check.h"
#include "ui/click_label.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/solver_controller.h"
#include "ui/solver_message.h"
#include "view/surface.h"

#include "window_fixture.h"

using namespace vx;
using vx::testing::PostClick;

namespace {

constexpr const char* kScramble = "R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-";
const QString kCentreStageText = "センターキューブを４枚ずつ揃えます。";

// Turns the cube as the scramble button does: drawn, recorded, neither echoed nor waited for.
void ScrambleWith(MainWindow& w, std::string_view formula) {
    w.st.Scrambling = kTrue;
    w.Shikiset(formula);
    w.st.Scrambling = kFalse;
}

// What the message window showed when the solver asked for it.
struct Shown {
    QString caption, text;
    QPoint offset;          // from the main window's top-left corner
    std::string record;     // the move record at that moment
    bool locked = false;    // the turning controls still locked, pause and abort shown
    bool timerOn = true;
    QString mode;
};

// Steps a test through a running solve: called every millisecond from the solve's waits
// (and from the pause loop) until it says it is done.
class Driver {
public:
    explicit Driver(std::function<bool()> step) : step_(std::move(step)) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (step_()) timer_.stop();
        });
        timer_.start();
    }

private:
    std::function<bool()> step_;
    QTimer timer_;
};

struct SolverWindow : ::testing::Test {
    void SetUp() override {
        w = std::make_unique<MainWindow>();
        w->st.AnimationSpeed = 0;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->Solver().showRefusal = [this](const QString& text) { refusals.push_back(text); };
        w->Solver().runMessage = [this](SolverMessage& m) {
            shown.push_back({m.windowTitle(), m.Label1->text(), m.pos() - w->pos(), w->st.MoveRecord, Locked(),
                             Ui(*w).Timer1->isActive(), Ui(*w).lblM1->text()});
            m.Command1->click();
        };
    }
    void Scramble(std::string_view formula) { ScrambleWith(*w, formula); }
    bool Locked() const {
        bool all = !Ui(*w).cmdModosi->isEnabled() && !Ui(*w).cmdHYOUJI->isEnabled() && !Ui(*w).cmdRND->isEnabled() &&
                   !Ui(*w).cmdTimer->isEnabled() && Ui(*w).Frame1->isHidden() && Ui(*w).cmdSTOP->isVisible() &&
                   Ui(*w).cmdTYUSI->isVisible();
        for (auto* c : Ui(*w).Image2) all = all && c->isHidden();
        for (auto* c : Ui(*w).Label1) all = all && c->isHidden();
        for (auto* c : Ui(*w).Label3) all = all && !c->isEnabled();
        return all;
    }
    // The window after a solve, whichever way it ended: idle and everything given back.
    void ExpectIdleAndUnlocked() {
        EXPECT_EQ(w->st.Solving, kFalse);
        EXPECT_TRUE(Ui(*w).cmdSTOP->isHidden());
        EXPECT_TRUE(Ui(*w).cmdTYUSI->isHidden());
        for (QPushButton* b : {Ui(*w).cmdModosi, Ui(*w).cmdHYOUJI, Ui(*w).cmdRND, Ui(*w).cmdTimer, Ui(*w).cmdJIDOU})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(Ui(*w).Frame1->isVisible());
        for (auto* c : Ui(*w).Image2) EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        for (auto* c : Ui(*w).Label1) EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        for (auto* c : Ui(*w).Label3) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_EQ(w->st.TimerRunning, kTrue);
    }
    int SeparatorLines() const {
        int n = 0;
        for (int i = 0; i < w->History()->List1->count(); ++i) n += w->History()->List1->item(i)->text().isEmpty();
        return n;
    }
    StickerColor ShownAt(Face f, int cell) {
        const QImage shot = w->centralWidget()->grab().toImage();
        const QRgb v = shot.pixel(TwipsToPixels(w->View().AX(f, cell)), TwipsToPixels(w->View().AY(f, cell)));
        return static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
    }

    std::unique_ptr<MainWindow> w;
    std::vector<QString> refusals;
    std::vector<Shown> shown;
};

TEST_F(SolverWindow, SolvesAtSpeedZeroAndGivesEverythingBack) {
    Scramble(kScramble);
    w->History()->LISTIN("an old line of the history");
    w->st.TimerAccumulated = 30;
    Ui(*w).lblJikan->setText(" 30");
    // Queued before the click: at speed 0 the solve serves no events, so this runs after it.
    std::optional<Flag> solvingWhenServed;
    QTimer::singleShot(0, w.get(), [&] { solvingWhenServed = w->st.Solving; });

    Ui(*w).cmdJIDOU->click();

    EXPECT_TRUE(IsSolved(w->st.CubeState));
    EXPECT_EQ(w->Solver().LastOutcome(), SolveOutcome::Solved);
    ExpectIdleAndUnlocked();
    EXPECT_EQ(Ui(*w).lblM1->text(), "手動モード");
    EXPECT_FALSE(Ui(*w).Timer1->isActive());
    EXPECT_EQ(w->st.TimerAccumulated, 30);  // a solve continues an earlier stopped run
    EXPECT_EQ(Ui(*w).lblJikan->text(), "");     // the tick never came at speed 0
    EXPECT_GT(w->st.MoveCount, 100);
    EXPECT_EQ(Ui(*w).lblTESU->text(), " " + QString::number(w->st.MoveCount));
    EXPECT_NE(w->History()->List1->item(0)->text(), "an old line of the history");
    EXPECT_GE(SeparatorLines(), 1);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "確認");
    EXPECT_EQ(shown[0].text, "六面が完成しました。");
    EXPECT_EQ(shown[0].offset, QPoint(TwipsToPixels(4000), TwipsToPixels(4000)));
    EXPECT_TRUE(shown[0].locked);
    EXPECT_FALSE(shown[0].timerOn);
    EXPECT_EQ(shown[0].mode, "全面が完成しました。");
    // "Y2X+" comes only after OK; the record holds the solve's turns alone, newest first.
    EXPECT_EQ(w->st.MoveRecord, "X+Y2" + shown[0].record);

    ASSERT_FALSE(solvingWhenServed.has_value());
    QCoreApplication::processEvents();
    EXPECT_EQ(solvingWhenServed, kFalse);
    for (Face f : kAllFaces)
        for (int i = 1; i <= 16; ++i) EXPECT_EQ(ShownAt(f, i), w->st.CubeState(f, i)) << FaceLetter(f) << i;
}

TEST_F(SolverWindow, ASolvedCubeIsLeftAsItIs) {
    for (const char* turned : {"", "X+Y-Z2"}) {  // any six uniform faces count as solved
        w->Shikiset(turned);
        w->History()->cmdCLEAR_Click();
        w->st.MoveRecord = "R+";
        w->st.MoveCount = 5;
        Ui(*w).lblTESU->setText(" 5");
        Ui(*w).lblJikan->setText(" 3");
        w->History()->LISTIN("R+ ");
        const Cube before = w->st.CubeState;

        Ui(*w).cmdJIDOU->click();

        EXPECT_EQ(w->st.CubeState, before) << turned;
        EXPECT_EQ(w->st.MoveRecord, "R+");
        EXPECT_EQ(w->st.MoveCount, 5);
        EXPECT_EQ(Ui(*w).lblTESU->text(), " 5");
        EXPECT_EQ(Ui(*w).lblJikan->text(), " 3");
        EXPECT_EQ(w->History()->List1->count(), 1);
        EXPECT_EQ(w->st.TimerRunning, kFalse);
        EXPECT_FALSE(Ui(*w).Timer1->isActive());
        EXPECT_EQ(w->st.Solving, kFalse);
        EXPECT_TRUE(refusals.empty());
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(Ui(*w).cmdSTOP->isHidden());
    }
}

TEST_F(SolverWindow, APositionTurnsCannotMakeIsRefusedAndNothingChanges) {
    struct Damage {
        const char* what;
        std::function<void(Cube&)> apply;
    };
    const std::vector<Damage> damages{
        {"one sticker recoloured", [](Cube& c) { c(Face::F, 6) = c(Face::U, 6); }},
        {"one corner twisted in place",
         [](Cube& c) {
             const StickerColor u = c(Face::U, 16), f = c(Face::F, 4), r = c(Face::R, 1);
             c(Face::U, 16) = r;
             c(Face::F, 4) = u;
             c(Face::R, 1) = f;
         }},
    };
    for (const Damage& d : damages) {
        Scramble("R+u-F2");
        d.apply(w->st.CubeState);
        w->st.Snapshot = w->st.CubeState;
        ASSERT_NE(CheckSolvable(w->st.CubeState), PositionFault::None) << d.what;
        const MainState before = w->st;
        refusals.clear();

        Ui(*w).cmdJIDOU->click();

        ASSERT_EQ(refusals.size(), 1u) << d.what;
        // The sentence of before, then the check's reason on a line of its own.
        EXPECT_EQ(refusals[0].toStdString(), UnsolvableMessage(CheckPosition(before.CubeState))) << d.what;
        EXPECT_TRUE(refusals[0].toStdString().starts_with(std::string(kUnsolvablePositionMessage) + "\n")) << d.what;
        EXPECT_EQ(w->st.CubeState, before.CubeState);
        EXPECT_EQ(w->st.MoveRecord, before.MoveRecord);
        EXPECT_EQ(w->st.TimerRunning, kFalse);
        EXPECT_EQ(w->st.Solving, kFalse);
        EXPECT_FALSE(Ui(*w).Timer1->isActive());
        EXPECT_TRUE(Ui(*w).cmdRND->isEnabled());
        EXPECT_TRUE(Ui(*w).cmdSTOP->isHidden());
        EXPECT_EQ(Ui(*w).lblM1->text(), "手動モード");
        w->Shokika();
    }
}

// The window's own message box and message window, answered from inside their modal loops.
TEST_F(SolverWindow, RefusalBoxAndSolvedMessageAreModalAndOnlyOkEndsTheMessage) {
    // A window of its own, without the answers the other tests put in.
    MainWindow real;
    real.st.AnimationSpeed = 0;
    real.show();
    real.st.CubeState(Face::F, 6) = real.st.CubeState(Face::U, 6);
    QString boxText;
    QTimer::singleShot(0, &real, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            box->accept();
        }
    });
    Ui(real).cmdJIDOU->click();
    EXPECT_EQ(boxText.toStdString(), UnsolvableMessage(CheckPosition(real.st.CubeState)));
    for (const QPoint at : {QPoint(40, 30), QPoint(120, 90)}) {  // the same window, where the main window stands now
        real.Shokika();
        real.move(at);
        ScrambleWith(real, kScramble);
        std::optional<Shown> seen;
        bool stayedAfterEscape = false, stayedAfterClose = false;
        QTimer::singleShot(0, &real, [&] {
            auto* m = qobject_cast<SolverMessage*>(QApplication::activeModalWidget());
            if (!m) return;
            seen = Shown{m->windowTitle(), m->Label1->text(), m->pos() - real.pos(), {}, false, false, {}};
            EXPECT_FALSE(m->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(m->isModal());
            QTest::keyClick(m, Qt::Key_Escape);
            stayedAfterEscape = m->isVisible();
            m->close();
            stayedAfterClose = m->isVisible();
            m->Command1->click();
        });
        Ui(real).cmdJIDOU->click();
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->caption, "確認");
        EXPECT_EQ(seen->text, "六面が完成しました。");
        EXPECT_EQ(seen->offset, QPoint(TwipsToPixels(4000), TwipsToPixels(4000)));
        EXPECT_TRUE(stayedAfterEscape);
        EXPECT_TRUE(stayedAfterClose);
        EXPECT_EQ(real.Solver().Message(), real.findChild<SolverMessage*>("Messg"));
        EXPECT_TRUE(IsSolved(real.st.CubeState));
        EXPECT_EQ(real.st.MoveRecord.substr(0, 4), "X+Y2");
    }
}

// Pause holds the solve inside the handler's wait; resume carries on to the end.
TEST_F(SolverWindow, PauseHoldsTheSolveAndResumeCarriesOnToTheEnd) {
    w->st.AnimationSpeed = 1;
    w->st.AnimationEnabled = kFalse;
    Scramble(kScramble);
    enum { Running, Pausing, Paused, Resumed } phase = Running;
    std::string heldRecord;
    QElapsedTimer held;
    bool stood = true;
    Driver driver([&] {
        switch (phase) {
            case Running:
                if (w->st.MoveCount < 5) return false;
                PostClick(Ui(*w).cmdSTOP);
                phase = Pausing;
                return false;
            case Pausing:
                if (w->st.RunFlag != kFalse) return false;
                heldRecord = w->st.MoveRecord;
                held.start();
                phase = Paused;
                return false;
            case Paused:
                stood = stood && w->st.MoveRecord == heldRecord && w->st.Solving == kTrue;
                if (held.elapsed() < 50) return false;
                PostClick(Ui(*w).cmdSTOP);
                phase = Resumed;
                return true;
            case Resumed:
                return true;
        }
        return true;
    });

    Ui(*w).cmdJIDOU->click();

    EXPECT_EQ(phase, Resumed);
    EXPECT_TRUE(stood);
    EXPECT_EQ(w->st.RunFlag, kTrue);
    EXPECT_TRUE(IsSolved(w->st.CubeState));
    EXPECT_EQ(shown.size(), 1u);
    ExpectIdleAndUnlocked();
    EXPECT_EQ(Ui(*w).lblM1->text(), "手動モード");
}

// 中止 while paused acts at once: the held solve lets go without a resume, no turn follows, and
// the window is back to its idle captions (the pause mark gone from the stage line and the title).
TEST_F(SolverWindow, AbortWhilePausedEndsTheSolveAtOnce) {
    w->st.AnimationSpeed = 1;
    w->st.AnimationEnabled = kFalse;
    Scramble(kScramble);
    const QString title = w->windowTitle();
    enum { Running, Pausing, Aborting, Rescued } phase = Running;
    std::string heldRecord;
    Cube heldCube;
    QElapsedTimer held;
    bool pausedShown = false;
    Driver driver([&] {
        switch (phase) {
            case Running:
                if (w->st.MoveCount < 5) return false;
                PostClick(Ui(*w).cmdSTOP);
                phase = Pausing;
                return false;
            case Pausing:
                if (w->st.RunFlag != kFalse) return false;
                pausedShown = Ui(*w).cmdSTOP->isChecked() && w->windowTitle() != title &&
                              w->Session().CurrentMode() == Mode::SolvePaused;
                heldRecord = w->st.MoveRecord;
                heldCube = w->st.CubeState;
                held.start();
                PostClick(Ui(*w).cmdTYUSI);
                phase = Aborting;
                return false;
            case Aborting:
                // Only if the abort did not end the pause: let the solve go, so the test fails, not hangs.
                if (held.elapsed() < 10000) return false;
                PostClick(Ui(*w).cmdSTOP);
                phase = Rescued;
                return true;
            case Rescued:
                return true;
        }
        return true;
    });

    Ui(*w).cmdJIDOU->click();  // returns when the solve has ended

    EXPECT_TRUE(pausedShown);
    EXPECT_EQ(phase, Aborting);
    // Not one turn after the pause: the cube as it was held; the record gains at most the token
    // whose picture was showing when the pause came (its turn was made before the pause).
    EXPECT_EQ(w->st.CubeState, heldCube);
    EXPECT_TRUE(w->st.MoveRecord.ends_with(heldRecord));
    EXPECT_LE(w->st.MoveRecord.size(), heldRecord.size() + 3);
    EXPECT_EQ(w->Solver().LastOutcome(), SolveOutcome::Aborted);
    EXPECT_FALSE(IsSolved(w->st.CubeState));
    EXPECT_EQ(Ui(*w).lblM1->text(), "手動モード");
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_FALSE(Ui(*w).cmdSTOP->isChecked());
    EXPECT_EQ(SeparatorLines(), 0);  // the later stages returned at once
    EXPECT_TRUE(shown.empty());
    ExpectIdleAndUnlocked();
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Idle);
    EXPECT_EQ(w->st.MoveCount, Ui(*w).lblTESU->text().trimmed().toInt());
}

// A screen reader's Toggle of 停止/再開 pauses and resumes like a click (the button's checked
// state and the solve's agree).
TEST_F(SolverWindow, TheAccessibleToggleOfPausePausesAndResumes) {
    w->st.AnimationSpeed = 1;
    w->st.AnimationEnabled = kFalse;
    Scramble(kScramble);
    const auto toggle = [this] {
        // From a timer of its own: the pause holds inside the call, and the driver must go on ticking.
        QTimer::singleShot(0, w.get(), [this] {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Ui(*w).cmdSTOP);
            ASSERT_NE(a, nullptr);
            ASSERT_NE(a->actionInterface(), nullptr);
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        });
    };
    enum { Running, Pausing, Resumed } phase = Running;
    bool paused = false;
    Driver driver([&] {
        switch (phase) {
            case Running:
                if (w->st.MoveCount < 5) return false;
                toggle();
                phase = Pausing;
                return false;
            case Pausing:
                if (w->st.RunFlag != kFalse) return false;
                paused = Ui(*w).cmdSTOP->isChecked() && w->Session().CurrentMode() == Mode::SolvePaused &&
                         Ui(*w).lblM1->text().endsWith(QString::fromUtf8("（一時停止中）"));
                toggle();
                phase = Resumed;
                return true;
            case Resumed:
                return true;
        }
        return true;
    });

    Ui(*w).cmdJIDOU->click();

    EXPECT_TRUE(paused);
    EXPECT_EQ(phase, Resumed);
    EXPECT_TRUE(IsSolved(w->st.CubeState));
    EXPECT_FALSE(Ui(*w).cmdSTOP->isChecked());
    ExpectIdleAndUnlocked();
}

TEST_F(SolverWindow, AClickOfTheSolveButtonDuringASolveIsIgnored) {
    w->st.AnimationSpeed = 1;
    w->st.AnimationEnabled = kFalse;
    Scramble(kScramble);
    int clicks = 0;
    QObject::connect(Ui(*w).cmdJIDOU, &QPushButton::clicked, [&] { ++clicks; });
    Driver driver([&] {
        if (w->st.MoveCount < 5) return false;
        PostClick(Ui(*w).cmdJIDOU);
        return true;
    });

    Ui(*w).cmdJIDOU->click();

    EXPECT_EQ(clicks, 1);  // disabled while the solve runs: the second click does nothing
    EXPECT_EQ(shown.size(), 1u);  // one solve, one message
    EXPECT_TRUE(IsSolved(w->st.CubeState));
    ExpectIdleAndUnlocked();
}

// Closing the main window in the middle of a solve, running or paused, ends the program:
// the waits and the pause end, the stages stop, and the event loop returns.
TEST(SolverWindowClosing, ClosingDuringASolveEndsTheProgram) {
    for (const bool paused : {false, true}) {
        auto w = std::make_unique<MainWindow>();
        w->st.AnimationSpeed = 2;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->Solver().runMessage = [](SolverMessage& m) { m.Command1->click(); };
        ScrambleWith(*w, kScramble);

        bool clickReturned = false;
        QTimer::singleShot(0, w.get(), [&] {
            Ui(*w).cmdJIDOU->click();
            clickReturned = true;
        });
        bool closed = false, pausePosted = false;
        Driver driver([&] {
            if (w->st.MoveCount < 5) return false;
            if (paused && !pausePosted) {
                PostClick(Ui(*w).cmdSTOP);
                pausePosted = true;
            }
            if (paused && w->st.RunFlag != kFalse) return false;
            closed = true;
            w->close();
            return true;
        });
        QTimer guard;  // a hang fails the test instead of blocking it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            w->st.RunFlag = kTrue;  // lets a pause that missed the close go
            QCoreApplication::exit(99);
        });
        guard.start(10000);
        const int status = QCoreApplication::exec();

        EXPECT_EQ(status, 0) << "paused " << paused;
        EXPECT_TRUE(closed);
        EXPECT_TRUE(clickReturned);
        EXPECT_TRUE(w->Stopping());
        EXPECT_EQ(w->st.Solving, kFalse);
        EXPECT_EQ(w->Solver().LastOutcome(), SolveOutcome::Aborted);
        EXPECT_FALSE(IsSolved(w->st.CubeState));
    }
}

}  // namespace
