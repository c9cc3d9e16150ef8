// Messg, the solver's modal message: a caption, one line of text and an OK button.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace vx {

// A small modal window with no close box: OK is the only way to dismiss it (Escape and a
// close asked for by the window system do nothing). It is made once and then hidden and
// shown again for every message, each time placed beside its owner.
class SolverMessage : public QDialog {
    Q_OBJECT
public:
    // `owner` is the main window: the message stands beside it and blocks it while shown.
    explicit SolverMessage(QWidget* owner);

    // Places the window 4000 twips right of and below the owner's top-left corner (on the
    // screen, frame included) and sets its caption and text. Showing it is the caller's part.
    // Text and caption are read in the chosen language, and again when it changes.
    void Prepare(std::function<QString()> text, std::function<QString()> caption);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;

private:
    void Retranslate();
    std::function<QString()> text_, caption_;
};

}  // namespace vx
