// The player and the hint in the window: the picture at every step is a fresh cube with that many
// moves applied, whatever way the step was reached (keys, buttons, slider, stage list); leaving keeps
// the step or brings the cube back; the hint's move is the planner's and playing it turns the cube.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "notation/metrics.h"
#include "notation/printer.h"
#include "solver/solve_steps.h"
#include "ui/hint_window.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/player_window.h"
#include "ui/solver_controller.h"
#include "ui/solver_message.h"
#include "ui/step_texts.h"
#include "view/picture.h"

#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;

namespace {

constexpr const char* kScramble = "R+u-F2l+D-b2r-U+f+L-d+B2R-u+F-Rw+Uw2";

struct PlayerTest : vx::testing::WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        w->st.Scrambling = kTrue;
        w->Shikiset(kScramble);
        w->st.Scrambling = kFalse;
        start = w->st.CubeState;
    }
    PlayerWindow* OpenPlayer() {
        w->mnuPLAYER->trigger();
        auto* p = w->findChild<PlayerWindow*>("PlayerWindow");
        EXPECT_NE(p, nullptr);
        return p;
    }
    // A fresh cube: the start with the first k moves of the player's script applied.
    static Cube Fresh(const PlayerScript& s, std::size_t k) {
        MainState st = HeadlessState(s.start);
        HeadlessHooks hooks(st);
        for (std::size_t i = 0; i < k; ++i) Shikiset(st, hooks, s.tokens[i]);
        return st.CubeState;
    }
    // The player's picture shows the fresh cube: every sticker's middle has the colour a picture
    // of the fresh cube has there (highlighting off).
    static void ExpectPictureOf(PlayerWindow& p, const Cube& fresh, const std::string& what) {
        const QImage shown = p.picture->Image();
        // A picture of the fresh cube at the same width and colours.
        PictureOptions options;
        options.width = p.picture->PictureWidth();
        options.palette = p.picture->palette;
        const QImage expected = PictureImage(fresh, options);
        int wrong = 0;
        for (Face f : kAllFaces)
            for (int cell = 1; cell <= 16; ++cell) {
                const QPoint ex = StickerOutline(PictureKind::Oblique, f, cell, options.width).boundingRect().center().toPoint();
                const QPoint in = ex + p.picture->PictureCorner();
                if (shown.pixel(in) != expected.pixel(ex)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << what;
    }
    Cube start;
};

}  // namespace

// Forward, back, the slider, the stage list and the ends: the model and the picture at each step are
// the fresh cube's; the solver never runs again for them (the script's positions are made once).
TEST_F(PlayerTest, EveryWayToAStepShowsTheFreshCubeAtThatStep) {
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p && p->isVisible());
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Playback);
    p->chkHighlight->setChecked(false);
    const PlayerScript& s = p->Script();
    ASSERT_GT(s.tokens.size(), 100u);
    EXPECT_EQ(s.start, start);
    EXPECT_TRUE(IsSolved(s.positions.back()));
    // The stages: one line each, their counts adding up to the whole.
    ASSERT_EQ(p->lstStages->topLevelItemCount(), static_cast<int>(s.parts.size()));
    MoveCounts sum;
    for (const PlayerPart& part : s.parts) sum += part.counts;
    EXPECT_EQ(sum, s.counts);
    EXPECT_EQ(s.counts, CountTokens(s.tokens));

    const std::size_t n = p->Length();
    const auto check = [&](const std::string& how) {
        EXPECT_EQ(p->ShownCube(), Fresh(s, p->Step())) << how << " at " << p->Step();
        EXPECT_EQ(p->picture->Shown(), p->ShownCube()) << how;
        EXPECT_EQ(p->sldStep->value(), static_cast<int>(p->Step())) << how;
    };
    p->Forward();
    p->Forward();
    EXPECT_EQ(p->Step(), 2u);
    check("forward");
    ExpectPictureOf(*p, Fresh(s, 2), "forward");
    p->Back();
    EXPECT_EQ(p->Step(), 1u);
    check("back");
    p->sldStep->setValue(static_cast<int>(n / 2));
    EXPECT_EQ(p->Step(), n / 2);
    check("slider");
    ExpectPictureOf(*p, Fresh(s, n / 2), "slider");
    for (std::size_t i = 0; i < s.parts.size(); ++i) {
        QTest::mouseClick(p->lstStages->viewport(), Qt::LeftButton, {},
                          p->lstStages->visualItemRect(p->lstStages->topLevelItem(static_cast<int>(i))).center());
        EXPECT_EQ(p->Step(), s.parts[i].first) << "stage " << i;
        check("stage " + std::to_string(i));
    }
    p->ToEnd();
    EXPECT_EQ(p->Step(), n);
    check("end");
    ExpectPictureOf(*p, s.positions.back(), "end");
    p->Forward();  // nothing beyond the end
    EXPECT_EQ(p->Step(), n);
    p->ToStart();
    EXPECT_EQ(p->ShownCube(), start);
    p->Back();  // nothing before the start
    EXPECT_EQ(p->Step(), 0u);
    p->LeaveBack();
}

// The keys of the player: ←/→, Home/End, space, and the stage keys 1–9 and 0, also while the slider,
// the list or a button has the focus.
TEST_F(PlayerTest, KeysDriveThePlayer) {
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    const PlayerScript& s = p->Script();
    ASSERT_GE(s.parts.size(), 3u);
    for (QWidget* focus : std::initializer_list<QWidget*>{p, p->sldStep, p->lstStages, p->cmdPlay}) {
        const std::string where = focus->objectName().toStdString();
        p->ToStart();
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Left);
        EXPECT_EQ(p->Step(), 2u) << where;
        EXPECT_EQ(p->ShownCube(), Fresh(s, 2)) << where;
        QTest::keyClick(focus, Qt::Key_End);
        EXPECT_EQ(p->Step(), p->Length()) << where;
        QTest::keyClick(focus, Qt::Key_Home);
        EXPECT_EQ(p->Step(), 0u) << where;
        QTest::keyClick(focus, Qt::Key_3);
        EXPECT_EQ(p->Step(), s.parts[2].first) << where;
        EXPECT_EQ(p->ShownCube(), Fresh(s, s.parts[2].first)) << where;
        QTest::keyClick(focus, Qt::Key_Space);
        EXPECT_TRUE(p->Playing()) << where;
        QTest::keyClick(focus, Qt::Key_Space);
        EXPECT_FALSE(p->Playing()) << where;
    }
    // The stage keys are in the key help's lines.
    EXPECT_TRUE(p->lstStages->topLevelItem(0)->text(0) == "1");
    p->LeaveBack();
}

// The pieces a stage places are outlined where they are at the step, and every other sticker dimmed.
TEST_F(PlayerTest, TheCurrentStagesPiecesAreHighlighted) {
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    const PlayerScript& s = p->Script();
    // The edge pairing: its pieces are the 24 wings, wherever they are.
    std::size_t pairing = s.parts.size();
    for (std::size_t i = 0; i < s.parts.size(); ++i)
        if (s.parts[i].step == SolveStep::EdgePairing) pairing = i;
    ASSERT_LT(pairing, s.parts.size());
    p->JumpToPart(pairing);
    const std::bitset<96> lit = p->Highlighted();
    EXPECT_EQ(lit, StickersOf(p->ShownCube(), PiecesPlacedBy(SolveStep::EdgePairing)));
    EXPECT_EQ(lit.count(), 48u);
    p->chkHighlight->setChecked(true);
    const QImage on = p->picture->Image();
    p->chkHighlight->setChecked(false);
    const QImage off = p->picture->Image();
    int dimmed = 0, kept = 0;
    for (Face f : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell) {
            const QPoint at = p->picture->StickerAt(f, cell).boundingRect().center().toPoint();
            const bool isLit = lit[static_cast<std::size_t>(Sticker(f, cell))];
            if (!isLit && qGray(on.pixel(at)) < qGray(off.pixel(at))) ++dimmed;
            if (isLit && on.pixel(at) == off.pixel(at)) ++kept;
        }
    EXPECT_EQ(dimmed, 96 - 48);
    EXPECT_EQ(kept, 48);
    p->LeaveBack();
}

// While the player is open the cube is the session's Playback mode's: turns are refused. Leaving
// at a step makes that step the cube (one step 元に戻す takes back); leaving back changes nothing.
TEST_F(PlayerTest, LeavingKeepsTheStepOrTheCubeAsItWas) {
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    EXPECT_FALSE(w->EnqueueFormula("R+"));
    EXPECT_EQ(w->st.CubeState, start);
    p->StepTo(40);
    const Cube at40 = Fresh(p->Script(), 40);
    p->LeaveBack();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Idle);
    EXPECT_EQ(w->st.CubeState, start);

    // Esc leaves as the button does.
    ASSERT_TRUE(p->Open());
    p->StepTo(12);
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_EQ(w->st.CubeState, start);

    ASSERT_TRUE(p->Open());
    p->StepTo(40);
    QTest::mouseClick(p->cmdKeep, Qt::LeftButton);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(w->st.CubeState, at40);
    EXPECT_EQ(vx::testing::ShownCube(*w), at40);
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Idle);
    // The cube turns again, and Ctrl+Z right after brings back the cube before the player.
    w->mnuUndo->trigger();
    EXPECT_EQ(w->st.CubeState, start);
    EXPECT_TRUE(w->EnqueueFormula("R+"));
    EXPECT_EQ(w->st.CubeState, Headless("R+", start));
}

// The other sources: the last scramble from the solved cube, and a typed formula (in the chosen
// notation) from the cube as it is; a formula that cannot be read is named and plays nothing.
TEST_F(PlayerTest, ScrambleAndTypedFormulaSources) {
    // 崩す turns the cube as it is; from the solved cube its turns make the position shown.
    ASSERT_TRUE(w->Session().Reset());
    ASSERT_TRUE(w->Session().Scramble({"R+", "u-", "F2"}));
    const Cube scrambled = w->st.CubeState;
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->Load(PlayerWindow::Source::LastScramble));
    EXPECT_EQ(p->Script().start, SolvedCube());
    EXPECT_EQ(p->Length(), 3u);
    p->ToEnd();
    EXPECT_EQ(p->ShownCube(), scrambled);

    w->History()->SetNotation(Notation::Wca);
    p->txtFormula->setText("R U R' U'");
    QTest::mouseClick(p->cmdLoad, Qt::LeftButton);
    EXPECT_EQ(p->Length(), 4u);
    EXPECT_EQ(p->Script().start, scrambled);
    p->StepTo(3);
    EXPECT_EQ(p->ShownCube(), Headless("R+U+R-", scrambled));
    EXPECT_EQ(p->Script().counts, (MoveCounts{4, 4, 4}));

    p->txtFormula->setText("R U M");
    EXPECT_FALSE(p->Load(PlayerWindow::Source::TypedFormula));
    EXPECT_EQ(p->Length(), 0u);
    EXPECT_FALSE(p->lblStatus->text().isEmpty());
    // No stage solve has run yet.
    EXPECT_FALSE(p->Load(PlayerWindow::Source::LastStageSolve));
    EXPECT_FALSE(p->lblStatus->text().isEmpty());
    w->History()->SetNotation(Notation::Vorlix);
    p->LeaveBack();
    EXPECT_EQ(w->st.CubeState, scrambled);
}

// 次の一手: the move shown is the planner's for the cube, with its step; playing it turns the cube by
// exactly those tokens, and the window follows with the next hint.
// A solve of the timer: the scramble (standard notation) from the solved cube gives the start, the
// reconstruction the moves and their times; text that cannot be read gives nothing.
TEST(ReconstructionScript, StartFromTheScrambleMovesAndTimesFromTheReconstruction) {
    const auto script = ReconstructionScript("R U2 2L' Fw", "X+@0 R+@0 U-@480 l+@1250 F2@2010");
    ASSERT_TRUE(script.has_value());
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, "R+U2l-Fw+");  // the scramble in the program's own notation
    EXPECT_EQ(script->start, st.CubeState);
    EXPECT_EQ(script->tokens, (std::vector<std::string>{"X+", "R+", "U-", "l+", "F2"}));
    EXPECT_EQ(script->times, (std::vector<std::int64_t>{0, 0, 480, 1250, 2010}));
    ASSERT_EQ(script->positions.size(), 6u);
    for (std::size_t k = 0; k <= script->tokens.size(); ++k) {
        MainState f = HeadlessState(script->start);
        HeadlessHooks h(f);
        for (std::size_t i = 0; i < k; ++i) Shikiset(f, h, script->tokens[i]);
        EXPECT_EQ(script->positions[k], f.CubeState) << k;
    }
    EXPECT_EQ(script->counts.etm, 5);
    struct Bad {
        const char* scramble;
        const char* reconstruction;
    };
    for (const Bad& b : {Bad{"R Q", "R+@0"}, Bad{"R", "R+@x"}, Bad{"R", "R+U+@5"}, Bad{"R", "R+@-3"},
                         Bad{"R", "Q+@0"}})
        EXPECT_FALSE(ReconstructionScript(b.scramble, b.reconstruction).has_value()) << b.scramble << " | " << b.reconstruction;
    // A solve with no turns (an empty reconstruction) plays nothing from the scrambled cube.
    const auto none = ReconstructionScript("R", "");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->tokens.empty());
    EXPECT_FALSE(IsSolved(none->start));
}

TEST_F(PlayerTest, HintShowsThePlannersMoveAndPlaysIt) {
    w->mnuHINT->trigger();
    auto* h = w->findChild<HintWindow*>("HintWindow");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    const Hint expected = HintPlanner().Next(start);
    ASSERT_EQ(expected.kind, Hint::Kind::Move);
    EXPECT_EQ(h->Current().tokens, expected.tokens);
    EXPECT_EQ(h->Current().step, expected.step);
    EXPECT_FALSE(h->lblStep->text().isEmpty());
    EXPECT_FALSE(h->lblExplanation->text().isEmpty());
    std::string formula;
    for (const std::string& t : expected.tokens) formula += t;
    EXPECT_TRUE(h->lblMove->text().contains(QString::fromStdString(expected.tokens.back())));

    QTest::mouseClick(h->cmdPlay, Qt::LeftButton);
    const Cube after = Headless(formula, start);
    EXPECT_EQ(w->st.CubeState, after);
    EXPECT_EQ(vx::testing::ShownCube(*w), after);
    // The next hint is for the new cube.
    HintPlanner planner;
    planner.Next(start);
    EXPECT_EQ(h->Current().tokens, planner.Next(after).tokens);

    // A solved cube has no move to play.
    w->Session().Reset();
    h->Refresh();
    EXPECT_EQ(h->Current().kind, Hint::Kind::Solved);
    EXPECT_FALSE(h->cmdPlay->isEnabled());
}

// 自動解法 at speed 0 names its steps in the history with their move counts, the same steps and
// counts as the solution split headless; the lines stay words when the notation changes. The
// player's 最後の自動解法 plays that solve: from the cube before it to the cube it left.
TEST_F(PlayerTest, StageSolveLinesCountTheStepsAndThePlayerPlaysTheLastSolve) {
    w->st.AnimationSpeed = 0;
    w->Solver().runMessage = [](SolverMessage& m) { m.Command1->click(); };
    w->cmdJIDOU->click();
    ASSERT_TRUE(IsSolved(w->st.CubeState));
    const Cube solved = w->st.CubeState;
    const PlayerScript expected = StageSolverScript(start);
    QStringList wanted;
    for (const PlayerPart& part : expected.parts)
        if (part.counts.etm > 0)
            wanted << QString::fromUtf8("〔%1〕 OBTM %2・STM %3・ETM %4")
                          .arg(StepName(part.step))
                          .arg(part.counts.obtm)
                          .arg(part.counts.stm)
                          .arg(part.counts.etm);
    const auto stepLines = [this] {
        QStringList lines;
        for (int i = 0; i < w->History()->List1->count(); ++i)
            if (w->History()->List1->item(i)->text().startsWith(QString::fromUtf8("〔")))
                lines << w->History()->List1->item(i)->text();
        return lines;
    };
    EXPECT_EQ(stepLines(), wanted);
    w->History()->SetNotation(Notation::Wca);
    EXPECT_EQ(stepLines(), wanted);
    w->History()->SetNotation(Notation::Vorlix);

    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->Load(PlayerWindow::Source::LastStageSolve));
    EXPECT_EQ(p->Script().start, start);
    EXPECT_EQ(p->Script().tokens, expected.tokens);
    p->ToEnd();
    EXPECT_EQ(p->ShownCube(), solved);
    p->LeaveBack();
}

// The short solver's phases light their pieces as the stages do: the first phase the centres of
// U's and D's colours, the last every piece; the picture shows the same.
TEST_F(PlayerTest, ShortSolverPhasesHighlightTheirPieces) {
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    PlayerScript script;
    script.start = start;
    script.tokens = {"r+", "U+", "R-"};
    PlayerPart first;
    first.kind = PlayerPart::Kind::Phase;
    first.phase = "センター（一軸）";
    first.count = 1;
    PlayerPart last = first;
    last.phase = "3×3×3";
    last.first = 1;
    last.count = 2;
    script.parts = {first, last};
    p->Load(script);
    for (std::size_t k : {0u, 1u, 2u, 3u}) {
        p->StepTo(k);
        const std::bitset<96> lit = p->Highlighted();
        const std::string phase = k == 0 ? "センター（一軸）" : "3×3×3";
        EXPECT_EQ(lit, StickersOf(p->ShownCube(), PiecesPlacedByPhase(phase))) << k;
        EXPECT_EQ(lit.count(), k == 0 ? 8u : 96u) << k;
    }
    p->StepTo(0);
    // The picture: a lit sticker in its colour, the others darkened.
    const QImage shot = p->picture->Image();
    for (Face f : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell) {
            const QPoint at = p->picture->StickerAt(f, cell).boundingRect().center().toPoint();
            const StickerColor colour = p->picture->palette.Shown(p->ShownCube()(f, cell));
            const bool lit = p->Highlighted()[static_cast<std::size_t>(Sticker(f, cell))];
            const QRgb v = shot.pixel(at);
            EXPECT_EQ(static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16)), lit ? colour : Dimmed(colour))
                << FaceLetter(f) << cell;
        }
    p->LeaveBack();
}

// The main window's picture lights the same pieces as the player, where they stand on its own cube
// (the rest darkened), follows the stage and the check box, and is itself again once the player is left.
TEST_F(PlayerTest, TheMainWindowsPictureLightsTheStagesPieces) {
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    const auto seen = [this] { return vx::testing::ShownCube(*w); };
    for (std::size_t k : {0u, 30u}) {
        p->StepTo(k);
        const std::bitset<96> lit = StickersOf(w->st.CubeState, p->CurrentPieces());
        ASSERT_TRUE(lit.any()) << k;
        EXPECT_EQ(w->PictureHighlight(), lit) << k;
        const Cube shown = seen();
        for (std::size_t i = 0; i < 96; ++i) {
            const StickerColor colour = w->View().palette.Shown(w->st.CubeState.s[i]);
            EXPECT_EQ(shown.s[i], lit[i] ? colour : Dimmed(colour)) << k << " " << i;
        }
    }
    p->chkHighlight->setChecked(false);
    EXPECT_TRUE(w->PictureHighlight().none());
    EXPECT_EQ(seen(), start);
    p->chkHighlight->setChecked(true);
    EXPECT_TRUE(w->PictureHighlight().any());
    p->LeaveBack();
    EXPECT_TRUE(w->PictureHighlight().none());
    EXPECT_EQ(seen(), start);
}

// 書き出し: the picture of the step shown written as PNG and SVG and read back shows the stickers of
// that position (the SVG as polygons filled with their colours); the share text holds the moves in
// the chosen notation and the counts; a name without .png or .svg is refused with a message.
TEST_F(PlayerTest, ExportWritesThePositionShown) {
    PlayerWindow* p = OpenPlayer();
    ASSERT_TRUE(p);
    p->StepTo(30);
    const Cube shown = p->ShownCube();
    QTemporaryDir dir;
    QString answer;
    p->askPath = [&answer](const QString&) { return answer; };

    answer = dir.filePath("step.png");
    ASSERT_TRUE(p->ExportShown(PlayerWindow::Export::PictureFile));
    const QImage png(answer);
    ASSERT_FALSE(png.isNull());
    PictureOptions options;
    options.palette = p->picture->palette;
    // As the window shows it: the stage's pieces lit (強調 is on).
    options.highlighted = p->Highlighted();
    ASSERT_TRUE(options.highlighted.any());
    const QImage expected = PictureImage(shown, options);
    ASSERT_EQ(png.size(), expected.size());
    for (Face f : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell) {
            const QPoint at = StickerOutline(PictureKind::Oblique, f, cell, options.width).boundingRect().center().toPoint();
            EXPECT_EQ(png.pixel(at), expected.pixel(at)) << static_cast<int>(f) << " " << cell;
        }

    answer = dir.filePath("net.svg");
    ASSERT_TRUE(p->ExportShown(PlayerWindow::Export::NetFile));
    QFile svg(answer);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    options.kind = PictureKind::Net;
    EXPECT_EQ(text, PictureSvg(shown, options));
    EXPECT_TRUE(text.contains("<polygon") || text.contains("<path"));

    // 強調 off: the export shows every sticker in its own colour.
    p->chkHighlight->setChecked(false);
    answer = dir.filePath("plain.png");
    ASSERT_TRUE(p->ExportShown(PlayerWindow::Export::PictureFile));
    options.kind = PictureKind::Oblique;
    options.highlighted.reset();
    EXPECT_EQ(QImage(answer), PictureImage(shown, options).convertToFormat(QImage(answer).format()));
    p->chkHighlight->setChecked(true);

    MessageAnswers answers;
    answer = dir.filePath("step.jpg");
    EXPECT_FALSE(p->ExportShown(PlayerWindow::Export::PictureFile));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(answer));

    w->History()->SetNotation(Notation::Wca);
    const QString share = p->ShareText();
    EXPECT_TRUE(share.contains(QString::fromStdString(PrintFormula(
        [&] {
            std::string f;
            for (const std::string& t : p->Script().tokens) f += t;
            return f;
        }(),
        Notation::Wca))));
    EXPECT_TRUE(share.contains(QStringLiteral("OBTM %1 / STM %2 / ETM %3")
                                   .arg(p->Script().counts.obtm)
                                   .arg(p->Script().counts.stm)
                                   .arg(p->Script().counts.etm)));
    w->History()->SetNotation(Notation::Vorlix);
    p->LeaveBack();
}
