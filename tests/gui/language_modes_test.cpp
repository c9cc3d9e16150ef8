// The language switched in every mode of the window: idle, a paused solve, colour editing, a
// short search and a short solution playing. In English no text the user can see (captions,
// menus, tool tips, titles, the mode line, message windows, history lines, accessible names)
// holds a Japanese character, and each fits its control; back in Japanese every text is what it
// was before, exactly.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "search/short_solver.h"
#include "ui/colour_editor.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/short_solve_controller.h"
#include "ui/solver_controller.h"
#include "ui/solver_message.h"
#include "ui/translation.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::PostClick;

namespace {

// Run through Shikiset while scrambling, so the solve tests start from an unsolved cube.
constexpr const char* kScramble = "R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-Rw+Uw2";

// Counts as Japanese any character from U+3000 to U+9FFF (CJK punctuation, kana and kanji) or in
// the fullwidth forms U+FF00 to U+FFEF; a fullwidth "（" is caught.
bool HasJapanese(const QString& s) {
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// Objects that read the same in every language: the language menu and its entries.
bool SameInEveryLanguage(const QObject* o) {
    const QString n = o->objectName();
    return n == "mnuLanguage" || n == "mnuJapanese" || n == "mnuEnglish";
}

// Every text the user can see now, as "object/slot#n" -> text: the shown windows with their
// shown controls, and every entry of their menus.
std::map<std::string, QString> ShownTexts() {
    std::map<std::string, QString> out;
    // Empty texts are skipped. Each key ends with the map's size at insertion, so keys match
    // between two snapshots only when the same non-empty texts are visited in the same order.
    auto put = [&out](const QObject* o, const char* slot, const QString& text) {
        if (text.isEmpty() || SameInEveryLanguage(o)) return;
        out[o->objectName().toStdString() + "/" + slot + "#" + std::to_string(out.size())] = text;
    };
    std::function<void(QMenu*)> menu = [&](QMenu* m) {
        // A menu is tested through its menu action, so the language menu and everything under it
        // are left out.
        if (SameInEveryLanguage(m->menuAction())) return;
        put(m, "title", m->title());
        for (QAction* a : m->actions()) {
            if (a->menu()) {
                menu(a->menu());
            } else if (!a->isSeparator()) {
                put(a, "text", a->text());
                // A tool tip equal to the text without its '&' adds nothing, so it is recorded as
                // empty and skipped.
                put(a, "tip", a->toolTip() == QString(a->text()).remove('&') ? QString() : a->toolTip());
            }
        }
    };
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        put(top, "title", top->windowTitle());
        if (auto* mw = qobject_cast<QMainWindow*>(top))
            for (QAction* a : mw->menuBar()->actions())
                if (a->menu()) menu(a->menu());
        for (QWidget* c : top->findChildren<QWidget*>()) {
            if (!c->isVisible()) continue;
            put(c, "tip", c->toolTip());
            put(c, "accessible", c->accessibleName());
            if (auto* l = qobject_cast<QLabel*>(c)) put(c, "text", l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(c)) put(c, "text", b->text());
            if (auto* g = qobject_cast<QGroupBox*>(c)) put(c, "title", g->title());
            if (auto* list = qobject_cast<QListWidget*>(c))
                for (int i = 0; i < list->count(); ++i) put(c, "line", list->item(i)->text());
        }
    }
    return out;
}

// The shown captions wider than their control, as "name 'text' needs W, has W".
std::vector<std::string> CutCaptions() {
    // Layouts follow new texts in posted requests (nested ones take a round each).
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<std::string> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* c : top->findChildren<QWidget*>()) {
            if (!c->isVisible()) continue;
            QString text;
            // Room starts at the full width and loses whatever the control draws besides the text.
            int room = c->width();
            if (auto* l = qobject_cast<QLabel*>(c)) {
                // Word-wrapped labels break their text over lines instead of overflowing, so they
                // are not measured.
                if (l->wordWrap()) continue;
                text = l->text();
                room -= 2 * l->frameWidth();
            } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                text = QString(b->text()).remove('&');
                room -= 4;  // the bevel
                if (!b->icon().isNull()) room -= b->iconSize().width();
                // Check boxes and radio buttons also lose their indicator and its spacing; a
                // button 80 wide with no icon has 76 left.
                if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QToolButton*>(b))
                    room -= b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                            b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
            } else {
                continue;
            }
            int need = 0;
            // For text with several lines, the widest line decides.
            for (const QString& line : text.split('\n')) need = std::max(need, c->fontMetrics().horizontalAdvance(line));
            if (!text.isEmpty() && need > room)
                out.push_back(c->objectName().toStdString() + " '" + text.toStdString() + "' needs " +
                              std::to_string(need) + ", has " + std::to_string(room));
        }
    }
    return out;
}

struct LanguageModes : vx::testing::WindowTest {
    static void SetUpTestSuite() { SetShortTablesCacheFile(std::filesystem::path{}); }
    // Restores Japanese even after a failure, so later tests do not start in English.
    void TearDown() override { SetLanguage(Language::Japanese); }

    // Switches to English and back where the window stands now.
    void SwitchBothWays(const std::string& mode) {
        SCOPED_TRACE(mode);
        const auto japanese = ShownTexts();
        SetLanguage(Language::English);
        // Every English text is checked for Japanese characters before any is recorded under the
        // mode.
        for (const auto& [where, text] : ShownTexts()) EXPECT_FALSE(HasJapanese(text)) << where << ": " << text.toStdString();
        EXPECT_EQ(CutCaptions(), std::vector<std::string>{});
        english[mode] = ShownTexts();
        SetLanguage(Language::Japanese);
        const auto back = ShownTexts();
        // Equal sizes also catch a text that appears only after the round trip.
        EXPECT_EQ(back.size(), japanese.size());
        for (const auto& [where, text] : japanese) {
            const auto it = back.find(where);
            EXPECT_TRUE(it != back.end() && it->second == text) << where << ": " << text.toStdString();
        }
        ++switched;
    }
    void Scramble() {
        w->st.Scrambling = kTrue;
        w->Shikiset(kScramble);
        w->st.Scrambling = kFalse;
    }
    std::map<std::string, std::map<std::string, QString>> english;
    int switched = 0;
};

// Keys are "name/slot#n", so a prefix without the number finds the text wherever it fell in the
// order; an empty string comes back if none matches.
QString EnglishOf(const std::map<std::string, QString>& texts, const std::string& prefix) {
    for (const auto& [where, text] : texts)
        if (where.rfind(prefix, 0) == 0) return text;
    return {};
}

}  // namespace

TEST_F(LanguageModes, IdleWithEveryWindowOpen) {
    w->History()->show();
    Ui(*w).mnuANIME->trigger();
    Ui(*w).mnuVer->trigger();
    Ui(*w).mnuKeys->trigger();
    Ui(*w).mnuHaishoku->trigger();
    SwitchBothWays("idle");
    EXPECT_EQ(EnglishOf(english["idle"], "lblM1/text"), "Manual mode");
    EXPECT_EQ(Ui(*w).lblM1->text(), "手動モード");
}

TEST_F(LanguageModes, PausedSolve) {
    w->st.AnimationSpeed = 1;
    Scramble();
    bool solvedMessage = false;
    // The hook stands in for showing the finished-solve message. The test shows the message
    // itself, switches the language while it is up, then dismisses it with Command1 so the solve
    // can return.
    w->Solver().runMessage = [&](SolverMessage& m) {
        m.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m));
        SwitchBothWays("solver message");
        m.hide();
        EXPECT_EQ(m.Label1->text(), "六面が完成しました。");
        EXPECT_EQ(EnglishOf(english["solver message"], "Messg/title"), "Confirm");
        solvedMessage = true;
        m.Command1->click();
    };
    // Running lasts until five moves have been made, when stop pauses the solve. Pausing waits for
    // RunFlag to fall. The switch happens while paused, and a second stop click resumes the solve.
    enum { Running, Pausing, Done } phase = Running;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (phase == Running && w->st.MoveCount >= 5) {
            PostClick(Ui(*w).cmdSTOP);
            phase = Pausing;
        } else if (phase == Pausing && w->st.RunFlag == kFalse) {
            phase = Done;
            SwitchBothWays("paused");
            EXPECT_TRUE(Ui(*w).lblM1->text().endsWith("（一時停止中）"));
            EXPECT_EQ(w->windowTitle(), "VORLIX444 － 一時停止中");
            EXPECT_TRUE(EnglishOf(english["paused"], "lblM1/text").endsWith("(paused)"));
            EXPECT_EQ(EnglishOf(english["paused"], "MAINFM/title"), "VORLIX444 – paused");
            PostClick(Ui(*w).cmdSTOP);
        }
    });
    // A 1 ms timer polls the state; it can only fire inside the click below, which does not return
    // before the solve has ended.
    driver.start(1);
    Ui(*w).cmdJIDOU->click();
    driver.stop();
    EXPECT_EQ(phase, Done);
    EXPECT_TRUE(solvedMessage);
    // After the resume the pause mark must be gone from the title.
    EXPECT_EQ(w->windowTitle(), "VORLIX444");
}

TEST_F(LanguageModes, ColourEditingWithARefusal) {
    Ui(*w).mnuNURI->trigger();
    ASSERT_TRUE(w->Editor().Editing());
    w->Editor().findChild<QAbstractButton*>("cmdFromUnknown")->click();
    // The press of cmdFromUnknown comes before Accept, and Accept is refused, so a reason is shown
    // under the palette while the language switches.
    w->Editor().Accept();  // refused: the reason stays under the palette
    SwitchBothWays("editing");
    EXPECT_EQ(Ui(*w).lblM1->text(), "色の入力中");
    EXPECT_EQ(EnglishOf(english["editing"], "Palette_0/text"), "0 Unknown");
    // The reason must read in Japanese again after the round trip.
    EXPECT_TRUE(w->Editor().Reason().startsWith("この配置にはできません。"));
    w->Editor().Cancel();
}

TEST_F(LanguageModes, ShortSearchAndPlayback) {
    Scramble();
    w->st.AnimationSpeed = 30;  // a wait after every quarter turn, where the switch is served
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The first switch is served during the search, the second during playback after at least
        // three moves with the search over; the map entries keep each switch to one time.
        if (!english.count("searching") && w->ShortSolver().Computing()) {
            SwitchBothWays("searching");
        } else if (!english.count("playing") && w->st.Solving != kFalse && w->st.MoveCount >= 3 &&
                   !w->ShortSolver().Computing()) {
            SwitchBothWays("playing");
            EXPECT_TRUE(Ui(*w).lblM1->text().startsWith("短手順 "));
        }
    });
    driver.start(1);
    Ui(*w).cmdTANTEJUN->click();  // returns when the solution has played
    driver.stop();
    // Two switches prove that both the searching and the playing states were reached.
    EXPECT_EQ(switched, 2);
    EXPECT_TRUE(IsSolved(w->st.CubeState));
}
