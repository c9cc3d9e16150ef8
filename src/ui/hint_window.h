// 次の一手: the next move of the stage solver from the cube as it is now, with its step and what the
// step achieves, and a button that plays it.
#pragma once

#include <QDialog>

#include "solver/solve_steps.h"
#include "ui/window_scale.h"
#include "ui/window_texts.h"

class QLabel;
class QPushButton;

namespace vx {

class CubeWindow;

// A modeless window beside the main window. It works the hint out when it is shown and again
// whenever the cube changed while it is open (not while a solver plays); the planner keeps the
// solution it worked out, so following the hints costs no new solve.
class HintWindow : public QDialog, public SelfScaling {
    Q_OBJECT
public:
    explicit HintWindow(CubeWindow& w);

    // Shows the window with the hint for the cube as it is now.
    void ShowHint();
    // The program's 拡大率: the texts follow it.
    void SetScale(double scale) override;
    // The hint shown, worked out anew for the current cube.
    void Refresh();
    // この手を打つ: the hint's tokens as one action on the cube (refused like any turn while the
    // cube is not free); the next hint follows once it has run.
    bool PlayHint();
    const Hint& Current() const { return hint_; }

    QLabel* lblMove = nullptr;         // the move, in the chosen notation
    QLabel* lblStep = nullptr;         // the step's name
    QLabel* lblExplanation = nullptr;  // what the step achieves, or why there is no move
    QPushButton* cmdPlay = nullptr;    // この手を打つ
    QPushButton* cmdClose = nullptr;   // 閉じる

protected:
    void changeEvent(QEvent* e) override;

private:
    void ShowTexts();

    CubeWindow& w_;
    HintPlanner planner_;
    Hint hint_;
    Cube hintFor_;
    WindowTexts texts_;
};

}  // namespace vx
