// English beside Japanese: the core's texts worded in the window, the choice of language (menu,
// store, option), every window's texts on a change of language, and Qt's own texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "notation/notation.h"
#include "ui/core_texts.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/settings_store.h"
#include "ui/solver_message.h"
#include "ui/translation.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;
using vx::testing::WindowTest;

namespace {

// Every text of a window as "object/slot" -> text, to compare before and after.
std::map<std::string, std::string> AllTexts(QWidget* window) {
    // Each key is "objectName/slot@n", where n is the count of texts stored so far. Keys stay
    // unique even for unnamed widgets. Two snapshots therefore match only when the same non-empty
    // texts come in the same order.
    std::map<std::string, std::string> out;
    auto put = [&out](const QObject* o, const char* slot, const QString& text) {
        // Empty texts are skipped and use no index. For example, an unnamed label whose text is
        // the third one stored gets the key "/text@2".
        if (!text.isEmpty()) out[o->objectName().toStdString() + "/" + slot + "@" + std::to_string(out.size())] = text.toStdString();
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Only widgets that are windows of their own contribute a title. Ordinary children would
        // report an empty or inherited one.
        if (w->isWindow()) put(w, "title", w->windowTitle());
        put(w, "tip", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) put(w, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) put(w, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) put(w, "title", g->title());
    }
    // Actions are not widgets, so menu items and their shortcuts are gathered separately.
    for (QAction* a : window->findChildren<QAction*>()) put(a, "text", a->text());
    put(window, "title", window->windowTitle());
    return out;
}

// Puts the language back to Japanese, the default, at the end of the scope. This also happens when
// an ASSERT leaves the test early, so later tests start in Japanese.
struct LanguageGuard {
    ~LanguageGuard() { SetLanguage(Language::Japanese); }
};

}  // namespace

// Each case pairs the English wording produced from a Japanese core text with the expected string.
// In Japanese the same calls must return the core's text unchanged.
TEST(Translation, CoreTextsStageCaptionsAndFormulaRefusals) {
    LanguageGuard guard;
    SetLanguage(Language::English);
    const std::vector<std::pair<QString, QString>> cases = {
        {CoreText("手動モード"), "Manual mode"},
        // A stage text with its step text, the count as the core writes it (" 3").
        {StageCaption("センターキューブを４枚ずつ揃えます。  3面完成しました。"), "Building the centres. 3 of 6 faces done."},
        {StageCaption("エッジキューブのペアーをつくります。 11ペアーできました。"), "Pairing the edges. 11 of 12 pairs done."},
        {StageCaption("白の面を揃えます。エッジキューブを配置します。"), "Solving the white face. Placing the edges."},
        {StageCaption("上段のコーナーキューブ移動中"), "Moving the top corners"},
        {FormulaRefusalText(*ReadTyped("R+ Q", Notation::Vorlix).refusal).section('\n', 1), "The formula was not run."},
    };
    for (const auto& [shown, en] : cases) EXPECT_EQ(shown, en);
    // The refusal's first line names place and token in English too.
    const QString refusal = FormulaRefusalText(*ReadTyped("R+ Q", Notation::Vorlix).refusal);
    EXPECT_TRUE(refusal.startsWith("Character 4, \u201cQ\u201d, cannot be read. A move of the VORLIX notation"))
        << refusal.toStdString();

    // Switching back shows the refusal exactly as the Japanese message writer formats it.
    SetLanguage(Language::Japanese);
    EXPECT_EQ(StageCaption("センターキューブを４枚ずつ揃えます。  3面完成しました。"),
              "センターキューブを４枚ずつ揃えます。  3面完成しました。");
    EXPECT_EQ(FormulaRefusalText(*ReadTyped("R+ Q", Notation::Vorlix).refusal),
              QString::fromStdString(RefusalMessageJa(*ReadTyped("R+ Q", Notation::Vorlix).refusal)));
}

// Without the option, no language is chosen and there is no error. Values are matched
// case-sensitively, so "EN" fails. A missing value, or nothing after "=", is an error. Unrelated
// options such as -platform are passed over.
TEST(Translation, LanguageOptionOfTheProgram) {
    struct Case {
        std::vector<const char*> args;
        std::optional<Language> language;
        bool error;
    };
    const Case cases[] = {
        {{"vorlix444"}, std::nullopt, false},
        {{"vorlix444", "--language", "en"}, Language::English, false},
        {{"vorlix444", "--language=ja"}, Language::Japanese, false},
        {{"vorlix444", "-platform", "offscreen", "--language", "ja"}, Language::Japanese, false},
        {{"vorlix444", "--language", "fr"}, std::nullopt, true},
        {{"vorlix444", "--language", "EN"}, std::nullopt, true},
        {{"vorlix444", "--language"}, std::nullopt, true},
        {{"vorlix444", "--language="}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        const LanguageOption o = LanguageFromArguments(static_cast<int>(c.args.size()), c.args.data());
        // The last argument identifies the failing case in the message.
        EXPECT_EQ(o.language, c.language) << c.args.back();
        EXPECT_EQ(!o.error.isEmpty(), c.error) << c.args.back();
    }
}

#ifdef VX_GUI_EXE
// Runs the built program itself with a bad value and then with no value. Each must exit with
// status 2 and name the option on standard error. The wait is 20 seconds before the test fails.
TEST(Translation, TheProgramRefusesAnUnknownLanguageWithStatusTwo) {
    for (const QStringList& args : {QStringList{"--language", "de"}, QStringList{"--language"}}) {
        QProcess p;
        p.start(VX_GUI_EXE, args);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 2);
        EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError()).contains("--language")) << args.join(' ').toStdString();
    }
}
#endif

// Expects a store with no language saved at the start. An unknown stored value also falls back to
// Japanese, and English is written as "en".
TEST(Translation, TheStoreRemembersTheLanguageAndJapaneseIsTheDefault) {
    EXPECT_EQ(RememberedLanguage(), Language::Japanese);
    OpenSettingsStore()->setValue("ui/language", "xx");
    EXPECT_EQ(RememberedLanguage(), Language::Japanese);
    RememberLanguage(Language::English);
    EXPECT_EQ(OpenSettingsStore()->value("ui/language").toString(), "en");
    EXPECT_EQ(RememberedLanguage(), Language::English);
}

TEST(Translation, QtsOwnButtonsFollowTheLanguage) {
    LanguageGuard guard;
    // Only Cancel differs between the two languages. OK reads the same in both.
    for (auto [language, cancel] : {std::pair{Language::Japanese, "キャンセル"}, std::pair{Language::English, "Cancel"}}) {
        SetLanguage(language);
        QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
        // Mnemonic ampersands are removed because their placement may differ between translations.
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QString::fromUtf8(cancel));
        EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove('&'), "OK");
    }
}

using LanguageInWindow = WindowTest;

TEST_F(LanguageInWindow, TheMenuSwitchesEveryWindowAtOnceBothWaysAndRemembers) {
    LanguageGuard guard;
    w->History()->show();
    // Takes a snapshot of the Japanese texts before any switch, to compare with after switching
    // back.
    const auto japanese = AllTexts(w.get());
    EXPECT_EQ(Ui(*w).cmdJIDOU->text(), "自動解法");
    EXPECT_TRUE(Ui(*w).mnuJapanese->isChecked());

    Ui(*w).mnuEnglish->trigger();
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(RememberedLanguage(), Language::English);
    EXPECT_TRUE(Ui(*w).mnuEnglish->isChecked());
    EXPECT_FALSE(Ui(*w).mnuJapanese->isChecked());
    EXPECT_EQ(Ui(*w).cmdJIDOU->text(), "Auto solve");
    EXPECT_EQ(Ui(*w).mnuFILE->title(), "&File");
    EXPECT_EQ(Ui(*w).mnuHOZON->text(), "Save");
    EXPECT_EQ(w->History()->windowTitle(), "Turn history 444");
    EXPECT_EQ(w->History()->cmdCLEAR->text(), "Clear");
    EXPECT_EQ(Ui(*w).lblM1->text(), "Manual mode");
    EXPECT_EQ(Ui(*w).Frame1->title(), "  Whole-cube turns ");
    // The names of the languages and their menu read the same in both.
    EXPECT_EQ(Ui(*w).mnuLanguage->title(), "言語 / Language");
    EXPECT_EQ(Ui(*w).mnuJapanese->text(), "日本語");
    // A text the program sets later is translated too, and the mode line grows with it.
    w->SetModeCaption([] { return StageCaption("白の面を揃えます。エッジキューブを配置します。"); });
    EXPECT_EQ(Ui(*w).lblM1->text(), "Solving the white face. Placing the edges.");
    // The label must be at least as wide as its size hint, so the longer English text is not cut
    // off.
    EXPECT_GE(Ui(*w).lblM1->width(), Ui(*w).lblM1->sizeHint().width());
    // Message boxes are asked in Japanese and shown in English.
    {
        // A single queued answer of false declines the save question, and the recorded box is then
        // checked.
        MessageAnswers answers({false});
        Ui(*w).mnuHOZON->trigger();
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0].title, "Confirm");
        EXPECT_EQ(answers.shown[0].text, "Save the current cube?");
    }

    // The mode line is returned to the manual-mode text first. Otherwise the English stage
    // caption, shown in Japanese, would differ from the snapshot.
    w->SetModeCaption([] { return CoreText("手動モード"); });
    Ui(*w).mnuJapanese->trigger();
    EXPECT_EQ(RememberedLanguage(), Language::Japanese);
    // Every text, including those of the history window and the menus, must return exactly to the
    // Japanese snapshot.
    EXPECT_EQ(AllTexts(w.get()), japanese);
}

// A dialog built after the switch must come up already in English, not just follow later changes.
TEST_F(LanguageInWindow, AWindowOpenedInEnglishIsEnglishWhenShown) {
    LanguageGuard guard;
    SetLanguage(Language::English);
    Ui(*w).mnuANIME->trigger();
    auto* anime = w->findChild<QDialog*>("ANIME");
    ASSERT_NE(anime, nullptr);
    EXPECT_EQ(anime->windowTitle(), "Animation settings");
    EXPECT_EQ(anime->findChild<QPushButton*>("Command2")->text(), "Cancel");
    anime->close();

    SolverMessage messg(w.get());
    // Title and text are given as functions that produce the core's Japanese text through
    // CoreText, not as finished strings.
    messg.Prepare([] { return CoreText("六面が完成しました。"); }, [] { return CoreText("確認"); });
    EXPECT_EQ(messg.windowTitle(), "Confirm");
    EXPECT_EQ(messg.Label1->text(), "The cube is solved.");
    // The label is widened to fit the English sentence, as the mode line is.
    EXPECT_GE(messg.Label1->width(), messg.Label1->sizeHint().width());
}
