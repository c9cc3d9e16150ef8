// RIREKI, the history window: the executed turns in lines, and the box for typing a formula.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/main_state.h"
#include "notation/notation.h"
#include "ui/window_texts.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;

namespace vx {

// A modeless window beside the main window. It has no close box: its own button hides it,
// and the list keeps its lines (and keeps receiving new ones) while hidden. It places
// itself from settings lines 3 and 4 when it comes into being, kept on a screen.
//
// The notation chosen under 記法 (VORLIX or 標準 (WCA), remembered in the settings store)
// decides how typed text is read and how the list and the copies show the moves. The list
// keeps every line in the program's notation and shows it in the chosen one.
// The notation last chosen (kept in the settings), for windows that show formulas before the
// history window has been opened.
Notation StoredNotation();
// How standard notation's lower-case letters were last chosen to read (kept in the settings).
Lowercase StoredLowercase();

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
    // A line that stands alone: later echoes start a line of their own after it (the scramble).
    void ListLine(const QString& raw);

    // A line of words, not moves (a solver's step and its move counts): shown as it is in every
    // notation, its text read again on a language change; no echo joins it.
    void AddTextLine(std::function<QString()> text);

    // Empties the list (the "履歴クリア" button; reset, scramble and the solver do the same).
    void cmdCLEAR_Click();
    // Reads the typed text in the chosen notation and runs it. A text that cannot be read is
    // refused with a message that names the token and its place; it stays in the box.
    void cmdNYURYOK_Click();
    // Hides the window and remembers it as closed.
    void cmdCLOSE_Click();
    // The formula box and 式入力, disabled while cube-changing input is locked (a solve).
    void SetInputEnabled(bool enabled);

    // The notation of typed text, the list and the copies; a change is remembered.
    Notation CurrentNotation() const { return notation_; }
    // How standard notation reads "r" (Rw, or the inner layer 2R); a change is remembered.
    Lowercase CurrentLowercase() const { return lowercase_; }
    void SetLowercase(Lowercase l);
    void SetNotation(Notation n);
    // Told after the user chose another notation (the main window's scramble line follows).
    std::function<void(Notation)> notationChanged;

    // The clipboard in the chosen notation: the move record (oldest first, one line), every
    // line of the list, the formulas of the last automatic solve (one a line), the selected
    // lines of the list. Pasting puts the clipboard's text into the formula box, its lines
    // joined by blanks (comments of standard notation left out).
    // 手順記録をコピー: the last scramble (when the record starts from it) and the turns since, oldest
    // first, in the chosen notation.
    void CopyRecord();
    // The last scramble, tokens back to back (empty: none); the session's, set by the window.
    std::function<std::string()> scramble;
    void CopyHistory();
    void CopyLastSolve();
    void CopySelectedLines();
    void PasteFormula();
    // The lines of the list in the program's notation, and the list made of such lines again
    // (shown in the chosen notation): what a restore point keeps.
    QStringList RawLines() const;
    void SetRawLines(const QStringList& lines);
    // Puts a line of the list into the formula box, as shown (double-click or Enter).
    void TakeLine(int row);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdNYURYOK = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdCLEAR = nullptr;
    QPushButton* cmdCLOSE = nullptr;
    QLabel* lblKIHOU = nullptr;  // "記法"
    QRadioButton* optVORLIX = nullptr;
    QRadioButton* optWCA = nullptr;
    QLabel* lblKOMOJI = nullptr;          // "小文字"
    QComboBox* cboLowercase = nullptr;    // r = Rw, or r = 2R (standard notation only)
    QLabel* lblReading = nullptr;         // which reading the last typed formula's lower case took
    QPushButton* cmdCOPY = nullptr;  // "コピー", with the menu mnuCOPY
    QMenu* mnuCOPY = nullptr;
    QAction* mnuCopyRecord = nullptr;
    QAction* mnuCopyHistory = nullptr;
    QAction* mnuCopySolve = nullptr;
    QAction* mnuCopyLines = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuTakeLine = nullptr;

protected:
    // A close asked for by the window system hides the window like its own button.
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Up and Down recall formulas and paste is ours in the box; Ctrl+C and Enter in the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddLine(const QString& raw);
    void ShowLine(QListWidgetItem* item, const QString& raw);
    void Recall(int step);
    void RememberTyped(const QString& typed);
    // The line under the box: which reading the last typed formula's lower-case letters took.
    void ShowReading();
    void UpdateActions();

    MainState& st_;
    std::function<bool(std::string_view)> run_;
    Notation notation_ = Notation::Vorlix;
    Lowercase lowercase_ = Lowercase::Wide;
    bool lowercaseRead_ = false;  // the last typed formula held a lower-case letter
    std::vector<QString> typed_;  // formulas run from the box, oldest first
    std::size_t recallAt_ = 0;    // typed_.size() while editing a new formula
    QString editing_;             // the new formula, kept while earlier ones are recalled
    std::vector<std::string> lastSolve_;  // echoes of the last automatic solve
    void RewriteTextLines();
    std::vector<std::pair<QListWidgetItem*, std::function<QString()>>> textLines_;  // in the list now
    bool collectingSolve_ = false;
    WindowTexts texts_;
};

}  // namespace vx
