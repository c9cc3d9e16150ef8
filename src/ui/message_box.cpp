#include "ui/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/translation.h"

namespace vx {

namespace {

// The one replaceable piece of process state: how boxes are shown (tests answer them).
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

// One sentence to a line: a long message would otherwise wrap in the middle of a word.
QString SentencePerLine(QString text) {
    text.replace("。", "。\n");
    text.replace(". ", ".\n");
    while (text.endsWith('\n')) text.chop(1);
    return text.replace("\n\n", "\n");
}

// Title and text come in the chosen language (the hook sees them so).
bool ShowBox(QWidget* parent, const Message& m) {
    if (const MessageBoxHook& hook = Hook()) return hook(parent, m);
    const bool confirm = m.kind == MessageKind::Confirm;
    QMessageBox box(confirm ? QMessageBox::Question : QMessageBox::Warning, m.title, SentencePerLine(m.text),
                    confirm ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(confirm ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

bool Confirm(QWidget* parent, const QString& text) {
    return ShowBox(parent, {MessageKind::Confirm, QCoreApplication::translate("vx::CoreTexts", "確認"), text});
}

void ShowError(QWidget* parent, const QString& text) { ShowBox(parent, {MessageKind::Error, "VORLIX444", text}); }

}  // namespace vx
