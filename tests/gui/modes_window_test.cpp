// The window follows the session's mode: controls enabled as the action table says, and actions
// queued before a mode change refused when their turn comes.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "ui/colour_editor.h"
#include "ui/history_window.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::WindowTest;

namespace {

struct Modes : WindowTest {
    // Every control that starts an action, with the action it starts.
    std::vector<std::pair<QObject*, Action>> Controls() {
        return {{Ui(*w).cmdModosi, Action::Undo},       {Ui(*w).cmdHYOUJI, Action::Reset},
                {Ui(*w).cmdRND, Action::Scramble},      {Ui(*w).cmdTimer, Action::StopWatch},
                {Ui(*w).cmdJIDOU, Action::StageSolve},  {Ui(*w).cmdTANTEJUN, Action::ShortSolve},
                {Ui(*w).mnuJIDOU, Action::StageSolve},  {Ui(*w).mnuTANTEJUN, Action::ShortSolve},
                {Ui(*w).mnuTANCOPY, Action::CopySolution}, {Ui(*w).mnuLOAD, Action::Open},
                {Ui(*w).mnuHOZON, Action::Save},        {Ui(*w).mnuNURI, Action::ColourEdit},
                {Ui(*w).mnuPASTE, Action::Paste},       {Ui(*w).mnuCOPY, Action::Copy},
                {Ui(*w).mnuUndo, Action::Undo},         {w->History()->Text1, Action::TypedFormula}};
    }
    static bool Enabled(QObject* o) {
        if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
        return static_cast<QWidget*>(o)->isEnabled();
    }
    void ExpectControlsFollowTheTable() {
        const Mode mode = w->Session().CurrentMode();
        for (const auto& [control, action] : Controls())
            EXPECT_EQ(Enabled(control), Allowed(mode, action))
                << ModeName(mode) << ": " << control->objectName().toStdString() << " " << ActionName(action);
    }
};

}  // namespace

TEST_F(Modes, ControlsAreEnabledAsTheTableSaysIdleAndEditing) {
    ExpectControlsFollowTheTable();
    Ui(*w).mnuNURI->trigger();
    ASSERT_EQ(w->Session().CurrentMode(), Mode::ColourEditing);
    ExpectControlsFollowTheTable();  // 短手順で解く among them: disabled while painting
    EXPECT_FALSE(Ui(*w).cmdTANTEJUN->isEnabled());
    w->Editor().Cancel();
    EXPECT_EQ(w->Session().CurrentMode(), Mode::Idle);
    ExpectControlsFollowTheTable();
}

// Keys typed during turns just before Ctrl+E were accepted while turning was allowed; when their
// turn comes the colour editor is open, and they are refused instead of turning under it.
TEST_F(Modes, TurnsQueuedBehindTheColourEditorAreRefusedWhenItHasOpened) {
    int refused = 0;
    w->Actions().refused = [&] { ++refused; };
    w->Actions().Enqueue(ActionKind::Short, [this] {
        // Served while this action runs: all three join the queue, in this order.
        EXPECT_TRUE(w->EnqueueFormula("U+", Action::TurnByKey));
        Ui(*w).mnuNURI->trigger();
        EXPECT_TRUE(w->EnqueueFormula("F+", Action::TurnByKey));
        EXPECT_TRUE(w->EnqueueFormula("R+", Action::TurnByClick));
        EXPECT_EQ(w->Actions().Waiting(), 4u);
    });
    EXPECT_TRUE(w->Editor().Editing());
    EXPECT_EQ(w->st.MoveRecord, "U+");  // the turn before Ctrl+E ran, the two after it did not
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(w->Editor().Painted(), w->st.CubeState);
    // And while the editor is open, new turns are refused at once.
    EXPECT_FALSE(w->EnqueueFormula("D+", Action::TurnByKey));
    EXPECT_EQ(refused, 3);
    EXPECT_EQ(w->Actions().Waiting(), 0u);
}
