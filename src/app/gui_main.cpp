// vorlix444: the simulator's window.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/program_files.h"
#include "ui/translation.h"

namespace {

constexpr const char* kHelp =
    "usage: vorlix444 [--language ja|en]\n"
    "       vorlix444 --paths | --help | --version\n"
    "Opens the window of the 4x4x4 cube.\n"
    "  --language ja|en  the language of the windows for this run (otherwise the one chosen\n"
    "                    in the settings menu, Japanese at first)\n"
    "  --paths           print where the program finds its help and keeps the user's files\n"
    "  --help            print this help\n"
    "  --version         print the version\n"
    "The last three print and end without opening a window (no display is needed).\n";

bool Given(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and --paths answer before any window system is touched, so they work
    // without a display.
    if (Given(argc, argv, "--help") || Given(argc, argv, "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (Given(argc, argv, "--version")) {
        std::puts("vorlix444 " VX_VERSION);
        return 0;
    }
    if (Given(argc, argv, "--paths")) {
        const QCoreApplication core(argc, argv);
        std::fputs(vx::ProgramFilesReport(vx::ThisProgramFiles()).toLocal8Bit().constData(), stdout);
        return 0;
    }
    // "--language ja|en" chooses the language for this run only; read before Qt starts, so a
    // wrong value is refused even without a display.
    const vx::LanguageOption option = vx::LanguageFromArguments(argc, argv);
    if (!option.error.isEmpty()) {
        // One line, whatever the refused value holds.
        QString line = option.error;
        line.replace('\r', "\\r").replace('\n', "\\n");
        std::fprintf(stderr, "vorlix444: %s\n", line.toLocal8Bit().constData());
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
