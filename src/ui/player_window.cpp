/*
 * Plays a sequence of moves back on a picture of the cube, one move at a time, without touching
 * the main window's cube until the user leaves. A PlayerScript holds the start cube, the move
 * tokens, the parts (solver steps, short-solve phases or one whole part) and, from Prepare, one
 * position per step plus the move counts. PlayerWindow::Open checks that the session allows
 * playback, remembers the cube and mode, switches to playback mode and sets the queue's mode lock.
 * Load(Source) builds a script, Load(PlayerScript) resets to step 0, and ShowStep redraws every
 * control from step_. Leave undoes what Open set and may place the shown cube on the main cube.
 */
#include "ui/player_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "formula/executor.h"
#include "model/main_state.h"
#include "model/position_check.h"
#include "notation/facelets.h"
#include "solver/solvable_check.h"
#include "notation/notation.h"
#include "notation/printer.h"
#include "search/short_solver.h"
#include "solver/solve_steps.h"
#include "stats/time_text.h"
#include "stats/timer_machine.h"
#include "ui/action_queue.h"
#include "ui/core_texts.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "ui/cube_window.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/short_solve_controller.h"
#include "ui/solver_controller.h"
#include "ui/step_texts.h"
#include "view/cube_view.h"
#include "view/picture.h"

namespace vx {

namespace {

// The time between two moves while the player plays.
constexpr int kPlayIntervalMs = 500;
// The picture's width at 100 %.
constexpr int kPictureWidth = 420;
// The name the action queue shows for the player's lock.
const QString kLockName = QStringLiteral("再生");

// Copies each piece SplitFormula returns into an owned string, so the tokens stay valid after the
// formula text is gone.
std::vector<std::string> TokensOf(std::string_view formula) {
    std::vector<std::string> tokens;
    for (std::string_view t : SplitFormula(formula)) tokens.emplace_back(t);
    return tokens;
}

}  // namespace

// Replays the tokens on a headless state from `start`; positions[k] is the cube after the first k
// tokens, so 3 tokens give 4 positions. Each part's range [first, first + count) must lie inside
// the tokens, or its slice is out of range.
void PlayerScript::Prepare() {
    positions.clear();
    positions.reserve(tokens.size() + 1);
    MainState st = HeadlessState(start);
    HeadlessHooks hooks(st);
    positions.push_back(start);
    for (const std::string& t : tokens) {
        // Each token is applied to the headless state through its hooks; the cube after it is
        // recorded next.
        Shikiset(st, hooks, t);
        positions.push_back(st.CubeState);
    }
    // The whole script's counts, then each part's counts over its own slice of the tokens.
    counts = CountTokens(tokens);
    for (PlayerPart& part : parts)
        part.counts = CountTokens(std::vector<std::string>(tokens.begin() + static_cast<std::ptrdiff_t>(part.first),
                                                           tokens.begin() + static_cast<std::ptrdiff_t>(part.first + part.count)));
}

// Finds the part whose move range holds move index k, skipping parts with no moves. With parts
// [0,5) and [5,12) and 12 tokens: k = 4 gives 0, k = 5 gives 1, and k = 12 (the end) also gives 1.
std::optional<std::size_t> PlayerScript::PartAt(std::size_t k) const {
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].count == 0) continue;
        if (k >= parts[i].first && k < parts[i].first + parts[i].count) return i;
        last = i;
    }
    // At the end: the last part that has moves.
    if (k >= tokens.size()) return last;
    // k is a move inside the tokens that no part covers, or there are no parts with moves.
    return std::nullopt;
}

// One Step part per solver step, its formulas split and appended in order; a step with no formulas
// gets count 0, which PartAt skips.
PlayerScript StageSolverScript(const Cube& start) {
    PlayerScript script;
    script.start = start;
    for (const SolutionStep& step : SolveInSteps(start).steps) {
        PlayerPart part;
        part.kind = PlayerPart::Kind::Step;
        part.step = step.step;
        part.first = script.tokens.size();
        for (const std::string& f : step.formulas)
            for (std::string& t : TokensOf(f)) script.tokens.push_back(std::move(t));
        part.count = script.tokens.size() - part.first;
        script.parts.push_back(part);
    }
    script.Prepare();
    return script;
}

// With moves, a single part whose count covers every token; its other fields keep their defaults.
PlayerScript TokensScript(const Cube& start, std::vector<std::string> tokens) {
    PlayerScript script;
    script.start = start;
    script.tokens = std::move(tokens);
    // One part for the whole formula; nothing to list when there are no moves.
    if (!script.tokens.empty()) {
        PlayerPart whole;
        whole.count = script.tokens.size();
        script.parts.push_back(whole);
    }
    script.Prepare();
    return script;
}

// The scramble, read in standard notation, is applied to the solved cube, and the result is the
// script's start. Any unreadable scramble or reconstruction gives no script.
std::optional<PlayerScript> ReconstructionScript(std::string_view standardScramble, std::string_view reconstruction) {
    const Reading scramble = ReadStandardNotation(standardScramble);
    const auto turns = stats::ParseReconstruction(reconstruction);
    if (!scramble.ok() || !turns) return std::nullopt;
    MainState st = HeadlessState(SolvedCube());
    HeadlessHooks hooks(st);
    for (const std::string& t : scramble.tokens) Shikiset(st, hooks, t);
    std::vector<std::string> tokens;
    std::vector<std::int64_t> times;
    for (const stats::TimedTurn& turn : *turns) {
        // Every move must be one the program reads back as one move.
        const Reading move = ReadProgramNotation(turn.move);
        if (!move.ok() || move.tokens.size() != 1 || move.tokens[0] != turn.move) return std::nullopt;
        tokens.push_back(turn.move);
        // times[i] is the time of token i, so times stays as long as tokens.
        times.push_back(turn.atMs);
    }
    PlayerScript script = TokensScript(st.CubeState, std::move(tokens));
    script.times = std::move(times);
    return script;
}

// ---- the picture ----

PlayerPicture::PlayerPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("picPlayer");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PlayerPicture::sizeHint() const {
    // The preferred width is 420 at 100 %, scaled: at 1.5 it is 630, with the height the oblique
    // picture needs for that width.
    return PictureSize(PictureKind::Oblique, static_cast<int>(std::lround(kPictureWidth * scale)));
}

// The highlight set is stored even when off; Paint uses it only while `highlight` is true.
// update() schedules the repaint.
void PlayerPicture::Show(const Cube& cube, const std::bitset<96>& highlighted, bool highlight) {
    cube_ = cube;
    highlighted_ = highlighted;
    highlight_ = highlight;
    update();
}

void PlayerPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p);
}

// Renders with the same Paint as the screen, at the widget's current size.
QImage PlayerPicture::Image() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter p(&image);
    Paint(p);
    return image;
}

// Starts from the widget's width; if the oblique picture that wide is taller than the widget, the
// width shrinks in proportion. Width 400, picture height 500, widget height 300 gives 400 × 300 /
// 500 = 240. The max(1) calls keep a zero size from dividing by zero.
int PlayerPicture::PictureWidth() const {
    // The largest picture that fits.
    int width = std::max(1, this->width());
    const QSize full = PictureSize(PictureKind::Oblique, width);
    if (full.height() > height()) width = std::max(1, width * height() / std::max(1, full.height()));
    return width;
}

// The top-left corner that centres the picture in the widget.
QPoint PlayerPicture::PictureCorner() const {
    const QSize size = PictureSize(PictureKind::Oblique, PictureWidth());
    return {(width() - size.width()) / 2, (height() - size.height()) / 2};
}

// A sticker's outline in widget coordinates, at the same width and corner as Paint draws it.
QPolygonF PlayerPicture::StickerAt(Face face, int cell) const {
    return StickerOutline(PictureKind::Oblique, face, cell, PictureWidth()).translated(PictureCorner());
}


// save and restore keep the translation to the picture's corner from leaking out of this painter
// state.
void PlayerPicture::Paint(QPainter& p) const {
    p.fillRect(rect(), Qt::white);
    p.save();
    p.translate(PictureCorner());
    PictureOptions options;
    options.width = PictureWidth();
    options.palette = palette;
    if (highlight_) options.highlighted = highlighted_;
    PaintPicture(p, cube_, options);
    p.restore();
}

}  // namespace vx

namespace vx {

// ---- the window ----

PlayerWindow::PlayerWindow(CubeWindow& w)
    : QDialog(&w.Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), w_(w) {
    setObjectName("PlayerWindow");
    setModal(false);
    setFont(GothicFont(9.75));

    // One empty item per Source value from 0 to Reconstruction, so an item's index is its Source;
    // the activated handler casts the index straight back. The texts come from the Bind block.
    cboSource = new QComboBox(this);
    cboSource->setObjectName("cboSource");
    for (int i = 0; i <= static_cast<int>(Source::Reconstruction); ++i) cboSource->addItem(QString());
    txtFormula = new QLineEdit(this);
    txtFormula->setObjectName("txtFormula");
    cmdLoad = new QPushButton(this);
    cmdLoad->setObjectName("cmdLoad");
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    picture = new PlayerPicture(this);
    sldStep = new QSlider(Qt::Horizontal, this);
    sldStep->setObjectName("sldStep");
    sldStep->setPageStep(10);
    cmdHome = new QPushButton(this);
    cmdHome->setObjectName("cmdHome");
    cmdBack = new QPushButton(this);
    cmdBack->setObjectName("cmdBack");
    cmdPlay = new QPushButton(this);
    cmdPlay->setObjectName("cmdPlay");
    cmdForward = new QPushButton(this);
    cmdForward->setObjectName("cmdForward");
    cmdEnd = new QPushButton(this);
    cmdEnd->setObjectName("cmdEnd");
    lblStep = new QLabel(this);
    lblStep->setObjectName("lblStep");
    // The step line can be selected and copied with the mouse.
    lblStep->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblCounts = new QLabel(this);
    lblCounts->setObjectName("lblCounts");
    lstStages = new QTreeWidget(this);
    lstStages->setObjectName("lstStages");
    // Columns: key, part name, OBTM, STM, ETM; the name column takes the spare width, the others
    // fit their contents.
    lstStages->setColumnCount(5);
    lstStages->setRootIsDecorated(false);
    lstStages->setUniformRowHeights(true);
    lstStages->header()->setStretchLastSection(false);
    lstStages->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstStages->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lblStage = new QLabel(this);
    lblStage->setObjectName("lblStage");
    lblExplanation = new QLabel(this);
    lblExplanation->setObjectName("lblExplanation");
    lblExplanation->setWordWrap(true);
    chkHighlight = new QCheckBox(this);
    chkHighlight->setObjectName("chkHighlight");
    // Highlighting starts on.
    chkHighlight->setChecked(true);
    cmdExport = new QPushButton(this);
    cmdExport->setObjectName("cmdExport");
    // The export menu's four actions; their texts are set in the Bind block, which captures them.
    auto* exportMenu = new QMenu(cmdExport);
    exportMenu->setObjectName("mnuExport");
    cmdExport->setMenu(exportMenu);
    QAction* exportPicture = exportMenu->addAction(QString(), this, [this] { ExportShown(Export::PictureFile); });
    QAction* exportNet = exportMenu->addAction(QString(), this, [this] { ExportShown(Export::NetFile); });
    exportMenu->addSeparator();
    QAction* copyPicture = exportMenu->addAction(QString(), this, [this] { ExportShown(Export::CopyPicture); });
    QAction* copyText = exportMenu->addAction(QString(), this, [this] { ExportShown(Export::CopyText); });
    // Kept as a function member that ExportShown calls for the file path; an empty result means no
    // file was chosen.
    askPath = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("書き出し"), suggested, tr("画像 (*.png *.svg)"));
    };
    cmdKeep = new QPushButton(this);
    cmdKeep->setObjectName("cmdKeep");
    cmdRevert = new QPushButton(this);
    cmdRevert->setObjectName("cmdRevert");

    timer_ = new QTimer(this);
    timer_->setInterval(kPlayIntervalMs);
    // Each tick steps one move forward; once the end is reached TogglePlay stops the timer and
    // redraws.
    connect(timer_, &QTimer::timeout, this, [this] {
        if (step_ < Length())
            StepTo(step_ + 1);
        if (step_ >= Length()) TogglePlay();
    });

    // activated fires for the user's choice only, not for setCurrentIndex, so Open and the load
    // button call Load themselves.
    connect(cboSource, &QComboBox::activated, this, [this](int index) {
        Load(static_cast<Source>(index));
    });
    // The load button always loads the typed formula and shows that source in the combo box.
    connect(cmdLoad, &QPushButton::clicked, this, [this] {
        cboSource->setCurrentIndex(static_cast<int>(Source::TypedFormula));
        Load(Source::TypedFormula);
    });
    // Enter in the formula box works as the load button.
    connect(txtFormula, &QLineEdit::returnPressed, cmdLoad, &QPushButton::click);
    // Load and ShowStep set the slider with its signals blocked, so only the user's moves of it
    // reach StepTo.
    connect(sldStep, &QSlider::valueChanged, this, [this](int v) { StepTo(static_cast<std::size_t>(std::max(0, v))); });
    connect(cmdHome, &QPushButton::clicked, this, &PlayerWindow::ToStart);
    connect(cmdBack, &QPushButton::clicked, this, &PlayerWindow::Back);
    connect(cmdPlay, &QPushButton::clicked, this, &PlayerWindow::TogglePlay);
    connect(cmdForward, &QPushButton::clicked, this, &PlayerWindow::Forward);
    connect(cmdEnd, &QPushButton::clicked, this, &PlayerWindow::ToEnd);
    // indexOfTopLevelItem gives -1 for a non-top-level item; cast to size_t it is out of range,
    // and JumpToPart ignores it.
    connect(lstStages, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        JumpToPart(static_cast<std::size_t>(lstStages->indexOfTopLevelItem(item)));
    });
    connect(lstStages, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        JumpToPart(static_cast<std::size_t>(lstStages->indexOfTopLevelItem(item)));
    });
    connect(chkHighlight, &QCheckBox::toggled, this, [this] { ShowStep(); });
    connect(cmdKeep, &QPushButton::clicked, this, &PlayerWindow::LeaveAtStep);
    connect(cmdRevert, &QPushButton::clicked, this, &PlayerWindow::LeaveBack);
    // The moves are written in the notation the history window has chosen.
    HistoryWindow* history = w_.History();
    // Switching the history window's notation rewrites the part names and the step line in the new
    // notation.
    for (QRadioButton* option : {history->optVORLIX, history->optWCA})
        connect(option, &QRadioButton::toggled, this, [this] {
            FillStages();
            ShowStep();
        });

    auto* layout = new QVBoxLayout(this);
    auto* source = new QHBoxLayout;
    source->addWidget(cboSource);
    source->addWidget(txtFormula, 1);
    source->addWidget(cmdLoad);
    layout->addLayout(source);
    layout->addWidget(lblStatus);
    auto* middle = new QHBoxLayout;
    // The picture and the part list share the middle row 3 : 2.
    middle->addWidget(picture, 3);
    auto* side = new QVBoxLayout;
    side->addWidget(lstStages, 1);
    side->addWidget(lblCounts);
    middle->addLayout(side, 2);
    layout->addLayout(middle, 1);
    layout->addWidget(lblStage);
    layout->addWidget(lblExplanation);
    layout->addWidget(sldStep);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdHome, cmdBack, cmdPlay, cmdForward, cmdEnd}) buttons->addWidget(b);
    buttons->addWidget(lblStep, 1);
    buttons->addWidget(chkHighlight);
    layout->addLayout(buttons);
    auto* leave = new QHBoxLayout;
    leave->addWidget(cmdExport);
    leave->addStretch();
    leave->addWidget(cmdKeep);
    leave->addWidget(cmdRevert);
    layout->addLayout(leave);

    // The texts for the current language; changeEvent reapplies them through texts_.Apply on a
    // language change.
    texts_.Bind([=, this] {
        setWindowTitle(tr("再生"));
        cboSource->setItemText(static_cast<int>(Source::StageFromHere), tr("自動解法の手順（今の配置から）"));
        cboSource->setItemText(static_cast<int>(Source::LastStageSolve), tr("最後の自動解法"));
        cboSource->setItemText(static_cast<int>(Source::LastShortSolve), tr("最後の短手順"));
        cboSource->setItemText(static_cast<int>(Source::LastScramble), tr("最後の崩し（完成から）"));
        cboSource->setItemText(static_cast<int>(Source::TypedFormula), tr("入力した手順（今の配置から）"));
        cboSource->setItemText(static_cast<int>(Source::Reconstruction), tr("タイマーの記録（画面のキューブで解いた手順）"));
        txtFormula->setPlaceholderText(tr("手順を入力して Enter"));
        cmdLoad->setText(tr("読み込む"));
        cmdHome->setText(tr("最初"));
        cmdHome->setToolTip(tr("最初へ (Home)"));
        cmdBack->setText(tr("◀ 1手"));
        cmdBack->setToolTip(tr("1手戻る (←)"));
        cmdForward->setText(tr("1手 ▶"));
        cmdForward->setToolTip(tr("1手進む (→)"));
        cmdEnd->setText(tr("最後"));
        cmdEnd->setToolTip(tr("最後へ (End)"));
        cmdPlay->setToolTip(tr("再生 / 一時停止 (Space)"));
        lstStages->setHeaderLabels({tr("キー"), tr("段階"), QStringLiteral("OBTM"), QStringLiteral("STM"), QStringLiteral("ETM")});
        lstStages->setToolTip(tr("段階をクリックすると、その初めへ移ります（キー 1〜9、0）"));
        chkHighlight->setText(tr("置くピースを強調"));
        cmdExport->setText(tr("書き出し"));
        exportPicture->setText(tr("絵を保存（PNG・SVG）…"));
        exportNet->setText(tr("展開図を保存（PNG・SVG）…"));
        copyPicture->setText(tr("絵をコピー"));
        copyText->setText(tr("崩しと手順をテキストでコピー"));
        cmdKeep->setText(tr("この状態で終わる"));
        cmdKeep->setToolTip(tr("キューブを表示中の手の状態にして再生を終わります（元に戻すで取り消せます）"));
        cmdRevert->setText(tr("元に戻して終わる"));
        cmdRevert->setToolTip(tr("キューブを再生を始める前の状態のままにして終わります (Esc)"));
    });

    // Every control passes the player's keys to the window (the formula box keeps its own).
    for (QWidget* child : findChildren<QWidget*>())
        if (child != txtFormula) child->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    // Before any Load, a script with one position, the solved cube, gives ShowStep something to
    // show.
    script_.positions = {SolvedCube()};
    ShowStep();
}

void PlayerWindow::SetScale(double scale) {
    setFont(GothicFont(9.75 * scale));
    picture->scale = scale;
    // The stage list wide enough for the longest name and the three counts.
    const QFontMetrics fm(font());
    int longest = 0;
    for (int k = 0; k < kSolveStepCount; ++k)
        longest = std::max(longest, fm.horizontalAdvance(StepName(static_cast<SolveStep>(k))));
    // Room for the longest step name, the header words and three line heights of padding.
    lstStages->setMinimumWidth(longest + fm.horizontalAdvance(QStringLiteral("キー OBTM STM ETM")) + fm.height() * 3);
    picture->updateGeometry();
    // Only a shown window is resized to its new contents.
    if (isVisible()) adjustSize();
}

// The script is kept for the Reconstruction source. When closed, Open runs its checks and loads
// it; when open, it is loaded at once.
bool PlayerWindow::OpenReconstruction(PlayerScript script) {
    reconstruction_ = std::move(script);
    if (!open_) return Open(Source::Reconstruction);
    cboSource->setCurrentIndex(static_cast<int>(Source::Reconstruction));
    Load(Source::Reconstruction);
    raise();
    activateWindow();
    return true;
}

bool PlayerWindow::Open(Source first) {
    // Already open: only brought to the front, and counted as opened.
    if (open_) {
        raise();
        activateWindow();
        return true;
    }
    CubeSession& session = w_.Session();
    // Refused while the session does not allow playback or the action queue is locked or running;
    // the message depends on the current mode.
    if (!session.Ask(Action::Playback) || w_.Actions().Locked() || w_.Actions().Running()) {
        if (session.CurrentMode() == Mode::OnScreenSolve)
            ShowError(&w_.Window(), tr("画面のキューブで解いている間は再生できません。解き終えるか、タイマーで Esc を押してやめてから開いてください。"));
        else
            ShowError(&w_.Window(), tr("いまは再生できません。自動解法や色の入力が終わってから開いてください。"));
        return false;
    }
    open_ = true;
    // The cube and mode are captured before switching to playback mode, so Leave can restore the
    // mode and the sources "from here" start from this cube.
    before_ = w_.Session().State().CubeState;
    modeBefore_ = session.CurrentMode();
    session.SetMode(Mode::Playback);
    // The lock named 再生 stays until Leave releases it.
    w_.Actions().SetModeLock(kLockName, true);
    SetScale(w_.View().surface.Scale());
    picture->palette = w_.View().palette;
    picture->updateGeometry();
    cboSource->setCurrentIndex(static_cast<int>(first));
    Load(first);
    show();
    raise();
    activateWindow();
    setFocus();
    return true;
}

bool PlayerWindow::Load(Source source) {
    // On failure an empty script at the starting cube is loaded and the reason shown.
    // Load(PlayerScript) clears status_, so the reason is set after it; it is kept as a function
    // so changeEvent can rebuild it in a new language. Always returns false.
    const auto nothing = [this](std::function<QString()> why) {
        Load(TokensScript(before_, {}));
        status_ = std::move(why);
        lblStatus->setText(status_());
        lblStatus->show();
        return false;
    };
    switch (source) {
        case Source::StageFromHere:
        case Source::LastStageSolve: {
            // From here starts at the cube as it was when opened, the last stage solve at the
            // solver's last start (none if it has not solved).
            std::optional<Cube> start = before_;
            if (source == Source::LastStageSolve) start = w_.Solver().LastStart();
            if (!start) return nothing([] { return tr("自動解法で解いた手順はまだありません。"); });
            // An unsolvable start shows the common unsolvable text plus the position fault.
            if (const PositionVerdict verdict = CheckPosition(*start); !verdict.ok())
                return nothing([verdict] { return CoreText(kUnsolvablePositionMessage) + "\n" + PositionFaultText(verdict); });
            // A solved start has no steps to play.
            if (IsSolved(*start)) return nothing([] { return tr("揃っているので、再生する手順はありません。"); });
            Load(StageSolverScript(*start));
            break;
        }
        case Source::LastShortSolve: {
            const auto& last = w_.ShortSolver().Last();
            const std::optional<Cube> start = w_.ShortSolver().LastStart();
            if (!start || last.phases.empty()) return nothing([] { return tr("短手順で解いた手順はまだありません。"); });
            PlayerScript script;
            script.start = *start;
            // One Phase part per short-solve phase, its tokens appended in order; the first part
            // starts at 0.
            for (const auto& phase : last.phases) {
                PlayerPart part;
                part.kind = PlayerPart::Kind::Phase;
                part.phase = phase.name;
                part.first = script.tokens.size();
                script.tokens.insert(script.tokens.end(), phase.tokens.begin(), phase.tokens.end());
                part.count = phase.tokens.size();
                script.parts.push_back(part);
            }
            script.Prepare();
            Load(std::move(script));
            break;
        }
        case Source::LastScramble: {
            const std::string& scramble = w_.Session().LastScramble();
            if (scramble.empty()) return nothing([] { return tr("崩した手順はまだありません。"); });
            // The scramble is played from the solved cube, not from the current one.
            Load(TokensScript(SolvedCube(), TokensOf(scramble)));
            break;
        }
        case Source::TypedFormula: {
            // Read in the notation and letter case the history window has chosen.
            const Reading r = ReadTyped(txtFormula->text().toStdString(), w_.History()->CurrentNotation(),
                                        w_.History()->CurrentLowercase());
            // The refusal is copied into the lambda so its text can be rebuilt later.
            if (!r.ok()) return nothing([refusal = *r.refusal] { return FormulaRefusalText(refusal); });
            if (r.tokens.empty()) return nothing([] { return tr("手順を入力してください。"); });
            Load(TokensScript(before_, r.tokens));
            break;
        }
        case Source::Reconstruction: {
            if (!reconstruction_)
                return nothing([] { return tr("タイマーの記録はまだ選ばれていません。タイマーの一覧で画面のキューブで解いた記録を選び、「再生」を押してください。"); });
            Load(*reconstruction_);
            break;
        }
    }
    return true;
}

// Stops playing first, so the timer never steps a script it was not started on.
void PlayerWindow::Load(PlayerScript script) {
    if (timer_->isActive()) TogglePlay();
    script_ = std::move(script);
    // A script built without Prepare (positions not one longer than tokens) is prepared here.
    if (script_.positions.size() != script_.tokens.size() + 1) script_.Prepare();
    step_ = 0;
    status_ = nullptr;
    lblStatus->clear();
    lblStatus->hide();
    // The range is set with signals blocked, so the slider's own changes do not call StepTo with
    // the old script.
    const QSignalBlocker block(sldStep);
    sldStep->setRange(0, static_cast<int>(Length()));
    sldStep->setValue(0);
    // Forgetting the shown part makes ShowStep select the list row anew.
    shownPart_.reset();
    FillStages();
    ShowStep();
}

QString PlayerWindow::PartName(const PlayerPart& part) const {
    switch (part.kind) {
        // Whole parts, and any kind without its own name, fall through to the generic name 手順.
        case PlayerPart::Kind::Step: return StepName(part.step);
        case PlayerPart::Kind::Phase: return ShortPhaseName(part.phase);
        case PlayerPart::Kind::Whole: break;
    }
    return tr("手順");
}

QString PlayerWindow::PartExplanation(const PlayerPart& part) const {
    switch (part.kind) {
        case PlayerPart::Kind::Step: return StepExplanation(part.step);
        case PlayerPart::Kind::Phase: return ShortPhaseExplanation(part.phase);
        case PlayerPart::Kind::Whole: break;
    }
    return {};
}

void PlayerWindow::FillStages() {
    lstStages->clear();
    for (std::size_t i = 0; i < script_.parts.size(); ++i) {
        const PlayerPart& part = script_.parts[i];
        auto* item = new QTreeWidgetItem(lstStages);
        // The keys 1 to 9 and 0 jump to the first ten parts.
        if (i < 10) item->setText(0, QString::number((i + 1) % 10));
        item->setText(1, PartName(part));
        item->setText(2, QString::number(part.counts.obtm));
        item->setText(3, QString::number(part.counts.stm));
        item->setText(4, QString::number(part.counts.etm));
        for (int c = 2; c <= 4; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(1, PartExplanation(part));
    }
    lblCounts->setText(tr("全体: OBTM %1  STM %2  ETM %3")
                           .arg(script_.counts.obtm)
                           .arg(script_.counts.stm)
                           .arg(script_.counts.etm));
}

namespace {
// An empty set with static lifetime, so CurrentPieces can return a reference in every case.
const PieceSet kNoPieces;
}  // namespace

// Only solver steps and short-solve phases name pieces; the whole-formula part and no part give
// the empty set.
const PieceSet& PlayerWindow::CurrentPieces() const {
    const std::optional<std::size_t> part = script_.PartAt(step_);
    if (!part) return kNoPieces;
    const PlayerPart& p = script_.parts[*part];
    if (p.kind == PlayerPart::Kind::Step) return PiecesPlacedBy(p.step);
    if (p.kind == PlayerPart::Kind::Phase) return PiecesPlacedByPhase(p.phase);
    return kNoPieces;
}

std::bitset<96> PlayerWindow::Highlighted() const { return StickersOf(ShownCube(), CurrentPieces()); }

void PlayerWindow::ShowStep() {
    const Notation notation = w_.History()->CurrentNotation();
    const std::optional<std::size_t> part = script_.PartAt(step_);
    // The picture's highlight follows the check box; Highlighted() takes the pieces' stickers on
    // the shown cube.
    picture->Show(ShownCube(), Highlighted(), chkHighlight->isChecked());
    // The main window's picture lights the same pieces where they stand on its cube.
    if (open_) w_.SetPictureHighlight(chkHighlight->isChecked() ? StickersOf(w_.Session().State().CubeState, CurrentPieces()) : std::bitset<96>());
    // "12 / 148手　次: R+"
    QString text = tr("%1 / %2手").arg(step_).arg(Length());
    // A reconstruction: when the move just shown was made.
    if (step_ > 0 && step_ <= script_.times.size())
        text += "  " + tr("%1秒").arg(Utf8(stats::HundredthsText(script_.times[step_ - 1] / 10)));
    // At the end there is no next move to name; WCA notation rewrites the stored token.
    if (step_ < Length()) {
        const std::string& next = script_.tokens[step_];
        text += "  " + tr("次: %1").arg(Utf8(notation == Notation::Wca ? StandardToken(next) : next));
    }
    lblStep->setText(text);
    if (part) {
        const PlayerPart& p = script_.parts[*part];
        lblStage->setText(tr("段階 %1/%2: %3（%4手）")
                              .arg(*part + 1)
                              .arg(script_.parts.size())
                              .arg(PartName(p))
                              .arg(p.counts.stm));
        lblExplanation->setText(PartExplanation(p));
    } else {
        lblStage->clear();
        lblExplanation->clear();
    }
    // The list selection changes only when the step enters another part.
    if (part != shownPart_) {
        shownPart_ = part;
        lstStages->setCurrentItem(part ? lstStages->topLevelItem(static_cast<int>(*part)) : nullptr);
    }
    // Synced with signals blocked, so setting the slider does not call StepTo back.
    if (sldStep->value() != static_cast<int>(step_)) {
        const QSignalBlocker block(sldStep);
        sldStep->setValue(static_cast<int>(step_));
    }
    cmdPlay->setText(Playing() ? tr("‖ 一時停止") : tr("▶ 再生"));
    cmdBack->setEnabled(step_ > 0);
    cmdHome->setEnabled(step_ > 0);
    cmdForward->setEnabled(step_ < Length());
    cmdEnd->setEnabled(step_ < Length());
    // Play stays enabled at the end, since TogglePlay restarts from the beginning.
    cmdPlay->setEnabled(Length() > 0);
}

void PlayerWindow::StepTo(std::size_t k) {
    // Clamped to the end: StepTo(Length() + 5) shows the last position.
    step_ = std::min(k, Length());
    ShowStep();
}

void PlayerWindow::Forward() { StepTo(step_ + 1); }
// At step 0 Back stays at 0 rather than wrapping the unsigned step.
void PlayerWindow::Back() { StepTo(step_ == 0 ? 0 : step_ - 1); }
void PlayerWindow::ToStart() { StepTo(0); }
void PlayerWindow::ToEnd() { StepTo(Length()); }

void PlayerWindow::JumpToPart(std::size_t index) {
    // An index past the parts is ignored.
    if (index < script_.parts.size()) StepTo(script_.parts[index].first);
}

bool PlayerWindow::Playing() const { return timer_->isActive(); }

void PlayerWindow::TogglePlay() {
    if (timer_->isActive()) {
        timer_->stop();
    } else if (Length() > 0) {
        // From the end, playing starts again at the beginning.
        if (step_ >= Length()) step_ = 0;
        timer_->start();
    }
    ShowStep();
}

// The player's keys; the digit row has no function and never matches in PlayerKey's loop, which
// handles digits itself.
const std::array<PlayerWindow::Key, 6> PlayerWindow::kKeys{{
    {Qt::Key_Left, "←", QT_TR_NOOP("１手戻る"), &PlayerWindow::Back},
    {Qt::Key_Right, "→", QT_TR_NOOP("１手進む"), &PlayerWindow::Forward},
    {Qt::Key_Home, "Home", QT_TR_NOOP("最初へ"), &PlayerWindow::ToStart},
    {Qt::Key_End, "End", QT_TR_NOOP("最後へ"), &PlayerWindow::ToEnd},
    {Qt::Key_Space, "Space", QT_TR_NOOP("再生 / 一時停止"), &PlayerWindow::TogglePlay},
    {Qt::Key_unknown, "1–9, 0", QT_TR_NOOP("１〜10番目の段階の初めへ"), nullptr},
}};

bool PlayerWindow::PlayerKey(const QKeyEvent& e) {
    // Keys with Ctrl, Alt or Meta are passed on; Shift does not stop a key.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    for (const Key& k : kKeys)
        if (k.run && e.key() == k.key) {
            (this->*k.run)();
            return true;
        }
    if (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9) {
        const int digit = e.key() - Qt::Key_0;
        // 1 jumps to part 0 and 0 to part 9, matching the key column.
        JumpToPart(static_cast<std::size_t>(digit == 0 ? 9 : digit - 1));
        return true;
    }
    return false;
}

void PlayerWindow::keyPressEvent(QKeyEvent* e) {
    if (PlayerKey(*e))
        e->accept();
    else
        QDialog::keyPressEvent(e);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event) {
    // A player key is consumed here, before the focused control gets it.
    if (event->type() == QEvent::KeyPress && PlayerKey(*static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

QString PlayerWindow::ShareText() const {
    const Notation notation = w_.History()->CurrentNotation();
    QString moves;
    for (const std::string& t : script_.tokens) {
        if (!moves.isEmpty()) moves += ' ';
        moves += Utf8(notation == Notation::Wca ? StandardToken(t) : t);
    }
    // The start as a 96-letter string when it is not the solved cube; the moves; their counts.
    QString text;
    // The start as facelets only when it is not the solved cube; the moves follow in the chosen
    // notation, then the counts.
    if (script_.start != SolvedCube()) text += tr("配置: %1").arg(Utf8(FaceletsOf(script_.start))) + "\n";
    text += tr("手順: %1").arg(moves) + "\n";
    text += QStringLiteral("OBTM %1 / STM %2 / ETM %3").arg(script_.counts.obtm).arg(script_.counts.stm).arg(script_.counts.etm) +
            "\n";
    return text;
}

bool PlayerWindow::ExportShown(Export what) {
    PictureOptions options;
    options.palette = picture->palette;
    // The picture as the window shows it: the current stage's pieces lit when 強調 is on.
    if (chkHighlight->isChecked()) options.highlighted = Highlighted();
    switch (what) {
        case Export::CopyText:
            QGuiApplication::clipboard()->setText(ShareText());
            return true;
        case Export::CopyPicture:
            QGuiApplication::clipboard()->setImage(PictureImage(ShownCube(), options));
            return true;
        case Export::PictureFile:
        case Export::NetFile: break;
    }
    // The net export changes the picture kind and the suggested file name.
    if (what == Export::NetFile) options.kind = PictureKind::Net;
    const QString path = askPath(what == Export::NetFile ? QStringLiteral("vorlix444-net.png") : QStringLiteral("vorlix444.png"));
    // No path chosen: nothing written, false returned.
    if (path.isEmpty()) return false;
    const PictureWriteResult written = WritePicture(ShownCube(), options, path);
    if (written.ok()) return true;
    // A name that is not .png or .svg gets its own message; other failures show the writer's
    // detail.
    ShowError(this, written.status == PictureWriteResult::Status::NotPngOrSvg
                        ? tr("ファイル名は .png か .svg で終わるようにしてください。\n%1").arg(path)
                        : tr("書き出せませんでした。\n%1\n%2").arg(path, written.detail));
    return false;
}

void PlayerWindow::LeaveAtStep() { Leave(true); }
void PlayerWindow::LeaveBack() { Leave(false); }

// Stops the timer and hides in every case; the rest runs only once per Open, so a second call only
// hides.
void PlayerWindow::Leave(bool keep) {
    if (timer_->isActive()) timer_->stop();
    if (open_) {
        open_ = false;
        w_.SetPictureHighlight({});
        CubeSession& session = w_.Session();
        // The saved mode comes back only if the mode is still playback.
        if (session.CurrentMode() == Mode::Playback) session.SetMode(modeBefore_);
        // The cube at the step shown: one replacement, which 元に戻す (Ctrl+Z right after) takes back.
        if (keep && ShownCube() != w_.Session().State().CubeState)
            session.PlacePosition(Action::Playback, Replacement::Playback, ShownCube());
        // The lock is released and the cube redrawn after the cube is placed.
        w_.Actions().SetModeLock(kLockName, false);
        w_.RedrawCube();
    }
    hide();
}

// Esc and any other reject leave the cube as it was.
void PlayerWindow::reject() { Leave(false); }

void PlayerWindow::closeEvent(QCloseEvent* e) {
    // The close box and Esc leave the cube as it was.
    Leave(false);
    e->accept();
}

void PlayerWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        texts_.Apply();
        FillStages();
        // A shown failure reason is rebuilt from status_ in the new language.
        if (status_) lblStatus->setText(status_());
        ShowStep();
    }
    QDialog::changeEvent(e);
}

}  // namespace vx
