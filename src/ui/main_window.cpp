#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeySequence>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <tuple>

#include "files/saved_state.h"
#include "files/settings_file.h"
#include "formula/chars.h"
#include "formula/cube_commands.h"
#include "ui/about_window.h"
#include "notation/facelets.h"
#include "notation/printer.h"
#include "notation/text_kind.h"
#include "solver/letter_tables.h"
#include "ui/colour_scheme.h"
#include "ui/core_texts.h"
#include "ui/animation_dialog.h"
#include "ui/click_label.h"
#include "ui/colour_editor.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/hint_window.h"
#include "ui/history_window.h"
#include "ui/key_help_window.h"
#include "ui/key_map.h"
#include "ui/message_box.h"
#include "ui/player_window.h"
#include "ui/screen_twips.h"
#include "ui/settings_store.h"
#include "ui/short_solve_controller.h"
#include "ui/solver_controller.h"
#include "ui/timer_window.h"
#include "ui/turn_pictures.h"
#include "ui/window_scale.h"
#include "ui/qt_text.h"
#include "ui/translation.h"
#include "view/click_targets.h"
#include "view/cube_view_widget.h"
#include "view/picture.h"
#include "view/delay.h"

namespace vx {

// The command a restore point was kept before, as 元に戻す names it.
QString ReplacementWord(Replacement r) {
    switch (r) {
        case Replacement::Scramble: return QCoreApplication::translate("vx::MainWindow", "崩す");
        case Replacement::Reset: return QCoreApplication::translate("vx::MainWindow", "初期状態");
        case Replacement::Open: return QCoreApplication::translate("vx::MainWindow", "開く");
        case Replacement::Paste: return QCoreApplication::translate("vx::MainWindow", "貼り付け");
        case Replacement::ColourEdit: return QCoreApplication::translate("vx::MainWindow", "色を塗る");
        case Replacement::Playback: return QCoreApplication::translate("vx::MainWindow", "再生");
    }
    return {};
}

namespace {

QColor ColourOf(StickerColor c) { return QColor(RgbOfColor(c)); }

constexpr StickerColor kModeLabelColor = 0xC0FFFF;  // light yellow
constexpr StickerColor kDarkRed = 0x000080;

void SetBackground(QWidget* w, StickerColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ColourOf(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}


// Member `index` of a control array is named like "Image2_12" and carries its index.
QString MemberName(std::string_view array, int index) { return Utf8(array) + "_" + QString::number(index); }

// Command buttons: name, caption, place and size in twips, font size in points.
struct ButtonSpec {
    QPushButton* MainWindow::*member;
    const char* name;
    const char* caption;
    int x, y, w, h;
    double points;
    void (MainWindow::*click)();
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MAINFM");
    setWindowIcon(QIcon(PaintAppIcon(64)));
    setFont(GothicFont(9));

    view_ = std::make_unique<CubeView>(devicePixelRatioF());
    view_->palette = LoadPalette();
    client_ = new CubeViewWidget(*view_, [this](qreal r) { RebuildSurface(r); }, this);
    client_->setObjectName("ClientArea");
    client_->setFixedSize(kClientWidthPixels, kClientHeightPixels);
    SetBackground(client_, kBackgroundColor);
    client_->pressed = [this](QPoint at) {
        if (editor_ && editor_->Editing()) editor_->PressAt(at);
    };

    actions_ = new ActionQueue(this);
    connect(actions_, &ActionQueue::lockChanged, this, &MainWindow::UpdateInputLocks);
    connect(actions_, &ActionQueue::waitingChanged, this, &MainWindow::UpdateEditMenu);
    // At the end of the last action the controls follow the locks again (a solve gives its
    // controls back at its end even if a mode still holds a lock).
    connect(actions_, &ActionQueue::idle, this, &MainWindow::UpdateInputLocks);

    BuildMenus();
    BuildLanguageMenu();
    BuildFrame();
    BuildClickTargets();
    BuildButtonsAndLabels();
    BuildSolveEntries();
    BuildStudyEntries();

    cmdSTOP->setCheckable(true);  // pressed while the solve is paused
    session_.AddListener(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1_Timer);

    // The window itself takes the keys that turn the cube (its buttons take focus only by Tab).
    setFocusPolicy(Qt::StrongFocus);
    mnuHaishoku = mnuSettei->addAction(QString());
    mnuHaishoku->setObjectName("mnuHaishoku");
    texts_.Bind([this] { mnuHaishoku->setText(tr("配色")); });
    connect(mnuHaishoku, &QAction::triggered, this, &MainWindow::mnuHaishoku_Click);
    Retranslate();
    // The client area, laid out at 100 % above, goes into the scaling central widget.
    scale_ = new WindowScale(*this, client_, mnuHELP, [this](double) { RebuildSurface(client_->devicePixelRatioF()); });
    Load();
    UpdateEditMenu();
}

MainWindow::~MainWindow() = default;

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(e);
}

void MainWindow::Retranslate() {
    texts_.Apply();
    setWindowTitle(paused_ ? tr("VORLIX444 － 一時停止中") : QStringLiteral("VORLIX444"));
    lblM1->setText(modeCaption_ ? modeCaption_() : QString());
    UpdateEditMenu();
    // The captions sized to their text are fitted to the new texts.
    FitCaptions();
    // An open help window shows the document of the new language.
    if (auto* help = findChild<HelpWindow*>("HelpWindow", Qt::FindDirectChildrenOnly))
        help->SetLanguage(LanguageCode(CurrentLanguage()));
}

void MainWindow::SetPausedTitle(bool paused) {
    paused_ = paused;
    setWindowTitle(paused_ ? tr("VORLIX444 － 一時停止中") : QStringLiteral("VORLIX444"));
}

void MainWindow::BuildMenus() {
    struct Item {
        QAction* MainWindow::*member;
        const char* name;
        const char* caption;  // nullptr: a separator
        void (MainWindow::*click)();
        const char* shortcut = nullptr;
    };
    struct Menu {
        QMenu* MainWindow::*member;
        const char* name;
        const char* caption;  // with the letter that Alt opens it by
        std::array<Item, 9> items;
    };
    const Menu menus[] = {
        {&MainWindow::mnuFILE, "mnuFILE", QT_TR_NOOP("ﾌｧｲﾙ(&F)"),
         {{{&MainWindow::mnuHOZON, "mnuHOZON", QT_TR_NOOP("保存"), &MainWindow::mnuHOZON_Click, "Ctrl+S"},
           {&MainWindow::mnuLOAD, "mnuLOAD", QT_TR_NOOP("開く"), &MainWindow::mnuLOAD_Click, "Ctrl+O"},
           {nullptr, "mnuSEP1", nullptr, nullptr},
           {&MainWindow::mnuEND, "mnuEND", QT_TR_NOOP("終了"), &MainWindow::mnuEND_Click}}}},
        {&MainWindow::mnuEDIT, "mnuEDIT", QT_TR_NOOP("編集(&E)"),
         {{{&MainWindow::mnuUndo, "mnuUndo", QT_TR_NOOP("１手戻す"), &MainWindow::mnuUndo_Click, "Ctrl+Z"},
           {&MainWindow::mnuRedo, "mnuRedo", QT_TR_NOOP("やり直し"), &MainWindow::mnuRedo_Click, "Ctrl+Y"},
           {nullptr, "mnuSEP3", nullptr, nullptr},
           {&MainWindow::mnuRestore, "mnuRestore", QT_TR_NOOP("元に戻す"), &MainWindow::mnuRestore_Click},
           {nullptr, "mnuSEP4", nullptr, nullptr},
           {&MainWindow::mnuNURI, "mnuNURI", QT_TR_NOOP("色を塗る"), &MainWindow::mnuNURI_Click, "Ctrl+E"},
           {nullptr, "mnuSEP5", nullptr, nullptr},
           {&MainWindow::mnuCOPY, "mnuCOPY", QT_TR_NOOP("配置をコピー"), &MainWindow::mnuCOPY_Click, "Ctrl+Shift+C"},
           {&MainWindow::mnuPASTE, "mnuPASTE", QT_TR_NOOP("配置を貼り付け"), &MainWindow::mnuPASTE_Click, "Ctrl+Shift+V"}}}},
        {&MainWindow::mnuSettei, "mnuSettei", QT_TR_NOOP("設定(&S)"),
         {{{&MainWindow::mnuRireki, "mnuRireki", QT_TR_NOOP("回転式履歴"), &MainWindow::mnuRireki_Click},
           {nullptr, "mnuSEP2", nullptr, nullptr},
           {&MainWindow::mnuANIME, "mnuANIME", QT_TR_NOOP("回転動作表示"), &MainWindow::mnuANIME_Click},
           {}}}},
        {&MainWindow::mnuHELP, "mnuHELP", QT_TR_NOOP("ﾍﾙﾌﾟ(&H)"),
         {{{&MainWindow::mnuVer, "mnuVer", "Version", &MainWindow::mnuVer_Click},
           {&MainWindow::mnuHELPON, "mnuHELPON", QT_TR_NOOP("Vorlixについて"), &MainWindow::mnuHELPON_Click, "F1"},
           {&MainWindow::mnuKeys, "mnuKeys", QT_TR_NOOP("キー操作"), &MainWindow::mnuKeys_Click},
           {}}}},
    };
    for (const auto& m : menus) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(m.name);
        texts_.Bind([menu, caption = m.caption] { menu->setTitle(tr(caption)); });
        menu->setFont(font());
        this->*m.member = menu;
        for (const auto& it : m.items) {
            if (!it.name) continue;
            QAction* a = it.caption ? menu->addAction(QString()) : menu->addSeparator();
            a->setObjectName(it.name);
            // The restore entry's text tells what it restores (UpdateEditMenu).
            if (it.caption && it.member != &MainWindow::mnuRestore)
                texts_.Bind([a, caption = it.caption] { a->setText(tr(caption)); });
            if (it.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
            if (it.member) this->*it.member = a;
            if (it.click) connect(a, &QAction::triggered, this, it.click);
        }
    }
    mnuRedo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    // F10 opens the first menu, as on other desktops; the arrow keys go on from there.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(mnuFILE->menuAction()); });
    menuBar()->setFont(font());
    texts_.Bind([this] { mnuCOPY->setToolTip(tr("今の配置を96文字の文字列（U R F D L B）でクリップボードに入れます")); });
}

void MainWindow::BuildLanguageMenu() {
    // The menu and the names of the languages read the same in every language.
    mnuSettei->addSeparator()->setObjectName("mnuSEP3");
    mnuLanguage = mnuSettei->addMenu("言語 / Language");  // no translation
    mnuLanguage->setObjectName("mnuLanguage");
    mnuLanguage->setFont(font());
    auto* group = new QActionGroup(mnuLanguage);
    for (auto [member, name, caption, language] :
         {std::tuple{&MainWindow::mnuJapanese, "mnuJapanese", "日本語", Language::Japanese},  // no translation
          std::tuple{&MainWindow::mnuEnglish, "mnuEnglish", "English", Language::English}}) {
        QAction* a = mnuLanguage->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        a->setCheckable(true);
        a->setChecked(CurrentLanguage() == language);
        a->setActionGroup(group);
        connect(a, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
        this->*member = a;
    }
}

void MainWindow::ChooseLanguage(Language language) {
    RememberLanguage(language);
    SetLanguage(language);  // at once, in every open window
    mnuJapanese->setChecked(language == Language::Japanese);
    mnuEnglish->setChecked(language == Language::English);
}

void MainWindow::FitCaptions() {
    // Heading and captions: the text's own height, not clipped by the small design boxes.
    for (auto [l, design] : {std::pair{Label4, TwipsRect(10800, 1080, 720, 180)},
                             std::pair{Label5, TwipsRect(10680, 2280, 375, 255)},
                             std::pair{static_cast<QLabel*>(Label13), TwipsRect(10680, 2640, 375, 255)}})
        l->resize(l->sizeHint().expandedTo(ScaleRect(design, view_->surface.Scale()).size()));
    FitModeCaption();
}

void MainWindow::BuildButtonsAndLabels() {
    const ButtonSpec buttons[] = {
        {&MainWindow::cmdJIDOU, "cmdJIDOU", QT_TR_NOOP("自動解法"), 1080, 6240, 1455, 495, 11.25, &MainWindow::cmdJIDOU_Click},
        {&MainWindow::cmdSTOP, "cmdSTOP", QT_TR_NOOP("停止/再開"), 1200, 6960, 1215, 495, 9.75, &MainWindow::cmdSTOP_Click},
        {&MainWindow::cmdTYUSI, "cmdTYUSI", QT_TR_NOOP("中止"), 1200, 7680, 975, 495, 9.75, &MainWindow::cmdTYUSI_Click},
        {&MainWindow::cmdHYOUJI, "cmdHYOUJI", QT_TR_NOOP("初期状態"), 7920, 6480, 1215, 495, 11.25, &MainWindow::cmdHYOUJI_Click},
        {&MainWindow::cmdRND, "cmdRND", QT_TR_NOOP("崩す"), 7920, 7200, 1215, 495, 11.25, &MainWindow::cmdRND_Click},
        {&MainWindow::cmdEND, "cmdEND", QT_TR_NOOP("終了(&Q)"), 7920, 7920, 1215, 495, 11.25, &MainWindow::cmdEND_Click},
        {&MainWindow::cmdModosi, "cmdModosi", QT_TR_NOOP("１手戻す"), 9360, 7200, 1095, 495, 9.75, &MainWindow::cmdModosi_Click},
        {&MainWindow::cmdTimer, "cmdTimer", "ON/OFF", 10800, 1320, 855, 420, 9.75, &MainWindow::cmdTimer_Click},
    };
    for (const auto& b : buttons) {
        auto* w = new QPushButton(client_);
        w->setObjectName(b.name);
        texts_.Bind([w, caption = b.caption] { w->setText(tr(caption)); });
        w->setGeometry(TwipsRect(b.x, b.y, b.w, b.h));
        w->setFont(GothicFont(b.points));
        w->setFocusPolicy(Qt::TabFocus);
        if (b.member == &MainWindow::cmdSTOP)
            // Checkable: a click, Space and a screen reader's Toggle all come as toggled.
            connect(w, &QPushButton::toggled, this, b.click);
        else
            connect(w, &QPushButton::clicked, this, b.click);
        this->*b.member = w;
    }

    auto label = [this](const char* name, const char* caption, QRect r, double points) {
        auto* l = new QLabel(client_);
        l->setObjectName(name);
        if (*caption) texts_.Bind([l, caption] { l->setText(tr(caption)); });
        l->setGeometry(r);
        l->setFont(GothicFont(points));
        SetBackground(l, kBackgroundColor);
        return l;
    };
    lblM1 = label("lblM1", "", TwipsRect(840, 240, 1380, 285), 11.25);
    lblM1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The longer stage texts stretch the stage line over the layer names 上次面 and 上中面,
    // and after an abort the line keeps its text: clicks pass through it to the names.
    lblM1->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblM1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetBackground(lblM1, kModeLabelColor);
    SetModeCaption([] { return CoreText("手動モード"); });

    Label4 = label("Label4", QT_TR_NOOP("タイマー"), TwipsRect(10800, 1080, 720, 180), 9);
    Label5 = label("Label5", QT_TR_NOOP("時間"), TwipsRect(10680, 2280, 375, 255), 9);
    lblJikan = label("lblJikan", "", TwipsRect(11280, 2040, 855, 360), 9.75);
    lblTESU = label("lblTESU", "", TwipsRect(11280, 2520, 855, 360), 9.75);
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
    lblScramble->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblScramble->setFocusPolicy(Qt::NoFocus);
    texts_.Bind([this] { ShowScramble(); });

    Label13 = new ClickLabel(client_);
    Label13->setObjectName("Label13");
    texts_.Bind([this] { Label13->setText(tr("手数")); });
    Label13->setGeometry(TwipsRect(10680, 2640, 375, 255));
    Label13->setFont(GothicFont(9));
    SetBackground(Label13, kBackgroundColor);
    connect(Label13, &ClickLabel::clicked, this, &MainWindow::Label13_Click);
}

namespace {
constexpr const char* kScrambleModeKey = "scramble/randomState";
}

void MainWindow::BuildSolveEntries() {
    cmdTANTEJUN = new QPushButton(client_);
    cmdTANTEJUN->setObjectName("cmdTANTEJUN");
    // Below 自動解法, where pause and abort stand while a solve runs.
    cmdTANTEJUN->setGeometry(TwipsRect(1080, 6960, 1455, 495));
    cmdTANTEJUN->setFont(GothicFont(9.75));
    cmdTANTEJUN->setFocusPolicy(Qt::TabFocus);
    texts_.Bind([this] {
        cmdTANTEJUN->setText(tr("短手順で解く"));
        cmdTANTEJUN->setToolTip(tr("探索で短い手順を求めて、その手順で解きます (F5)"));
    });
    connect(cmdTANTEJUN, &QPushButton::clicked, this, &MainWindow::cmdTANTEJUN_Click);

    mnuKAIHOU = new QMenu(this);
    mnuKAIHOU->setObjectName("mnuKAIHOU");
    mnuKAIHOU->setFont(font());
    menuBar()->insertMenu(mnuHELP->menuAction(), mnuKAIHOU);
    mnuJIDOU = mnuKAIHOU->addAction(QString());
    mnuJIDOU->setObjectName("mnuJIDOU");
    connect(mnuJIDOU, &QAction::triggered, this, &MainWindow::cmdJIDOU_Click);
    mnuTANTEJUN = mnuKAIHOU->addAction(QString());
    mnuTANTEJUN->setObjectName("mnuTANTEJUN");
    mnuTANTEJUN->setShortcut(QKeySequence(Qt::Key_F5));
    connect(mnuTANTEJUN, &QAction::triggered, this, &MainWindow::cmdTANTEJUN_Click);
    mnuKAIHOU->addSeparator();
    mnuTANCOPY = mnuKAIHOU->addAction(QString());
    mnuTANCOPY->setObjectName("mnuTANCOPY");
    mnuTANCOPY->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    connect(mnuTANCOPY, &QAction::triggered, this, &MainWindow::mnuTANCOPY_Click);

    mnuKAIHOU->addSeparator();
    mnuTimer = mnuKAIHOU->addAction(QString());
    mnuTimer->setObjectName("mnuTimer");
    mnuTimer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(mnuTimer, &QAction::triggered, this, &MainWindow::mnuTimer_Click);

    mnuSettei->addSeparator();
    auto* group = new QActionGroup(this);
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
    const bool randomState = OpenSettingsStore()->value(kScrambleModeKey, false).toBool();
    (randomState ? mnuKuzusiJoutai : mnuKuzusiKaiten)->setChecked(true);
    connect(mnuKuzusiKaiten, &QAction::triggered, this, [this] { mnuKuzusi_Click(false); });
    connect(mnuKuzusiJoutai, &QAction::triggered, this, [this] { mnuKuzusi_Click(true); });
}

void MainWindow::SetModeCaption(std::function<QString()> text) {
    modeCaption_ = std::move(text);
    lblM1->setText(modeCaption_ ? modeCaption_() : QString());
    FitModeCaption();
}

void MainWindow::FitModeCaption() {
    const QRect design = ScaleRect(TwipsRect(840, 240, 1380, 285), view_->surface.Scale());
    lblM1->resize(std::max(design.width(), lblM1->sizeHint().width() + 4), design.height());
}

void MainWindow::BuildFrame() {
    Frame1 = new QGroupBox(client_);
    Frame1->setObjectName("Frame1");
    texts_.Bind([this] { Frame1->setTitle(tr("  面の持ち変え ")); });
    Frame1->setGeometry(TwipsRect(9600, 3480, 2295, 3375));
    SetBackground(Frame1, kBackgroundColor);
    // The captions above the pictures; the pictures come with the other click targets.
    int nextLabel3 = 0;
    for (const auto& t : kImage1) {
        auto* caption = new QLabel(Frame1);
        texts_.Bind([caption, text = t.caption] { caption->setText(CoreText(text)); });
        caption->setGeometry(TwipsRect(t.x - 60, t.y - 270, t.w + 120, 255));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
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

void MainWindow::BuildClickTargets() {
    struct ArrayWiring {
        std::string_view name;
        ClickLabel** members;
        void (MainWindow::*click)(int);
        bool picture;
    };
    const ArrayWiring wiring[] = {
        {"Image2", Image2.data(), &MainWindow::Image2_Click, true},
        {"Label1", Label1.data(), &MainWindow::Label1_Click, false},
        {"Label2", Label2.data(), &MainWindow::Label2_Click, false},
        {"Labn", Labn.data(), &MainWindow::Labn_Click, false},
        {"Labp", Labp.data(), &MainWindow::Labp_Click, false},
        {"Image1", Image1.data(), &MainWindow::Image1_Click, true},
    };
    const qreal ratio = devicePixelRatioF();
    for (const ClickArray& arr : kClickArrays) {
        const ArrayWiring* wire = nullptr;
        for (const auto& w : wiring)
            if (w.name == arr.name) wire = &w;
        QWidget* parent = arr.name == "Image1" ? static_cast<QWidget*>(Frame1) : client_;
        for (const ClickTarget& t : arr.targets) {
            auto* c = new ClickLabel(parent);
            c->setObjectName(MemberName(arr.name, t.index));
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
            connect(c, &ClickLabel::clicked, this, [this, click = wire->click, i = t.index] { (this->*click)(i); });
            wire->members[t.index] = c;
        }
    }
}

void MainWindow::Load() {
    cmdSTOP->hide();
    cmdTYUSI->hide();
    // The settings file places the window and gives the animation settings; without one the
    // window is centred on the primary screen and the defaults apply. The window takes its
    // size first: a window sized only when shown is placed by its client area, not its frame,
    // and would creep up by its title bar at every start. The frame is not known yet, so the
    // outer size is taken as the window's own.
    scale_->FitWindow();
    DesktopLayout desktop;
    desktop.screens = ScreenAreasInTwips();
    if (!desktop.screens.empty()) desktop.primary = desktop.screens.front();
    desktop.windowWidth = TwipsOf(width());
    desktop.windowHeight = TwipsOf(height());
    const StartupSettings settings = LoadSettingsAtStartup(st, std::string(kSettingsFileName), desktop);
    move(PixelsOf(settings.mainWindow));
    if (!settings.file.message.empty()) ShowError(this, FileMessage(settings.file));
    if (settings.showHistory) History()->show();
    Shokika();
}

void MainWindow::Shikiset(std::string_view formula) {
    if (stopping_) return;
    vx::Shikiset(st, *this, formula);
}

void MainWindow::Shokika() {
    st.CubeState = SolvedCube();
    st.PieceTables = ResetLetterTables();
    lblTESU->clear();
    lblJikan->clear();
    RedrawCube();
}

void MainWindow::RebuildSurface(qreal devicePixelRatio) {
    view_->Rescale(scale_ ? scale_->Scale() : 1.0, devicePixelRatio);
    RedrawCube();
    // The pictures at their new size and ratio, and the mode line at its font's width.
    for (const auto& [targets, members] : {std::pair{std::span<const ClickTarget>(kImage1), Image1.data()},
                                           std::pair{std::span<const ClickTarget>(kImage2), Image2.data()}})
        for (const ClickTarget& t : targets) {
            ClickLabel* c = members[t.index];
            c->setPixmap(PaintTurnPicture(t.formula, c->size(), devicePixelRatio));
        }
    FitModeCaption();
    client_->update();
}

HistoryWindow* MainWindow::History() {
    if (!history_) {
        history_ = new HistoryWindow(
            st, [this](std::string_view f) { return EnqueueFormula(std::string(f), Action::TypedFormula); }, this);
        history_->SetInputEnabled(!actions_->Locked());
        history_->scramble = [this] { return session_.LastScramble(); };
        history_->notationChanged = [this](Notation) { ShowScramble(); };
    }
    return history_;
}

SolverController& MainWindow::Solver() {
    if (!solver_) solver_ = std::make_unique<SolverController>(*this);
    return *solver_;
}

ShortSolveController& MainWindow::ShortSolver() {
    if (!shortSolver_) shortSolver_ = std::make_unique<ShortSolveController>(*this);
    return *shortSolver_;
}

void MainWindow::AnimateTurn(std::string_view layer, std::string_view direction) {
    // With enough actions waiting the turns play without pictures until the queue has caught up.
    if (actions_->Waiting() > 0 && PacedSpeed(st.AnimationSpeed, actions_->Waiting()) == 0) return;
    vx::AnimateTurn(*this, layer, direction);
}

void MainWindow::RedrawAfterTurn() {
    RedrawCube();
    if (st.Scrambling == kFalse) Delay(st.AnimationSpeed);
}

void MainWindow::ShowMoveCount(int count) { lblTESU->setText(Utf8(MoveCountText(count))); }

void MainWindow::Listin(std::string_view echo) {
    if (auto* timer = findChild<TimerWindow*>("TimerWindow", Qt::FindDirectChildrenOnly))
        timer->CubeTurned(echo, IsSolved(st.CubeState));
    if (!echoMuted) History()->LISTIN(Utf8(echo));
}

void MainWindow::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer1->start(1000);
    else
        Timer1->stop();
}

void MainWindow::SetTimeText(std::string_view text) { lblJikan->setText(Utf8(text)); }

std::string MainWindow::TimeText() const { return lblJikan->text().toStdString(); }

void MainWindow::SetCountText(std::string_view text) { lblTESU->setText(Utf8(text)); }

void MainWindow::ClearHistory() {
    if (history_) history_->cmdCLEAR_Click();
}

void MainWindow::Delay(int ms) {
    if (Stopping()) return;
    client_->update();
    if (ms <= 0) return;
    // Actions waiting behind the running one make it play faster, one speed step each.
    const int paced = PacedSpeed(ms, actions_->Waiting());
    if (paced > 0) {
        vx::Delay(paced, [this] { return Stopping(); });
    } else {
        // No wait, but the picture still reaches the screen and new clicks join the queue.
        QCoreApplication::processEvents();
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // From here on every wait returns at once, every running formula stops after its
    // current token and no waiting action starts; the window lives on until its owner deletes it.
    stopping_ = true;
    actions_->Shutdown();
    Timer1->stop();
    if (!endWithoutUnload_) Unload();
    if (history_) history_->hide();
    e->accept();
}

void MainWindow::Unload() {
    // Asking for the history window's place brings it into being (placed from the settings)
    // if it never was, so its lines are written back as they were read.
    const FileResult saved =
        SaveSettingsAtExit(st, std::string(kSettingsFileName), TwipsOf(pos()), TwipsOf(History()->pos()));
    if (!saved.ok()) ShowError(this, FileMessage(saved));
}

void MainWindow::Image1_Click(int index) { EnqueueFormula(std::string(FormulaOf(kImage1, index))); }
void MainWindow::Image2_Click(int index) { EnqueueFormula(std::string(FormulaOf(kImage2, index))); }
void MainWindow::Label1_Click(int index) { EnqueueFormula(std::string(FormulaOf(kLabel1, index))); }
void MainWindow::Label2_Click(int index) { EnqueueFormula(std::string(FormulaOf(kLabel2, index))); }
void MainWindow::Labn_Click(int index) { EnqueueFormula(std::string(FormulaOf(kLabn, index))); }
void MainWindow::Labp_Click(int index) { EnqueueFormula(std::string(FormulaOf(kLabp, index))); }

bool MainWindow::EnqueueFormula(std::string formula, Action source) {
    return Perform(source, ActionKind::Short, [this, source, f = std::move(formula)] { RunTurns(f, source); });
}

bool MainWindow::Perform(Action action, ActionKind kind, std::function<void()> work) {
    if (!session_.Ask(action)) return false;  // refused now: told by the session, beeped
    return actions_->Enqueue(kind, [this, action, work = std::move(work)] {
        // Accepted before a mode change, it is asked again when its turn comes: keys typed during
        // turns just before Ctrl+E do not run in the colour editor.
        if (stopping_ || !session_.Ask(action)) return;
        // An on-screen solve's turns run in its own mode: nothing else slips in behind them.
        const Mode running = session_.CurrentMode() == Mode::OnScreenSolve ? Mode::OnScreenSolve : Mode::Turning;
        ModeScope turning(session_, running);
        work();
    });
}

void MainWindow::RunTurns(std::string_view formula, Action source) {
    if (stopping_) return;
    session_.Turn(source, formula);
    UpdateEditMenu();
}

bool MainWindow::KeyTurn(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods & ~Qt::ShiftModifier) return false;  // Ctrl, Alt, Meta: shortcuts and menus
    const std::string_view token = TokenOfKey(KeyPlaceOf(e, QGuiApplication::platformName()), mods != Qt::NoModifier);
    if (token.empty()) return false;
    // A held key would turn on and on at the keyboard's repeat rate: it turns once.
    if (!e.isAutoRepeat()) EnqueueFormula(std::string(token), Action::TurnByKey);
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (KeyTurn(*e))
        e->accept();
    else
        QMainWindow::keyPressEvent(e);
}

void MainWindow::cmdJIDOU_Click() {
    Perform(Action::StageSolve, ActionKind::Long, [this] {
        const Cube before = st.CubeState;
        Solver().Solve();
        aborting_ = false;
        if (st.CubeState != before) session_.TurnsOfASolve();
        UpdateEditMenu();
    });
}

void MainWindow::cmdSTOP_Click() {
    if (session_.Ask(Action::PauseResume)) Solver().PauseOrResume();
    // The button shows whether the solve is held, however it was pressed (a click, Space, or
    // a screen reader's toggle).
    const QSignalBlocker quiet(cmdSTOP);
    cmdSTOP->setChecked(st.RunFlag == kFalse);
}

void MainWindow::cmdTYUSI_Click() {
    if (!session_.Ask(Action::Abort)) return;
    if (shortSolver_ && shortSolver_->Computing())
        shortSolver_->AbortComputation();
    else
        Solver().Abort();
}
void MainWindow::cmdHYOUJI_Click() { Perform(Action::Reset, ActionKind::Short, [this] { ResetAction(); }); }
void MainWindow::cmdRND_Click() { Perform(Action::Scramble, ActionKind::Short, [this] { ScrambleAction(); }); }
void MainWindow::cmdModosi_Click() { Perform(Action::Undo, ActionKind::Short, [this] { UndoAction(); }); }

void MainWindow::cmdTANTEJUN_Click() {
    // One long action from the search to the last turn, as 自動解法.
    Perform(Action::ShortSolve, ActionKind::Long, [this] {
        const Cube before = st.CubeState;
        ShortSolver().Solve();
        aborting_ = false;
        if (st.CubeState != before) session_.TurnsOfASolve();
        UpdateEditMenu();
    });
}

void MainWindow::mnuTANCOPY_Click() {
    if (!session_.Ask(Action::CopySolution)) return;
    if (!ShortSolver().CopySolution())
        SetModeCaption([] { return tr("短手順: コピーする手順がまだありません。"); });
}

TimerHooks MainWindow::TimerWindowHooks() {
    TimerHooks hooks;
    hooks.shortTables = ShortSolver().Tables();
    hooks.notation = [this] { return History()->CurrentNotation(); };
    // The scramble is applied at once or not at all: the timer starts an on-screen solve right
    // after it, so it must not wait behind turns that would count as the solve's first ones.
    hooks.applyScramble = [this](const std::vector<std::string>& tokens) {
        if (actions_->Running() || actions_->Waiting() > 0) {
            if (actions_->refused) actions_->refused();
            return false;
        }
        bool applied = false;
        actions_->Enqueue(ActionKind::Short, [this, tokens, &applied] {
            if (stopping_) return;
            applied = session_.Scramble(tokens);
            UpdateEditMenu();
        });
        return applied;
    };
    // While the real cube is timed the cube on the screen stays as it is: the session is in
    // its timing mode (unless another mode holds it) and the input is locked.
    hooks.engaged = [this](bool on) {
        if (on && session_.CurrentMode() == Mode::Idle) session_.SetMode(Mode::Timing);
        if (!on && session_.CurrentMode() == Mode::Timing) session_.SetMode(Mode::Idle);
        actions_->SetModeLock(QStringLiteral("計時"), on);
    };
    // An on-screen solve: the user's own turns go on, whatever else would change the cube waits
    // for its end (the session's on-screen mode).
    hooks.onScreenSolve = [this](bool on) {
        if (on && session_.CurrentMode() == Mode::Idle) {
            session_.SetMode(Mode::OnScreenSolve);
            SetModeCaption([] { return tr("画面のキューブで解いています（タイマーが計測中）"); });
        }
        if (!on && session_.CurrentMode() == Mode::OnScreenSolve) {
            session_.SetMode(Mode::Idle);
            SetModeCaption([] { return CoreText("手動モード"); });
        }
    };
    hooks.replay = [this](const std::string& scramble, const std::string& reconstruction) {
        std::optional<PlayerScript> script = ReconstructionScript(scramble, reconstruction);
        if (!script) return false;
        if (!player_) player_ = new PlayerWindow(*this);
        return player_->OpenReconstruction(std::move(*script));
    };
    return hooks;
}

void MainWindow::mnuTimer_Click() {
    auto* timer = findChild<TimerWindow*>("TimerWindow", Qt::FindDirectChildrenOnly);
    if (!timer) timer = new TimerWindow(TimerDatabasePath(), TimerWindowHooks(), this);
    timer->SetScale(scale_->Scale());
    timer->show();
    timer->raise();
    timer->activateWindow();
}

void MainWindow::mnuKuzusi_Click(bool randomState) { OpenSettingsStore()->setValue(kScrambleModeKey, randomState); }

void MainWindow::mnuUndo_Click() {
    // Decided when it runs, not when it is pressed: a Ctrl+Z typed behind a queued scramble
    // takes back that scramble.
    Perform(Action::Undo, ActionKind::Short, [this] {
        if (session_.RestoreIsLast() && session_.Restorable())
            RestoreAction();
        else
            UndoAction();
    });
}

void MainWindow::mnuRedo_Click() { Perform(Action::Redo, ActionKind::Short, [this] { RedoAction(); }); }
void MainWindow::mnuRestore_Click() { Perform(Action::Restore, ActionKind::Short, [this] { RestoreAction(); }); }

void MainWindow::UndoAction() {
    if (stopping_) return;
    session_.Undo();
    UpdateEditMenu();
}

void MainWindow::RedoAction() {
    if (stopping_ || st.RedoTokens.empty()) return;
    session_.Redo();
    UpdateEditMenu();
}

void MainWindow::ScrambleAction() {
    if (stopping_) return;
    if (mnuKuzusiJoutai->isChecked()) {
        // A random state: the search runs first (the action waits for it, serving events).
        const auto tokens = ShortSolver().RandomStateTokens();
        if (!tokens || stopping_) return;
        session_.Scramble(*tokens);
    } else {
        session_.ScrambleRandomTurns(ClockSeededUniform());
    }
    UpdateEditMenu();
}

void MainWindow::ResetAction() {
    if (stopping_) return;
    session_.Reset();
    UpdateEditMenu();
}

std::vector<std::string> MainWindow::HistoryLines() const {
    std::vector<std::string> lines;
    if (history_)
        for (const QString& l : history_->RawLines()) lines.push_back(l.toStdString());
    return lines;
}

void MainWindow::ListLine(std::string_view line) { History()->ListLine(Utf8(line)); }

void MainWindow::SetHistoryLines(const std::vector<std::string>& lines) {
    if (lines.empty() && !history_) return;
    QStringList raw;
    for (const auto& l : lines) raw << Utf8(l);
    History()->SetRawLines(raw);
    History()->List1->scrollToBottom();
}

void MainWindow::RestoreAction() {
    const auto& restore = session_.Restorable();
    if (stopping_ || !restore) return;
    // Turns made since the point was kept would be lost: the user says so first.
    if (session_.RestoreLosesWork() &&
        !Confirm(this, tr("%1の前の状態に戻します。").arg(ReplacementWord(restore->command))))
        return;
    session_.Restore();
    UpdateEditMenu();
}

const Cube& MainWindow::ShownCube() const {
    return editor_ && editor_->Editing() ? editor_->Painted() : st.CubeState;
}

void MainWindow::RedrawCube() {
    st.Snapshot = st.CubeState;  // the model's contract: what is drawn is what the next turn reads
    if (pictureHighlight_.none()) {
        client_->Redraw(ShownCube());
        return;
    }
    // The stickers not lit drawn darkened (the palette's colour, dimmed), as the player shows them.
    Cube shown = ShownCube();
    for (std::size_t i = 0; i < shown.s.size(); ++i)
        if (!pictureHighlight_[i]) shown.s[i] = Dimmed(view_->palette.Shown(shown.s[i]));
    client_->Redraw(shown);
}

void MainWindow::SetPictureHighlight(const std::bitset<96>& lit) {
    if (lit == pictureHighlight_) return;
    pictureHighlight_ = lit;
    RedrawCube();
}

void MainWindow::UpdateInputLocks() {
    // Every control that starts an action is enabled as the action table says for the mode now;
    // while a long action waits or runs (or a mode holds the queue), the ones that change the
    // cube wait too.
    const Mode mode = session_.CurrentMode();
    const bool solving = mode == Mode::StageSolveRunning || mode == Mode::SolvePaused || mode == Mode::ShortSearch ||
                         mode == Mode::ShortSolutionPlaying;
    const bool editing = mode == Mode::ColourEditing;
    const bool queueLocked = actions_->Locked();
    const auto can = [&](Action a) { return session_.Allows(a) && !queueLocked; };
    const auto anyTime = [&](Action a) { return session_.Allows(a); };
    if (history_) history_->SetInputEnabled(can(Action::TypedFormula));
    mnuLOAD->setEnabled(can(Action::Open));
    mnuNURI->setEnabled(can(Action::ColourEdit));
    mnuPASTE->setEnabled(can(Action::Paste));
    mnuHOZON->setEnabled(anyTime(Action::Save));
    cmdModosi->setEnabled(can(Action::Undo));
    cmdHYOUJI->setEnabled(can(Action::Reset));
    cmdRND->setEnabled(can(Action::Scramble));
    cmdTimer->setEnabled(anyTime(Action::StopWatch));
    cmdJIDOU->setEnabled(anyTime(Action::StageSolve));
    cmdTANTEJUN->setEnabled(anyTime(Action::ShortSolve));
    mnuJIDOU->setEnabled(anyTime(Action::StageSolve));
    mnuTANTEJUN->setEnabled(anyTime(Action::ShortSolve));
    mnuTANCOPY->setEnabled(anyTime(Action::CopySolution));
    cmdSTOP->setEnabled(anyTime(Action::PauseResume));
    cmdTYUSI->setEnabled(anyTime(Action::Abort));
    // A solve and the colour editor take the turning controls out of the way; pause and abort
    // stand where 短手順で解く stood.
    Frame1->setVisible(!solving && !editing);
    for (auto* c : Image2) c->setVisible(!solving && !editing);
    for (auto* c : Label1) c->setVisible(!solving && !editing);
    for (auto* arr : {&Label2, &Labn, &Labp})
        for (auto* c : *arr) c->setVisible(!editing);
    for (QLabel* c : Label3) c->setEnabled(!solving);
    cmdTANTEJUN->setVisible(!solving);
    cmdHINT->setVisible(!solving);
    UpdateEditMenu();
}

void MainWindow::ShowSolveButtons(bool pause, bool abort) {
    cmdSTOP->setVisible(pause);
    cmdTYUSI->setVisible(abort);
}

void MainWindow::StopStopWatchTick() { Timer1->stop(); }

void MainWindow::ShowPausePressed(bool pressed) {
    const QSignalBlocker quiet(cmdSTOP);
    cmdSTOP->setChecked(pressed);
}

void MainWindow::PlaceInClientArea(QWidget* w, QRect at100) {
    PlaceScaled(w, client_, at100, scale_ ? scale_->Scale() : 1.0);
}

void MainWindow::ShowScramble() {
    const std::string& tokens = session_.LastScramble();
    if (tokens.empty()) {
        lblScramble->clear();
        lblScramble->setToolTip(QString());
        return;
    }
    const Notation notation = history_ ? history_->CurrentNotation() : StoredNotation();
    const QString text = tr("崩した手順: %1").arg(Utf8(PrintFormula(tokens, notation)));
    lblScramble->setText(text);
    lblScramble->setToolTip(text);
}

void MainWindow::SessionChanged(Changed what) {
    if (Has(what, Changed::Scramble)) ShowScramble();
    if (Has(what, Changed::Mode))
        UpdateInputLocks();
    else
        UpdateEditMenu();
}

void MainWindow::SessionRefused(Action, Mode) {
    if (actions_->refused) actions_->refused();
}

void MainWindow::UpdateEditMenu() {
    if (!mnuUndo) return;
    const bool locked = actions_->Locked() || !session_.Allows(Action::Undo);
    // While actions run or wait, what they will leave is not known yet: the entries stay usable.
    const bool pending = actions_->Running() || actions_->Waiting() > 0;
    const auto& restore = session_.Restorable();
    // Ctrl+Z is shown on the one entry it does now: the restore right after 崩す, 初期状態 or 開く.
    const bool zRestores = restore && session_.RestoreIsLast();
    // A mode may allow turns and their undo but no restore (an on-screen solve right after its scramble).
    const bool restoreLocked = actions_->Locked() || !session_.Allows(Action::Restore);
    mnuUndo->setEnabled(!locked && !(zRestores && !pending && restoreLocked));
    mnuRedo->setEnabled(!locked && (pending || !st.RedoTokens.empty()));
    mnuRestore->setEnabled(!restoreLocked && (pending || restore.has_value()));
    // (A text with a tab shows what follows it in place of the entry's own shortcut: nothing.)
    mnuUndo->setText(tr("１手戻す") + (zRestores ? "\t" : ""));
    mnuRestore->setText((restore ? tr("元に戻す（%1の前）").arg(ReplacementWord(restore->command)) : tr("元に戻す")) +
                        (zRestores ? "\tCtrl+Z" : ""));
}

void MainWindow::cmdTimer_Click() {
    if (session_.Ask(Action::StopWatch)) TimerButtonClick(st, *this, clock_);
}
void MainWindow::Label13_Click() { MoveCountLabelClick(*this); }
void MainWindow::Timer1_Timer() { TimerTick(st, *this, clock_); }

void MainWindow::mnuHOZON_Click() {
    if (!session_.Ask(Action::Save)) return;
    if (!Confirm(this, tr("現在の状態を保存します。"))) return;
    const FileResult saved = SaveStateFile(st, std::string(kSavedStateFileName));
    if (!saved.ok()) ShowError(this, FileMessage(saved));
}

void MainWindow::mnuLOAD_Click() { Perform(Action::Open, ActionKind::Short, [this] { OpenAction(); }); }

void MainWindow::OpenAction() {
    if (stopping_) return;
    if (!Confirm(this, tr("保存された状態を呼び出します。"))) return;
    FileResult opened;
    // Only the cube is drawn anew: no animation, wait, count or history line.
    session_.Replace(Action::Open, Replacement::Open, [&opened](MainState& s) {
        opened = LoadStateFile(s, std::string(kSavedStateFileName));
        return opened.ok();
    });
    if (!opened.ok()) ShowError(this, FileMessage(opened));
    UpdateEditMenu();
}

ColourEditor& MainWindow::Editor() {
    if (!editor_) {
        editor_ = new ColourEditor(*this, client_);
        // Where the rotation frame stands, which editing hides, and a little wider.
        editor_->setGeometry(TwipsRect(9480, 3360, 3480, 3840));
        // Made after the window took its scale: laid out at it like the controls made before.
        ScaleWidgets(client_, view_->surface.Scale());
    }
    return *editor_;
}

void MainWindow::PlaceNewPosition(const Cube& c, Replacement command) {
    // Drawn anew as after 開く: no animation, wait, count or history line.
    session_.PlacePosition(command == Replacement::ColourEdit ? Action::ColourEdit : Action::Paste, command, c);
    UpdateEditMenu();
}

void MainWindow::SetEditingLocks(bool locked) {
    // The queue refuses every cube-changing input while the mode holds its lock; the turning
    // controls step aside (and the invisible areas over the faces, which would take the presses
    // that paint, with them) as the mode says.
    actions_->SetModeLock(QStringLiteral("色の編集"), locked);
    session_.SetMode(locked ? Mode::ColourEditing : Mode::Idle);
}

void MainWindow::mnuNURI_Click() {
    // An action like any other: it begins when the turns before it have ended.
    Perform(Action::ColourEdit, ActionKind::Short, [this] {
        if (!stopping_) Editor().Begin();
    });
}

void MainWindow::mnuCOPY_Click() {
    if (!session_.Ask(Action::Copy)) return;
    // While painting, the painted colours are what the user looks at.
    const Cube& shown = editor_ && editor_->Editing() ? editor_->Painted() : st.CubeState;
    QApplication::clipboard()->setText(Utf8(FaceletsOf(shown)));
}

void MainWindow::mnuPASTE_Click() {
    Perform(Action::Paste, ActionKind::Short, [this] {
        if (stopping_) return;
        const std::string pasted = QApplication::clipboard()->text().toStdString();
        const FaceletReading r = ReadFacelets(pasted);
        if (!r.ok()) {
            QString text = tr("クリップボードの内容は配置として使えません。\n%1").arg(PositionFaultText(r.verdict));
            if (WhatTextLooksLike(pasted) == TextKind::Formula)
                text += "\n" + tr("これは手順（式）のようです。手順は回転式履歴の式の欄に入れてください。");
            ShowError(this, text);
            return;
        }
        PlaceNewPosition(r.cube, Replacement::Paste);
    });
}

void MainWindow::mnuANIME_Click() {
    if (!anime_) anime_ = new AnimationDialog(st, this);
    anime_->show();
    anime_->raise();
    anime_->activateWindow();
}

void MainWindow::mnuVer_Click() {
    if (!about_) about_ = new AboutWindow(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::mnuHELPON_Click() { ShowHelpWindow(this, LanguageCode(CurrentLanguage())); }

void MainWindow::mnuKeys_Click() {
    if (!keyHelp_) keyHelp_ = new KeyHelpWindow(this);
    keyHelp_->show();
    keyHelp_->raise();
    keyHelp_->activateWindow();
}
void MainWindow::mnuHaishoku_Click() {
    if (!colours_)
        colours_ = new ColourSchemeDialog(view_->palette, [this](const StickerPalette& p) {
            view_->palette = p;
            RedrawCube();
        }, this);
    colours_->show();
    colours_->raise();
    colours_->activateWindow();
}


void MainWindow::BuildStudyEntries() {
    mnuKAIHOU->addSeparator();
    mnuHINT = mnuKAIHOU->addAction(QString());
    mnuHINT->setObjectName("mnuHINT");
    mnuHINT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(mnuHINT, &QAction::triggered, this, &MainWindow::mnuHINT_Click);
    mnuPLAYER = mnuKAIHOU->addAction(QString());
    mnuPLAYER->setObjectName("mnuPLAYER");
    mnuPLAYER->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mnuPLAYER, &QAction::triggered, this, &MainWindow::mnuPLAYER_Click);
    // The button under 短手順で解く, where 中止 stands while a solve runs (it steps aside then).
    cmdHINT = new QPushButton(client_);
    cmdHINT->setObjectName("cmdHINT");
    cmdHINT->setGeometry(TwipsRect(1080, 7680, 1455, 495));
    cmdHINT->setFont(GothicFont(9.75));
    cmdHINT->setFocusPolicy(Qt::TabFocus);
    connect(cmdHINT, &QPushButton::clicked, this, &MainWindow::mnuHINT_Click);
    texts_.Bind([this] {
        cmdHINT->setText(tr("次の一手"));
        cmdHINT->setToolTip(tr("自動解法の次の一手を、その段階と説明と一緒に示します (Ctrl+H)"));
        mnuHINT->setText(tr("次の一手"));
        mnuPLAYER->setText(tr("再生…"));
    });
}

void MainWindow::mnuHINT_Click() {
    if (!hint_) hint_ = new HintWindow(*this);
    hint_->ShowHint();
}

void MainWindow::mnuPLAYER_Click() {
    if (!player_) player_ = new PlayerWindow(*this);
    player_->Open();
}

void MainWindow::cmdEND_Click() { close(); }

void MainWindow::mnuEND_Click() {
    // Ends the program without the exit's bookkeeping: the settings file stays as it was.
    endWithoutUnload_ = true;
    close();
}

void MainWindow::mnuRireki_Click() {
    st.HistoryVisible = "-1";
    History()->show();
    history_->raise();
}

}  // namespace vx
