// The About window: the program's name and version on light yellow, closed by its OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vx {

// The name of the system shown in About ("Linux", "Windows", "macOS", ...) for a kernel type as
// QSysInfo::kernelType() gives it; an unknown kernel type is shown as it is.
QString PlatformName(const QString& kernelType);

// A modeless window without title text or window buttons, centred on the screen; it
// deletes itself when closed.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* mainWindow);

    QLabel* Title = nullptr;     // "VORLIX 4×4 "
    QLabel* Platform = nullptr;  // "for Linux": the system it runs on
    QLabel* Version = nullptr;
    QLabel* Author = nullptr;
    QPushButton* Command1 = nullptr;  // OK(&O)

protected:
    void changeEvent(QEvent* e) override;

private:
    void Retranslate();
};

}  // namespace vx
