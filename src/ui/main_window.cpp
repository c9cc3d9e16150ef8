#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "files/saved_state.h"
#include "files/settings_file.h"
#include "formula/cube_commands.h"
#include "ui/about_window.h"
#include "notation/facelets.h"
#include "notation/printer.h"
#include "notation/text_kind.h"
#include "solver/letter_tables.h"
#include "ui/colour_scheme.h"
#include "ui/core_texts.h"
#include "ui/animation_dialog.h"
#include "ui/colour_editor.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/hint_window.h"
#include "ui/history_window.h"
#include "ui/key_help_window.h"
#include "ui/message_box.h"
#include "ui/player_window.h"
#include "ui/short_solve_controller.h"
#include "ui/solver_controller.h"
#include "ui/timer_window.h"
#include "ui/window_scale.h"
#include "ui/key_map.h"
#include "ui/qt_text.h"
#include "ui/screen_twips.h"
#include "ui/turn_pictures.h"
#include "view/picture.h"
#include "ui/translation.h"
#include "view/cube_view_widget.h"
#include "view/delay.h"

namespace vx {
namespace {

// A window of the program shown, raised and given the focus (opened again from its menu entry).
void ShowInFront(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MAINFM");
    setWindowIcon(QIcon(PaintAppIcon(64)));
    setFont(GothicFont(9));

    view_ = std::make_unique<CubeView>(devicePixelRatioF());
    view_->palette = LoadPalette();
    client_ = new CubeViewWidget(*view_, [this](qreal r) { RebuildSurface(r); }, this);
    client_->setObjectName("ClientArea");
    client_->setFixedSize(kClientWidthPixels, kClientHeightPixels);
    client_->pressed = [this](QPoint at) {
        if (editor_ && editor_->Editing()) editor_->PressAt(at);
    };

    actions_ = new ActionQueue(this);
    connect(actions_, &ActionQueue::lockChanged, this, &MainWindow::UpdateInputLocks);
    connect(actions_, &ActionQueue::waitingChanged, this, &MainWindow::UpdateEditMenu);
    // At the end of the last action the controls follow the locks again (a solve gives its
    // controls back at its end even if a mode still holds a lock).
    connect(actions_, &ActionQueue::idle, this, &MainWindow::UpdateInputLocks);

    controls_ = std::make_unique<MainWindowControls>(*this, *client_, static_cast<MainWindowCommands&>(*this));
    SetModeCaption([] { return CoreText("手動モード"); });
    session_.AddListener(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1_Timer);

    // The window itself takes the keys that turn the cube (its buttons take focus only by Tab).
    setFocusPolicy(Qt::StrongFocus);
    Retranslate();
    // The client area, laid out at 100 % above, goes into the scaling central widget.
    scale_ = new WindowScale(*this, client_, controls_->HelpMenu(),
                             [this](double) { RebuildSurface(client_->devicePixelRatioF()); });
    Load();
    UpdateEditMenu();
}

MainWindow::~MainWindow() = default;

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(e);
}

void MainWindow::Retranslate() {
    controls_->Retranslate();
    setWindowTitle(paused_ ? tr("VORLIX444 － 一時停止中") : QStringLiteral("VORLIX444"));
    controls_->ShowModeCaption(modeCaption_ ? modeCaption_() : QString());
    ShowScramble();
    UpdateEditMenu();
    // An open help window shows the document of the new language.
    if (auto* help = findChild<HelpWindow*>("HelpWindow", Qt::FindDirectChildrenOnly))
        help->SetLanguage(LanguageCode(CurrentLanguage()));
}

void MainWindow::SetPausedTitle(bool paused) {
    paused_ = paused;
    setWindowTitle(paused_ ? tr("VORLIX444 － 一時停止中") : QStringLiteral("VORLIX444"));
}

void MainWindow::ChooseLanguage(Language language) {
    RememberLanguage(language);
    SetLanguage(language);  // at once, in every open window
    controls_->ShowLanguage(language);
}

void MainWindow::SetModeCaption(std::function<QString()> text) {
    modeCaption_ = std::move(text);
    controls_->ShowModeCaption(modeCaption_ ? modeCaption_() : QString());
}

void MainWindow::Load() {
    controls_->ShowIdle();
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
    controls_->SetCountText({});
    controls_->SetTimeText({});
    RedrawCube();
}

void MainWindow::RebuildSurface(qreal devicePixelRatio) {
    view_->Rescale(scale_ ? scale_->Scale() : 1.0, devicePixelRatio);
    RedrawCube();
    controls_->Rescale(view_->surface.Scale(), devicePixelRatio);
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

void MainWindow::ShowMoveCount(int count) { controls_->SetCountText(Utf8(MoveCountText(count))); }

void MainWindow::Listin(std::string_view echo) {
    if (auto* timer = findChild<TimerWindow*>("TimerWindow", Qt::FindDirectChildrenOnly))
        timer->CubeTurned(echo, IsSolved(st.CubeState));
    if (!echoMuted_) History()->LISTIN(Utf8(echo));
}

void MainWindow::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer1->start(1000);
    else
        Timer1->stop();
}

void MainWindow::SetTimeText(std::string_view text) { controls_->SetTimeText(Utf8(text)); }

std::string MainWindow::TimeText() const { return controls_->TimeText().toStdString(); }

void MainWindow::SetCountText(std::string_view text) { controls_->SetCountText(Utf8(text)); }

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

void MainWindow::TurnTarget_Click(std::string_view formula) { EnqueueFormula(std::string(formula)); }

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
    controls_->ShowPausePressed(st.RunFlag == kFalse);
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
            SetModeCaption([] { return tr("画面で解いています（タイマー計測中）"); });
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
    ShowInFront(*timer);
}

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
    if (controls_->RandomStateScramble()) {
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
    const bool queueLocked = actions_->Locked();
    const auto allowed = [this](Action a) { return session_.Allows(a); };
    const auto allowedNow = [&](Action a) { return allowed(a) && !queueLocked; };
    if (history_) history_->SetInputEnabled(allowedNow(Action::TypedFormula));
    controls_->FollowMode(session_.CurrentMode(), allowedNow, allowed);
    UpdateEditMenu();
}

void MainWindow::ShowSolveButtons(bool pause, bool abort) { controls_->ShowSolveButtons(pause, abort); }

void MainWindow::StopStopWatchTick() { Timer1->stop(); }

void MainWindow::ShowPausePressed(bool pressed) { controls_->ShowPausePressed(pressed); }

void MainWindow::PlaceInClientArea(QWidget* w, QRect at100) {
    PlaceScaled(w, client_, at100, scale_ ? scale_->Scale() : 1.0);
    controls_->KeepClearOf(w);
}

void MainWindow::ShowScramble() {
    const std::string& tokens = session_.LastScramble();
    const Notation notation = history_ ? history_->CurrentNotation() : StoredNotation();
    controls_->ShowScramble(tokens.empty() ? QString()
                                           : tr("崩した手順: %1").arg(Utf8(PrintFormula(tokens, notation))));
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
    if (!controls_) return;
    const bool locked = actions_->Locked() || !session_.Allows(Action::Undo);
    // While actions run or wait, what they will leave is not known yet: the entries stay usable.
    const bool pending = actions_->Running() || actions_->Waiting() > 0;
    const auto& restore = session_.Restorable();
    // Ctrl+Z is shown on the one entry it does now: the restore right after 崩す, 初期状態 or 開く.
    const bool zRestores = restore && session_.RestoreIsLast();
    // A mode may allow turns and their undo but no restore (an on-screen solve right after its scramble).
    const bool restoreLocked = actions_->Locked() || !session_.Allows(Action::Restore);
    MainWindowControls::EditEntries entries;
    entries.undo = !locked && !(zRestores && !pending && restoreLocked);
    entries.redo = !locked && (pending || !st.RedoTokens.empty());
    entries.restore = !restoreLocked && (pending || restore.has_value());
    entries.zRestores = zRestores;
    if (restore) entries.restoreWord = ReplacementWord(restore->command);
    controls_->ShowEditEntries(entries);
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
    ShowInFront(*anime_);
}

void MainWindow::mnuVer_Click() {
    if (!about_) about_ = new AboutWindow(this);
    ShowInFront(*about_);
}

void MainWindow::mnuHELPON_Click() { ShowHelpWindow(this, LanguageCode(CurrentLanguage())); }

void MainWindow::mnuKeys_Click() {
    if (!keyHelp_) keyHelp_ = new KeyHelpWindow(this);
    ShowInFront(*keyHelp_);
}
void MainWindow::mnuHaishoku_Click() {
    if (!colours_)
        colours_ = new ColourSchemeDialog(view_->palette, [this](const StickerPalette& p) {
            view_->palette = p;
            RedrawCube();
        }, this);
    ShowInFront(*colours_);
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
