#include "ui/history_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "files/settings_file.h"
#include "formula/completion.h"
#include "ui/fonts.h"
#include "ui/screen_twips.h"
#include "view/surface.h"

namespace vx {

namespace {

// Client area in twips; the list and the buttons end above its lower edge.
constexpr int kWidthTwips = 8970;
constexpr int kHeightTwips = 2535;

constexpr int kJoinEchoBelow = 6;    // echoes shorter than this join the last line...
constexpr int kJoinLineUpTo = 50;    // ...while that line is at most this long
constexpr int kScrollAfterLines = 5;

}  // namespace


HistoryWindow::HistoryWindow(MainState& st, std::function<bool(std::string_view)> run, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), st_(st), run_(std::move(run)) {
    setObjectName("RIREKI");
    setWindowTitle("回転式履歴444");
    setFont(GothicFont(9.75));
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));

    Label1 = new QLabel("式", this);
    Label1->setObjectName("Label1");
    Label1->setFont(GothicFont(11.25));
    Label1->setGeometry(TwipsRect(120, 240, 195, 255));
    // The design box is narrower than the character at this size; it grows towards the text box.
    Label1->resize(Label1->sizeHint().expandedTo(Label1->size()));

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(TwipsRect(360, 240, 6255, 315));

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setGeometry(TwipsRect(240, 720, 7155, 1620));
    List1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    List1->setUniformItemSizes(true);

    struct Button {
        QPushButton** slot;
        const char* name;
        const char* caption;
        int y;
        void (HistoryWindow::*click)();
    };
    const Button buttons[] = {
        {&cmdNYURYOK, "cmdNYURYOK", "式入力", 240, &HistoryWindow::cmdNYURYOK_Click},
        {&cmdCLEAR, "cmdCLEAR", "履歴クリア", 840, &HistoryWindow::cmdCLEAR_Click},
        {&cmdCLOSE, "cmdCLOSE", "閉じる", 1560, &HistoryWindow::cmdCLOSE_Click},
    };
    for (const auto& b : buttons) {
        auto* w = new QPushButton(QString::fromUtf8(b.caption), this);
        w->setObjectName(b.name);
        w->setGeometry(TwipsRect(7560, b.y, 1155, 495));
        w->setAutoDefault(false);
        connect(w, &QPushButton::clicked, this, b.click);
        *b.slot = w;
    }
    // Enter in the box runs the formula like the button.
    connect(Text1, &QLineEdit::returnPressed, this, &HistoryWindow::cmdNYURYOK_Click);

    // Settings lines 3 and 4 hold left and top in twips; without them the window stands at
    // the screen's top-left corner. A place on no screen is brought onto the nearest one.
    move(PixelsOf(HistoryWindowPlace(st_, TwipsOf(width()), TwipsOf(height()), ScreenAreasInTwips())));
}

void HistoryWindow::LISTIN(const QString& echo) {
    const int n = List1->count();
    QListWidgetItem* last = n > 0 ? List1->item(n - 1) : nullptr;
    const qsizetype lastLength = last ? last->text().size() : 0;
    if (echo.size() < kJoinEchoBelow && lastLength <= kJoinLineUpTo) {
        if (last)
            last->setText(last->text() + echo);
        else if (!echo.isEmpty())
            List1->addItem(echo);
    } else {
        List1->addItem(echo);
    }
    if (n > kScrollAfterLines) List1->scrollToItem(List1->item(n - kScrollAfterLines), QAbstractItemView::PositionAtTop);
}

void HistoryWindow::cmdCLEAR_Click() { List1->clear(); }

void HistoryWindow::cmdNYURYOK_Click() {
    const QString typed = Text1->text();
    if (typed.isEmpty()) return;
    const std::string formula = CompleteFormula(typed.toStdString());
    if (formula.empty()) return;  // blanks only: the box keeps them
    if (run_(formula)) Text1->clear();
}

void HistoryWindow::cmdCLOSE_Click() {
    st_.HistoryVisible = std::string("0");  // a temporary: GCC 12 warns wrongly on assigning the literal
    hide();
}

void HistoryWindow::SetInputEnabled(bool enabled) {
    Text1->setEnabled(enabled);
    cmdNYURYOK->setEnabled(enabled);
}

void HistoryWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    cmdCLOSE_Click();
}

}  // namespace vx
