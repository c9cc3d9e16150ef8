// 再生: the player of a solution, a scramble or a typed formula. It steps one move forward and back,
// plays and pauses, scrubs with a slider and jumps to the start of any named stage; the picture at
// every step is the start position with that many moves applied to the model (worked out once when
// the moves are loaded, never by solving again), the pieces the current stage places highlighted.
#pragma once

#include <QDialog>
#include <QPolygonF>
#include <QWidget>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cube.h"
#include "notation/metrics.h"
#include "session/action_table.h"
#include "solver/solve_step.h"
#include "solver/solve_steps.h"
#include "ui/window_scale.h"
#include "ui/window_texts.h"
#include "view/sticker_palette.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class QTreeWidget;

namespace vx {

class CubeWindow;

// A part of what the player plays: a step of the stage solver, a phase of the short solver, or
// the whole of a scramble or typed formula.
struct PlayerPart {
    enum class Kind { Step, Phase, Whole };
    Kind kind = Kind::Whole;
    SolveStep step = SolveStep::CentresWhite;  // Kind::Step
    std::string phase;                         // Kind::Phase: the short solver's name of it
    std::size_t first = 0;                     // its first move among all the moves
    std::size_t count = 0;
    MoveCounts counts;
};

// What the player holds: the start and the moves, split into parts, and the position after every
// prefix of the moves.
struct PlayerScript {
    Cube start = SolvedCube();
    std::vector<std::string> tokens;  // the program's tokens, one move each
    std::vector<PlayerPart> parts;    // in order, together covering every move
    std::vector<Cube> positions;      // positions[k]: the start with the first k moves applied
    MoveCounts counts;                // of all the moves
    // A reconstruction's: when each move was made, in milliseconds since the solve's start (empty
    // for a solution or formula).
    std::vector<std::int64_t> times;

    // Fills `positions` and the counts by applying the moves to the model one by one.
    void Prepare();
    // The part whose moves step k is about to play (the last part at the end).
    std::optional<std::size_t> PartAt(std::size_t k) const;
};

// The scripts of the player's sources.
PlayerScript StageSolverScript(const Cube& start);
PlayerScript TokensScript(const Cube& start, std::vector<std::string> tokens);
// An on-screen solve as the timer keeps it: its scramble in standard notation ("R U2 ...") played on
// the solved cube gives the start, its reconstruction ("R+@0 U-@480 ...") the moves and their times.
// Nothing when either text cannot be read.
std::optional<PlayerScript> ReconstructionScript(std::string_view standardScramble, std::string_view reconstruction);

// The picture of the player: the oblique view of a position, the pieces of the current stage
// outlined and every other sticker dimmed.
class PlayerPicture : public QWidget {
    Q_OBJECT
public:
    explicit PlayerPicture(QWidget* parent);
    void Show(const Cube& cube, const std::bitset<96>& highlighted, bool highlight);
    // The picture as painted, at the widget's size.
    QImage Image() const;
    const Cube& Shown() const { return cube_; }
    // The outline of a sticker in the widget's pixels, where Image() paints it.
    QPolygonF StickerAt(Face face, int cell) const;
    QSize sizeHint() const override;
    double scale = 1.0;      // the window's 拡大率
    StickerPalette palette;  // the main window's colours
    // The picture's width (as PictureSize takes it) and its top left corner in the widget.
    int PictureWidth() const;
    QPoint PictureCorner() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Paint(QPainter& p) const;
    Cube cube_ = SolvedCube();
    std::bitset<96> highlighted_;
    bool highlight_ = false;
};

class PlayerWindow : public QDialog, public SelfScaling {
    Q_OBJECT
public:
    // The sources, in the order of the source list.
    enum class Source { StageFromHere, LastStageSolve, LastShortSolve, LastScramble, TypedFormula, Reconstruction };

    explicit PlayerWindow(CubeWindow& w);

    // Opens the player on the stage solver's solution of the cube as it is: the session's mode
    // becomes Playback (nothing else turns the cube) until the player is left. False, with the
    // reason shown, when the mode refuses it now.
    bool Open(Source first = Source::StageFromHere);
    // Opens the player on a solve of the timer (ReconstructionScript): the source タイマーの記録.
    bool OpenReconstruction(PlayerScript script);
    bool IsOpen() const { return open_; }
    // The player's own keys: what its key handler serves and what the key help lists. The stage
    // digits (1-9, then 0 for the tenth stage) have no single key and no member to run.
    struct Key {
        int key;
        const char* name;  // as the key help shows it
        const char* what;  // what it does (translated in this class's context)
        void (PlayerWindow::*run)();
    };
    static const std::array<Key, 6> kKeys;
    // The program's 拡大率: the texts, the picture and the stage list follow it.
    void SetScale(double scale) override;
    // Loads a source; false (the reason shown in the window) when it has nothing to play.
    bool Load(Source source);
    // Loads a script directly (a test's, or a reconstruction's).
    void Load(PlayerScript script);

    // The step: how many moves of the script the picture shows.
    std::size_t Step() const { return step_; }
    std::size_t Length() const { return script_.tokens.size(); }
    void StepTo(std::size_t k);
    void Forward();
    void Back();
    void ToStart();
    void ToEnd();
    // Jumps to the first move of part `index`.
    void JumpToPart(std::size_t index);
    // 再生 / 一時停止: the moves advance by themselves until the end or a pause.
    void TogglePlay();
    bool Playing() const;

    const PlayerScript& Script() const { return script_; }
    const Cube& ShownCube() const { return script_.positions[step_]; }
    // The stickers highlighted at this step (empty when the part places nothing nameable).
    std::bitset<96> Highlighted() const;
    // The pieces the current stage places (none for a whole formula).
    const PieceSet& CurrentPieces() const;

    // 書き出し: the position shown as a picture file (the oblique view or the net, PNG or SVG by the
    // file's name), the picture to the clipboard, or the share text (start, moves, counts).
    enum class Export { PictureFile, NetFile, CopyPicture, CopyText };
    bool ExportShown(Export what);
    // The share text: the start as a facelet string, the moves in the chosen notation, the counts.
    QString ShareText() const;
    // Asks where to write a file (a save dialog unless a test answers); empty: cancelled.
    std::function<QString(const QString& suggested)> askPath;

    // Leaving: the cube at the step shown (one step that 元に戻す takes back), or as it was.
    void LeaveAtStep();
    void LeaveBack();

    QComboBox* cboSource = nullptr;
    QLineEdit* txtFormula = nullptr;
    QPushButton* cmdLoad = nullptr;
    PlayerPicture* picture = nullptr;
    QSlider* sldStep = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdEnd = nullptr;
    QLabel* lblStep = nullptr;         // "12 / 148手  R+"
    QLabel* lblCounts = nullptr;       // the whole script's counts
    QTreeWidget* lstStages = nullptr;  // one line per part: name, OBTM, STM, ETM
    QLabel* lblStage = nullptr;        // the current part's name
    QLabel* lblExplanation = nullptr;  // and what it achieves
    QLabel* lblStatus = nullptr;       // why a source has nothing to play
    QCheckBox* chkHighlight = nullptr;
    QPushButton* cmdExport = nullptr;  // 書き出し, with its menu
    QPushButton* cmdKeep = nullptr;    // この状態で終わる
    QPushButton* cmdRevert = nullptr;  // 元に戻して終わる

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Esc: leaves with the cube as it was.
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The player's own keys; true when `e` was one of them.
    bool PlayerKey(const QKeyEvent& e);
    void ShowStep();
    void FillStages();
    void ShowStatus(const QString& text);
    void Leave(bool keep);
    QString PartName(const PlayerPart& part) const;
    QString PartExplanation(const PlayerPart& part) const;

    CubeWindow& w_;
    PlayerScript script_;
    std::optional<PlayerScript> reconstruction_;  // the timer's solve last handed over
    std::size_t step_ = 0;
    bool open_ = false;
    Cube before_ = SolvedCube();  // the cube when the player opened
    Mode modeBefore_ = Mode::Idle;
    QTimer* timer_ = nullptr;
    std::optional<std::size_t> shownPart_;
    std::function<QString()> status_;
    WindowTexts texts_;
};

}  // namespace vx
