// The windows' message boxes: the "確認" question with OK and Cancel, and the error report.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vx {

enum class MessageKind {
    Confirm,  // OK and Cancel; anything but OK cancels
    Error,    // OK only
};

struct Message {
    MessageKind kind;
    QString title;
    QString text;
};

// Shows a message and returns true when the user chose OK. Tests put in a function that
// answers at once, so no modal loop runs; an empty hook brings back the real boxes.
using MessageBoxHook = std::function<bool(QWidget* parent, const Message& message)>;
void SetMessageBoxHook(MessageBoxHook hook);

// Asks `text` with the title "確認" and the buttons OK and Cancel; true only for OK.
bool Confirm(QWidget* parent, const QString& text);

// Tells the user what failed (title "VORLIX444", one OK button).
void ShowError(QWidget* parent, const QString& text);

}  // namespace vx
