#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "main_controls.h"
#include "ui/click_label.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "files/number_text.h"
#include "ui/main_window.h"

using namespace vx;
using vx::testing::Ui;

namespace {

struct History : ::testing::Test {
    void SetUp() override {
        w = std::make_unique<MainWindow>();
        // Speed 0 with animation disabled lets each click's turn reach the list and MoveRecord
        // before the next assertion reads them.
        w->st.AnimationSpeed = 0;
        w->st.AnimationEnabled = kFalse;
        h = w->History();
    }
    QStringList Lines() const {
        QStringList out;
        for (int i = 0; i < h->List1->count(); ++i) out << h->List1->item(i)->text();
        return out;
    }
    // indexAt takes viewport coordinates, so the row under (2, 2) is the topmost row shown; an
    // empty spot gives an invalid index whose row is -1.
    int FirstVisible() const { return h->List1->indexAt(QPoint(2, 2)).row(); }
    std::unique_ptr<MainWindow> w;
    HistoryWindow* h = nullptr;
};

}  // namespace

TEST_F(History, SingleTurnsCollectOnOneLineUpTo51Characters) {
    // Each click echoes "R+ ", 3 characters, so 17 clicks fill exactly 51 on one line; the
    // eighteenth click must open a second line.
    for (int i = 0; i < 17; ++i) QTest::mouseClick(Ui(*w).Image2[0], Qt::LeftButton);  // R+
    ASSERT_EQ(h->List1->count(), 1);
    EXPECT_EQ(h->List1->item(0)->text().size(), 51);
    QTest::mouseClick(Ui(*w).Image2[0], Qt::LeftButton);
    EXPECT_EQ(Lines(), (QStringList{QString("R+ ").repeated(17), "R+ "}));
}

TEST_F(History, ListinJoinsShortEchoesToLinesOfAtMost50) {
    struct Case {
        QStringList before;
        QString echo;
        QStringList after;
    };
    // These two widths bracket the join rule: a line of 50 still takes a short echo and grows past
    // 50 (50 + 4 = 54), while a line of 51 takes nothing, not even an empty echo.
    const QString fifty(50, 'x'), fiftyOne(51, 'x');
    for (const auto& c : std::vector<Case>{
             {{}, "", {}},                                     // nothing to add to an empty list
             {{}, "U+ ", {"U+ "}},                             // the first line
             {{}, "R+ U+ ", {"R+ U+ "}},
             {{"U+ "}, "R+ U+ ", {"U+ ", "R+ U+ "}},           // two tokens: a line of their own
             {{"U+ "}, "uw2 ", {"U+ uw2 "}},
             {{fifty}, "uw2 ", {fifty + "uw2 "}},              // 50 still takes one more: 54
             {{fiftyOne}, "U+ ", {fiftyOne, "U+ "}},
             {{fiftyOne}, "", {fiftyOne, ""}},
         }) {
        // The list is reset to the case's starting lines so each case is judged alone.
        h->List1->clear();
        h->List1->addItems(c.before);
        h->LISTIN(c.echo);
        EXPECT_EQ(Lines(), c.after) << c.echo.toStdString() << " after " << c.before.join('|').toStdString();
    }
}

TEST_F(History, ScrollsOnceTheListHeldMoreThanFiveLines) {
    h->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    // Six lines with three rows shown: scrolling has not started, so the first row stays on top
    // after each line.
    for (int n = 0; n < 6; ++n) {
        h->LISTIN("R+ U+ ");
        // Room for three lines, so every scroll position can be seen.
        if (n == 0) h->List1->setFixedHeight(h->List1->sizeHintForRow(0) * 3 + 2 * h->List1->frameWidth());
        EXPECT_EQ(FirstVisible(), 0) << n;
    }
    h->LISTIN("R+ U+ ");  // the seventh line
    // Each line past the sixth moves the top down by one row: the seventh gives 1 and the eighth
    // gives 2.
    EXPECT_EQ(FirstVisible(), 1);
    h->LISTIN("R+ U+ ");
    EXPECT_EQ(FirstVisible(), 2);
    // Lines written while the window is hidden scroll it too.
    h->hide();
    // These bring the total to eleven lines, so the top row should be 11 - 6 = 5 once the window
    // is shown again.
    for (int n = 0; n < 3; ++n) h->LISTIN("R+ U+ ");
    h->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    EXPECT_EQ(FirstVisible(), 5);
}

TEST_F(History, TypedFormulasAreCompletedAndRun) {
    struct Case {
        const char* typed;
        const char* record;  // newest first
        const char* left;    // in the box afterwards
    };
    // A bare layer gets "+", a run of letters is split into turns, and surrounding spaces are
    // dropped. The box empties once its text has run, but text of spaces alone runs nothing and
    // stays.
    for (const auto& c : std::vector<Case>{
             {"r+U-r-", "r-U-r+", ""},
             {"R", "R+", ""},
             {"RU", "U+R+", ""},
             {"Rw2U", "U+Rw2", ""},
             {"uw", "uw+", ""},
             {"Fw", "Fw+", ""},
             {"  U+  ", "U+", ""},
             {"   ", "", "   "},
             {"", "", ""},
         }) {
        // Cleared per case so the record holds only that case's turns, newest first (typed "RU"
        // gives "U+R+").
        w->st.MoveRecord.clear();
        h->Text1->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(h->cmdNYURYOK, Qt::LeftButton);
        EXPECT_EQ(w->st.MoveRecord, c.record) << c.typed;
        EXPECT_EQ(h->Text1->text().toStdString(), c.left) << c.typed;
    }
    h->Text1->setText("RU");
    // Return in the box runs the formula just as the button does.
    QTest::keyClick(h->Text1, Qt::Key_Return);
    EXPECT_EQ(w->st.MoveRecord, "U+R+");
}

TEST_F(History, ClosingHidesAndKeepsTheLines) {
    Ui(*w).mnuRireki->trigger();
    EXPECT_TRUE(h->isVisible());
    // The visibility setting is kept as text: "-1" when shown, "0" when hidden.
    EXPECT_EQ(w->st.HistoryVisible, "-1");
    w->Shikiset("R+");
    QTest::mouseClick(h->cmdCLOSE, Qt::LeftButton);
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(w->st.HistoryVisible, "0");
    w->Shikiset("U+");  // still written while hidden
    Ui(*w).mnuRireki->trigger();
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(w->st.HistoryVisible, "-1");
    EXPECT_EQ(Lines(), (QStringList{"R+ U+ "}));
    // A close from the window system is the same as the button.
    h->close();
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(w->st.HistoryVisible, "0");
    // Clearing empties the list of lines but leaves the record of turns untouched.
    QTest::mouseClick(h->cmdCLEAR, Qt::LeftButton);
    EXPECT_EQ(h->List1->count(), 0);
    EXPECT_EQ(w->st.MoveRecord, "U+R+");
}

TEST_F(History, WindowAndControlsAsDesigned) {
    EXPECT_EQ(h->windowTitle(), "回転式履歴444");
    // TwipsRect turns design twips into the window's pixels, so every size and place here is
    // compared in twips.
    EXPECT_EQ(h->size(), TwipsRect(0, 0, 8970, 3435).size());  // with rows below the list for the notation
    // Hidden only by its own button: no close box, no minimise or maximise button.
    const Qt::WindowFlags f = h->windowFlags();
    // CustomizeWindowHint turns off the default title-bar buttons, so only the hints set
    // explicitly would appear.
    EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    struct Control {
        QWidget* widget;
        QString caption;
        int x, y, width, height;
        double points;  // 0: the font is left to the window
    };
    for (const auto& c : std::vector<Control>{
             {h->Label1, "式", 120, 240, 195, 255, 11.25},
             {h->Text1, "", 360, 240, 6255, 315, 9.75},
             {h->cmdNYURYOK, "式入力", 7560, 240, 1155, 495, 0},
             {h->List1, "", 240, 720, 7155, 1620, 9.75},
             {h->cmdCLEAR, "履歴クリア", 7560, 840, 1155, 495, 0},
             {h->cmdCLOSE, "閉じる", 7560, 1560, 1155, 495, 0},
         }) {
        const QRect design = TwipsRect(c.x, c.y, c.width, c.height);
        const std::string name = c.widget->objectName().toStdString();
        EXPECT_EQ(c.widget->pos(), design.topLeft()) << name;
        // Only the label may be larger than designed; every other control must match its design
        // size exactly.
        if (c.widget == h->Label1) {
            // A label may grow to show its whole text.
            EXPECT_GE(c.widget->width(), design.width());
            EXPECT_GE(c.widget->height(), design.height());
        } else {
            EXPECT_EQ(c.widget->size(), design.size()) << name;
        }
        QString caption;
        if (auto* b = qobject_cast<QPushButton*>(c.widget)) caption = b->text();
        if (auto* l = qobject_cast<QLabel*>(c.widget)) caption = l->text();
        EXPECT_EQ(caption, c.caption) << name;
        if (c.points > 0) {
            // Fonts are compared by pixel size against the Gothic font of the same point size;
            // entries with 0 points skip this check.
            EXPECT_EQ(c.widget->font().pixelSize(), GothicFont(c.points).pixelSize()) << name;
        }
    }
}

TEST(HistoryPlacement, FromSettingsLinesThreeAndFour) {
    struct Case {
        const char* left;
        const char* top;
        QPoint at;
    };
    // In SettingsLines, index 2 is the third line and index 3 the fourth. The cases put 15 twips
    // to a pixel (1500 → 100, " 15" → 1), and text that does not start with a number reads as 0.
    for (const auto& c : std::vector<Case>{{" 1500", " 3000", {100, 200}}, {"", "", {0, 0}}, {"abc", " 15", {0, 1}}}) {
        MainWindow w;
        w.st.SettingsLines[2] = c.left;
        w.st.SettingsLines[3] = c.top;
        EXPECT_EQ(w.History()->pos(), c.at) << c.left;
    }
}

TEST(HistoryPlacement, NumbersAreReadLeniently) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading spaces are skipped and trailing text ignored, and an exponent is read ("1e3" →
    // 1000). Halves go to the even neighbour (12.5 → 12, 13.5 → 14, -2.5 → -2, and "1.5e" → 2 with
    // the bare "e" ignored). Results are clamped to the 16-bit range, so 99999 → 32767.
    for (const auto& c : std::vector<Case>{{" 1920", 1920}, {"-1", -1}, {"", 0},       {"  7xyz", 7},
                                           {"12.5", 12},    {"13.5", 14}, {"-2.5", -2}, {"1e3", 1000},
                                           {"1.5e", 2},     {"+5", 5},    {".5", 0},    {"x1", 0},
                                           {"99999", 32767}, {"-99999", -32768}})
        EXPECT_EQ(ReadInt16(c.text), c.value) << c.text;
}
