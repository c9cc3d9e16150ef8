// vorlix444: the simulator's window.
#include <QApplication>

#include "ui/fonts.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VORLIX444");
    QApplication::setFont(vx::GothicFont(9));
    // Owned here, not by the event loop: it is deleted only after the loop has returned,
    // so a formula still unwinding after the window was closed never meets a deleted widget.
    vx::MainWindow window;
    window.show();
    return QApplication::exec();
}
