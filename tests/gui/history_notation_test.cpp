// The history window's notation choice, strict reading of typed text, recall, copy and paste.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <memory>

#include "model/cube.h"
#include "notation/notation.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/solver_controller.h"
#include "ui/solver_message.h"
#include "ui/translation.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;

namespace {

struct HistoryNotation : ::testing::Test {
    void SetUp() override { Open(); }
    void Open() {
        w = std::make_unique<MainWindow>();
        w->st.AnimationSpeed = 0;
        w->st.AnimationEnabled = kFalse;
        h = w->History();
    }
    void Type(const QString& text) {
        h->Text1->setText(text);
        QTest::keyClick(h->Text1, Qt::Key_Return);
    }
    QStringList Lines() const {
        QStringList out;
        for (int i = 0; i < h->List1->count(); ++i) out << h->List1->item(i)->text();
        return out;
    }
    static QString Clipboard() { return QApplication::clipboard()->text(); }
    std::unique_ptr<MainWindow> w;
    HistoryWindow* h = nullptr;
};

}  // namespace

TEST_F(HistoryNotation, TypedTextIsReadInTheChosenNotationOrRefusedAndKept) {
    struct Case {
        Notation notation;
        const char* typed;
        const char* record;   // newest first; empty when refused
        const char* message;  // the start of the refusal, or nullptr
        const char* selected; // the refused token, selected in the box
    };
    for (const auto& c : std::vector<Case>{
             {Notation::Vorlix, "r+ U- r- uw- F+", "F+uw-r-U-r+", nullptr, ""},
             {Notation::Vorlix, "Ｒ＋Ｕ－", "U-R+", nullptr, ""},
             {Notation::Vorlix, "R U", "U+R+", nullptr, ""},
             {Notation::Vorlix, "R U R' U'", "", "6 文字目の「'」は読めません。", "'"},
             {Notation::Vorlix, "Ｒ＋Ｑ－", "", "3 文字目の「Ｑ－」は読めません。", "Ｑ－"},
             {Notation::Wca, "R U R' U'", "U-R-U+R+", nullptr, ""},
             {Notation::Wca, "3Rw 2R'", "r-L+Z+", nullptr, ""},
             {Notation::Wca, "[R, U]", "U-R-U+R+", nullptr, ""},
             {Notation::Wca, "R M U", "", "3 文字目の「M」は読めません。4×4×4 には真ん中の 1 層がありません", "M"},
             {Notation::Wca, "R+ U-", "", "1 文字目の「R+」は読めません。標準記法の手ではありません。", "R+"},
         }) {
        MessageAnswers answers;
        h->SetNotation(c.notation);
        w->st.MoveRecord.clear();
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(w->st.MoveRecord, c.record) << c.typed;
        if (c.message) {
            ASSERT_EQ(answers.shown.size(), 1u) << c.typed;
            EXPECT_EQ(answers.shown[0].kind, MessageKind::Error);
            EXPECT_TRUE(answers.shown[0].text.startsWith(QString::fromUtf8(c.message))) << answers.shown[0].text.toStdString();
            EXPECT_TRUE(answers.shown[0].text.endsWith("式は実行していません。"));
            // The text stays to be mended, its refused token selected.
            EXPECT_EQ(h->Text1->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(h->Text1->selectedText(), QString::fromUtf8(c.selected));
            EXPECT_TRUE(IsSolved(w->st.CubeState)) << c.typed;
        } else {
            EXPECT_TRUE(answers.shown.empty()) << c.typed;
            EXPECT_EQ(h->Text1->text(), "");
        }
        w->Shokika();
    }
}

TEST_F(HistoryNotation, TheChoiceIsRememberedOutsideTheSettingsFile) {
    EXPECT_TRUE(h->optVORLIX->isChecked());
    QTest::mouseClick(h->optWCA, Qt::LeftButton);
    EXPECT_EQ(h->CurrentNotation(), Notation::Wca);
    EXPECT_EQ(OpenSettingsStore()->value("notation/typed").toString(), "wca");
    // A new run starts with the same choice; RC444.INI keeps its seven lines.
    w->close();
    Open();
    EXPECT_TRUE(h->optWCA->isChecked());
    EXPECT_EQ(h->CurrentNotation(), Notation::Wca);
    QFile ini("RC444.INI");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll().count('\n'), 7);
    // The keyboard reaches the choice too (Tab to it, Space to choose).
    QTest::keyClick(h->optVORLIX, Qt::Key_Space);
    EXPECT_TRUE(h->optVORLIX->isChecked());
    EXPECT_EQ(OpenSettingsStore()->value("notation/typed").toString(), "vorlix");
}

TEST_F(HistoryNotation, TheListShowsTheMovesInTheChosenNotation) {
    w->Shikiset("R+U-");
    w->Shikiset("uw2");
    w->Shikiset("X+");
    EXPECT_EQ(Lines(), (QStringList{"R+ U- uw2 X+ "}));
    h->SetNotation(Notation::Wca);
    EXPECT_EQ(Lines(), (QStringList{"R U' 2-3Uw2 y "}));
    // Lines are joined by what they hold, not by what they show.
    for (int i = 0; i < 15; ++i) w->Shikiset("Z+");
    EXPECT_EQ(Lines().size(), 2);
    h->List1->addItem(QString());  // the solver's separator
    w->Shikiset("F-");
    EXPECT_EQ(Lines().last(), "F' ");
    h->SetNotation(Notation::Vorlix);
    EXPECT_TRUE(Lines().first().startsWith("R+ U- uw2 X+ Z+ Z+ "));
    EXPECT_EQ(Lines().last(), "F- ");
    // A formula in the box that reads in the old notation comes over into the new one.
    h->Text1->setText("R+U-3");
    h->SetNotation(Notation::Wca);
    EXPECT_EQ(h->Text1->text(), "R+U-3");  // refused in the old notation: left as it is
    h->Text1->setText("2R 3Rw'");
    h->SetNotation(Notation::Vorlix);
    EXPECT_EQ(h->Text1->text(), "r+ Z- L-");
}

TEST_F(HistoryNotation, UpAndDownRecallEarlierFormulas) {
    Type("R");
    Type("U2");
    h->Text1->setText("F");  // being written, not yet run
    QTest::keyClick(h->Text1, Qt::Key_Up);
    EXPECT_EQ(h->Text1->text(), "U2");
    QTest::keyClick(h->Text1, Qt::Key_Up);
    EXPECT_EQ(h->Text1->text(), "R");
    QTest::keyClick(h->Text1, Qt::Key_Up);  // the oldest stays
    EXPECT_EQ(h->Text1->text(), "R");
    QTest::keyClick(h->Text1, Qt::Key_Down);
    EXPECT_EQ(h->Text1->text(), "U2");
    QTest::keyClick(h->Text1, Qt::Key_Down);
    EXPECT_EQ(h->Text1->text(), "F");  // back to what was being written
    QTest::keyClick(h->Text1, Qt::Key_Down);
    EXPECT_EQ(h->Text1->text(), "F");
    // A refused text is recalled too, so it can be mended later.
    {
        MessageAnswers answers;
        Type("R'");
    }
    h->Text1->clear();
    QTest::keyClick(h->Text1, Qt::Key_Up);
    EXPECT_EQ(h->Text1->text(), "R'");
}

TEST_F(HistoryNotation, CopiesTheRecordTheListAndTheSelectedLines) {
    w->Shikiset("R+U-");
    w->Shikiset("Rw2");
    w->Shikiset("Z+l-");
    h->SetNotation(Notation::Wca);
    h->mnuCopyRecord->trigger();
    EXPECT_EQ(Clipboard(), "R U' Rw2 x 2L'");
    h->mnuCopyHistory->trigger();
    EXPECT_EQ(Clipboard(), "R U' Rw2\nx 2L'");
    h->SetNotation(Notation::Vorlix);
    h->mnuCopyRecord->trigger();
    EXPECT_EQ(Clipboard(), "R+ U- Rw2 Z+ l-");
    // Several lines selected with the keyboard, copied with Ctrl+C, in the list's order.
    w->Shikiset("F+B+");
    h->List1->setFocus();
    h->List1->setCurrentRow(2);
    QTest::keyClick(h->List1, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(h->List1, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(h->List1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "R+ U- Rw2\nZ+ l-\nF+ B+");
    // Read back in the same notation, a copy turns the same.
    h->SetNotation(Notation::Wca);
    QTest::keyClick(h->List1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ReadTyped(Clipboard().toStdString(), Notation::Wca).Formula(), "R+U-Rw2Z+l-F+B+");
    // The menu of the コピー button holds every copy and the paste.
    QStringList captions;
    for (QAction* a : h->cmdCOPY->menu()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"手順記録をコピー(&R)", "履歴をすべてコピー(&H)", "最後の自動解法をコピー(&S)",
                                     "選択した行をコピー(&C)", "", "式欄に貼り付け(&V)"}));
}

TEST_F(HistoryNotation, CopiesTheFormulasOfTheLastSolve) {
    w->Solver().runMessage = [](SolverMessage& m) { m.Command1->click(); };
    const std::string scramble = "R+u-F2l+D-";
    w->st.Scrambling = kTrue;
    w->Shikiset(scramble);
    w->st.Scrambling = kFalse;
    Ui(*w).cmdJIDOU->click();
    ASSERT_TRUE(IsSolved(w->st.CubeState));
    w->Shikiset("U+");  // a turn after the solve is not part of it
    for (Notation n : {Notation::Vorlix, Notation::Wca}) {
        h->SetNotation(n);
        h->mnuCopySolve->trigger();
        const QStringList lines = Clipboard().split('\n');
        EXPECT_GT(lines.size(), 10);
        // One formula a line; read back, they solve the scrambled cube.
        MainState st;
        HeadlessHooks hooks(st);
        Shikiset(st, hooks, scramble);
        for (const QString& line : lines) {
            const Reading r = ReadTyped(line.toStdString(), n);
            ASSERT_TRUE(r.ok()) << line.toStdString();
            Shikiset(st, hooks, r.Formula());
        }
        EXPECT_TRUE(IsSolved(st.CubeState));
    }
    // A second solve replaces the first.
    w->st.Scrambling = kTrue;
    w->Shikiset("F+");
    w->st.Scrambling = kFalse;
    Ui(*w).cmdJIDOU->click();
    h->SetNotation(Notation::Vorlix);
    h->mnuCopySolve->trigger();
    MainState st;
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, "U+F+");
    for (const QString& line : Clipboard().split('\n')) Shikiset(st, hooks, ReadTyped(line.toStdString(), Notation::Vorlix).Formula());
    EXPECT_TRUE(IsSolved(st.CubeState));
}

TEST_F(HistoryNotation, PasteAndTakingALineIntoTheBox) {
    h->SetNotation(Notation::Wca);
    QApplication::clipboard()->setText("R U R' // the first half\r\nU'\t// and the rest\n");
    h->Text1->setFocus();
    QTest::keyClick(h->Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ReadTyped(h->Text1->text().toStdString(), Notation::Wca).Formula(), "R+U+R-U-");
    QTest::keyClick(h->Text1, Qt::Key_Return);
    EXPECT_EQ(w->st.MoveRecord, "U-R-U+R+");
    // The program's notation keeps "//" as it is (and refuses it when run).
    h->SetNotation(Notation::Vorlix);
    QApplication::clipboard()->setText("r+ U-\nr-");
    h->mnuPaste->trigger();
    EXPECT_EQ(h->Text1->text(), "r+ U- r-");
    h->Text1->clear();
    // A double click on a line, or Enter on it, puts it into the box as shown.
    w->Shikiset("F+B-");
    h->List1->addItem(QString());
    h->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    const int row = h->List1->count() - 2;
    const QPoint at = h->List1->visualItemRect(h->List1->item(row)).center();
    QTest::mouseClick(h->List1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(h->List1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(h->Text1->text(), "F+ B-");
    h->SetNotation(Notation::Wca);
    h->Text1->clear();
    h->List1->setFocus();
    h->List1->setCurrentRow(row);
    QTest::keyClick(h->List1, Qt::Key_Return);
    EXPECT_EQ(h->Text1->text(), "F B'");
    // A separator line puts nothing there.
    h->Text1->clear();
    h->TakeLine(h->List1->count() - 1);
    EXPECT_EQ(h->Text1->text(), "");
}

// After 崩す the scramble is the history's first line, the main window's scramble line and the
// start of 手順記録をコピー, in the chosen notation and language, with the turns made since after
// it; 元に戻す brings back the one before.
TEST_F(HistoryNotation, TheScrambleIsListedAndCopiedWithTheRecord) {
    EXPECT_EQ(Ui(*w).lblScramble->text(), "");
    w->Actions().Enqueue(ActionKind::Short, [this] { w->Session().Scramble({"R+", "u-", "Fw2"}); });
    ASSERT_EQ(Lines(), QStringList{"R+ u- Fw2 "});
    EXPECT_EQ(Ui(*w).lblScramble->text(), "崩した手順: R+ u- Fw2");
    emit h->mnuCOPY->aboutToShow();  // the menu's entries follow the state as it opens
    EXPECT_TRUE(h->mnuCopyRecord->isEnabled());
    h->SetNotation(Notation::Wca);
    EXPECT_EQ(Lines(), QStringList{"R 2U' Fw2 "});
    EXPECT_EQ(Ui(*w).lblScramble->text(), "崩した手順: R 2U' Fw2");
    SetLanguage(Language::English);
    EXPECT_EQ(Ui(*w).lblScramble->text(), "Scramble: R 2U' Fw2");
    SetLanguage(Language::Japanese);
    h->mnuCopyRecord->trigger();
    EXPECT_EQ(Clipboard(), "R 2U' Fw2");
    w->EnqueueFormula("D+");
    h->mnuCopyRecord->trigger();
    EXPECT_EQ(Clipboard(), "R 2U' Fw2 D");
    EXPECT_EQ(Lines(), (QStringList{"R 2U' Fw2 ", "D "}));  // the turns after it on a line of their own
    Ui(*w).cmdHYOUJI->click();
    h->mnuCopyRecord->trigger();
    EXPECT_EQ(Clipboard(), "");
    EXPECT_EQ(Ui(*w).lblScramble->text(), "");
    Ui(*w).mnuUndo->trigger();  // right after 初期状態: the scrambled cube, its record and its lines
    h->mnuCopyRecord->trigger();
    EXPECT_EQ(Clipboard(), "R 2U' Fw2 D");
    EXPECT_EQ(Lines().first(), "R 2U' Fw2 ");
    EXPECT_EQ(Ui(*w).lblScramble->text(), "崩した手順: R 2U' Fw2");
}

TEST_F(HistoryNotation, LowerCaseIsReadAsChosenAndTheLineSaysHow) {
    h->SetNotation(Notation::Vorlix);
    EXPECT_FALSE(h->cboLowercase->isEnabled());  // the program's notation has its own lower case
    h->SetNotation(Notation::Wca);
    ASSERT_TRUE(h->cboLowercase->isEnabled());
    EXPECT_EQ(h->CurrentLowercase(), Lowercase::Wide);
    Type("r");
    EXPECT_EQ(w->st.MoveRecord, "Rw+");
    EXPECT_EQ(h->lblReading->text(), QString::fromUtf8("小文字を2層として読みました (r = Rw)"));
    Type("R U");
    EXPECT_EQ(h->lblReading->text(), "");  // no lower case: nothing to say
    // The other reading, chosen in the list (as a user picks it), reads r as the inner layer.
    h->cboLowercase->activated(1);
    EXPECT_EQ(h->CurrentLowercase(), Lowercase::Slice);
    w->st.MoveRecord.clear();
    Type("r");
    EXPECT_EQ(w->st.MoveRecord, "r+");
    EXPECT_EQ(h->lblReading->text(), QString::fromUtf8("小文字を内側の1層として読みました (r = 2R)"));
    SetLanguage(Language::English);
    EXPECT_EQ(h->lblReading->text(), "Lower case read as the inner layer (r = 2R)");
    EXPECT_EQ(h->cboLowercase->itemText(1), "Inner layer (r = 2R)");
    SetLanguage(Language::Japanese);
    // Remembered for the next window.
    w.reset();
    Open();
    EXPECT_EQ(h->CurrentLowercase(), Lowercase::Slice);
    EXPECT_EQ(h->cboLowercase->currentIndex(), 1);
}
