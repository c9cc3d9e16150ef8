// Keyboard turns: the key table, the physical key places, and keys in the window.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "main_controls.h"
#include "formula/executor.h"
#include "ui/history_window.h"
#include "ui/key_help_window.h"
#include "ui/key_map.h"
#include "ui/main_window.h"
#include "ui/program_files.h"

using namespace vx;
using vx::testing::Ui;

namespace {

// Every token of the program, both directions, is on some key; no key (with or without
// Shift) is on two turns; every key of the table turns something real.
TEST(KeyMap, EveryTokenInBothDirectionsOnKeysUsedOnce) {
    std::set<std::string> tokens;
    std::set<std::pair<KeyPlace, bool>> keys;
    for (const KeyTurn& k : kKeyTurns) {
        EXPECT_NE(k.key, KeyPlace::None);
        EXPECT_TRUE(keys.insert({k.key, k.shift}).second) << KeyName(k.key).toStdString() << " shift " << k.shift;
        tokens.insert(std::string(k.token));
        MainState st;
        ApplyQuarterTurn(st, k.token.substr(0, k.token.size() - 1), k.token.substr(k.token.size() - 1));
        EXPECT_NE(st.CubeState, SolvedCube()) << k.token;
        EXPECT_EQ(TokenOfKey(k.key, k.shift), k.token);
    }
    const char* layers[] = {"U",  "D",  "F",  "B",  "R",  "L",  "u",  "d",  "f",  "b",  "r", "l",
                            "Uw", "Dw", "Fw", "Bw", "Rw", "Lw", "uw", "rw", "fw", "X",  "Y", "Z"};
    for (const char* layer : layers)
        for (const char* d : {"+", "-"}) EXPECT_TRUE(tokens.count(std::string(layer) + d)) << layer << d;
    EXPECT_EQ(tokens.size(), 48u);
    // The well-known places of the outer turns.
    EXPECT_EQ(TokenOfKey(KeyPlace::I, false), "R+");
    EXPECT_EQ(TokenOfKey(KeyPlace::F, false), "U-");
    EXPECT_EQ(TokenOfKey(KeyPlace::I, true), "r+");
    EXPECT_EQ(TokenOfKey(KeyPlace::D5, true), "");
}

QKeyEvent Press(int key, quint32 scan, quint32 virtualKey = 0) {
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, scan, virtualKey, 0);
}

// Where the platform gives the physical key, its place decides; elsewhere the letter does.
TEST(KeyMap, ThePhysicalKeyDecidesWhereThePlatformTellsIt) {
    struct Case {
        const char* what;
        int key;
        quint32 scan;
        const char* platform;
        KeyPlace place;
    };
    const Case cases[] = {
        {"AZERTY: A at the place of Q, X11", Qt::Key_A, 0x10 + 8, "xcb", KeyPlace::Q},
        {"AZERTY: A at the place of Q, Wayland", Qt::Key_A, 0x10 + 8, "wayland", KeyPlace::Q},
        {"AZERTY: A at the place of Q, Windows", Qt::Key_A, 0x10, "windows", KeyPlace::Q},
        {"AZERTY: M at the place of ;", Qt::Key_M, 0x27 + 8, "xcb", KeyPlace::Semicolon},
        {"Dvorak: C at the place of I", Qt::Key_C, 0x17 + 8, "xcb", KeyPlace::I},
        {"a Russian letter at the place of J", 0x43e, 0x24 + 8, "xcb", KeyPlace::J},
        {"keypad 5: no place of the map", Qt::Key_5, 84, "xcb", KeyPlace::None},
        {"no scan code: the letter", Qt::Key_A, 0, "xcb", KeyPlace::A},
        {"offscreen: the letter", Qt::Key_A, 0x10 + 8, "offscreen", KeyPlace::A},
        {"offscreen: the comma", Qt::Key_Comma, 0, "offscreen", KeyPlace::Comma},
        {"a synthetic key on macOS: the letter", Qt::Key_K, 0, "cocoa", KeyPlace::K},
    };
    for (const Case& c : cases) {
        const QKeyEvent e = Press(c.key, c.scan);
        EXPECT_EQ(KeyPlaceOf(e, QString::fromLatin1(c.platform)), c.place) << c.what;
    }
}

// The help documents (both languages) and the window キー操作 show the table as it is: each line
// "  u     2U      [Shift]+[J]     [Shift]+[F]" of the map is a row u | 2U | Shift+J | Shift+F of
// the help's key table; every key of the shortcut list (made from the menus) is in the help too.
TEST(KeyMap, HelpTextAndKeyWindowShowTheTable) {
    MainWindow w;
    for (const char* language : {"ja", "en"}) {
        SetLanguage(QString::fromLatin1(language) == "en" ? Language::English : Language::Japanese);
        QFile help(HelpDocumentPath(language));
        ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << language;
        const QString text = QString::fromUtf8(help.readAll());
        for (const QString& line : KeyMapText().split('\n', Qt::SkipEmptyParts)) {
            QStringList cells = line.trimmed().split(QRegularExpression("\\s{2,}"));
            ASSERT_EQ(cells.size(), 4) << line.toStdString();
            for (QString& c : cells) c = c.remove('[').replace("] ", "  ").remove(']');
            const QString row = "<tr><td><code>" + cells[0] + "</code></td><td><code>" + cells[1] + "</code></td><td>" +
                                cells[2] + "</td><td>" + cells[3] + "</td></tr>";
            EXPECT_TRUE(text.contains(row)) << language << ": " << row.toStdString();
        }
        for (const QString& line : ShortcutHelpText(w).split('\n', Qt::SkipEmptyParts))
            for (const QString& key : line.trimmed().split(QRegularExpression("\\s{2,}")).first().split(", "))
                EXPECT_TRUE(text.contains(key)) << language << ": " << key.toStdString();
    }
    SetLanguage(Language::Japanese);
    Ui(w).mnuKeys->trigger();
    auto* keys = w.findChild<KeyHelpWindow*>("KeyHelp");
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_EQ(keys->Keys->text() + "\n", KeyMapText());
    EXPECT_TRUE(KeyMapText().contains("  R     R       [I]             [K]\n"));
    EXPECT_TRUE(KeyMapText().contains("  r     2R      [Shift]+[I]     [Shift]+[K]\n"));
    EXPECT_TRUE(KeyMapText().contains("  X     y       [;]             [A]\n"));
    // The shortcuts are the menus' own: an entry's keys, named by its menu and its text, in the
    // language now; keys added to a menu appear by themselves.
    const QString shortcuts = keys->ShortcutsText();
    for (const char* expected : {"Ctrl+E", "F5", "Ctrl+Shift+C", "Ctrl+Shift+V", "Ctrl+Shift+K", "Ctrl+Y, Ctrl+Shift+Z"})
        EXPECT_TRUE(shortcuts.contains(expected)) << expected;
    EXPECT_TRUE(shortcuts.contains(QString::fromUtf8("編集 → 色を塗る"))) << shortcuts.toStdString();
    EXPECT_TRUE(shortcuts.contains(QString::fromUtf8("Alt+F / E / S / K / V / H")));
    Ui(w).mnuHINT->setShortcut(QKeySequence("Ctrl+Shift+N"));
    SetLanguage(Language::English);
    EXPECT_TRUE(keys->ShortcutsText().contains("Ctrl+Shift+N")) << keys->ShortcutsText().toStdString();
    EXPECT_TRUE(keys->ShortcutsText().contains("Edit → Paint colours")) << keys->ShortcutsText().toStdString();
    EXPECT_TRUE(keys->ShortcutsText().contains("player: one move back"));
    SetLanguage(Language::Japanese);
    w.close();
}

struct KeysInWindow : ::testing::Test {
    void SetUp() override {
        w = std::make_unique<MainWindow>();
        w->st.AnimationSpeed = 100;
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Actions().refused = [this] { ++refusals; };
    }
    std::unique_ptr<MainWindow> w;
    int refusals = 0;
};

// R U R' U' typed fast at speed 100: each key one action, in order.
TEST_F(KeysInWindow, TypingFastLeavesExactlyTheKeysTurns) {
    QTimer::singleShot(0, w.get(), [this] {
        QTest::keyClick(w.get(), Qt::Key_J);
        QTest::keyClick(w.get(), Qt::Key_K);
        QTest::keyClick(w.get(), Qt::Key_F);
    });
    QTest::keyClick(w.get(), Qt::Key_I);
    QTRY_VERIFY_WITH_TIMEOUT(!w->Actions().Running(), 60000);
    EXPECT_EQ(w->st.MoveRecord, "U-R-U+R+");
    EXPECT_EQ(w->History()->List1->item(0)->text(), "R+ U+ R- U- ");
}

// Keys with Ctrl or Alt, held keys repeating and keys typed into the formula box turn nothing.
TEST_F(KeysInWindow, OnlyPlainAndShiftedKeysOfTheMainWindowTurn) {
    w->st.AnimationSpeed = 0;
    w->st.AnimationEnabled = kFalse;
    QTest::keyClick(w.get(), Qt::Key_I, Qt::ShiftModifier);
    EXPECT_EQ(w->st.MoveRecord, "r+");
    QTest::keyClick(w.get(), Qt::Key_I, Qt::AltModifier);
    QTest::keyClick(w.get(), Qt::Key_K, Qt::ControlModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QString("i"), true);
    QCoreApplication::sendEvent(w.get(), &repeat);
    EXPECT_EQ(w->st.MoveRecord, "r+");
    HistoryWindow& h = *w->History();
    h.show();
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    h.Text1->setFocus();
    QTest::keyClicks(h.Text1, "IJ;");
    EXPECT_EQ(h.Text1->text(), "IJ;");
    EXPECT_EQ(w->st.MoveRecord, "r+");
    EXPECT_EQ(refusals, 0);
}

}  // namespace
