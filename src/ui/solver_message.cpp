/*
 * Builds the solver's message dialog once: a fixed size, a label, and a default OK button wired to
 * accept. Prepare places it beside its owner and keeps the text and caption as functions.
 * Retranslate can then read them again when the language changes, and resizes the label each time.
 * Close requests from the window system are ignored.
 */
#include "ui/solver_message.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/translation.h"
#include "view/surface.h"

namespace vx {

namespace {

// Client area in twips, and how far right and down of its owner the window stands.
constexpr int kWidthTwips = 4725;
constexpr int kHeightTwips = 1590;
constexpr int kOffsetTwips = 4000;

}  // namespace

SolverMessage::SolverMessage(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("Messg");
    setWindowTitle("Form1");
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));

    Label1 = new QLabel("Label1", this);
    Label1->setObjectName("Label1");
    Label1->setFont(ProportionalGothicFont(11.25));
    Label1->move(TwipsToPixels(120), TwipsToPixels(120));

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwipsRect(1800, 960, 1215, 495));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void SolverMessage::Prepare(std::function<QString()> text, std::function<QString()> caption) {
    const QWidget* owner = parentWidget();
    const int offset = TwipsToPixels(kOffsetTwips);
    // Without an owner the window keeps the place where it stood last.
    if (owner) move(owner->pos() + QPoint(offset, offset));
    text_ = std::move(text);
    caption_ = std::move(caption);
    Retranslate();
}

void SolverMessage::Retranslate() {
    if (caption_) setWindowTitle(caption_());
    if (text_) Label1->setText(text_());
    Label1->adjustSize();  // the label sizes itself to its text
}

void SolverMessage::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

// Ignoring the event keeps the dialog shown; with the empty reject, only accept from OK can end
// exec.
void SolverMessage::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace vx
