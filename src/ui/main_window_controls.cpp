/*
 * Builds every control and menu entry of the main window on the client widget and the window's
 * menu bar, and wires each one to a MainWindowCommands method. The constructor's build order
 * matters: the language, solve and study entries hang off menus that BuildMenus and
 * BuildSolveEntries make, and the Image1 pictures are parented to the frame that BuildFrame makes.
 * Each translatable text is bound through texts_ as a lambda that calls tr when it runs, so
 * Retranslate only re-runs those lambdas. Places are given in twips at 100 % scale. Rescale,
 * FollowMode and FitModeCaption then repaint, show, enable and size the controls as the scale, the
 * mode and the mode line's text change.
 */
#include "ui/main_window_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <span>
#include <tuple>

#include "ui/click_label.h"
#include "ui/core_texts.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/screen_twips.h"
#include "ui/settings_store.h"
#include "ui/turn_pictures.h"
#include "ui/window_scale.h"
#include "view/click_targets.h"
#include "view/picture.h"
#include "view/surface.h"

namespace vx {
namespace {

// StickerColor goes through RgbOfColor before it becomes a QColor, so the colour constants below
// are written in StickerColor's own layout.
QColor ColourOf(StickerColor c) { return QColor(RgbOfColor(c)); }

constexpr StickerColor kModeLabelColor = 0xC0FFFF;  // light yellow
constexpr StickerColor kDarkRed = 0x000080;
// Holds a bool. The default false leaves the random-turn entry checked. It is read once at 597 and
// written on each trigger of either scramble entry.
constexpr const char* kScrambleModeKey = "scramble/randomState";

// The mode line's place and size at 100 %; it grows to the right with a longer text.
QRect ModeLineAt100() { return TwipsRect(840, 240, 1380, 285); }

// autoFillBackground is what makes a child widget paint its palette's Window colour; without it
// the parent's background shows through.
void SetBackground(QWidget* w, StickerColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ColourOf(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Member `index` of a control array is named like "Image2_12" and carries its index.
QString MemberName(std::string_view array, int index) { return Utf8(array) + "_" + QString::number(index); }

using Command = void (MainWindowCommands::*)();

}  // namespace

// The order is fixed. BuildLanguageMenu, BuildSolveEntries and BuildStudyEntries add to menus made
// earlier (mnuSettei, mnuHELP, mnuKAIHOU), and BuildClickTargets puts the Image1 pictures into
// Frame1, which BuildFrame makes.
MainWindowControls::MainWindowControls(QMainWindow& window, QWidget& client, MainWindowCommands& commands)
    : window_(window), client_(client), commands_(commands) {
    SetBackground(&client_, kBackgroundColor);
    BuildMenus();
    BuildLanguageMenu();
    BuildFrame();
    BuildClickTargets();
    BuildButtonsAndLabels();
    BuildSolveEntries();
    BuildStudyEntries();
    // Added last, so 配色 stands at the end of the settings menu, after the language submenu and the
    // two scramble entries.
    mnuHaishoku = mnuSettei->addAction(QString());
    mnuHaishoku->setObjectName("mnuHaishoku");
    texts_.Bind([this] { mnuHaishoku->setText(tr("配色")); });
    QObject::connect(mnuHaishoku, &QAction::triggered, mnuHaishoku, [this] { commands_.mnuHaishoku_Click(); });
}

// Apply re-runs every lambda bound by the Build methods; each one calls tr at that moment, so it
// picks up the language now chosen.
void MainWindowControls::Retranslate() {
    texts_.Apply();
    // The captions sized to their text are fitted to the new texts.
    FitCaptions();
}

// Table-driven menus. Each menu's items sit in a fixed array of 9 slots. Slots left out are
// value-initialised with a null name and skipped. A separator has a name but no caption, and no
// member.
void MainWindowControls::BuildMenus() {
    struct Item {
        QAction* MainWindowControls::*member;
        const char* name;
        const char* caption;  // nullptr: a separator
        Command click;
        const char* shortcut = nullptr;
    };
    struct Menu {
        QMenu* MainWindowControls::*member;
        const char* name;
        // The & marks the letter that opens the menu with Alt; tr keeps it, so a translation can
        // choose its own letter.
        const char* caption;  // with the letter that Alt opens it by
        std::array<Item, 9> items;
    };
    using C = MainWindowControls;
    using W = MainWindowCommands;
    // QT_TR_NOOP only marks each caption for extraction; the text is translated later, inside the
    // bound lambdas.
    const Menu menus[] = {
        {&C::mnuFILE, "mnuFILE", QT_TR_NOOP("ﾌｧｲﾙ(&F)"),
         {{{&C::mnuHOZON, "mnuHOZON", QT_TR_NOOP("保存"), &W::mnuHOZON_Click, "Ctrl+S"},
           {&C::mnuLOAD, "mnuLOAD", QT_TR_NOOP("開く"), &W::mnuLOAD_Click, "Ctrl+O"},
           {nullptr, "mnuSEP1", nullptr, nullptr},
           {&C::mnuEND, "mnuEND", QT_TR_NOOP("終了"), &W::mnuEND_Click}}}},
        {&C::mnuEDIT, "mnuEDIT", QT_TR_NOOP("編集(&E)"),
         {{{&C::mnuUndo, "mnuUndo", QT_TR_NOOP("１手戻す"), &W::mnuUndo_Click, "Ctrl+Z"},
           {&C::mnuRedo, "mnuRedo", QT_TR_NOOP("やり直し"), &W::mnuRedo_Click, "Ctrl+Y"},
           {nullptr, "mnuSEP3", nullptr, nullptr},
           {&C::mnuRestore, "mnuRestore", QT_TR_NOOP("元に戻す"), &W::mnuRestore_Click},
           {nullptr, "mnuSEP4", nullptr, nullptr},
           {&C::mnuNURI, "mnuNURI", QT_TR_NOOP("色を塗る"), &W::mnuNURI_Click, "Ctrl+E"},
           {nullptr, "mnuSEP5", nullptr, nullptr},
           {&C::mnuCOPY, "mnuCOPY", QT_TR_NOOP("配置をコピー"), &W::mnuCOPY_Click, "Ctrl+Shift+C"},
           {&C::mnuPASTE, "mnuPASTE", QT_TR_NOOP("配置を貼り付け"), &W::mnuPASTE_Click, "Ctrl+Shift+V"}}}},
        {&C::mnuSettei, "mnuSettei", QT_TR_NOOP("設定(&S)"),
         {{{&C::mnuRireki, "mnuRireki", QT_TR_NOOP("回転式履歴"), &W::mnuRireki_Click},
           {nullptr, "mnuSEP2", nullptr, nullptr},
           {&C::mnuANIME, "mnuANIME", QT_TR_NOOP("回転動作表示"), &W::mnuANIME_Click},
           {}}}},
        {&C::mnuHELP, "mnuHELP", QT_TR_NOOP("ﾍﾙﾌﾟ(&H)"),
         {{{&C::mnuVer, "mnuVer", "Version", &W::mnuVer_Click},
           {&C::mnuHELPON, "mnuHELPON", QT_TR_NOOP("Vorlixについて"), &W::mnuHELPON_Click, "F1"},
           {&C::mnuKeys, "mnuKeys", QT_TR_NOOP("キー操作"), &W::mnuKeys_Click},
           {}}}},
    };
    // One QMenu per table row. Each one's title binding and its pointer-to-member store make it
    // reachable as mnuFILE, mnuEDIT and so on.
    QMenuBar* bar = window_.menuBar();
    for (const auto& m : menus) {
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(m.name);
        texts_.Bind([menu, caption = m.caption] { menu->setTitle(tr(caption)); });
        menu->setFont(window_.font());
        this->*m.member = menu;
        for (const auto& it : m.items) {
            if (!it.name) continue;
            // addSeparator also returns a QAction, so separators get their object names too.
            QAction* a = it.caption ? menu->addAction(QString()) : menu->addSeparator();
            a->setObjectName(it.name);
            // The restore entry's text tells what it restores (ShowEditEntries).
            if (it.caption && it.member != &C::mnuRestore)
                texts_.Bind([a, caption = it.caption] { a->setText(tr(caption)); });
            // The shortcut string is parsed as a portable key sequence. For example, "Ctrl+S"
            // becomes Cmd+S on macOS.
            if (it.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
            // Separators have a null member and are not stored.
            if (it.member) this->*it.member = a;
            // The action is the connection's context object, so the connection ends when the
            // action is destroyed. The captured member-function pointer is called on commands_.
            if (it.click) QObject::connect(a, &QAction::triggered, a, [this, click = it.click] { (commands_.*click)(); });
        }
    }
    // This replaces the single Ctrl+Y taken from the table, so both Ctrl+Y and Ctrl+Shift+Z
    // trigger redo.
    mnuRedo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    // F10 opens the first menu, as on other desktops; the arrow keys go on from there.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window_);
    // Making the file menu's action active opens that menu on the bar, and keyboard navigation
    // goes on from there.
    QObject::connect(f10, &QShortcut::activated, bar, [this, bar] { bar->setActiveAction(mnuFILE->menuAction()); });
    bar->setFont(window_.font());
    texts_.Bind([this] { mnuCOPY->setToolTip(tr("今の配置を96文字の文字列（U R F D L B）でクリップボードに入れます")); });
}

// Relies on mnuSettei, which BuildMenus made.
void MainWindowControls::BuildLanguageMenu() {
    // The menu and the names of the languages read the same in every language.
    mnuSettei->addSeparator()->setObjectName("mnuSEP3");
    // Set once and never bound, so Retranslate leaves this title as it is.
    mnuLanguage = mnuSettei->addMenu("言語 / Language");  // no translation
    mnuLanguage->setObjectName("mnuLanguage");
    mnuLanguage->setFont(window_.font());
    // A QActionGroup is exclusive by default, so checking one language unchecks the other.
    auto* group = new QActionGroup(mnuLanguage);
    for (auto [member, name, caption, language] :
         {std::tuple{&MainWindowControls::mnuJapanese, "mnuJapanese", "日本語", Language::Japanese},  // no translation
          std::tuple{&MainWindowControls::mnuEnglish, "mnuEnglish", "English", Language::English}}) {
        QAction* a = mnuLanguage->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        a->setCheckable(true);
        // The starting check comes from CurrentLanguage, not from any earlier choice in this menu.
        a->setChecked(CurrentLanguage() == language);
        a->setActionGroup(group);
        QObject::connect(a, &QAction::triggered, a, [this, language] { commands_.ChooseLanguage(language); });
        this->*member = a;
    }
}

// setChecked does not emit QAction::triggered, so this shows a language without calling
// ChooseLanguage again.
void MainWindowControls::ShowLanguage(Language language) {
    mnuJapanese->setChecked(language == Language::Japanese);
    mnuEnglish->setChecked(language == Language::English);
}

// expandedTo takes the larger of the two in each dimension. For example, a hint of 40×17 against a
// scaled design of 25×17 gives 40×17, so a label grows but never shrinks below its design box.
void MainWindowControls::FitCaptions() {
    // Heading and captions: the text's own height, not clipped by the small design boxes.
    for (auto [l, design] : {std::pair{Label4, TwipsRect(10800, 1080, 720, 180)},
                             std::pair{Label5, TwipsRect(10680, 2280, 375, 255)},
                             std::pair{static_cast<QLabel*>(Label13), TwipsRect(10680, 2640, 375, 255)}})
        l->resize(l->sizeHint().expandedTo(ScaleRect(design, scale_).size()));
    // The mode line is refitted as well, because its text may have changed language too.
    FitModeCaption();
}

// Buttons, then the plain labels, then the clickable 手数 label.
void MainWindowControls::BuildButtonsAndLabels() {
    // Command buttons: name, caption, place and size in twips, font size in points.
    struct ButtonSpec {
        QPushButton* MainWindowControls::*member;
        const char* name;
        const char* caption;
        int x, y, w, h;
        double points;
        Command click;
    };
    using C = MainWindowControls;
    using W = MainWindowCommands;
    const ButtonSpec buttons[] = {
        {&C::cmdJIDOU, "cmdJIDOU", QT_TR_NOOP("自動解法"), 1080, 6240, 1455, 495, 11.25, &W::cmdJIDOU_Click},
        {&C::cmdSTOP, "cmdSTOP", QT_TR_NOOP("停止/再開"), 1200, 6960, 1215, 495, 9.75, &W::cmdSTOP_Click},
        {&C::cmdTYUSI, "cmdTYUSI", QT_TR_NOOP("中止"), 1200, 7680, 975, 495, 9.75, &W::cmdTYUSI_Click},
        {&C::cmdHYOUJI, "cmdHYOUJI", QT_TR_NOOP("初期状態"), 7920, 6480, 1215, 495, 11.25, &W::cmdHYOUJI_Click},
        {&C::cmdRND, "cmdRND", QT_TR_NOOP("崩す"), 7920, 7200, 1215, 495, 11.25, &W::cmdRND_Click},
        {&C::cmdEND, "cmdEND", QT_TR_NOOP("終了(&Q)"), 7920, 7920, 1215, 495, 11.25, &W::cmdEND_Click},
        {&C::cmdModosi, "cmdModosi", QT_TR_NOOP("１手戻す"), 9360, 7200, 1095, 495, 9.75, &W::cmdModosi_Click},
        {&C::cmdTimer, "cmdTimer", "ON/OFF", 10800, 1320, 855, 420, 9.75, &W::cmdTimer_Click},
    };
    for (const auto& b : buttons) {
        auto* w = new QPushButton(&client_);
        w->setObjectName(b.name);
        texts_.Bind([w, caption = b.caption] { w->setText(tr(caption)); });
        // Placed at the 100 % design size; later rescaling works from this geometry.
        w->setGeometry(TwipsRect(b.x, b.y, b.w, b.h));
        w->setFont(GothicFont(b.points));
        // With TabFocus, a mouse click leaves keyboard focus where it was, and only Tab reaches
        // the buttons.
        w->setFocusPolicy(Qt::TabFocus);
        // cmdSTOP alone is connected through toggled. ShowPausePressed blocks that signal when the
        // window only shows the state.
        if (b.member == &C::cmdSTOP) {
            // Checkable (pressed while the solve is paused): a click, Space and a screen reader's
            // Toggle all come as toggled.
            w->setCheckable(true);
            QObject::connect(w, &QPushButton::toggled, w, [this, click = b.click] { (commands_.*click)(); });
        } else {
            QObject::connect(w, &QPushButton::clicked, w, [this, click = b.click] { (commands_.*click)(); });
        }
        this->*b.member = w;
    }

    // An empty caption binds no text. The window sets those labels' texts itself (mode, time,
    // count, scramble), and Retranslate would otherwise overwrite them.
    auto label = [this](const char* name, const char* caption, QRect r, double points) {
        auto* l = new QLabel(&client_);
        l->setObjectName(name);
        if (*caption) texts_.Bind([l, caption] { l->setText(tr(caption)); });
        l->setGeometry(r);
        l->setFont(GothicFont(points));
        SetBackground(l, kBackgroundColor);
        return l;
    };
    // This rect is only the starting point; FitModeCaption resizes the label for each text.
    lblM1 = label("lblM1", "", ModeLineAt100(), 11.25);
    lblM1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The longer stage texts stretch the stage line over the layer names 上次面 and 上中面,
    // and after an abort the line keeps its text: clicks pass through it to the names.
    lblM1->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblM1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Applied after the helper's default background, so this colour wins for the mode line.
    SetBackground(lblM1, kModeLabelColor);

    Label4 = label("Label4", QT_TR_NOOP("タイマー"), TwipsRect(10800, 1080, 720, 180), 9);
    Label5 = label("Label5", QT_TR_NOOP("時間"), TwipsRect(10680, 2280, 375, 255), 9);
    lblJikan = label("lblJikan", "", TwipsRect(11280, 2040, 855, 360), 9.75);
    lblTESU = label("lblTESU", "", TwipsRect(11280, 2520, 855, 360), 9.75);
    // Time and count are right-aligned on a white, sunken panel; SetTimeText and SetCountText fill
    // them.
    for (QLabel* l : {lblJikan, lblTESU}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetBackground(l, 0xFFFFFF);
    }
    // The last scramble, so a real cube can be scrambled the same way (selectable; 手順記録をコピー
    // copies it with the turns since).
    lblScramble = label("lblScramble", "", TwipsRect(240, 8640, 12555, 570), 9);
    lblScramble->setWordWrap(true);
    lblScramble->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text can be selected with the mouse, and NoFocus keeps selecting it from taking keyboard
    // focus away from the cube keys.
    lblScramble->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblScramble->setFocusPolicy(Qt::NoFocus);

    // A ClickLabel rather than a QLabel, so that clicking 手数 reaches Label13_Click.
    Label13 = new ClickLabel(&client_);
    Label13->setObjectName("Label13");
    texts_.Bind([this] { Label13->setText(tr("手数")); });
    Label13->setGeometry(TwipsRect(10680, 2640, 375, 255));
    Label13->setFont(GothicFont(9));
    SetBackground(Label13, kBackgroundColor);
    QObject::connect(Label13, &ClickLabel::clicked, Label13, [this] { commands_.Label13_Click(); });
}

// 解法 menu, the 短手順で解く button and the scramble-mode choice.
void MainWindowControls::BuildSolveEntries() {
    cmdTANTEJUN = new QPushButton(&client_);
    cmdTANTEJUN->setObjectName("cmdTANTEJUN");
    // Below 自動解法, where pause and abort stand while a solve runs.
    cmdTANTEJUN->setGeometry(TwipsRect(1080, 6960, 1455, 495));
    cmdTANTEJUN->setFont(GothicFont(9.75));
    cmdTANTEJUN->setFocusPolicy(Qt::TabFocus);
    texts_.Bind([this] {
        cmdTANTEJUN->setText(tr("短手順で解く"));
        cmdTANTEJUN->setToolTip(tr("探索で短い手順を求めて、その手順で解きます (F5)"));
    });
    QObject::connect(cmdTANTEJUN, &QPushButton::clicked, cmdTANTEJUN, [this] { commands_.cmdTANTEJUN_Click(); });

    // Inserted before the help menu's action, which BuildMenus must already have made.
    mnuKAIHOU = new QMenu(&window_);
    mnuKAIHOU->setObjectName("mnuKAIHOU");
    mnuKAIHOU->setFont(window_.font());
    window_.menuBar()->insertMenu(mnuHELP->menuAction(), mnuKAIHOU);
    // The QAction*& parameter stores the new entry in its member. An empty key sequence sets no
    // shortcut, as for mnuJIDOU.
    const auto entry = [this](QAction*& a, const char* name, QKeySequence keys, Command click) {
        a = mnuKAIHOU->addAction(QString());
        a->setObjectName(name);
        if (!keys.isEmpty()) a->setShortcut(keys);
        QObject::connect(a, &QAction::triggered, a, [this, click] { (commands_.*click)(); });
    };
    using W = MainWindowCommands;
    entry(mnuJIDOU, "mnuJIDOU", {}, &W::cmdJIDOU_Click);
    entry(mnuTANTEJUN, "mnuTANTEJUN", QKeySequence(Qt::Key_F5), &W::cmdTANTEJUN_Click);
    mnuKAIHOU->addSeparator();
    entry(mnuTANCOPY, "mnuTANCOPY", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), &W::mnuTANCOPY_Click);
    mnuKAIHOU->addSeparator();
    entry(mnuTimer, "mnuTimer", QKeySequence(Qt::CTRL | Qt::Key_T), &W::mnuTimer_Click);

    mnuSettei->addSeparator();
    // An exclusive group, so exactly one scramble mode stays checked.
    auto* group = new QActionGroup(mnuSettei);
    mnuKuzusiKaiten = mnuSettei->addAction(QString());
    mnuKuzusiKaiten->setObjectName("mnuKuzusiKaiten");
    mnuKuzusiJoutai = mnuSettei->addAction(QString());
    mnuKuzusiJoutai->setObjectName("mnuKuzusiJoutai");
    texts_.Bind([this] {
        mnuKAIHOU->setTitle(tr("解法(&K)"));
        mnuJIDOU->setText(tr("自動解法"));
        mnuTANTEJUN->setText(tr("短手順で解く"));
        mnuTANCOPY->setText(tr("短手順をコピー"));
        mnuTimer->setText(tr("タイマー…"));
        mnuKuzusiKaiten->setText(tr("崩す: %1手のランダム回転").arg(25));
        mnuKuzusiJoutai->setText(tr("崩す: ランダムな状態（競技の崩し方）"));
    });
    for (QAction* a : {mnuKuzusiKaiten, mnuKuzusiJoutai}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    // The stored setting decides only which entry starts checked. Afterwards RandomStateScramble
    // reads the check state, not the store.
    const bool randomState = OpenSettingsStore()->value(kScrambleModeKey, false).toBool();
    (randomState ? mnuKuzusiJoutai : mnuKuzusiKaiten)->setChecked(true);
    // Each entry writes its own bool on trigger, so the next start opens with the same mode.
    for (auto [a, state] : {std::pair{mnuKuzusiKaiten, false}, std::pair{mnuKuzusiJoutai, true}})
        QObject::connect(a, &QAction::triggered, a, [this, state] {
            OpenSettingsStore()->setValue(kScrambleModeKey, state);
        });
}

// True when the random-state entry is checked, false for the random-turn one.
bool MainWindowControls::RandomStateScramble() const { return mnuKuzusiJoutai->isChecked(); }

// Adds to mnuKAIHOU, so it has to run after BuildSolveEntries.
void MainWindowControls::BuildStudyEntries() {
    mnuKAIHOU->addSeparator();
    for (auto [a, name, keys, click] :
         {std::tuple{&mnuHINT, "mnuHINT", Qt::Key_H, &MainWindowCommands::mnuHINT_Click},
          std::tuple{&mnuPLAYER, "mnuPLAYER", Qt::Key_P, &MainWindowCommands::mnuPLAYER_Click}}) {
        *a = mnuKAIHOU->addAction(QString());
        (*a)->setObjectName(name);
        (*a)->setShortcut(QKeySequence(Qt::CTRL | keys));
        // Ctrl+H opens the hint and Ctrl+P the player, through the same command methods as their
        // entries.
        QObject::connect(*a, &QAction::triggered, *a, [this, click] { (commands_.*click)(); });
    }
    // The button under 短手順で解く, where 中止 stands while a solve runs (it steps aside then).
    cmdHINT = new QPushButton(&client_);
    // The button and the 次の一手 entry both call mnuHINT_Click.
    cmdHINT->setObjectName("cmdHINT");
    cmdHINT->setGeometry(TwipsRect(1080, 7680, 1455, 495));
    cmdHINT->setFont(GothicFont(9.75));
    cmdHINT->setFocusPolicy(Qt::TabFocus);
    QObject::connect(cmdHINT, &QPushButton::clicked, cmdHINT, [this] { commands_.mnuHINT_Click(); });
    texts_.Bind([this] {
        cmdHINT->setText(tr("次の一手"));
        cmdHINT->setToolTip(tr("自動解法の次の一手を、その段階と説明と一緒に示します (Ctrl+H)"));
        mnuHINT->setText(tr("次の一手"));
        mnuPLAYER->setText(tr("再生…"));
    });
}

// The label is refitted every time, since its width and wrapping depend on the text.
void MainWindowControls::ShowModeCaption(const QString& text) {
    lblM1->setText(text);
    FitModeCaption();
}

// Each call appends one entry and nothing is ever removed. A deleted widget becomes null through
// its QPointer and is skipped in FitModeCaption.
void MainWindowControls::KeepClearOf(QWidget* w) {
    keepClear_.emplace_back(w);
    FitModeCaption();
}

// Tries three layouts in turn: one line that fits beside its neighbours, two wrapped lines that
// cover nothing, and finally one line that overlaps whatever stands beside it.
void MainWindowControls::FitModeCaption() {
    const QRect design = ScaleRect(ModeLineAt100(), scale_);
    // The room beside the line down to `bottom`: up to the first control shown to its right there
    // (the layer names and pictures while the turning controls show; nothing while a solve has
    // hidden them).
    const auto room = [&](int bottom) {
        // Starts with the whole client width to the right of the line. Each visible direct child
        // that starts to the right of the line and overlaps the band from the line's top to
        // `bottom` narrows it to that child's left edge minus 2 pixels. For example, with the line
        // at x=56 and a control at x=200, the room is 142.
        int width = client_.width() - design.left();
        for (QWidget* c : client_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = c->geometry();
            if (c == lblM1 || !c->isVisibleTo(&client_) || g.left() <= design.left() || g.top() > bottom ||
                g.bottom() < design.top())
                continue;
            width = std::min(width, g.left() - design.left() - 2);
        }
        return width;
    };
    lblM1->setWordWrap(false);
    // The 4 extra pixels leave room for the sunken frame around the text.
    const int oneLine = lblM1->sizeHint().width() + 4;
    // The design width always counts as room, even when a neighbour stands closer. For example,
    // oneLine 120 with room 142 gives a width of 120, and a text below the design width keeps the
    // design width.
    if (oneLine <= std::max(room(design.bottom()), design.width())) {
        lblM1->resize(std::max(design.width(), oneLine), design.height());
        return;
    }
    // A longer text wraps onto a second line in the free band under the line (the names of the
    // left layers stand below it), as wide as nothing beside the two lines is covered.
    lblM1->setWordWrap(true);
    // Two lines' height: the design height plus one more line of the label's font, plus 2 pixels.
    const int twoLines = design.height() + QFontMetrics(lblM1->font()).lineSpacing() + 2;
    // The room is measured again down to the second line's bottom, so controls beside the second
    // line also limit the width.
    const int width = room(design.top() + twoLines);
    const QRect wrapped(design.topLeft(), QSize(width, std::max(design.height(), lblM1->heightForWidth(width))));
    // Checks every visible child and every kept-clear widget against the whole wrapped rectangle,
    // including the part below the right-hand neighbours.
    const auto free = [&] {  // nothing under the second line either (the short solver's progress bar)
        for (QWidget* c : client_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c != lblM1 && c->isVisibleTo(&client_) && c->geometry().intersects(wrapped)) return false;
        for (const QPointer<QWidget>& c : keepClear_)
            if (c && c->geometry().intersects(wrapped)) return false;
        return true;
    };
    // Wrapping is kept only when it is at least the design width wide, needs no more than two
    // lines' height, and covers nothing.
    if (width >= design.width() && wrapped.height() <= twoLines && free()) {
        lblM1->resize(wrapped.size());
        return;
    }
    // Longer still: one line, over what stands beside it, rather than a text cut short.
    lblM1->setWordWrap(false);
    // Falls back to a single line: the text shows in full and may overlap the controls to its
    // right.
    lblM1->resize(oneLine, design.height());
}

// Frame1 holds the 面の持ち変え pictures. Their captions are made here, and the pictures are added in
// BuildClickTargets.
void MainWindowControls::BuildFrame() {
    Frame1 = new QGroupBox(&client_);
    Frame1->setObjectName("Frame1");
    texts_.Bind([this] { Frame1->setTitle(tr("  面の持ち変え ")); });
    Frame1->setGeometry(TwipsRect(9600, 3480, 2295, 3375));
    SetBackground(Frame1, kBackgroundColor);
    // The captions above the pictures; the pictures come with the other click targets.
    int nextLabel3 = 0;
    for (const auto& t : kImage1) {
        auto* caption = new QLabel(Frame1);
        texts_.Bind([caption, text = t.caption] { caption->setText(CoreText(text)); });
        // Each caption sits just above its picture, 60 twips wider on each side. For example, a
        // picture at (600, 900) with a width of 480 gets a caption at (540, 630) that is 600 wide
        // and 255 tall.
        caption->setGeometry(TwipsRect(t.x - 60, t.y - 270, t.w + 120, 255));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Captions whose formula ends in '2' fill Label3 in table order, in dark red. FollowMode
        // disables them during a solve.
        if (t.formula.back() == '2') {
            caption->setObjectName(MemberName("Label3", nextLabel3));
            QPalette pal = caption->palette();
            pal.setColor(QPalette::WindowText, ColourOf(kDarkRed));
            caption->setPalette(pal);
            Label3[static_cast<std::size_t>(nextLabel3++)] = caption;
        } else {
            caption->setObjectName(MemberName("Image1Caption", t.index));
        }
    }
}

// For each array in kClickArrays, the matching wiring row gives the member array and whether its
// targets show pictures. Each target's index is its slot in that member array.
void MainWindowControls::BuildClickTargets() {
    struct ArrayWiring {
        std::string_view name;
        ClickLabel** members;
        bool picture;
    };
    const ArrayWiring wiring[] = {
        {"Image2", Image2.data(), true}, {"Label1", Label1.data(), false}, {"Label2", Label2.data(), false},
        {"Labn", Labn.data(), false},    {"Labp", Labp.data(), false},     {"Image1", Image1.data(), true},
    };
    // Pictures are painted at the window's current pixel ratio; Rescale repaints them when that
    // ratio or the size changes.
    const qreal ratio = window_.devicePixelRatioF();
    for (const ClickArray& arr : kClickArrays) {
        const ArrayWiring* wire = nullptr;
        for (const auto& w : wiring)
            if (w.name == arr.name) wire = &w;
        // Image1 targets are children of Frame1, so their twips are in the frame's coordinates;
        // all others are in the client's.
        QWidget* parent = arr.name == "Image1" ? static_cast<QWidget*>(Frame1) : &client_;
        for (const ClickTarget& t : arr.targets) {
            auto* c = new ClickLabel(parent);
            c->setObjectName(MemberName(arr.name, t.index));
            // The index is also kept as a property, alongside the index-carrying object name.
            c->setProperty("index", t.index);
            c->setGeometry(TwipsRect(t.x, t.y, t.w, t.h));
            c->setToolTip(Utf8(t.formula));
            if (wire->picture) {
                c->setPixmap(PaintTurnPicture(t.formula, c->size(), ratio));
                c->setCursor(Qt::PointingHandCursor);
            } else if (!t.caption.empty()) {
                texts_.Bind([c, text = t.caption] { c->setText(CoreText(text)); });
                c->setAlignment(Qt::AlignCenter);
                SetBackground(c, kBackgroundColor);
                c->setCursor(Qt::PointingHandCursor);
            } else {
                c->setToolTip({});  // the invisible areas over the faces stay unseen
            }
            // Every target, visible or not, runs TurnTarget_Click with its own formula.
            QObject::connect(c, &ClickLabel::clicked, c,
                             [this, formula = t.formula] { commands_.TurnTarget_Click(formula); });
            wire->members[t.index] = c;
        }
    }
}

// The stored scale_ is what FitCaptions and FitModeCaption use to scale the design rects.
void MainWindowControls::Rescale(double scale, qreal devicePixelRatio) {
    scale_ = scale;
    // The pictures at their new size and ratio, and the mode line at its font's width.
    for (const auto& [targets, members] : {std::pair{std::span<const ClickTarget>(kImage1), Image1.data()},
                                           std::pair{std::span<const ClickTarget>(kImage2), Image2.data()}})
        for (const ClickTarget& t : targets) {
            ClickLabel* c = members[t.index];
            // Each picture is painted at its widget's current size, so the widgets must already
            // have their new geometry when this is called.
            c->setPixmap(PaintTurnPicture(t.formula, c->size(), devicePixelRatio));
        }
    FitModeCaption();
}

// allowedNow also counts the queue's hold and applies to the controls that change the cube.
// allowed follows the mode alone and applies to the solver, stop-watch, save and copy controls.
void MainWindowControls::FollowMode(Mode mode, const std::function<bool(Action)>& allowedNow,
                                    const std::function<bool(Action)>& allowed) {
    // Controls whose action changes the cube wait while the queue holds them; the others follow
    // the mode alone.
    const std::pair<QWidget*, Action> waiting[] = {
        {cmdModosi, Action::Undo}, {cmdHYOUJI, Action::Reset}, {cmdRND, Action::Scramble}};
    const std::pair<QAction*, Action> waitingEntries[] = {
        {mnuLOAD, Action::Open}, {mnuNURI, Action::ColourEdit}, {mnuPASTE, Action::Paste}};
    const std::pair<QWidget*, Action> anyTime[] = {
        {cmdTimer, Action::StopWatch},      {cmdJIDOU, Action::StageSolve}, {cmdTANTEJUN, Action::ShortSolve},
        {cmdSTOP, Action::PauseResume},     {cmdTYUSI, Action::Abort}};
    const std::pair<QAction*, Action> anyTimeEntries[] = {{mnuHOZON, Action::Save},
                                                          {mnuJIDOU, Action::StageSolve},
                                                          {mnuTANTEJUN, Action::ShortSolve},
                                                          {mnuTANCOPY, Action::CopySolution}};
    for (auto [w, a] : waiting) w->setEnabled(allowedNow(a));
    for (auto [e, a] : waitingEntries) e->setEnabled(allowedNow(a));
    for (auto [w, a] : anyTime) w->setEnabled(allowed(a));
    for (auto [e, a] : anyTimeEntries) e->setEnabled(allowed(a));
    // A solve and the colour editor take the turning controls out of the way; pause and abort
    // stand where 短手順で解く stood.
    const bool solving = mode == Mode::StageSolveRunning || mode == Mode::SolvePaused || mode == Mode::ShortSearch ||
                         mode == Mode::ShortSolutionPlaying;
    const bool editing = mode == Mode::ColourEditing;
    // Frame1, Image2 and Label1 are hidden while solving or editing. Label2, Labn and Labp are
    // hidden only while the colour editor is open.
    Frame1->setVisible(!solving && !editing);
    for (auto* c : Image2) c->setVisible(!solving && !editing);
    for (auto* c : Label1) c->setVisible(!solving && !editing);
    for (auto* arr : {&Label2, &Labn, &Labp})
        for (auto* c : *arr) c->setVisible(!editing);
    for (QLabel* c : Label3) c->setEnabled(!solving);
    cmdTANTEJUN->setVisible(!solving);
    // Pause and abort are not shown here; ShowSolveButtons and ShowIdle control them.
    cmdHINT->setVisible(!solving);
    // The mode line's room changes with what shows beside it.
    FitModeCaption();
}

// zRestores puts Ctrl+Z on the restore entry's text and blanks the undo entry's shown shortcut
// with an empty tab.
void MainWindowControls::ShowEditEntries(const EditEntries& e) {
    mnuUndo->setEnabled(e.undo);
    mnuRedo->setEnabled(e.redo);
    mnuRestore->setEnabled(e.restore);
    // (A text with a tab shows what follows it in place of the entry's own shortcut: nothing.)
    mnuUndo->setText(tr("１手戻す") + (e.zRestores ? "\t" : ""));
    // Without a restore word the entry reads plainly; otherwise the word names the command the
    // kept position came before.
    mnuRestore->setText((e.restoreWord.isEmpty() ? tr("元に戻す") : tr("元に戻す（%1の前）").arg(e.restoreWord)) +
                        (e.zRestores ? "\tCtrl+Z" : ""));
}

void MainWindowControls::ShowScramble(const QString& text) {
    lblScramble->setText(text);
    // The tooltip repeats the text, so a scramble cut off by the label's size can still be read in
    // full.
    lblScramble->setToolTip(text);
}

void MainWindowControls::ShowSolveButtons(bool pause, bool abort) {
    cmdSTOP->setVisible(pause);
    cmdTYUSI->setVisible(abort);
}

void MainWindowControls::ShowPausePressed(bool pressed) {
    // The blocker keeps toggled from running cmdSTOP_Click while only the pressed state is shown;
    // signals come back when it leaves scope.
    const QSignalBlocker quiet(cmdSTOP);
    cmdSTOP->setChecked(pressed);
}

// The idle state shows neither pause nor abort.
void MainWindowControls::ShowIdle() { ShowSolveButtons(false, false); }

// The time label's text is both the display and what TimeText reads back.
void MainWindowControls::SetTimeText(const QString& text) { lblJikan->setText(text); }
QString MainWindowControls::TimeText() const { return lblJikan->text(); }
void MainWindowControls::SetCountText(const QString& text) { lblTESU->setText(text); }

}  // namespace vx
