// vorlix444: the simulator's window.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/program_files.h"
#include "ui/translation.h"

int main(int argc, char** argv) {
    // "--paths" tells where the program finds its help and keeps the user's files; it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--paths") == 0) {
        const QCoreApplication core(argc, argv);
        std::fputs(vx::ProgramFilesReport(vx::ThisProgramFiles()).toLocal8Bit().constData(), stdout);
        return 0;
    }
    // "--language ja|en" chooses the language for this run only; read before Qt starts, so a
    // wrong value is refused even without a display.
    const vx::LanguageOption option = vx::LanguageFromArguments(argc, argv);
    if (!option.error.isEmpty()) {
        std::fprintf(stderr, "vorlix444: %s\n", option.error.toLocal8Bit().constData());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("VORLIX444");
    QApplication::setDesktopFileName("org.vorlix444.vorlix444");
    QApplication::setWindowIcon(QIcon(":/icons/vorlix444.png"));
    QApplication::setFont(vx::GothicFont(9));
    // Japanese unless English is chosen (設定 → 言語 / Language, or the option), whatever the
    // system's locale.
    vx::SetLanguage(option.language.value_or(vx::RememberedLanguage()));
    // Installed, RC444.INI and C44Jotai.tmp live in the user's configuration directory;
    // run from the build tree, in the folder where it was started.
    vx::EnterUserFilesDirectory(nullptr, vx::ThisProgramFiles());
    // Owned here, not by the event loop: it is deleted only after the loop has returned,
    // so a formula still unwinding after the window was closed never meets a deleted widget.
    vx::MainWindow window;
    window.show();
    return QApplication::exec();
}
