#include "ui/history_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "files/settings_file.h"
#include "notation/printer.h"
#include "notation/text_kind.h"
#include "ui/core_texts.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/screen_twips.h"
#include "ui/settings_store.h"
#include "view/surface.h"

namespace vx {

namespace {

// Client area in twips; the list and the buttons end above the row of the notation choice.
constexpr int kWidthTwips = 8970;
constexpr int kHeightTwips = 3435;  // with the row of the lower-case reading

constexpr int kJoinEchoBelow = 6;    // echoes shorter than this join the last line...
constexpr int kJoinLineUpTo = 50;    // ...while that line is at most this long
constexpr int kScrollAfterLines = 5;
constexpr int kClosedLine = Qt::UserRole + 2;  // set: no echo joins this line

constexpr int kRawLine = Qt::UserRole + 1;  // a line in the program's notation
constexpr int kTextLine = Qt::UserRole + 3;  // set: words, the same in every notation
constexpr std::size_t kRecallDepth = 100;
constexpr int kMaxTypedLength = 1'000'000;  // room for any algorithm a person pastes

constexpr const char* kNotationKey = "notation/typed";
constexpr const char* kLowercaseKey = "notation/lowercase";

// The program-notation text of a line: lines added by others (the solver's separators) have
// only their shown text, which is the same in every notation.
QString RawOf(const QListWidgetItem* item) {
    const QVariant raw = item->data(kRawLine);
    return raw.isValid() ? raw.toString() : item->text();
}

// A line without the blanks after its last token, as it is copied or taken into the box.
QString Trimmed(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.left(n);
}

// The UTF-16 index in `text` of character number `number` (from 1), as refusals count.
int IndexOfCharacter(const QString& text, std::size_t number) {
    int i = 0;
    for (std::size_t n = 1; n < number && i < text.size(); ++n) i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return i;
}

void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

}  // namespace

HistoryWindow::HistoryWindow(MainState& st, std::function<bool(std::string_view)> run, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), st_(st), run_(std::move(run)) {
    setObjectName("RIREKI");

    setFont(GothicFont(9.75));
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setFont(GothicFont(11.25));
    Label1->setGeometry(TwipsRect(120, 240, 195, 255));
    // The design box is narrower than the character at this size; it grows towards the text box.

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(TwipsRect(360, 240, 6255, 315));
    Text1->setMaxLength(kMaxTypedLength);
    Text1->installEventFilter(this);
    // Its own menu, with our paste in place of the line edit's.
    Text1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Text1, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = Text1->createStandardContextMenu();
        for (QAction* a : menu->actions()) {
            if (a->objectName() == "edit-paste") {
                a->disconnect();
                connect(a, &QAction::triggered, this, &HistoryWindow::PasteFormula);
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(Text1->mapToGlobal(at));
    });

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setGeometry(TwipsRect(240, 720, 7155, 1620));
    List1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    List1->setUniformItemSizes(true);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->installEventFilter(this);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { TakeLine(List1->row(item)); });

    struct Button {
        QPushButton** slot;
        const char* name;
        const char* caption;
        int y;
        void (HistoryWindow::*click)();
    };
    const Button buttons[] = {
        {&cmdNYURYOK, "cmdNYURYOK", QT_TR_NOOP("式入力"), 240, &HistoryWindow::cmdNYURYOK_Click},
        {&cmdCLEAR, "cmdCLEAR", QT_TR_NOOP("履歴クリア"), 840, &HistoryWindow::cmdCLEAR_Click},
        {&cmdCLOSE, "cmdCLOSE", QT_TR_NOOP("閉じる"), 1560, &HistoryWindow::cmdCLOSE_Click},
        {&cmdCOPY, "cmdCOPY", QT_TR_NOOP("コピー"), 2430, nullptr},
    };
    for (const auto& b : buttons) {
        auto* w = new QPushButton(this);
        w->setObjectName(b.name);
        texts_.Bind([w, caption = b.caption] { w->setText(tr(caption)); });
        w->setGeometry(TwipsRect(7560, b.y, 1155, 495));
        w->setAutoDefault(false);
        if (b.click) connect(w, &QPushButton::clicked, this, b.click);
        *b.slot = w;
    }
    // Enter in the box runs the formula like the button.
    connect(Text1, &QLineEdit::returnPressed, this, &HistoryWindow::cmdNYURYOK_Click);

    // The notation choice, in a row below the list.
    lblKIHOU = new QLabel(this);
    lblKIHOU->setObjectName("lblKIHOU");
    lblKIHOU->setGeometry(TwipsRect(240, 2550, 555, 255));
    struct Option {
        QRadioButton** slot;
        const char* name;
        const char* caption;
        int x, width;
        Notation notation;
    };
    auto* group = new QButtonGroup(this);
    for (const auto& o : {Option{&optVORLIX, "optVORLIX", "VORLIX", 840, 1335, Notation::Vorlix},
                          Option{&optWCA, "optWCA", QT_TR_NOOP("標準 (WCA)"), 2280, 1815, Notation::Wca}}) {
        auto* r = new QRadioButton(this);
        r->setObjectName(o.name);
        r->setGeometry(TwipsRect(o.x, 2505, o.width, 345));
        texts_.Bind([r, caption = o.caption, design = r->size()] {
            r->setText(tr(caption));
            r->resize(r->sizeHint().expandedTo(design));
        });
        group->addButton(r);
        const Notation n = o.notation;
        connect(r, &QRadioButton::toggled, this, [this, n](bool on) {
            if (on) SetNotation(n);
        });
        *o.slot = r;
    }

    // How standard notation reads r, in a row of its own, with the line that says which reading
    // the last typed formula took.
    lblKOMOJI = new QLabel(this);
    lblKOMOJI->setObjectName("lblKOMOJI");
    lblKOMOJI->setGeometry(TwipsRect(240, 2985, 555, 255));
    cboLowercase = new QComboBox(this);
    cboLowercase->setObjectName("cboLowercase");
    cboLowercase->setGeometry(TwipsRect(840, 2925, 2775, 375));
    cboLowercase->addItems({QString(), QString()});
    lblReading = new QLabel(this);
    lblReading->setObjectName("lblReading");
    lblReading->setGeometry(TwipsRect(3720, 2985, 5000, 255));
    connect(cboLowercase, &QComboBox::activated, this,
            [this](int index) { SetLowercase(index == 1 ? Lowercase::Slice : Lowercase::Wide); });

    // Copy and paste: the menu of the コピー button, and (with "式欄へ") the list's own menu.
    struct Item {
        QAction** slot;
        const char* name;
        const char* caption;
        QKeySequence keys;
        void (HistoryWindow::*run)();
    };
    const Item items[] = {
        {&mnuCopyRecord, "mnuCopyRecord", QT_TR_NOOP("手順記録をコピー(&R)"), {}, &HistoryWindow::CopyRecord},
        {&mnuCopyHistory, "mnuCopyHistory", QT_TR_NOOP("履歴をすべてコピー(&H)"), {}, &HistoryWindow::CopyHistory},
        {&mnuCopySolve, "mnuCopySolve", QT_TR_NOOP("最後の自動解法をコピー(&S)"), {}, &HistoryWindow::CopyLastSolve},
        {&mnuCopyLines, "mnuCopyLines", QT_TR_NOOP("選択した行をコピー(&C)"), QKeySequence::Copy, &HistoryWindow::CopySelectedLines},
        {&mnuPaste, "mnuPaste", QT_TR_NOOP("式欄に貼り付け(&V)"), QKeySequence::Paste, &HistoryWindow::PasteFormula},
        {&mnuTakeLine, "mnuTakeLine", QT_TR_NOOP("行を式欄へ(&E)"), {}, nullptr},
    };
    for (const auto& it : items) {
        auto* a = new QAction(this);
        a->setObjectName(it.name);
        texts_.Bind([a, caption = it.caption] { a->setText(tr(caption)); });
        // Shown in the menus; the keys themselves are served where they belong (the list, the box).
        a->setShortcut(it.keys);
        a->setShortcutContext(Qt::WidgetShortcut);
        if (it.run) connect(a, &QAction::triggered, this, it.run);
        *it.slot = a;
    }
    texts_.Bind([this] {
        setWindowTitle(tr("回転式履歴444"));
        Label1->setText(tr("式"));
        // The design box is narrower than the character at this size; it grows towards the text box.
        Label1->resize(Label1->sizeHint().expandedTo(TwipsRect(120, 240, 195, 255).size()));
        lblKIHOU->setText(tr("記法"));
        lblKOMOJI->setText(tr("小文字"));
        lblKOMOJI->resize(lblKOMOJI->sizeHint().expandedTo(TwipsRect(240, 2985, 555, 255).size()));
        cboLowercase->setItemText(0, tr("2層 (r = Rw)"));
        cboLowercase->setItemText(1, tr("内側の1層 (r = 2R)"));
        cboLowercase->setToolTip(tr("標準記法の小文字 r u f … の読み方"));
        ShowReading();
    });
    connect(mnuTakeLine, &QAction::triggered, this, [this] { TakeLine(List1->currentRow()); });
    mnuCOPY = new QMenu(this);
    mnuCOPY->setObjectName("mnuCOPY");
    mnuCOPY->addActions({mnuCopyRecord, mnuCopyHistory, mnuCopySolve, mnuCopyLines});
    mnuCOPY->addSeparator();
    mnuCOPY->addAction(mnuPaste);
    connect(mnuCOPY, &QMenu::aboutToShow, this, &HistoryWindow::UpdateActions);
    cmdCOPY->setMenu(mnuCOPY);
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(List1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateActions();
        QMenu menu(this);
        menu.addActions({mnuCopyLines, mnuTakeLine});
        menu.addSeparator();
        menu.addActions({mnuCopyRecord, mnuCopyHistory, mnuCopySolve});
        menu.exec(List1->viewport()->mapToGlobal(at));
    });

    // The remembered notation; anything but "wca" reads as the program's own.
    const auto store = OpenSettingsStore();
    notation_ = StoredNotation();
    (notation_ == Notation::Wca ? optWCA : optVORLIX)->setChecked(true);
    lowercase_ = StoredLowercase();
    cboLowercase->setCurrentIndex(lowercase_ == Lowercase::Slice ? 1 : 0);
    cboLowercase->setEnabled(notation_ == Notation::Wca);

    // Settings lines 3 and 4 hold left and top in twips; without them the window stands at
    // the screen's top-left corner. A place on no screen is brought onto the nearest one.
    move(PixelsOf(HistoryWindowPlace(st_, TwipsOf(width()), TwipsOf(height()), ScreenAreasInTwips())));
}

void HistoryWindow::ShowLine(QListWidgetItem* item, const QString& raw) {
    item->setData(kRawLine, raw);
    item->setText(notation_ == Notation::Vorlix ? raw : Utf8(PrintHistoryLine(raw.toStdString(), notation_)));
}

void HistoryWindow::AddLine(const QString& raw) {
    auto* item = new QListWidgetItem;
    ShowLine(item, raw);
    List1->addItem(item);
}

void HistoryWindow::LISTIN(const QString& echo) {
    // The formulas of an automatic solve, kept for copying: a solve begins by clearing the list.
    if (st_.Solving == kTrue) {
        if (!collectingSolve_) lastSolve_.clear();
        collectingSolve_ = true;
        lastSolve_.push_back(echo.toStdString());
    } else {
        collectingSolve_ = false;
    }
    const int n = List1->count();
    QListWidgetItem* last = n > 0 ? List1->item(n - 1) : nullptr;
    const QString lastRaw = last ? RawOf(last) : QString();
    const bool closed = last && last->data(kClosedLine).toBool();
    if (echo.size() < kJoinEchoBelow && lastRaw.size() <= kJoinLineUpTo && !closed) {
        if (last)
            ShowLine(last, lastRaw + echo);
        else if (!echo.isEmpty())
            AddLine(echo);
    } else {
        AddLine(echo);
    }
    if (n > kScrollAfterLines) List1->scrollToItem(List1->item(n - kScrollAfterLines), QAbstractItemView::PositionAtTop);
}

void HistoryWindow::ListLine(const QString& raw) {
    AddLine(raw);
    List1->item(List1->count() - 1)->setData(kClosedLine, true);
    List1->scrollToBottom();
}

void HistoryWindow::AddTextLine(std::function<QString()> text) {
    auto* item = new QListWidgetItem(text());
    item->setData(kClosedLine, true);
    item->setData(kTextLine, true);
    List1->addItem(item);
    textLines_.emplace_back(item, std::move(text));
    List1->scrollToBottom();
}

void HistoryWindow::cmdCLEAR_Click() {
    // The solver clears the list as it begins, with the record still empty: its first formula
    // starts the record of a new solve. A click on 履歴クリア during a solve does not.
    if (st_.Solving != kTrue || st_.MoveRecord.empty()) collectingSolve_ = false;
    textLines_.clear();
    List1->clear();
}

void HistoryWindow::cmdNYURYOK_Click() {
    const QString typed = Text1->text();
    if (typed.isEmpty()) return;
    // 96 face letters read as 96 turns, but they are a facelet string pasted in the wrong box:
    // nothing turns and the text stays.
    if (WhatTextLooksLike(typed.toStdString()) == TextKind::Facelets) {
        ShowError(this, tr("これは配置の文字列（96文字）のようなので、手順としては回しません。\n"
                           "配置にするには、編集 → 配置を貼り付け を使ってください。"));
        Text1->setFocus();
        return;
    }
    const Reading r = ReadTyped(typed.toStdString(), notation_, lowercase_);
    lowercaseRead_ = r.lowercaseRead;
    ShowReading();
    if (!r.ok() || !r.tokens.empty()) RememberTyped(typed);
    if (!r.ok()) {
        // The text stays, with the refused token selected, so it can be mended.
        ShowError(this, FormulaRefusalText(*r.refusal));
        const int from = IndexOfCharacter(typed, r.refusal->position);
        const int length = static_cast<int>(Utf8(r.refusal->token).size());
        Text1->setSelection(from, std::min(length, static_cast<int>(typed.size()) - from));
        Text1->setFocus();
        return;
    }
    if (r.tokens.empty()) return;  // blanks (or comments) only: the box keeps them
    // The formula is one action of the queue; refused (a solve runs), the box keeps the text.
    if (run_(r.Formula())) Text1->clear();
}

void HistoryWindow::cmdCLOSE_Click() {
    st_.HistoryVisible = std::string("0");  // a temporary: GCC 12 warns wrongly on assigning the literal
    hide();
}

void HistoryWindow::SetInputEnabled(bool enabled) {
    Text1->setEnabled(enabled);
    cmdNYURYOK->setEnabled(enabled);
}

// Lines written as text (a solver's named steps and phases) write themselves anew in the
// language and notation chosen now.
void HistoryWindow::RewriteTextLines() {
    for (const auto& [item, text] : textLines_) item->setText(text());
}

void HistoryWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        texts_.Apply();
        RewriteTextLines();
    }
    QWidget::changeEvent(e);
}

void HistoryWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    cmdCLOSE_Click();
}

Lowercase StoredLowercase() {
    return LowercaseFromName(OpenSettingsStore()->value(kLowercaseKey).toString().toStdString()).value_or(Lowercase::Wide);
}

Notation StoredNotation() {
    const auto store = OpenSettingsStore();
    return NotationFromName(store->value(kNotationKey).toString().toStdString()).value_or(Notation::Vorlix);
}

void HistoryWindow::SetNotation(Notation n) {
    if (n != notation_) {
        // A formula in the box that reads in the old notation is rewritten in the new one.
        const Reading typed = ReadTyped(Text1->text().toStdString(), notation_, lowercase_);
        if (typed.ok() && !typed.tokens.empty()) Text1->setText(Utf8(PrintFormula(typed.Formula(), n)));
        notation_ = n;
        cboLowercase->setEnabled(n == Notation::Wca);
        lowercaseRead_ = false;
        ShowReading();
        for (int i = 0; i < List1->count(); ++i)
            if (!List1->item(i)->data(kTextLine).toBool()) ShowLine(List1->item(i), RawOf(List1->item(i)));
        RewriteTextLines();
        OpenSettingsStore()->setValue(kNotationKey, QString::fromUtf8(NotationName(n).data()));
        if (notationChanged) notationChanged(n);
    }
    QRadioButton* on = n == Notation::Wca ? optWCA : optVORLIX;
    if (!on->isChecked()) on->setChecked(true);
}

void HistoryWindow::SetLowercase(Lowercase l) {
    if (l != lowercase_) {
        lowercase_ = l;
        OpenSettingsStore()->setValue(kLowercaseKey, QString::fromUtf8(LowercaseName(l).data()));
        lowercaseRead_ = false;
        ShowReading();
    }
    cboLowercase->setCurrentIndex(l == Lowercase::Slice ? 1 : 0);
}

void HistoryWindow::ShowReading() {
    if (!lowercaseRead_) {
        lblReading->clear();
        return;
    }
    lblReading->setText(lowercase_ == Lowercase::Slice ? tr("小文字を内側の1層として読みました (r = 2R)")
                                                       : tr("小文字を2層として読みました (r = Rw)"));
}

void HistoryWindow::CopyRecord() {
    const std::string scrambled = scramble ? scramble() : std::string();
    std::string text = PrintRecord(st_.MoveRecord, notation_);
    if (!scrambled.empty()) text = PrintFormula(scrambled, notation_) + (text.empty() ? "" : " " + text);
    SetClipboard(Utf8(text));
}

void HistoryWindow::CopyHistory() {
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i) lines << Trimmed(List1->item(i)->text());
    SetClipboard(lines.join('\n'));
}

void HistoryWindow::CopyLastSolve() {
    QStringList lines;
    for (const auto& echo : lastSolve_) lines << Trimmed(Utf8(PrintHistoryLine(echo, notation_)));
    SetClipboard(lines.join('\n'));
}

void HistoryWindow::CopySelectedLines() {
    QList<int> rows;
    for (const QListWidgetItem* item : List1->selectedItems()) rows << List1->row(item);
    if (rows.isEmpty()) return;
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int row : rows) lines << Trimmed(List1->item(row)->text());
    SetClipboard(lines.join('\n'));
}

void HistoryWindow::PasteFormula() {
    const QString clip = QApplication::clipboard()->text();
    if (clip.isEmpty()) return;
    QStringList lines = clip.split(QRegularExpression("\r\n|\r|\n"));
    if (notation_ == Notation::Wca)
        for (QString& line : lines)
            if (const qsizetype c = line.indexOf("//"); c >= 0) line.truncate(c);
    QString text = lines.join(' ');
    text.replace('\t', ' ');
    Text1->insert(text);
    Text1->setFocus();
}

QStringList HistoryWindow::RawLines() const {
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i) lines << RawOf(List1->item(i));
    return lines;
}

void HistoryWindow::SetRawLines(const QStringList& lines) {
    textLines_.clear();
    List1->clear();
    for (const QString& line : lines) AddLine(line);
}

void HistoryWindow::TakeLine(int row) {
    if (row < 0 || row >= List1->count()) return;
    const QString line = Trimmed(List1->item(row)->text());
    if (line.trimmed().isEmpty()) return;  // a separator line
    Text1->setText(line);
    Text1->setFocus();
}

void HistoryWindow::UpdateActions() {
    mnuCopyRecord->setEnabled(!st_.MoveRecord.empty() || (scramble && !scramble().empty()));
    mnuCopyHistory->setEnabled(List1->count() > 0);
    mnuCopySolve->setEnabled(!lastSolve_.empty());
    mnuCopyLines->setEnabled(!List1->selectedItems().isEmpty());
    mnuTakeLine->setEnabled(List1->currentItem() != nullptr && !List1->currentItem()->text().trimmed().isEmpty());
    mnuPaste->setEnabled(Text1->isEnabled() && !QApplication::clipboard()->text().isEmpty());
}

void HistoryWindow::RememberTyped(const QString& typed) {
    if (typed.trimmed().isEmpty()) return;
    if (typed_.empty() || typed_.back() != typed) typed_.push_back(typed);
    if (typed_.size() > kRecallDepth) typed_.erase(typed_.begin());
    recallAt_ = typed_.size();
    editing_.clear();
}

void HistoryWindow::Recall(int step) {
    if (typed_.empty()) return;
    if (step < 0 && recallAt_ == 0) return;
    if (step > 0 && recallAt_ >= typed_.size()) return;
    if (recallAt_ == typed_.size()) editing_ = Text1->text();
    recallAt_ = step < 0 ? recallAt_ - 1 : recallAt_ + 1;
    Text1->setText(recallAt_ == typed_.size() ? editing_ : typed_[recallAt_]);
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Text1) {
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Recall(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            PasteFormula();
            return true;
        }
    } else if (watched == List1) {
        if (key->matches(QKeySequence::Copy)) {
            CopySelectedLines();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            TakeLine(List1->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vx
