/*
 * Runs the timer window: a keyboard stop-watch with WCA inspection, scrambles made by the short
 * solver on a worker thread, and a store of sessions and solves with figures, undo, csTimer import
 * and export, and replay. Key events reach the window through an application-wide event filter and
 * go to the timer machine machine_. Each step then drains the machine's events in HandleEvents,
 * which saves finished solves, announces inspection calls and updates engagement. While engaged, a
 * frame timer redraws the display and every control that changes the store is disabled. Hooks from
 * the caller can replace the clock, dialogs, scramble source and the main cube's actions.
 */
#include "ui/timer_window.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <random>

#ifdef VX_HAVE_SPEECH
#include <QTextToSpeech>
#endif

#include "formula/cube_commands.h"
#include "notation/printer.h"
#include "search/random_state.h"
#include "search/short_solver.h"
#include "stats/time_text.h"
#include "ui/colour_scheme.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/settings_store.h"
#include "ui/short_solve_controller.h"
#include "ui/timer_plot.h"
#include "ui/translation.h"
#include "view/picture.h"

namespace vx {

namespace {

// Settings keys for the last chosen session id and for whether inspection is on, both kept between
// runs.
constexpr const char* kSessionKey = "timer/session";
constexpr const char* kInspectionKey = "timer/inspection";
// Base point sizes of the window text, the big time display and the inspection call line; SetScale
// multiplies them.
constexpr double kFontPoints = 9.75;
constexpr double kDisplayPoints = 48;
constexpr double kCallPoints = 15;
constexpr int kPictureWidth = 240;
// A space pressed again at the moment it was let go (the window system's time), or this soon
// after by the clock, is the held key's repeat: X11 repeats come as a release and a press with
// one time stamp, which Qt marks as repeats only when both are already queued (not so under
// load), and no hand lets go of a key and presses it again within 50 ms.
constexpr std::int64_t kRepeatGapMs = 50;

// Concatenates the tokens with no separator; PrintFormula is then given this joined string to lay
// out in the chosen notation.
std::string Joined(const std::vector<std::string>& tokens) {
    std::string s;
    for (const auto& t : tokens) s += t;
    return s;
}

// A solve as the list shows it: "12.34", "14.34+" (a +2), "DNF(12.34)".
QString ResultText(const stats::Solve& s) {
    // timeMs / 10 truncates to hundredths before formatting. The DNF text keeps the raw time in
    // brackets, while +2 shows the penalised value from ValueOf.
    const std::string plain = stats::HundredthsText(s.timeMs / 10);
    switch (s.penalty) {
        case stats::Penalty::None: return Utf8(plain);
        case stats::Penalty::Plus2: return Utf8(stats::SingleText(stats::ValueOf(s))) + "+";
        case stats::Penalty::Dnf: return "DNF(" + Utf8(plain) + ")";
    }
    // Reached only for a penalty outside the three cases, and gives an empty string.
    return {};
}

// A function-local static, so the override exists before any window does, and it stays empty until
// SetTimerDatabasePath is called.
QString& DatabasePathSetting() {
    static QString path;
    return path;
}

}  // namespace

// An empty override falls back to the store's default path.
QString TimerDatabasePath() {
    return DatabasePathSetting().isEmpty() ? store::SolveStore::DefaultPath() : DatabasePathSetting();
}
void SetTimerDatabasePath(const QString& path) { DatabasePathSetting() = path; }

// The session's times, newest first.
class TimesModel : public QAbstractListModel {
public:
    // Holds a reference to the window's solves_ vector, not a copy. Every change to that vector
    // must be followed by Reset or dataChanged so the view reads the rows again.
    explicit TimesModel(const std::vector<store::StoredSolve>& solves, QObject* parent)
        : QAbstractListModel(parent), solves_(solves) {}
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(solves_.size());
    }
    // Row 0 is the newest solve, but the number shown is the solve's 1-based place in the session,
    // so the oldest solve is always 1.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        const std::size_t i = IndexOfRow(index.row());
        const auto& s = solves_[i].solve;
        QString text = QStringLiteral("%1.  %2").arg(i + 1).arg(ResultText(s));
        if (!s.comment.empty()) text += QStringLiteral("   ") + Utf8(s.comment);
        return text;
    }
    // Rows count from the end: with 5 solves, row 0 is index 4 and row 4 is index 0. RowOfIndex is
    // the inverse.
    std::size_t IndexOfRow(int row) const { return solves_.size() - 1 - static_cast<std::size_t>(row); }
    int RowOfIndex(std::size_t i) const { return static_cast<int>(solves_.size() - 1 - i); }
    // An empty begin/end pair: the vector has already changed, and this only tells the view to
    // rebuild every row and drop its current index.
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<store::StoredSolve>& solves_;
};

// The inspection's calls spoken in the window's language where a voice is installed; a beep
// where none is.
class CallVoice {
public:
    // The speech engine is made on the first call and kept. It is used only when it is not in
    // error and has at least one voice; otherwise, and in builds without speech, the call becomes
    // a beep.
    void Say(const QString& text) {
#ifdef VX_HAVE_SPEECH
        if (!speech_) {
            speech_ = std::make_unique<QTextToSpeech>();
        }
        if (speech_->state() != QTextToSpeech::Error && !speech_->availableVoices().isEmpty()) {
            // The locale is set on every call, so a language change between calls is followed.
            speech_->setLocale(CurrentLanguage() == Language::English ? QLocale(QLocale::English)
                                                                      : QLocale(QLocale::Japanese));
            speech_->say(text);
            return;
        }
#else
        (void)text;
#endif
        QApplication::beep();
    }

private:
#ifdef VX_HAVE_SPEECH
    std::unique_ptr<QTextToSpeech> speech_;
#endif
};

// Defaults for the clock and the text prompt are filled in before anything reads them. Build must
// run before SetOptions, OpenStore and NextScramble, because those read or fill its widgets.
TimerWindow::TimerWindow(const QString& databasePath, TimerHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), hooks_(std::move(hooks)) {
    setObjectName("TimerWindow");
    if (!hooks_.now) {
        // The shared clock starts here, so Now() counts milliseconds from when the window was
        // made; only differences between readings mean anything.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        hooks_.now = [clock] { return clock->elapsed(); };
    }
    if (!hooks_.askText) {
        hooks_.askText = [this](const QString& label, const QString& text) -> std::optional<QString> {
            bool ok = false;
            const QString answer = QInputDialog::getText(this, windowTitle(), label, QLineEdit::Normal, text, &ok);
            if (!ok) return std::nullopt;
            return answer;
        };
    }
    voice_ = std::make_unique<CallVoice>();
    Build();
    machine_.SetOptions(stats::TimerOptions{.inspection = chkInspection->isChecked()});
    OpenStore(databasePath);
    // Installed on the application rather than the window, so key events are seen before the child
    // with the focus handles them; eventFilter passes on those of other windows.
    qApp->installEventFilter(this);
    NextScramble();
}

// The filter is removed first so no key reaches a half-destroyed window. SetEngaged then gives the
// main cube back, and the scramble search is cancelled and joined before the members it uses are
// destroyed.
TimerWindow::~TimerWindow() {
    qApp->removeEventFilter(this);
    SetEngaged(false);
    JoinWorker();
}

// Raises the worker's cancel flag and waits for the thread; a cancelled worker posts no result.
void TimerWindow::JoinWorker() {
    if (cancel_) cancel_->store(true);
    if (worker_.joinable()) worker_.join();
}

std::int64_t TimerWindow::Now() const { return hooks_.now(); }

// Creates every widget once, binds its translatable texts to texts_, and lays everything out.
void TimerWindow::Build() {
    setFont(GothicFont(kFontPoints));
    fontPoints_.push_back({this, kFontPoints});

    // Buttons take focus only by Tab, so a click on one leaves the focus where it was, normally on
    // the time display where the space bar starts the timer.
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::TabFocus);
        // tr runs when the binding runs, which is why callers mark captions with QT_TR_NOOP; the
        // text is translated again on each language change.
        texts_.Bind([b, caption] { b->setText(tr(caption)); });
        return b;
    };
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };

    // Sessions.
    auto* sessionRow = new QHBoxLayout;
    auto* sessionCaption = new QLabel(this);
    texts_.Bind([sessionCaption] { sessionCaption->setText(tr("セッション(&S):")); });
    cboSession = new QComboBox(this);
    cboSession->setObjectName("cboSession");
    cboSession->setFocusPolicy(Qt::TabFocus);
    cboSession->setMinimumContentsLength(12);
    sessionCaption->setBuddy(cboSession);
    cmdNewSession = button("cmdNewSession", QT_TR_NOOP("新規(&N)"));
    cmdRenameSession = button("cmdRenameSession", QT_TR_NOOP("名前の変更(&R)"));
    cmdDeleteSession = button("cmdDeleteSession", QT_TR_NOOP("セッションの削除"));
    sessionRow->addWidget(sessionCaption);
    sessionRow->addWidget(cboSession, 1);
    sessionRow->addWidget(cmdNewSession);
    sessionRow->addWidget(cmdRenameSession);
    sessionRow->addWidget(cmdDeleteSession);
    // activated fires only on a user choice, not on the setCurrentIndex in LoadSessions, so
    // reloading the list does not switch sessions again.
    connect(cboSession, &QComboBox::activated, this, [this](int i) {
        SwitchSession(cboSession->itemData(i).toLongLong());
        lblTime->setFocus();
    });
    connect(cmdNewSession, &QPushButton::clicked, this, &TimerWindow::NewSession);
    connect(cmdRenameSession, &QPushButton::clicked, this, &TimerWindow::RenameSession);
    connect(cmdDeleteSession, &QPushButton::clicked, this, &TimerWindow::DeleteSession);

    // The scramble and its picture.
    lblScramble = label("lblScramble");
    lblScramble->setWordWrap(true);
    lblScramble->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblScramble->setMinimumWidth(320);
    lblPicture = label("lblPicture");
    lblPicture->setAlignment(Qt::AlignCenter);
    lblPicture->setFixedSize(PictureSize(PictureKind::Net, kPictureWidth));
    cmdApply = button("cmdApply", QT_TR_NOOP("画面のキューブに適用(&A)"));
    cmdNext = button("cmdNext", QT_TR_NOOP("次のスクランブル(&X)"));
    connect(cmdApply, &QPushButton::clicked, this, &TimerWindow::ApplyScramble);
    connect(cmdNext, &QPushButton::clicked, this, &TimerWindow::NextScramble);
    auto* scrambleBox = new QGroupBox(this);
    texts_.Bind([scrambleBox] { scrambleBox->setTitle(tr("スクランブル")); });
    auto* scrambleLayout = new QHBoxLayout(scrambleBox);
    auto* scrambleLeft = new QVBoxLayout;
    scrambleLeft->addWidget(lblScramble, 1);
    auto* scrambleButtons = new QHBoxLayout;
    scrambleButtons->addWidget(cmdApply);
    scrambleButtons->addWidget(cmdNext);
    scrambleButtons->addStretch();
    scrambleLeft->addLayout(scrambleButtons);
    scrambleLayout->addLayout(scrambleLeft, 1);
    scrambleLayout->addWidget(lblPicture);

    // The display.
    chkInspection = new QCheckBox(this);
    chkInspection->setObjectName("chkInspection");
    chkInspection->setFocusPolicy(Qt::TabFocus);
    // The saved choice is restored before the toggled connection exists, so restoring it neither
    // writes it back nor reaches the machine. The constructor sets the machine's options from it
    // after Build.
    chkInspection->setChecked(OpenSettingsStore()->value(kInspectionKey, false).toBool());
    texts_.Bind([this] { chkInspection->setText(tr("WCAインスペクション（15秒）(&I)")); });
    connect(chkInspection, &QCheckBox::toggled, this, [this](bool on) {
        OpenSettingsStore()->setValue(kInspectionKey, on);
        machine_.SetOptions(stats::TimerOptions{.inspection = on});
        lblTime->setFocus();
    });
    chkOnScreen = new QCheckBox(this);
    chkOnScreen->setObjectName("chkOnScreen");
    chkOnScreen->setFocusPolicy(Qt::TabFocus);
    // Solving on the screen's cube is offered only when the caller gave an applyScramble hook.
    chkOnScreen->setVisible(static_cast<bool>(hooks_.applyScramble));
    texts_.Bind([this] { chkOnScreen->setText(tr("画面のキューブで解く（適用すると計測の準備）(&M)")); });
    lblTime = label("lblTime");
    lblTime->setAlignment(Qt::AlignCenter);
    // StrongFocus lets a click on the display take the focus back, so the space bar reaches the
    // timer again.
    lblTime->setFocusPolicy(Qt::StrongFocus);
    lblTime->setMinimumHeight(90);
    lblTime->setAutoFillBackground(true);
    // fontPoints_ keeps base sizes, so SetScale works from them each time instead of compounding
    // earlier scales.
    fontPoints_.push_back({lblTime, kDisplayPoints});
    lblCall = label("lblCall");
    lblCall->setAlignment(Qt::AlignCenter);
    fontPoints_.push_back({lblCall, kCallPoints});
    lblHint = label("lblHint");
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignCenter);

    // The times and the figures.
    lstTimes = new QListView(this);
    lstTimes->setObjectName("lstTimes");
    // A click on a solve takes the focus as the keys do, so Enter plays the solve just chosen
    // (the space bar still starts the timer there).
    lstTimes->setFocusPolicy(Qt::StrongFocus);
    lstTimes->setUniformItemSizes(true);
    model_ = new TimesModel(solves_, this);
    lstTimes->setModel(model_);
    // The replay button depends on which solve is current, so the buttons are refreshed each time
    // the current row moves.
    connect(lstTimes->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    cmdPlus2 = button("cmdPlus2", QT_TR_NOOP("+2(&2)"));
    cmdDnf = button("cmdDnf", QT_TR_NOOP("DNF(&D)"));
    cmdComment = button("cmdComment", QT_TR_NOOP("コメント(&C)"));
    cmdDelete = button("cmdDelete", QT_TR_NOOP("削除(&E)"));
    cmdUndo = button("cmdUndo", QT_TR_NOOP("元に戻す(&U)"));
    connect(cmdPlus2, &QPushButton::clicked, this, [this] { TogglePenalty(stats::Penalty::Plus2); });
    connect(cmdDnf, &QPushButton::clicked, this, [this] { TogglePenalty(stats::Penalty::Dnf); });
    connect(cmdComment, &QPushButton::clicked, this, &TimerWindow::EditComment);
    connect(cmdDelete, &QPushButton::clicked, this, &TimerWindow::DeleteSolve);
    connect(cmdUndo, &QPushButton::clicked, this, &TimerWindow::Undo);
    cmdReplay = button("cmdReplay", QT_TR_NOOP("再生(&P)"));
    connect(cmdReplay, &QPushButton::clicked, this, &TimerWindow::Replay);
    // Enter or a double click on a solve plays it too.
    connect(lstTimes, &QListView::activated, this, [this] { Replay(); });
    texts_.Bind([this] {
        cmdPlus2->setToolTip(tr("選んだ記録（なければ最新）に +2 を付けます。もう一度押すと外します"));
        cmdDnf->setToolTip(tr("選んだ記録（なければ最新）を DNF にします。もう一度押すと外します"));
        cmdUndo->setToolTip(tr("ペナルティ、コメント、削除を取り消します"));
        cmdReplay->setToolTip(tr("画面のキューブで解いた記録を、スクランブルから一手ずつ再生します（一覧で Enter でも）"));
    });

    auto* statsBox = new QGroupBox(this);
    texts_.Bind([statsBox] { statsBox->setTitle(tr("統計")); });
    auto* grid = new QGridLayout(statsBox);
    // Every value label is also kept in statValues, where ShowStats finds it by its object name.
    auto valueLabel = [this](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        statValues.push_back(l);
        return l;
    };
    struct Named {
        const char* name;
        const char* caption;
    };
    const Named singles[] = {{"statCount", QT_TR_NOOP("回数")},
                             {"statBest", QT_TR_NOOP("最速")},
                             {"statWorst", QT_TR_NOOP("最遅")},
                             {"statMean", QT_TR_NOOP("平均")}};
    int row = 0;
    for (const auto& s : singles) {
        auto* caption = new QLabel(this);
        texts_.Bind([caption, c = s.caption] { caption->setText(tr(c)); });
        grid->addWidget(caption, row, 0);
        grid->addWidget(valueLabel(s.name), row, 1, 1, 2);
        ++row;
    }
    auto* currentHead = new QLabel(this);
    auto* bestHead = new QLabel(this);
    texts_.Bind([currentHead, bestHead] {
        currentHead->setText(tr("現在"));
        bestHead->setText(tr("最高"));
    });
    currentHead->setAlignment(Qt::AlignRight);
    bestHead->setAlignment(Qt::AlignRight);
    grid->addWidget(currentHead, row, 1);
    grid->addWidget(bestHead, row, 2);
    ++row;
    // One row per average size: size 3 is labelled mo3, the others aoN. ShowStats builds the same
    // label names to find them, so both places must agree.
    for (std::size_t k = 0; k < stats::kAverageKinds; ++k) {
        const int n = stats::kAverageSizes[k];
        const QString kind = n == 3 ? QStringLiteral("mo3") : QStringLiteral("ao%1").arg(n);
        grid->addWidget(new QLabel(kind, this), row, 0);
        grid->addWidget(valueLabel("statCurrent_" + kind), row, 1);
        grid->addWidget(valueLabel("statBest_" + kind), row, 2);
        ++row;
    }
    // A stretching empty row below the figures keeps them at the top of the box.
    grid->setRowStretch(row, 1);

    cmdImport = button("cmdImport", QT_TR_NOOP("csTimerから読み込む(&O)..."));
    cmdExport = button("cmdExport", QT_TR_NOOP("csTimer形式で書き出す(&W)..."));
    connect(cmdImport, &QPushButton::clicked, this, &TimerWindow::ImportFile);
    connect(cmdExport, &QPushButton::clicked, this, &TimerWindow::ExportFile);
    cmdPlot = button("cmdPlot", QT_TR_NOOP("グラフ(&G)"));
    // Hidden where the build has no charts, since the plot window would hold only a notice.
    cmdPlot->setVisible(TimerPlotAvailable());
    connect(cmdPlot, &QPushButton::clicked, this, &TimerWindow::ShowPlot);
    lblStatus = label("lblStatus");
    lblStatus->setWordWrap(true);

    auto* solveButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdPlus2, cmdDnf, cmdComment, cmdDelete, cmdUndo, cmdReplay}) solveButtons->addWidget(b);
    solveButtons->addStretch();
    auto* timesColumn = new QVBoxLayout;
    auto* timesCaption = new QLabel(this);
    timesCaption->setObjectName("lblTimes");
    texts_.Bind([timesCaption] { timesCaption->setText(tr("記録(&T):")); });
    timesCaption->setBuddy(lstTimes);
    timesColumn->addWidget(timesCaption);
    timesColumn->addWidget(lstTimes, 1);
    timesColumn->addLayout(solveButtons);
    auto* lower = new QHBoxLayout;
    lower->addLayout(timesColumn, 3);
    lower->addWidget(statsBox, 2);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(cmdImport);
    fileButtons->addWidget(cmdExport);
    fileButtons->addWidget(cmdPlot);
    fileButtons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sessionRow);
    layout->addWidget(scrambleBox);
    auto* options = new QHBoxLayout;
    options->addWidget(chkInspection);
    options->addWidget(chkOnScreen);
    options->addStretch();
    layout->addLayout(options);
    layout->addWidget(lblTime);
    layout->addWidget(lblCall);
    layout->addWidget(lblHint);
    layout->addLayout(lower, 1);
    layout->addLayout(fileButtons);
    layout->addWidget(lblStatus);

    // The focus proxy sends focus given to the window on to the display, so activating the window
    // puts the space bar back on the timer.
    setTabOrder(lblTime, chkInspection);
    setFocusProxy(lblTime);
    lblTime->setFocus();

    texts_.Bind([this] {
        setWindowTitle(tr("タイマー － VORLIX444"));
        lblHint->setText(tr("スペースキーを押し続け、表示が緑になったら離すとスタート。何かキーを押すと止まります。Escで取り消し。"));
    });

    // A precise timer redraws the running time; SetEngaged starts it at the screen's frame rate
    // and stops it when the attempt ends.
    frame_ = new QTimer(this);
    frame_->setTimerType(Qt::PreciseTimer);
    connect(frame_, &QTimer::timeout, this, &TimerWindow::Tick);

    // Shows the idle 0.00 before the first frame.
    ShowDisplay();
    resize(720, 760);
}

// Example: at 200 % the window text doubles, while the display and picture grow 1.5 times; the
// 48-point display becomes 72 points and the picture 360 pixels wide.
void TimerWindow::SetScale(double scale) {
    scale_ = scale;
    // The texts follow the scale; the big display and the picture grow at most by half, so the
    // window still fits a full-HD screen at 200 %.
    const double large = std::min(scale, 1.5);
    for (auto [w, points] : fontPoints_) w->setFont(GothicFont(points * (w == this ? scale : large)));
    lblTime->setMinimumHeight(static_cast<int>(90 * large));
    lblScramble->setMinimumWidth(static_cast<int>(320 * scale));
    lblPicture->setFixedSize(PictureSize(PictureKind::Net, static_cast<int>(kPictureWidth * large)));
    // The pixmap was drawn for the old label width, so the scramble picture is drawn again.
    ShowScramble();
    // The window takes its new preferred size, clipped to the screen's free area.
    if (const QScreen* s = screen()) resize(sizeHint().boundedTo(s->availableGeometry().size()));
}

void TimerWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(e);
}

// Texts built from values (status, scramble, figures, display) are not bindings, so each is drawn
// again here after the bound texts.
void TimerWindow::Retranslate() {
    texts_.Apply();
    ShowScramble();
    ShowStats();
    ShowDisplay();
    lblStatus->setText(status_ ? status_() : QString());
    UpdateButtons();
}

// The status is kept as a function so it can be read again in a new language; an empty function
// clears the line.
void TimerWindow::ShowStatus(std::function<QString()> text) {
    status_ = std::move(text);
    lblStatus->setText(status_ ? status_() : QString());
}

// Cancel followed by TakeEvents drops the Cancelled event unhandled. spaceSent_ is cleared so a
// space release after the window reopens is not taken as the end of a press.
void TimerWindow::closeEvent(QCloseEvent* e) {
    // An attempt in progress ends without a result; the cube is given back.
    machine_.Cancel(Now());
    machine_.TakeEvents();
    spaceSent_ = false;
    SetEngaged(false);
    ShowDisplay();
    QWidget::closeEvent(e);
}

// The database.

void TimerWindow::OpenStore(const QString& path) {
    // Damaged or foreign files are moved aside and a new database is used. TooNew and CannotOpen
    // leave no usable store, and timing goes on without saving; each case is reported once here.
    const store::OpenResult r = store_.Open(path);
    switch (r.code) {
        case store::OpenCode::Ok:
        case store::OpenCode::NewDatabase: break;
        case store::OpenCode::Damaged:
            ShowError(this, tr("記録のデータベースが壊れていたため、別の名前で残し、新しいデータベースを作りました。\n%1")
                                .arg(r.movedTo));
            break;
        case store::OpenCode::Foreign:
            ShowError(this, tr("記録のデータベースの場所に別のプログラムのファイルがあったため、別の名前で残し、新しいデータベースを作りました。\n%1")
                                .arg(r.movedTo));
            break;
        case store::OpenCode::TooNew:
            ShowError(this, tr("記録のデータベースは新しい版のプログラムで作られたため開けません。記録は保存されません。\n%1").arg(path));
            break;
        case store::OpenCode::CannotOpen:
            ShowError(this, tr("記録のデータベースを開けません。記録は保存されません。\n%1\n%2").arg(path, r.detail));
            break;
    }
    if (!r.usable()) {
        ShowStatus([] { return tr("記録は保存されません（データベースを開けません）。"); });
        // With no store, the session list is empty and solves live only in memory for this run.
        LoadSessions(std::nullopt);
        return;
    }
    std::optional<std::int64_t> remembered;
    bool ok = false;
    // A missing or non-numeric remembered id leaves no choice, and LoadSessions then takes the
    // first session.
    const qlonglong kept = OpenSettingsStore()->value(kSessionKey).toLongLong(&ok);
    if (ok) remembered = kept;
    LoadSessions(remembered);
}

// Rebuilds the session list and loads the solves of select, or of the first session when select is
// absent or not in the list; an open but empty store gets one new session first.
void TimerWindow::LoadSessions(std::optional<std::int64_t> select) {
    sessions_ = store_.isOpen() ? store_.Sessions() : std::vector<store::SessionInfo>{};
    if (sessions_.empty() && store_.isOpen()) {
        // If creating that session fails, the list stays empty and no session is chosen.
        if (store_.CreateSession(tr("セッション%1").arg(1))) sessions_ = store_.Sessions();
    }
    cboSession->clear();
    int index = 0;
    for (std::size_t i = 0; i < sessions_.size(); ++i) {
        cboSession->addItem(sessions_[i].name, QVariant::fromValue<qlonglong>(sessions_[i].id));
        if (select && sessions_[i].id == *select) index = static_cast<int>(i);
    }
    if (sessions_.empty()) {
        session_.reset();
    } else {
        cboSession->setCurrentIndex(index);
        session_ = sessions_[static_cast<std::size_t>(index)].id;
        // The chosen id is remembered for the next start.
        OpenSettingsStore()->setValue(kSessionKey, QVariant::fromValue<qlonglong>(*session_));
    }
    // Undo steps belong to the solves of the previous load, so they are dropped whenever sessions
    // are reloaded.
    undo_.clear();
    LoadSolves();
}

void TimerWindow::LoadSolves() {
    // Reloads solves_ and rebuilds the figures from their values in order, oldest first; without a
    // session or an open store the list is empty.
    solves_ = session_ && store_.isOpen() ? store_.Solves(*session_) : std::vector<store::StoredSolve>{};
    std::vector<stats::Value> values;
    values.reserve(solves_.size());
    for (const auto& s : solves_) values.push_back(stats::ValueOf(s.solve));
    stats_.Recompute(values);
    model_->Reset();
    ShowStats();
    UpdateButtons();
}

void TimerWindow::SwitchSession(std::int64_t sessionId) {
    // Ignored during an attempt, and when the id is already current, which also keeps the undo
    // list.
    if (Engaged() || (session_ && *session_ == sessionId)) return;
    LoadSessions(sessionId);
}

void TimerWindow::NewSession() {
    if (Engaged() || !store_.isOpen()) return;
    // The offered name numbers one past the count, so with three sessions it offers number 4; the
    // id CreateSession returns is then selected.
    const auto name = hooks_.askText ? hooks_.askText(tr("新しいセッションの名前:"), tr("セッション%1").arg(sessions_.size() + 1))
                                     : std::optional<QString>{};
    // A cancelled prompt, or a name of only spaces, does nothing.
    if (!name || name->trimmed().isEmpty()) return;
    const auto id = store_.CreateSession(name->trimmed());
    if (!id) {
        ShowError(this, tr("セッションを作れませんでした。\n%1").arg(store_.lastError()));
        return;
    }
    LoadSessions(*id);
}

void TimerWindow::RenameSession() {
    if (Engaged() || !session_) return;
    const auto name = hooks_.askText ? hooks_.askText(tr("セッションの新しい名前:"), cboSession->currentText())
                                     : std::optional<QString>{};
    if (!name || name->trimmed().isEmpty()) return;
    if (!store_.RenameSession(*session_, name->trimmed())) {
        ShowError(this, tr("セッションの名前を変えられませんでした。\n%1").arg(store_.lastError()));
        return;
    }
    // Reloading with the same id keeps the session chosen and shows its new name; like every
    // reload, it clears the undo list.
    LoadSessions(session_);
}

void TimerWindow::DeleteSession() {
    if (Engaged() || !session_) return;
    // The confirmation names the session and how many solves go with it.
    if (!Confirm(this, tr("セッション「%1」と、その%2回の記録を削除します。元に戻せません。")
                           .arg(cboSession->currentText())
                           .arg(solves_.size())))
        return;
    if (!store_.DeleteSession(*session_)) {
        ShowError(this, tr("セッションを削除できませんでした。\n%1").arg(store_.lastError()));
        return;
    }
    // Reloading with no choice selects the first remaining session.
    LoadSessions(std::nullopt);
}

// The figures.

void TimerWindow::ShowPlot() {
    // The plot window is made once and reused; it is a separate top-level window with this window
    // as its parent.
    if (!plot_) plot_ = new TimerPlot(this);
    plot_->SetValues(stats_.values());
    plot_->show();
    plot_->raise();
}

void TimerWindow::ShowStats() {
    // An open plot is kept in step with every change to the figures.
    if (plot_ && plot_->isVisible()) plot_->SetValues(stats_.values());
    const stats::Figures f = stats_.Get();
    auto set = [this](const QString& name, const QString& text) {
        for (QLabel* l : statValues)
            if (l->objectName() == name) l->setText(text);
    };
    set("statCount", f.dnfCount ? tr("%1（DNF %2）").arg(f.count).arg(f.dnfCount) : QString::number(f.count));
    set("statBest", Utf8(stats::SingleText(f.best)));
    set("statWorst", Utf8(stats::SingleText(f.worst)));
    set("statMean", Utf8(stats::AverageText(f.mean)));
    for (std::size_t k = 0; k < stats::kAverageKinds; ++k) {
        const int n = stats::kAverageSizes[k];
        const QString kind = n == 3 ? QStringLiteral("mo3") : QStringLiteral("ao%1").arg(n);
        set("statCurrent_" + kind, Utf8(stats::AverageText(f.rolling[k].current)));
        set("statBest_" + kind, Utf8(stats::AverageText(f.rolling[k].best)));
    }
}

// Gives the index into solves_ (oldest 0) of the chosen solve, the newest when nothing is current,
// or -1 for an empty session; with 10 solves and no selection it gives 9.
int TimerWindow::SelectedIndex() const {
    if (solves_.empty()) return -1;
    const QModelIndex current = lstTimes->currentIndex();
    if (!current.isValid()) return static_cast<int>(solves_.size()) - 1;
    return static_cast<int>(model_->IndexOfRow(current.row()));
}

void TimerWindow::SelectNewest() {
    if (solves_.empty()) return;
    // Row 0 shows the newest solve.
    lstTimes->setCurrentIndex(model_->index(0));
}

void TimerWindow::UpdateButtons() {
    // All editing controls are off while the timer is engaged, so the list and the store do not
    // change under an attempt.
    const bool any = !solves_.empty() && !Engaged();
    for (QPushButton* b : {cmdPlus2, cmdDnf, cmdComment, cmdDelete}) b->setEnabled(any);
    cmdUndo->setEnabled(!undo_.empty() && !Engaged());
    // Replay needs the hook and a recorded reconstruction in the chosen solve.
    const int selected = SelectedIndex();
    cmdReplay->setEnabled(!Engaged() && static_cast<bool>(hooks_.replay) && selected >= 0 &&
                          !solves_[static_cast<std::size_t>(selected)].reconstruction.empty());
    const bool sessions = store_.isOpen() && !Engaged();
    for (QWidget* w : {static_cast<QWidget*>(cboSession), static_cast<QWidget*>(cmdNewSession),
                       static_cast<QWidget*>(cmdRenameSession), static_cast<QWidget*>(cmdDeleteSession),
                       static_cast<QWidget*>(cmdImport), static_cast<QWidget*>(cmdExport)})
        w->setEnabled(sessions);
    chkInspection->setEnabled(!Engaged());
    chkOnScreen->setEnabled(!Engaged());
    cmdApply->setEnabled(!scramble_.empty() && !Engaged() && static_cast<bool>(hooks_.applyScramble));
    cmdNext->setEnabled(!Engaged());
}

// Penalties, comments, deletions and their undo.

void TimerWindow::TogglePenalty(stats::Penalty penalty) {
    // Pressing the same penalty again removes it, while pressing the other one replaces it: +2
    // then DNF leaves DNF.
    const int i = SelectedIndex();
    if (i < 0 || Engaged()) return;
    auto& s = solves_[static_cast<std::size_t>(i)];
    const stats::Penalty next = s.solve.penalty == penalty ? stats::Penalty::None : penalty;
    // Solves without an id were never stored, so only memory changes for them. A failed write
    // changes nothing and pushes no undo step.
    if (s.id && !store_.SetPenalty(s.id, next)) {
        ShowError(this, tr("記録を書き換えられませんでした。\n%1").arg(store_.lastError()));
        return;
    }
    // The undo step keeps a copy of the solve before the change, so Undo can write the old penalty
    // back.
    undo_.push_back({UndoStep::Kind::Penalty, s});
    s.solve.penalty = next;
    // Only one value changes, so the figures replace it in place.
    stats_.Replace(static_cast<std::size_t>(i), stats::ValueOf(s.solve));
    const int row = model_->RowOfIndex(static_cast<std::size_t>(i));
    // Signalling the change of this row alone lets the view redraw only it.
    emit model_->dataChanged(model_->index(row), model_->index(row));
    ShowStats();
    UpdateButtons();
}

void TimerWindow::EditComment() {
    const int i = SelectedIndex();
    if (i < 0 || Engaged() || !hooks_.askText) return;
    auto& s = solves_[static_cast<std::size_t>(i)];
    // The prompt numbers the solve from 1, as the list does.
    const auto text = hooks_.askText(tr("%1回目の記録のコメント:").arg(i + 1), Utf8(s.solve.comment));
    if (!text) return;
    const std::string comment = text->toStdString();
    // OK with the text unchanged leaves the store and undo untouched.
    if (comment == s.solve.comment) return;
    if (s.id && !store_.SetComment(s.id, comment)) {
        ShowError(this, tr("記録を書き換えられませんでした。\n%1").arg(store_.lastError()));
        return;
    }
    undo_.push_back({UndoStep::Kind::Comment, s});
    s.solve.comment = comment;
    const int row = model_->RowOfIndex(static_cast<std::size_t>(i));
    emit model_->dataChanged(model_->index(row), model_->index(row));
    UpdateButtons();
}

// DeleteSolve cuts the figures back to the deleted index and adds the later values again, so
// averages are recomputed only from that point. Deleting solve 3 of 10 adds back the 7 after it.
void TimerWindow::DeleteSolve() {
    const int i = SelectedIndex();
    if (i < 0 || Engaged()) return;
    const auto index = static_cast<std::size_t>(i);
    // A copy, because the erase below would leave a reference dangling and the undo step needs the
    // whole record.
    const store::StoredSolve s = solves_[index];
    if (s.id && !store_.DeleteSolve(s.id)) {
        ShowError(this, tr("記録を削除できませんでした。\n%1").arg(store_.lastError()));
        return;
    }
    undo_.push_back({UndoStep::Kind::Delete, s});
    solves_.erase(solves_.begin() + i);
    stats_.Truncate(index);
    for (std::size_t j = index; j < solves_.size(); ++j) stats_.Add(stats::ValueOf(solves_[j].solve));
    model_->Reset();
    ShowStats();
    UpdateButtons();
}

// Reverts the last penalty, comment or deletion and returns whether it did; a failed store write
// leaves the step on the list.
bool TimerWindow::Undo() {
    if (undo_.empty() || Engaged()) return false;
    const UndoStep step = undo_.back();
    bool ok = true;
    switch (step.kind) {
        case UndoStep::Kind::Penalty: ok = !step.before.id || store_.SetPenalty(step.before.id, step.before.solve.penalty); break;
        case UndoStep::Kind::Comment: ok = !step.before.id || store_.SetComment(step.before.id, step.before.solve.comment); break;
        // Each kind writes the saved copy back to the store: the old penalty, the old comment, or
        // the whole deleted record.
        case UndoStep::Kind::Delete: ok = !step.before.id || store_.RestoreSolve(step.before); break;
    }
    if (!ok) {
        ShowError(this, tr("元に戻せませんでした。\n%1").arg(store_.lastError()));
        return false;
    }
    undo_.pop_back();
    // After a store change the solves are reloaded from it; the remaining steps are set aside
    // around the reload and put back, so earlier changes can still be undone.
    if (step.before.id && store_.isOpen()) {
        auto keep = std::move(undo_);
        LoadSolves();
        undo_ = std::move(keep);
    }
    UpdateButtons();
    return true;
}

// csTimer's files.

QString TimerWindow::ImportErrorText(const stats::ImportError& e) const {
    using stats::ImportCode;
    // The message has a place part (line and column, session name, solve number, whichever are
    // set) and a reason.
    QString what;
    switch (e.code) {
        case ImportCode::None: break;
        case ImportCode::Empty: what = tr("ファイルが空です。"); break;
        case ImportCode::NotJson: what = tr("JSONとして読めません（%1）。").arg(Utf8(e.detail)); break;
        case ImportCode::NotAnObject: what = tr("csTimerのファイルは1つのJSONオブジェクトです。"); break;
        case ImportCode::SessionNotArray: what = tr("セッションは記録のリストでなければなりません。"); break;
        case ImportCode::SolveNotArray: what = tr("記録は [[ペナルティ, ミリ秒], スクランブル, コメント, 日時] のリストでなければなりません。"); break;
        case ImportCode::SolveTooShort: what = tr("記録にタイム、スクランブル、コメント、日時がそろっていません。"); break;
        case ImportCode::BadPenalty: what = tr("ペナルティは 0、2000（+2）、-1（DNF）のどれかです。"); break;
        case ImportCode::BadTime: what = tr("タイムは0以上の整数（ミリ秒）でなければなりません。"); break;
        case ImportCode::BadScramble: what = tr("スクランブルが文字列ではありません。"); break;
        case ImportCode::BadComment: what = tr("コメントが文字列ではありません。"); break;
        case ImportCode::BadDate: what = tr("日時が整数（秒）ではありません。"); break;
        case ImportCode::BadSessionData: what = tr("properties の sessionData が読めません。"); break;
        case ImportCode::DuplicateSession: what = tr("同じセッションが2回あります。"); break;
        case ImportCode::BadHeader: what = tr("1行目が No.;Time;Comment;Scramble;Date;P.1 ではありません。"); break;
        case ImportCode::WrongFieldCount: what = tr("項目の数が違います。"); break;
        case ImportCode::BadCsvTime: what = tr("タイムが 12.34、12.34+、DNF(12.34) のどれでもありません。"); break;
        case ImportCode::BadCsvDate: what = tr("日時が YYYY-MM-DD HH:MM:SS ではありません。"); break;
        case ImportCode::UnclosedQuote: what = tr("引用符が閉じていません。"); break;
        case ImportCode::NotText: what = tr("UTF-8のテキストではありません。"); break;
    }
    QStringList where;
    // A zero line or solve number means unknown, so that part is left out.
    if (e.line) where << tr("%1行 %2桁").arg(e.line).arg(e.column);
    if (!e.session.empty()) where << Utf8(e.session);
    if (e.solve) where << tr("%1番目の記録").arg(e.solve);
    if (where.isEmpty()) return tr("このファイルは読み込めません: %1").arg(what);
    return tr("このファイルは読み込めません（%1）: %2").arg(where.join(QStringLiteral(", ")), what);
}

void TimerWindow::ImportFile() {
    if (Engaged() || !store_.isOpen()) return;
    const QString filter = tr("csTimerのファイル (*.json *.txt *.csv);;すべてのファイル (*)");
    // A chooseFile hook replaces the file dialog; an empty path means the choice was cancelled.
    const QString path = hooks_.chooseFile ? hooks_.chooseFile(false, filter)
                                           : QFileDialog::getOpenFileName(this, tr("csTimerから読み込む"), QString(), filter);
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(this, tr("ファイルを開けません。\n%1\n%2").arg(path, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The extension picks the reader: .csv in any case is read as csTimer's CSV, with the file's
    // base name as its session name; everything else is read as JSON.
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const stats::LibraryReading reading =
        csv ? stats::ReadCsTimerCsv(text, QFileInfo(path).completeBaseName().toStdString()) : stats::ReadCsTimerJson(text);
    if (!reading.error.ok()) {
        ShowError(this, ImportErrorText(reading.error));
        return;
    }
    // The whole library is saved in one call, and on failure nothing is added, as the message
    // says.
    const auto ids = store_.ImportLibrary(reading.library);
    if (!ids) {
        ShowError(this, tr("読み込んだ記録を保存できませんでした。何も追加していません。\n%1").arg(store_.lastError()));
        return;
    }
    std::size_t count = 0;
    for (const auto& s : reading.library.sessions) count += s.solves.size();
    // The first imported session is shown; an import that made no session keeps the current one.
    LoadSessions(ids->empty() ? session_ : std::optional<std::int64_t>(ids->front()));
    const auto sessions = ids->size();
    ShowStatus([sessions, count] { return tr("%1個のセッション、%2回の記録を読み込みました。").arg(sessions).arg(count); });
}

void TimerWindow::ExportFile() {
    if (Engaged() || !store_.isOpen()) return;
    const QString filter = tr("csTimer JSON（すべてのセッション） (*.json);;CSV（このセッション） (*.csv)");
    const QString path = hooks_.chooseFile ? hooks_.chooseFile(true, filter)
                                           : QFileDialog::getSaveFileName(this, tr("csTimer形式で書き出す"), QString(), filter);
    if (path.isEmpty()) return;
    std::string text;
    // CSV holds only the current session's solves as listed, while JSON writes every session from
    // the store.
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        stats::TimerSession session;
        session.name = cboSession->currentText().toStdString();
        for (const auto& s : solves_) session.solves.push_back(s.solve);
        text = stats::WriteCsTimerCsv(session);
    } else {
        text = stats::WriteCsTimerJson(store_.ExportLibrary());
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 || !file.commit()) {
        ShowError(this, tr("ファイルに書き込めません。\n%1\n%2").arg(path, file.errorString()));
        return;
    }
    ShowStatus([name = QFileInfo(path).fileName()] { return tr("%1 に書き出しました。").arg(name); });
}

// The scramble.

void TimerWindow::NextScramble() {
    if (Engaged()) return;
    // Clearing first shows the making-a-scramble text and disables Apply until a new scramble
    // arrives.
    scramble_.clear();
    // Each request gets a new number, and done compares numbers, so a result arriving after a
    // newer request is dropped and only the latest scramble is shown.
    const std::uint64_t request = ++scrambleRequest_;
    ShowScramble();
    UpdateButtons();
    auto done = [this, request](std::vector<std::string> tokens) {
        if (request != scrambleRequest_) return;
        scramble_ = std::move(tokens);
        ShowScramble();
        UpdateButtons();
    };
    if (hooks_.makeScramble)
        hooks_.makeScramble(done);
    else
        StartDefaultScramble(done);
}

// Keeps at most one worker: the previous search is cancelled and joined before a new flag and
// thread replace it.
void TimerWindow::StartDefaultScramble(std::function<void(std::vector<std::string>)> done) {
    JoinWorker();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // The seed mixes the wall clock with random_device bits shifted into the high half, so it does
    // not rest on the clock alone.
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                      (static_cast<std::uint64_t>(std::random_device{}()) << 32);
    // The search runs beside the window (its tables are built on the first use); the result
    // comes back as a queued call, dropped when the window is gone.
    if (!hooks_.shortTables) hooks_.shortTables = std::make_shared<search::ShortTablesOnDemand>(ShortTablesCacheFile());
    // The thread gets its own shared cancel flag and tables. The window is touched only through
    // the queued call, which Qt drops if the window is gone.
    worker_ = std::thread([this, seed, cancel = cancel_, done = std::move(done), tables = hooks_.shortTables] {
        search::ShortOptions options;
        options.cancel = cancel.get();
        // The search may not fall back to the stage solver, so a search that finds nothing gives
        // an empty token list.
        options.allowStageSolver = false;
        search::ShortSolution solution;
        if (const search::ShortTables* t = tables->Get({}, cancel.get()))
            solution = search::SolveShort(*t, search::RandomStateCube(seed), options);
        // A cancelled search posts nothing, so done never runs for it.
        if (cancel->load()) return;
        std::vector<std::string> tokens;
        // Without a solution, done receives an empty list and the scramble line keeps its
        // making-a-scramble text.
        if (solution.solved) tokens = search::ScrambleFor(solution);
        QMetaObject::invokeMethod(this, [done, tokens = std::move(tokens)] { done(tokens); }, Qt::QueuedConnection);
    });
}

void TimerWindow::ShowScramble() {
    if (scramble_.empty()) {
        lblScramble->setText(tr("スクランブルを作っています…"));
        lblPicture->clear();
        return;
    }
    const Notation notation = hooks_.notation ? hooks_.notation() : Notation::Wca;
    // Printed in the notation the hook chooses (WCA when there is no hook); the picture is the net
    // of a solved cube with the scramble tokens applied.
    lblScramble->setText(Utf8(PrintFormula(Joined(scramble_), notation)));
    Cube cube = SolvedCube();
    search::ApplyTokens(cube, scramble_);
    PictureOptions options;
    options.kind = PictureKind::Net;
    // Drawn at the label's current width, which SetScale sets before calling here.
    options.width = lblPicture->width();
    options.palette = LoadPalette();
    lblPicture->setPixmap(QPixmap::fromImage(PictureImage(cube, options)));
}

void TimerWindow::ApplyScramble() {
    if (scramble_.empty() || Engaged() || !hooks_.applyScramble) return;
    // A refused apply leaves the machine untouched and only tells the user.
    if (!hooks_.applyScramble(scramble_)) {
        ShowStatus([] { return tr("画面のキューブは今は動かせません。"); });
        return;
    }
    if (!chkOnScreen->isChecked()) {
        ShowStatus([] { return tr("スクランブルを画面のキューブに適用しました。"); });
        return;
    }
    // With the on-screen option, the machine enters an on-screen attempt at once; HandleEvents
    // then engages the window, and the first turn starts the clock.
    machine_.BeginOnScreen(Now());
    HandleEvents();
    ShowDisplay();
    ShowStatus([] { return tr("画面のキューブを解いてください。最初の一手で計測が始まり、揃うと止まります。"); });
}

bool TimerWindow::Replay() {
    const int i = SelectedIndex();
    if (i < 0 || Engaged() || !hooks_.replay) return false;
    const store::StoredSolve& s = solves_[static_cast<std::size_t>(i)];
    if (s.reconstruction.empty()) {
        ShowStatus([] { return tr("この記録には手順がありません。再生できるのは画面のキューブで解いた記録です。"); });
        return false;
    }
    if (!hooks_.replay(s.solve.scramble, s.reconstruction)) {
        ShowStatus([] { return tr("この記録は再生できませんでした。"); });
        return false;
    }
    ShowStatus([n = i + 1] { return tr("%1回目の記録を再生しています。").arg(n); });
    return true;
}

void TimerWindow::CubeTurned(std::string_view formula, bool solved) {
    // Ignored unless an on-screen attempt is in progress.
    if (!machine_.onScreen() || !Engaged()) return;
    std::string tokens;
    for (char c : formula)
        if (c != ' ') tokens += c;
    const std::int64_t now = Now();
    // Spaces are removed and the formula is split into tokens, each fed to the machine at the same
    // moment; a token starting with X, Y or Z counts as a rotation.
    for (std::string_view token : SplitFormula(tokens)) {
        const bool rotation = !token.empty() && (token[0] == 'X' || token[0] == 'Y' || token[0] == 'Z');
        machine_.Turn(token, rotation, now);
    }
    // solved is reported after the turns, so the turn that solves the cube is counted before the
    // stop.
    if (solved) machine_.CubeSolved(now);
    HandleEvents();
    ShowDisplay();
}

// The timing.

bool TimerWindow::Engaged() const {
    using stats::TimerPhase;
    // ShowDisplay's switch covers Idle and Stopped besides these four phases; only those two leave
    // the window free.
    const TimerPhase p = machine_.phase();
    return p == TimerPhase::Inspecting || p == TimerPhase::Holding || p == TimerPhase::Ready ||
           p == TimerPhase::Running;
}

// Keeps onScreenSolving_ (the host's on-screen solve) and engaged_ (frame timer and button states)
// in step with the machine; each hook is called only when its flag changes.
void TimerWindow::SetEngaged(bool engaged) {
    const bool onScreen = engaged && machine_.onScreen();
    if (onScreen != onScreenSolving_) {
        onScreenSolving_ = onScreen;
        if (hooks_.onScreenSolve) hooks_.onScreenSolve(onScreen);
        // The call to solve on the screen's cube holds while that solve lasts.
        if (!onScreen) ShowStatus({});
    }
    if (engaged == engaged_) return;
    engaged_ = engaged;
    if (engaged) {
        const QScreen* screen = this->screen();
        // The frame interval follows the screen: 60 Hz gives 16 ms and 144 Hz gives 6 ms. A
        // missing screen, or a rate of 1 or less, counts as 60 Hz.
        const double hz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
        frame_->start(std::max(1, static_cast<int>(1000.0 / hz)));
    } else {
        frame_->stop();
    }
    // An on-screen solve needs the cube on the screen: only timing the real cube locks it.
    if (hooks_.engaged) hooks_.engaged(engaged && !machine_.onScreen());
    UpdateButtons();
}

// Each frame lets the machine act on the time, then handles what it reported and redraws.
void TimerWindow::Tick() {
    machine_.Tick(Now());
    HandleEvents();
    ShowDisplay();
}

// Drains the machine's events in order. lastCall_ keeps the last inspection call (0, 8 or 12) for
// the call line, and engagement is updated last, after any finished solve is saved.
void TimerWindow::HandleEvents() {
    for (const stats::TimerEvent e : machine_.TakeEvents()) {
        switch (e) {
            case stats::TimerEvent::InspectionStarted: lastCall_ = 0; break;
            case stats::TimerEvent::FirstCall:
                lastCall_ = 8;
                Announce(tr("8秒"));
                break;
            case stats::TimerEvent::SecondCall:
                lastCall_ = 12;
                Announce(tr("12秒"));
                break;
            case stats::TimerEvent::Started: lastCall_ = 0; break;
            // Finished runs before SetEngaged, so the buttons are refreshed with the new solve
            // already in the list.
            case stats::TimerEvent::Stopped: Finished(); break;
            case stats::TimerEvent::Cancelled: lastCall_ = 0; break;
            case stats::TimerEvent::ReadyOn:
            case stats::TimerEvent::ReadyOff: break;
        }
    }
    SetEngaged(Engaged());
}

// A caller's hook takes the call in place of the voice.
void TimerWindow::Announce(const QString& call) {
    if (hooks_.announce)
        hooks_.announce(call);
    else
        voice_->Say(call);
}

// Stores the finished attempt with the scramble it was timed on, written in WCA notation whatever
// notation the window shows, and dated in seconds since the epoch.
void TimerWindow::Finished() {
    const auto& result = machine_.result();
    if (!result) return;
    stats::Solve solve;
    solve.timeMs = result->timeMs;
    solve.penalty = result->penalty;
    solve.scramble = PrintFormula(Joined(scramble_), Notation::Wca);
    solve.date = QDateTime::currentSecsSinceEpoch();
    store::StoredSolve stored;
    stored.solve = solve;
    stored.reconstruction = stats::ReconstructionText(result->reconstruction);
    // On the disk before the next scramble is shown.
    if (session_ && store_.isOpen()) {
        // A store failure is reported, but the solve is still kept in memory, without an id, for
        // this run.
        const auto id = store_.AddSolve(*session_, solve, stored.reconstruction);
        if (id) {
            stored.id = *id;
            stored.sessionId = *session_;
        } else {
            ShowError(this, tr("記録を保存できませんでした。\n%1").arg(store_.lastError()));
        }
    }
    solves_.push_back(stored);
    stats_.Add(stats::ValueOf(solve));
    model_->Reset();
    SelectNewest();
    ShowStats();
    lastCall_ = 0;
    // The scramble is replaced only after it has been written into the saved solve.
    NextScramble();
}

// During inspection the display counts down whole seconds, rounded up: with 15000 ms allowed and
// 3200 gone, it shows 12. Past the limit it shows the penalty a start at that moment would get.
void TimerWindow::ShowDisplay() {
    using stats::TimerPhase;
    const std::int64_t now = Now();
    QString text;
    QColor colour = palette().color(QPalette::WindowText);
    switch (machine_.phase()) {
        case TimerPhase::Idle: text = QStringLiteral("0.00"); break;
        case TimerPhase::Inspecting:
        case TimerPhase::Holding:
        case TimerPhase::Ready:
            if (machine_.inspectionRunning()) {
                const std::int64_t gone = machine_.DisplayMs(now);
                const stats::Penalty p = machine_.PenaltyIfStartedAt(now);
                if (p == stats::Penalty::Plus2)
                    text = QStringLiteral("+2");
                else if (p == stats::Penalty::Dnf)
                    text = QStringLiteral("DNF");
                else
                    text = QString::number((machine_.options().inspectionMs - gone + 999) / 1000);
            } else {
                text = QStringLiteral("0.00");
            }
            // Holding and Ready each get their own colour, so the user sees when letting go will
            // start the timer.
            if (machine_.phase() == TimerPhase::Holding) colour = QColor(0xC0, 0x20, 0x20);
            if (machine_.phase() == TimerPhase::Ready) colour = QColor(0x10, 0xA0, 0x10);
            break;
        case TimerPhase::Running: text = Utf8(stats::HundredthsText(machine_.DisplayMs(now) / 10)); break;
        case TimerPhase::Stopped:
            // The result goes through ResultText with an otherwise empty Solve, so +2 and DNF look
            // as they do in the list.
            if (const auto& r = machine_.result()) text = ResultText(stats::Solve{r->timeMs, r->penalty, {}, {}, 0, {}, {}});
            break;
    }
    lblTime->setText(text);
    QPalette pal = lblTime->palette();
    pal.setColor(QPalette::WindowText, colour);
    lblTime->setPalette(pal);
    lblTime->setProperty("ready", machine_.phase() == TimerPhase::Ready);
    // The call line keeps showing the last inspection call until HandleEvents resets lastCall_.
    lblCall->setText(lastCall_ == 8 ? tr("8秒") : lastCall_ == 12 ? tr("12秒") : QString());
}

// Sees key events for every widget in the application and handles only this window's. When idle,
// it takes only a plain space press outside buttons, combo boxes and line edits. Once the timer is
// engaged, or a space press has been sent, every key is consumed, shortcut overrides included, so
// no shortcut fires.
bool TimerWindow::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    // Returning false lets every other event go on to its target unchanged.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const bool space = key->key() == Qt::Key_Space;
    if (!Engaged() && !spaceSent_) {
        // Space starts the timer unless a control that takes the space bar has the focus.
        if (!space || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
        // When idle, a release is not the timer's: only a press, or the ShortcutOverride that
        // comes before it, can start a hold.
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QLineEdit*>(widget))
            return false;
    }
    // While the timer holds the keys every key is its own: no shortcut, no button.
    if (type == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    // Repeats that Qt marks are swallowed, so holding space does not restart the hold.
    if (key->isAutoRepeat()) return true;
    const std::int64_t now = Now();
    if (type == QEvent::KeyPress) {
        // A zero timestamp means the platform gave none, and then only the clock gap is used.
        const bool sameMoment = key->timestamp() != 0 && key->timestamp() == releaseStamp_;
        if (space && beforeRelease_ && (sameMoment || now - releaseAt_ <= kRepeatGapMs)) {
            // A held key's repeat that the platform did not mark (X11 under load): the release
            // before it never was, so the timer goes back to where it stood.
            machine_ = *beforeRelease_;
            beforeRelease_.reset();
            machine_.TakeEvents();
            spaceSent_ = true;
            HandleEvents();
            ShowDisplay();
            return true;
        }
        // Any other press ends the chance that the last release was a repeat.
        beforeRelease_.reset();
        if (space) {
            machine_.SpaceDown(now);
            spaceSent_ = true;
        } else if (key->key() == Qt::Key_Escape) {
            // Escape cancels the attempt; any other key goes to OtherKeyDown, which is how a
            // running timer is stopped.
            machine_.Cancel(now);
        } else {
            machine_.OtherKeyDown(now);
        }
    } else if (space && spaceSent_) {
        // The machine is copied before SpaceUp, so a release that turns out to be a repeat can be
        // undone. releaseAt_ and releaseStamp_ are what the next press is compared with.
        beforeRelease_ = machine_;
        releaseAt_ = now;
        releaseStamp_ = key->timestamp();
        machine_.SpaceUp(now);
        spaceSent_ = false;
    }
    // Every handled key ends with the same drain and redraw as a frame.
    HandleEvents();
    ShowDisplay();
    return true;
}

}  // namespace vx
