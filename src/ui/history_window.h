// RIREKI, the history window: the executed turns in lines, and the box for typing a formula.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "formula/main_state.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vx {

// A modeless window beside the main window. It has no close box: its own button hides it,
// and the list keeps its lines (and keeps receiving new ones) while hidden. It places
// itself from settings lines 3 and 4 when it comes into being, kept on a screen.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // `run` hands a formula to the main window as one action; false when it was refused
    // (the box then keeps the text).
    HistoryWindow(MainState& st, std::function<bool(std::string_view)> run, QWidget* parent);

    // Adds the echo of one formula: a short echo joins the last line while that line is at
    // most 50 characters long; anything else starts a line. Once the list held more than
    // five lines, it scrolls so the last six lines can be seen.
    void LISTIN(const QString& echo);

    // Empties the list (the "履歴クリア" button; reset, scramble and the solver do the same).
    void cmdCLEAR_Click();
    // Runs the typed formula, completed to layer-and-direction tokens ("RU" runs R+U+).
    void cmdNYURYOK_Click();
    // Hides the window and remembers it as closed.
    void cmdCLOSE_Click();
    // The formula box and 式入力, disabled while cube-changing input is locked (a solve).
    void SetInputEnabled(bool enabled);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdNYURYOK = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdCLEAR = nullptr;
    QPushButton* cmdCLOSE = nullptr;

protected:
    // A close asked for by the window system hides the window like its own button.
    void closeEvent(QCloseEvent* e) override;

private:
    MainState& st_;
    std::function<bool(std::string_view)> run_;
};


}  // namespace vx
