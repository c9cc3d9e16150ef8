// The About window: the program's name and version on light yellow, closed by its OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vx {

// A modeless window without title text or window buttons, centred on the screen; it
// deletes itself when closed.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* mainWindow);

    QLabel* Title = nullptr;     // "VORLIX 4×4 "
    QLabel* Platform = nullptr;  // "for Windows"
    QLabel* Version = nullptr;
    QLabel* Author = nullptr;
    QPushButton* Command1 = nullptr;  // OK(&O)
};

}  // namespace vx
