// Odd clicks and re-entry: clicks served inside the waits of a running action or solve (they
// join the action queue), menus and dialogs in the middle of a turn, closing from deep inside
// waits, damaged files.
// After each: no crash, the snapshot equals the cube whenever a turn begins, every colour still
// on 16 stickers where turns alone moved them, and the controls given back after a solve.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/saved_state.h"
#include "recording_host.h"
#include "ui/animation_dialog.h"
#include "ui/click_label.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/solver_controller.h"
#include "ui/solver_message.h"

#include "window_fixture.h"

using namespace vx;
using vx::testing::PostClick;

namespace {

// The main window with a check at the start of every animated quarter turn and again right
// before the model changes (the waits of the pictures lie between the two).
class CheckedWindow : public MainWindow {
public:
    void AnimateTurn(std::string_view layer, std::string_view direction) override {
        Check();
        MainWindow::AnimateTurn(layer, direction);
        Check();
    }
    void Check() {
        ++turnsBegun;
        if (!(st.Snapshot == st.CubeState)) ++snapshotMismatches;
    }
    int turnsBegun = 0;
    int snapshotMismatches = 0;
};

Cube WindowlessCube(std::string_view formula) {
    MainState st;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    return st.CubeState;
}

// Every colour of the solved cube still on 16 stickers: nothing but whole permutations happened.
bool SixteenOfEach(const Cube& c) {
    std::map<StickerColor, int> n;
    for (StickerColor s : c.s) ++n[s];
    if (n.size() != 6) return false;
    for (const auto& [colour, count] : n)
        if (count != 16) return false;
    return true;
}

struct Robustness : ::testing::Test {
    void SetUp() override {
        SetMessageBoxHook([this](QWidget*, const Message& m) {
            boxes.push_back(m.text);
            return true;
        });
        w = std::make_unique<CheckedWindow>();
        w->st.AnimationSpeed = 2;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->Solver().showRefusal = [this](const QString& text) { boxes.push_back(text); };
        w->Solver().runMessage = [](SolverMessage& m) { m.Command1->click(); };
    }
    void TearDown() override {
        SetMessageBoxHook([](QWidget*, const Message&) { return true; });
        EXPECT_EQ(w->snapshotMismatches, 0);
        EXPECT_EQ(w->st.Snapshot, w->st.CubeState);
    }
    template <class T = QWidget>
    T* Find(const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void Scramble(std::string_view formula) {
        w->st.Scrambling = kTrue;
        w->Shikiset(formula);
        w->st.Scrambling = kFalse;
    }
    bool Unlocked() const {
        bool all = w->st.Solving == kFalse && Ui(*w).cmdModosi->isEnabled() && Ui(*w).cmdHYOUJI->isEnabled() &&
                   Ui(*w).cmdRND->isEnabled() && Ui(*w).cmdTimer->isEnabled() && Ui(*w).Frame1->isVisible() &&
                   Ui(*w).cmdSTOP->isHidden() && Ui(*w).cmdTYUSI->isHidden();
        for (auto* c : Ui(*w).Image2) all = all && c->isVisible();
        for (auto* c : Ui(*w).Label1) all = all && c->isVisible();
        for (auto* c : Ui(*w).Label3) all = all && c->isEnabled();
        return all;
    }
    std::unique_ptr<CheckedWindow> w;
    std::vector<QString> boxes;
};

constexpr const char* kScramble = "R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-";


// Runs `f` once, `ms` milliseconds from now, inside whatever wait is running then.
void Later(int ms, std::function<void()> f) { QTimer::singleShot(ms, qApp, std::move(f)); }

// Runs `f` at the first event pumping from now on: inside the wait of an action started right
// after, however slow or loaded the machine (a timer can fall after a short wait has ended).
void InTheNextWait(std::function<void()> f) {
    QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
}

int Tokens(const QListWidget& list) {
    int n = 0;
    for (int i = 0; i < list.count(); ++i) n += static_cast<int>(list.item(i)->text().split(' ', Qt::SkipEmptyParts).size());
    return n;
}

void WriteStateFile(const std::string& bytes) { std::ofstream("C44Jotai.tmp", std::ios::binary) << bytes; }

std::string StateFileOf(std::string_view formula) {
    MainState st;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    FillColourTexts(st.CubeState, st.ColourTexts);
    std::ostringstream out;
    WriteSavedState(out, st.ColourTexts, st.PieceTables);
    return out.str();
}

// Hand-damaged saved states: black stickers among real colours, random bytes, huge numbers,
// and real colours in wrong counts with letter lines of control bytes.
std::vector<std::pair<const char*, std::string>> DamagedStateFiles() {
    std::string black, random, huge, wrongCounts;
    for (int i = 0; i < 96; ++i) {
        black += i % 7 == 0 ? " 0\r\n" : " " + std::to_string(FaceColor[1 + i / 16]) + "\r\n";
        wrongCounts += " " + std::to_string(FaceColor[1 + (i * 5) % 6]) + "\r\n";
    }
    unsigned x = 7;
    for (int i = 0; i < 3000; ++i) random.push_back(static_cast<char>((x = x * 1103515245u + 12345u) >> 16));
    for (int i = 0; i < 152; ++i) huge += (i % 2 ? "-" : "") + std::string(400, '9') + "e99999999999\r\n";
    for (int i = 0; i < 56; ++i) wrongCounts += "\x01\xff\xfe\t" + std::string(5000, 'Q') + "\r\n";
    return {{"black stickers", black}, {"random bytes", random}, {"huge numbers", huge}, {"wrong counts", wrongCounts}};
}

constexpr const char* kScrambleFile = "F+r-U2d+L-b2";

// 200 clicks posted at once: each is served inside the waits of the turns before it and joins
// the action queue; every one runs.
TEST_F(Robustness, AFloodOfQueuedClicksRunsEveryTurn) {
    w->st.AnimationSpeed = 1;
    const char* targets[] = {"Image2_", "Labn_", "Labp_", "Label2_", "Label1_"};
    for (int i = 0; i < 200; ++i) PostClick(Find(QString(targets[i % 5]) + QString::number(i % 15)));
    w->EnqueueFormula("R+");
    QCoreApplication::processEvents();
    EXPECT_EQ(Tokens(*w->History()->List1), 201);
    EXPECT_TRUE(SixteenOfEach(w->st.CubeState));
}

// Every command and menu clicked inside the picture and post-turn waits of a turn, twice over
// (a double click): what changes the cube waits for the turn, the rest is served at once.
TEST_F(Robustness, CommandsAndMenusServedInsideTheWaitsOfATurn) {
    WriteStateFile(StateFileOf(kScrambleFile));
    struct Case {
        const char* what;
        std::function<void(CheckedWindow&)> click;
    };
    const Case cases[] = {
        {"turn target", [](CheckedWindow& m) { Ui(m).Image2[3]->clicked(); }},
        {"崩す", [](CheckedWindow& m) { Ui(m).cmdRND->click(); }},
        {"１手戻す", [](CheckedWindow& m) { Ui(m).cmdModosi->click(); }},
        {"初期状態", [](CheckedWindow& m) { Ui(m).cmdHYOUJI->click(); }},
        {"ON/OFF", [](CheckedWindow& m) { Ui(m).cmdTimer->click(); }},
        {"手数", [](CheckedWindow& m) { Ui(m).Label13->clicked(); }},
        {"保存", [](CheckedWindow& m) { Ui(m).mnuHOZON->trigger(); }},
        {"開く", [](CheckedWindow& m) { Ui(m).mnuLOAD->trigger(); }},
        {"ANIME", [](CheckedWindow& m) { Ui(m).mnuANIME->trigger(); }},
        {"About", [](CheckedWindow& m) { Ui(m).mnuVer->trigger(); }},
        {"ﾍﾙﾌﾟ", [](CheckedWindow& m) { Ui(m).mnuHELPON->trigger(); }},
        {"回転式履歴", [](CheckedWindow& m) { Ui(m).mnuRireki->trigger(); }},
        {"式入力", [](CheckedWindow& m) {
             m.History()->Text1->setText("rU2");
             m.History()->cmdNYURYOK->click();
         }},
        {"自動解法", [](CheckedWindow& m) {
             m.st.AnimationSpeed = 0;  // the solve in one go
             m.st.AnimationEnabled = kFalse;
             Ui(m).cmdJIDOU->click();
         }},
    };
    for (const Case& c : cases) {
        w->st.AnimationSpeed = 2;
        w->st.AnimationEnabled = kTrue;
        w->Shokika();
        w->Shikiset("B+");  // something for undo
        for (int at : {1, 6, 6}) Later(at, [&] { c.click(*w); });
        w->EnqueueFormula("L+F2");
        QTest::qWait(15);
        QTRY_VERIFY_WITH_TIMEOUT(!w->Actions().Running(), 60000);
        EXPECT_TRUE(SixteenOfEach(w->st.CubeState)) << c.what;
        EXPECT_TRUE(Unlocked()) << c.what;
        EXPECT_EQ(w->snapshotMismatches, 0) << c.what;
    }
}

// A turn, reset or solve clicked in the waits of an undo runs after it: the record holds
// exactly the turns that stand, so further undos walk back through them and never through a
// record that was cleared.
TEST_F(Robustness, UndoAndRecordStayTrueUnderReentry) {
    w->st.AnimationSpeed = 10;
    w->st.AnimationEnabled = kFalse;  // the one wait of a turn comes after its change
    // A turn clicked during the undo stays in the record; the undone token goes.
    w->Shikiset("R+F+");
    InTheNextWait([&] { Ui(*w).Labn[0]->clicked(); });  // U-
    Ui(*w).cmdModosi->click();
    EXPECT_EQ(w->st.MoveRecord, "U-R+");
    EXPECT_EQ(w->st.CubeState, WindowlessCube("R+U-"));

    // A reset during the undo: the old tokens do not come back.
    w->Shikiset("L+");
    InTheNextWait([&] { Ui(*w).cmdHYOUJI->click(); });
    Ui(*w).cmdModosi->click();
    EXPECT_EQ(w->st.MoveRecord, "");
    const Cube afterReset = w->st.CubeState;
    Ui(*w).cmdModosi->click();
    EXPECT_EQ(w->st.CubeState, afterReset);

    // A solve during the undo keeps the solve's record, without the undo's own token.
    w->Shokika();
    Scramble(kScramble);
    w->st.MoveRecord = "R+";
    InTheNextWait([&] {
        w->st.AnimationSpeed = 0;
        Ui(*w).cmdJIDOU->click();
    });
    Ui(*w).cmdModosi->click();
    EXPECT_GT(w->st.MoveRecord.size(), 100u);
    EXPECT_EQ(w->st.MoveRecord.substr(0, 4), "X+Y2");  // the solve's last turns, newest first
}

// Clicks, typed formulas, menus and dialogs served inside a running solve; a new position
// (real or damaged) opened in the middle of it; the speed set to 0 in the middle of it; abort
// and an immediate new solve. Each time the solve ends and gives every control back.
TEST_F(Robustness, ASolveGivesTheControlsBackWhateverHappensDuringIt) {
    struct Case {
        std::string what;
        std::function<void(CheckedWindow&)> act;
        std::string file;
    };
    // Input that would change the cube (a typed formula, the areas over the cube, 開く, a
    // second solve) is refused while the solve runs.
    std::vector<Case> cases = {
        {"typed formula", [](CheckedWindow& m) {
             m.History()->Text1->setText("RUFLDB");
             m.History()->cmdNYURYOK->click();
         }, {}},
        {"履歴クリア", [](CheckedWindow& m) { m.History()->cmdCLEAR->click(); }, {}},
        {"history closed", [](CheckedWindow& m) { m.History()->cmdCLOSE->click(); }, {}},
        {"areas over the cube", [](CheckedWindow& m) {
             Ui(m).Labn[3]->clicked();
             Ui(m).Labp[7]->clicked();
             Ui(m).Label2[11]->clicked();
         }, {}},
        {"ANIME speed 0", [](CheckedWindow& m) {
             Ui(m).mnuANIME->trigger();
             auto* dialog = m.findChild<AnimationDialog*>("ANIME");
             dialog->Option1[5]->click();  // 動作表示なし
             dialog->Command1->click();
         }, {}},
        {"About, 保存", [](CheckedWindow& m) {
             Ui(m).mnuVer->trigger();
             Ui(m).mnuHOZON->trigger();
         }, {}},
        {"pause and resume", [](CheckedWindow& m) {
             Later(3, [&m] { Ui(m).cmdSTOP->click(); });
             Ui(m).cmdSTOP->click();
         }, {}},
        {"中止 then 自動解法", [](CheckedWindow& m) {
             Ui(m).cmdTYUSI->click();
             Ui(m).cmdJIDOU->click();
         }, {}},
        {"開く a real position", [](CheckedWindow& m) { Ui(m).mnuLOAD->trigger(); }, StateFileOf(kScrambleFile)},
    };
    for (auto& [what, bytes] : DamagedStateFiles())
        cases.push_back({std::string("開く ") + what, [](CheckedWindow& m) { Ui(m).mnuLOAD->trigger(); }, bytes});
    for (const Case& c : cases) {
        if (!c.file.empty()) WriteStateFile(c.file);
        w->Shokika();
        Scramble(kScramble);
        w->st.AnimationSpeed = 1;
        w->st.AnimationEnabled = kTrue;
        Later(5, [&] {
            c.act(*w);
            w->st.AnimationSpeed = 0;  // the rest of the solve in one go
            w->st.AnimationEnabled = kFalse;
        });
        Ui(*w).cmdJIDOU->click();
        EXPECT_TRUE(Unlocked()) << c.what;
        EXPECT_EQ(w->st.RunFlag, kTrue) << c.what;
        EXPECT_EQ(w->snapshotMismatches, 0) << c.what;
        if (c.file.empty()) continue;
        EXPECT_TRUE(IsSolved(w->st.CubeState)) << c.what;  // 開く was refused during the solve
        // Opened after the solve; then turns, a solve (refused, or run) and a save on it.
        Ui(*w).mnuLOAD->trigger();
        w->st.AnimationSpeed = 1;
        w->st.AnimationEnabled = kTrue;
        Ui(*w).Labn[2]->clicked();
        Ui(*w).cmdModosi->click();
        w->st.AnimationSpeed = 0;
        w->st.AnimationEnabled = kFalse;
        Ui(*w).cmdJIDOU->click();
        Ui(*w).mnuHOZON->trigger();
        EXPECT_TRUE(Unlocked()) << c.what;
    }
}

// Typed formulas of any length and content: control characters, multibyte text and brackets
// are refused with a message and turn nothing, the text staying in the box; the box holds
// a long pasted algorithm whole, and a long formula runs to its end.
TEST_F(Robustness, TypedFormulasOfAnyContent) {
    w->st.AnimationSpeed = 0;
    w->st.AnimationEnabled = kFalse;
    HistoryWindow& h = *w->History();
    h.Text1->setText(QString(100000, 'x'));
    EXPECT_EQ(h.Text1->text().size(), 100000);
    for (const QString& junk : {QString(100, '(') + QString::fromUtf8("\t\x01\x7f あ😀 R2 é(w ") + QString(100, ')'),
                                QString("R("), QString::fromUtf8("R2 \xe2\x80\x8b")}) {
        vx::testing::MessageAnswers answers;
        h.Text1->setText(junk);
        h.cmdNYURYOK->click();
        EXPECT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(h.Text1->text(), junk);
        EXPECT_EQ(w->st.MoveRecord, "");
        EXPECT_TRUE(IsSolved(w->st.CubeState));
    }
    h.Text1->setText(QString("R+ ").repeated(2000));
    h.cmdNYURYOK->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->Actions().Running() && w->Actions().Waiting() == 0, 60000);
    EXPECT_EQ(w->st.MoveRecord, QString("R+").repeated(2000).toStdString());
    EXPECT_TRUE(IsSolved(w->st.CubeState));
}

// The program as it runs: the window shown, the event loop entered, `scenario` started from
// inside it. Returns the loop's exit status.
int RunProgram(const std::function<void(CheckedWindow&)>& scenario, int* mismatches) {
    CheckedWindow m;
    m.st.AnimationSpeed = 2;
    m.Solver().showRefusal = [](const QString&) {};
    m.show();
    QTimer::singleShot(0, &m, [&] { scenario(m); });
    const int status = QApplication::exec();
    *mismatches = m.snapshotMismatches;
    return status;
}

// Closing the main window from deep inside nested waits, a held solve, the solved message,
// the open dialogs or a question box: everything unwinds and the event loop ends with 0.
TEST(RobustExit, TheEventLoopEndsWithStatusZeroHoweverTheWindowCloses) {
    SetMessageBoxHook([](QWidget*, const Message&) { return true; });
    struct Case {
        const char* what;
        std::function<void(CheckedWindow&)> run;
    };
    const Case cases[] = {
        {"close inside a nested Delay while a click waits in the queue", [](CheckedWindow& m) {
             Later(3, [&m] {
                 Later(3, [&m] {
                     Later(0, [&m] { m.close(); });
                     m.Delay(50);
                 });
                 Ui(m).Labn[0]->clicked();
             });
             m.EnqueueFormula("R+R+R+R+R+R+");
         }},
        {"終了 while the solve is held", [](CheckedWindow& m) {
             m.Shikiset(kScramble);
             Later(10, [&m] { Ui(m).cmdSTOP->click(); });
             Later(30, [&m] { Ui(m).mnuEND->trigger(); });
             Ui(m).cmdJIDOU->click();
         }},
        {"closed while the solved message is shown", [](CheckedWindow& m) {
             m.Solver().runMessage = [](SolverMessage& messg) { messg.exec(); };
             m.st.AnimationSpeed = 0;
             m.Shikiset("R+U+");
             Later(20, [&m] { m.close(); });
             Ui(m).cmdJIDOU->click();
         }},
        {"ANIME, About, help and history open during a solve", [](CheckedWindow& m) {
             m.Shikiset(kScramble);
             Later(10, [&m] {
                 Ui(m).mnuANIME->trigger();
                 Ui(m).mnuVer->trigger();
                 Ui(m).mnuHELPON->trigger();
                 Ui(m).mnuRireki->trigger();
             });
             Later(30, [&m] { Ui(m).cmdEND->click(); });
             Ui(m).cmdJIDOU->click();
         }},
        {"a real question box open during a solve", [](CheckedWindow& m) {
             SetMessageBoxHook({});
             m.Shikiset(kScramble);
             Later(10, [&m] {
                 Later(20, [&m] { m.close(); });
                 Ui(m).mnuHOZON->trigger();  // 保存 stays usable during a solve
             });
             Ui(m).cmdJIDOU->click();
         }},
    };
    for (const Case& c : cases) {
        SetMessageBoxHook([](QWidget*, const Message&) { return true; });
        QElapsedTimer clock;
        clock.start();
        int mismatches = -1;
        EXPECT_EQ(RunProgram(c.run, &mismatches), 0) << c.what;
        EXPECT_EQ(mismatches, 0) << c.what;
        // Ending at the close, not after the solve's last turn: a loaded or sanitized run takes
        // a few seconds for this, a solve left running takes far longer.
        EXPECT_LT(clock.elapsed(), 20000) << c.what;
    }
}


// Runs a formula of its own during the first wait it is asked for, as a click would.
class NestingHost : public RecordingHost {
public:
    void Delay(int ms) override {
        RecordingHost::Delay(ms);
        if (nested.empty()) return;
        const std::string formula = std::exchange(nested, {});
        Shikiset(st, *this, formula);
    }
    std::string nested;
};

// A turn clicked during the first picture of another: the other's second and third pictures
// are the ones it shows without the click, drawn on the cube as the click left it (each turn
// has its own fixed cut points, which the clicked turn's pictures had replaced).
TEST(AnimationReentry, ATurnClickedBetweenPicturesLeavesTheLaterPicturesAsTheyWouldBe) {
    // Hidden slices, visible slices and middle pairs have fixed cut points; the others bring
    // cut points of their own pictures, or none.
    const char* layers[] = {"l", "d", "f", "rw", "Rw", "Lw", "R", "X"};
    for (const char* outer : layers)
        for (const char* inner : layers) {
            NestingHost nesting;
            nesting.nested = std::string(inner) + "+";
            Shikiset(nesting.st, nesting, std::string(outer) + "+");
            RecordingHost plain;
            plain.SetUp(std::string(inner) + "+");
            Shikiset(plain.st, plain, std::string(outer) + "+");
            // Nested: picture 1, the clicked turn's three pictures and its redraw, pictures 2 and 3.
            ASSERT_EQ(nesting.pictures.size(), 8u);
            EXPECT_TRUE(nesting.pictures[5] == plain.pictures[1]) << outer << " after " << inner;
            EXPECT_TRUE(nesting.pictures[6] == plain.pictures[2]) << outer << " after " << inner;
        }
}

}  // namespace
