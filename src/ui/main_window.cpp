#include "ui/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <tuple>

#include "files/saved_state.h"
#include "files/settings_file.h"
#include "formula/cube_commands.h"
#include "ui/about_window.h"
#include "ui/animation_dialog.h"
#include "ui/click_label.h"
#include "ui/fonts.h"
#include "ui/help_file.h"
#include "ui/history_window.h"
#include "ui/message_box.h"
#include "ui/screen_twips.h"
#include "ui/solver_controller.h"
#include "ui/turn_pictures.h"
#include "ui/qt_text.h"
#include "ui/translation.h"
#include "view/click_targets.h"
#include "view/cube_view_widget.h"
#include "view/delay.h"

namespace vx {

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
    setWindowTitle("VORLIX444");
    setWindowIcon(QIcon(PaintAppIcon(64)));
    setFont(GothicFont(9));

    view_ = std::make_unique<CubeView>(devicePixelRatioF());
    client_ = new CubeViewWidget(*view_, [this](qreal r) { RebuildSurface(r); }, this);
    client_->setObjectName("ClientArea");
    client_->setFixedSize(kClientWidthPixels, kClientHeightPixels);
    SetBackground(client_, kBackgroundColor);
    setCentralWidget(client_);

    BuildMenus();
    BuildLanguageMenu();
    BuildFrame();
    BuildClickTargets();
    BuildButtonsAndLabels();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1_Timer);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The texts are in the chosen language from the first showing on; the mode line and the
    // captions sized to their text are fitted again whenever the language changes.
    TranslateWindow(this);
    OnLanguageChanged(this, [this] { FitCaptions(); });
    FitCaptions();
    Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
    struct Item {
        QAction* MainWindow::*member;
        const char* name;
        const char* caption;  // nullptr: a separator
        void (MainWindow::*click)();
    };
    struct Menu {
        QMenu* MainWindow::*member;
        const char* name;
        const char* caption;
        std::array<Item, 4> items;
    };
    const Menu menus[] = {
        {&MainWindow::mnuFILE, "mnuFILE", "ﾌｧｲﾙ",
         {{{&MainWindow::mnuHOZON, "mnuHOZON", "保存", &MainWindow::mnuHOZON_Click},
           {&MainWindow::mnuLOAD, "mnuLOAD", "開く", &MainWindow::mnuLOAD_Click},
           {nullptr, "mnuSEP1", nullptr, nullptr},
           {&MainWindow::mnuEND, "mnuEND", "終了", &MainWindow::mnuEND_Click}}}},
        {&MainWindow::mnuSettei, "mnuSettei", "設定",
         {{{&MainWindow::mnuRireki, "mnuRireki", "回転式履歴", &MainWindow::mnuRireki_Click},
           {nullptr, "mnuSEP2", nullptr, nullptr},
           {&MainWindow::mnuANIME, "mnuANIME", "回転動作表示", &MainWindow::mnuANIME_Click},
           {}}}},
        {&MainWindow::mnuHELP, "mnuHELP", "ﾍﾙﾌﾟ",
         {{{&MainWindow::mnuVer, "mnuVer", "Version", &MainWindow::mnuVer_Click},
           {&MainWindow::mnuHELPON, "mnuHELPON", "Vorlixについて", &MainWindow::mnuHELPON_Click},
           {},
           {}}}},
    };
    for (const auto& m : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(m.name);
        menu->setFont(font());
        this->*m.member = menu;
        for (const auto& it : m.items) {
            if (!it.name) continue;
            QAction* a = it.caption ? menu->addAction(QString::fromUtf8(it.caption)) : menu->addSeparator();
            a->setObjectName(it.name);
            if (it.member) this->*it.member = a;
            if (it.click) connect(a, &QAction::triggered, this, it.click);
        }
    }
    menuBar()->setFont(font());
}

void MainWindow::BuildLanguageMenu() {
    // The menu and the names of the languages read the same in every language.
    mnuSettei->addSeparator()->setObjectName("mnuSEP3");
    mnuLanguage = mnuSettei->addMenu("言語 / Language");  // no translation
    mnuLanguage->setObjectName("mnuLanguage");
    mnuLanguage->setFont(font());
    KeepUntranslated(mnuLanguage->menuAction());
    auto* group = new QActionGroup(mnuLanguage);
    for (auto [member, name, caption, language] :
         {std::tuple{&MainWindow::mnuJapanese, "mnuJapanese", "日本語", Language::Japanese},  // no translation
          std::tuple{&MainWindow::mnuEnglish, "mnuEnglish", "English", Language::English}}) {
        QAction* a = mnuLanguage->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        a->setCheckable(true);
        a->setChecked(CurrentLanguage() == language);
        a->setActionGroup(group);
        KeepUntranslated(a);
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
        l->resize(l->sizeHint().expandedTo(design.size()));
    FitModeCaption();
}

void MainWindow::BuildButtonsAndLabels() {
    const ButtonSpec buttons[] = {
        {&MainWindow::cmdJIDOU, "cmdJIDOU", "自動解法", 1080, 6240, 1455, 495, 11.25, &MainWindow::cmdJIDOU_Click},
        {&MainWindow::cmdSTOP, "cmdSTOP", "停止/再開", 1200, 6960, 1215, 495, 9.75, &MainWindow::cmdSTOP_Click},
        {&MainWindow::cmdTYUSI, "cmdTYUSI", "中止", 1200, 7680, 975, 495, 9.75, &MainWindow::cmdTYUSI_Click},
        {&MainWindow::cmdHYOUJI, "cmdHYOUJI", "初期状態", 7920, 6480, 1215, 495, 11.25, &MainWindow::cmdHYOUJI_Click},
        {&MainWindow::cmdRND, "cmdRND", "崩す", 7920, 7200, 1215, 495, 11.25, &MainWindow::cmdRND_Click},
        {&MainWindow::cmdEND, "cmdEND", "終了(&Q)", 7920, 7920, 1215, 495, 11.25, &MainWindow::cmdEND_Click},
        {&MainWindow::cmdModosi, "cmdModosi", "１手戻す", 9360, 7200, 1095, 495, 9.75, &MainWindow::cmdModosi_Click},
        {&MainWindow::cmdTimer, "cmdTimer", "ON/OFF", 10800, 1320, 855, 420, 9.75, &MainWindow::cmdTimer_Click},
    };
    for (const auto& b : buttons) {
        auto* w = new QPushButton(QString::fromUtf8(b.caption), client_);
        w->setObjectName(b.name);
        w->setGeometry(TwipsRect(b.x, b.y, b.w, b.h));
        w->setFont(GothicFont(b.points));
        w->setFocusPolicy(Qt::TabFocus);
        connect(w, &QPushButton::clicked, this, b.click);
        this->*b.member = w;
    }

    auto label = [this](const char* name, const char* caption, QRect r, double points) {
        auto* l = new QLabel(QString::fromUtf8(caption), client_);
        l->setObjectName(name);
        l->setGeometry(r);
        l->setFont(GothicFont(points));
        SetBackground(l, kBackgroundColor);
        return l;
    };
    lblM1 = label("lblM1", "手動モード", TwipsRect(840, 240, 1380, 285), 11.25);
    lblM1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblM1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetBackground(lblM1, kModeLabelColor);
    SetModeCaption(lblM1->text());

    Label4 = label("Label4", "タイマー", TwipsRect(10800, 1080, 720, 180), 9);
    Label5 = label("Label5", "時間", TwipsRect(10680, 2280, 375, 255), 9);
    lblJikan = label("lblJikan", "", TwipsRect(11280, 2040, 855, 360), 9.75);
    lblTESU = label("lblTESU", "", TwipsRect(11280, 2520, 855, 360), 9.75);
    for (QLabel* l : {lblJikan, lblTESU}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetBackground(l, 0xFFFFFF);
    }
    Label13 = new ClickLabel("手数", client_);
    Label13->setObjectName("Label13");
    Label13->setGeometry(TwipsRect(10680, 2640, 375, 255));
    Label13->setFont(GothicFont(9));
    SetBackground(Label13, kBackgroundColor);
    connect(Label13, &ClickLabel::clicked, this, &MainWindow::Label13_Click);
}

void MainWindow::SetModeCaption(const QString& text) {
    lblM1->setText(text);
    TranslateTexts(lblM1);
    FitModeCaption();
}

void MainWindow::FitModeCaption() {
    const QRect design = TwipsRect(840, 240, 1380, 285);
    lblM1->resize(std::max(design.width(), lblM1->sizeHint().width() + 4), design.height());
}

void MainWindow::BuildFrame() {
    Frame1 = new QGroupBox("  面の持ち変え ", client_);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(TwipsRect(9600, 3480, 2295, 3375));
    SetBackground(Frame1, kBackgroundColor);
    // The captions above the pictures; the pictures come with the other click targets.
    int nextLabel3 = 0;
    for (const auto& t : kImage1) {
        auto* caption = new QLabel(Utf8(t.caption), Frame1);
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
                c->setText(Utf8(t.caption));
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
    adjustSize();
    DesktopLayout desktop;
    desktop.screens = ScreenAreasInTwips();
    if (!desktop.screens.empty()) desktop.primary = desktop.screens.front();
    desktop.windowWidth = TwipsOf(width());
    desktop.windowHeight = TwipsOf(height());
    const StartupSettings settings = LoadSettingsAtStartup(st, std::string(kSettingsFileName), desktop);
    move(PixelsOf(settings.mainWindow));
    if (!settings.file.message.empty()) ShowError(this, Utf8(settings.file.message));
    if (settings.showHistory) History()->show();
    Shokika();
}

void MainWindow::Shikiset(std::string_view formula) {
    if (stopping_) return;
    vx::Shikiset(st, *this, formula);
}

void MainWindow::Shokika() {
    st.CubeState = SolvedCube();
    view_->surface.Clear();
    lblTESU->clear();
    lblJikan->clear();
    view_->DrawGrid();
    view_->ComputeAnchors();
    view_->PaintStickers(st);
    st.Snapshot = st.CubeState;
    st.PieceTables = ResetLetterTables();
    client_->update();
}

void MainWindow::RebuildSurface(qreal devicePixelRatio) {
    view_->surface.Resize(kClientWidthPixels, kClientHeightPixels, devicePixelRatio);
    view_->ComputeAnchors();
    view_->DrawGrid();
    view_->PaintStickers(st);
}

HistoryWindow* MainWindow::History() {
    if (!history_) history_ = new HistoryWindow(st, [this](std::string_view f) { Shikiset(f); }, this);
    return history_;
}

SolverController& MainWindow::Solver() {
    if (!solver_) solver_ = std::make_unique<SolverController>(*this);
    return *solver_;
}

void MainWindow::AnimateTurn(std::string_view layer, std::string_view direction) {
    vx::AnimateTurn(*this, layer, direction);
}

void MainWindow::RedrawAfterTurn() {
    view_->ComputeAnchors();
    view_->surface.Clear();
    view_->DrawGrid();
    view_->PaintStickers(st);
    client_->update();
    if (st.Scrambling == kFalse) Delay(st.AnimationSpeed);
}

void MainWindow::ShowMoveCount(int count) { lblTESU->setText(Utf8(MoveCountText(count))); }

void MainWindow::Listin(std::string_view echo) { History()->LISTIN(Utf8(echo)); }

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
    if (stopping_) return;
    client_->update();
    vx::Delay(ms, [this] { return stopping_; });
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // From here on every wait returns at once and every running formula stops after its
    // current token; the window itself lives on until its owner deletes it.
    stopping_ = true;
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
    if (!saved.ok()) ShowError(this, Utf8(saved.message));
}

void MainWindow::Image1_Click(int index) { Shikiset(FormulaOf(kImage1, index)); }
void MainWindow::Image2_Click(int index) { Shikiset(FormulaOf(kImage2, index)); }
void MainWindow::Label1_Click(int index) { Shikiset(FormulaOf(kLabel1, index)); }
void MainWindow::Label2_Click(int index) { Shikiset(FormulaOf(kLabel2, index)); }
void MainWindow::Labn_Click(int index) { Shikiset(FormulaOf(kLabn, index)); }
void MainWindow::Labp_Click(int index) { Shikiset(FormulaOf(kLabp, index)); }

void MainWindow::cmdJIDOU_Click() { Solver().Solve(); }
void MainWindow::cmdSTOP_Click() { Solver().PauseOrResume(); }
void MainWindow::cmdTYUSI_Click() { Solver().Abort(); }
void MainWindow::cmdHYOUJI_Click() { Reset(st, *this); }

void MainWindow::cmdRND_Click() {
    if (stopping_) return;
    Scramble(st, *this, *this, ClockSeededUniform());
}

void MainWindow::cmdModosi_Click() {
    if (stopping_) return;
    Undo(st, *this);
}

void MainWindow::cmdTimer_Click() { TimerButtonClick(st, *this, clock_); }
void MainWindow::Label13_Click() { MoveCountLabelClick(*this); }
void MainWindow::Timer1_Timer() { TimerTick(st, *this, clock_); }

void MainWindow::mnuHOZON_Click() {
    if (!Confirm(this, "現在の状態を保存します。")) return;
    const FileResult saved = SaveStateFile(st, std::string(kSavedStateFileName));
    if (!saved.ok()) ShowError(this, Utf8(saved.message));
}

void MainWindow::mnuLOAD_Click() {
    if (!Confirm(this, "保存された状態を呼び出します。")) return;
    const FileResult opened = LoadStateFile(st, std::string(kSavedStateFileName));
    if (!opened.ok()) {
        ShowError(this, Utf8(opened.message));
        return;
    }
    // Only the cube is drawn anew: no animation, wait, count or history line.
    view_->DrawGrid();
    view_->PaintStickers(st);
    client_->update();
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

void MainWindow::mnuHELPON_Click() { OpenHelpFile(this, HelpFilePath(), &QDesktopServices::openUrl); }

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
