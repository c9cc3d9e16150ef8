#include "ui/hint_window.h"

#include <QEvent>
#include <QScreen>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "model/position_check.h"
#include "notation/printer.h"
#include "solver/solvable_check.h"
#include "ui/core_texts.h"
#include "ui/action_queue.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "view/cube_view.h"
#include "ui/cube_window.h"
#include "ui/qt_text.h"
#include "ui/step_texts.h"

namespace vx {

namespace {

// The hint's tokens as the user writes them: blanks between, in the chosen notation.
QString Written(const std::vector<std::string>& tokens, Notation notation) {
    QString out;
    for (const std::string& t : tokens) {
        if (!out.isEmpty()) out += ' ';
        out += Utf8(notation == Notation::Wca ? StandardToken(t) : t);
    }
    return out;
}

}  // namespace

HintWindow::HintWindow(CubeWindow& w)
    : QDialog(&w.Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), w_(w) {
    setObjectName("HintWindow");
    setModal(false);
    setFont(GothicFont(9.75));

    lblMove = new QLabel(this);
    lblMove->setObjectName("lblMove");
    lblMove->setFont(GothicFont(16));
    lblMove->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStep = new QLabel(this);
    lblStep->setObjectName("lblStep");
    lblStep->setFont(GothicFont(11.25));
    lblExplanation = new QLabel(this);
    lblExplanation->setObjectName("lblExplanation");
    lblExplanation->setWordWrap(true);
    lblExplanation->setMinimumWidth(320);
    cmdPlay = new QPushButton(this);
    cmdPlay->setObjectName("cmdPlay");
    cmdPlay->setDefault(true);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdPlay, &QPushButton::clicked, this, [this] { PlayHint(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMove);
    layout->addWidget(lblStep);
    layout->addWidget(lblExplanation);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPlay);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    texts_.Bind([this] {
        setWindowTitle(tr("次の一手"));
        cmdPlay->setText(tr("この手を打つ"));
        cmdClose->setText(tr("閉じる"));
    });

    // Every change of the cube by the user is an action of the queue: when the last one has ended,
    // an open window shows the hint for the cube it left (a solver's turns are one long action,
    // so the hint follows once the solve has ended).
    connect(&w_.Actions(), &ActionQueue::idle, this, [this] {
        if (isVisible() && hintFor_ != w_.Session().State().CubeState) Refresh();
    });
    // The move is written in the notation the history window has chosen.
    HistoryWindow* history = w_.History();
    for (QRadioButton* option : {history->optVORLIX, history->optWCA})
        connect(option, &QRadioButton::toggled, this, [this] { ShowTexts(); });
}

void HintWindow::SetScale(double scale) {
    setFont(GothicFont(9.75 * scale));
    lblMove->setFont(GothicFont(16 * scale));
    lblStep->setFont(GothicFont(11.25 * scale));
    lblExplanation->setMinimumWidth(static_cast<int>(320 * scale));
    if (isVisible()) adjustSize();
}

void HintWindow::ShowHint() {
    // At the window's 拡大率, beside the main window where the screen has room (else over its right edge).
    SetScale(w_.View().surface.Scale());
    Refresh();
    if (!isVisible()) {
        adjustSize();
        const QRect main = w_.Window().frameGeometry();
        const QRect screen = w_.Window().screen() ? w_.Window().screen()->availableGeometry() : main;
        QPoint at(main.right() + 8, main.top() + main.height() / 3);
        if (at.x() + width() > screen.right()) at.setX(std::max(screen.left(), main.right() - width() - 16));
        move(at);
    }
    show();
    raise();
    activateWindow();
}

void HintWindow::Refresh() {
    hintFor_ = w_.Session().State().CubeState;
    hint_ = planner_.Next(hintFor_);
    ShowTexts();
}

void HintWindow::ShowTexts() {
    const Notation notation = w_.History()->CurrentNotation();
    cmdPlay->setEnabled(hint_.kind == Hint::Kind::Move);
    switch (hint_.kind) {
        case Hint::Kind::Move:
            lblMove->setText(Written(hint_.tokens, notation));
            lblStep->setText(tr("段階: %1").arg(StepName(hint_.step)));
            lblExplanation->setText(StepExplanation(hint_.step));
            break;
        case Hint::Kind::Solved:
            lblMove->setText(tr("揃っています"));
            lblStep->clear();
            lblExplanation->setText(tr("次の一手はありません。"));
            break;
        case Hint::Kind::Refused:
            lblMove->setText(tr("解けない配置です"));
            lblStep->clear();
            lblExplanation->setText(CoreText(kUnsolvablePositionMessage) + "\n" +
                                    PositionFaultText(CheckPosition(hintFor_)));
            break;
        case Hint::Kind::Failed:
            lblMove->setText(tr("次の一手が見つかりません"));
            lblStep->clear();
            lblExplanation->setText(tr("自動解法はこの配置から解けませんでした。"));
            break;
    }
}

bool HintWindow::PlayHint() {
    // The hint is for the cube it was worked out for; a cube changed since gets its own first.
    if (hintFor_ != w_.Session().State().CubeState) Refresh();
    if (hint_.kind != Hint::Kind::Move) return false;
    std::string formula;
    for (const std::string& t : hint_.tokens) formula += t;
    if (w_.EnqueueFormula(formula, Action::HintPlay)) return true;
    if (w_.Session().CurrentMode() == Mode::OnScreenSolve)
        lblExplanation->setText(tr("画面のキューブで解いている間は、この手を打てません。"));
    return false;
}

void HintWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        texts_.Apply();
        ShowTexts();
    }
    QDialog::changeEvent(e);
}

}  // namespace vx
