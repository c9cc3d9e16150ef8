/*
 * Works out from the executable's folder where the program's own data and the user's files lie. If
 * the installed data folder holds a help folder, the data is read from there and the user's files
 * go beside the settings store. Otherwise the data is read from the executable's folder and the
 * user's files stay in the working directory. The help paths, the folder change and the report all
 * read the ProgramFiles that ProgramFilesFor fills.
 */
#include "ui/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "files/saved_state.h"
#include "files/settings_file.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/settings_store.h"

namespace vx {

namespace {
// The data folder of an installed program relative to its executable's folder, as the build's
// install rules place them (bin and share/vorlix444 under one prefix).
#ifdef VX_INSTALLED_DATA
constexpr char kInstalledData[] = VX_INSTALLED_DATA;
#else
// Relative, so it resolves against whatever folder the executable lies in and does not depend on
// the install prefix.
constexpr char kInstalledData[] = "../share/vorlix444";
#endif
}  // namespace

ProgramFiles ProgramFilesFor(const QString& executableDir) {
    const QDir exe(executableDir);
    ProgramFiles files;
    const QString installed = QDir::cleanPath(exe.absoluteFilePath(kInstalledData));
    // The help folder alone decides the layout: a data folder without help/ is treated as the
    // build tree.
    files.installed = QFileInfo(installed + "/help").isDir();
    if (files.installed) {
        files.dataDir = installed;
        files.userFilesDir = QFileInfo(SettingsStorePath()).absolutePath();
    } else {
        files.dataDir = QDir::cleanPath(exe.absolutePath());
        // Taken at the time of the call, so a later change of the working directory does not move
        // it.
        files.userFilesDir = QDir::currentPath();
    }
    return files;
}

ProgramFiles ThisProgramFiles() { return ProgramFilesFor(QCoreApplication::applicationDirPath()); }

QString HelpDocumentPath(const ProgramFiles& files, const QString& language) {
    // Any code other than "en", the empty string included, gives the Japanese document.
    return files.dataDir + "/help/" + (language == "en" ? "en" : "ja") + ".html";
}

QString HelpDocumentPath(const QString& language) { return HelpDocumentPath(ThisProgramFiles(), language); }

bool EnterUserFilesDirectory(QWidget* parent, const ProgramFiles& files) {
    if (!files.installed) return true;
    // mkpath also succeeds when the folder already exists. The working directory changes only if
    // both steps succeed; otherwise the error is shown and false is returned.
    if (QDir().mkpath(files.userFilesDir) && QDir::setCurrent(files.userFilesDir)) return true;
    ShowError(parent, QCoreApplication::translate("vx::ProgramFiles",
                                                  "設定を保存するフォルダー「%1」を作れません。起動したフォルダーに保存します。\n%2")
                          .arg(QDir::toNativeSeparators(files.userFilesDir), QDir::toNativeSeparators(QDir::currentPath())));
    return false;
}

QString ProgramFilesReport(const ProgramFiles& files) {
    const QDir user(files.userFilesDir);
    return QStringLiteral("installed: %1\n").arg(files.installed ? "yes" : "no") +
           "help (ja): " + HelpDocumentPath(files, "ja") + "\n" +
           "help (en): " + HelpDocumentPath(files, "en") + "\n" +
           "settings file: " + user.filePath(Utf8(kSettingsFileName)) + "\n" +
           "saved cube: " + user.filePath(Utf8(kSavedStateFileName)) + "\n" +
           "settings store: " + SettingsStorePath() + "\n";
}

}  // namespace vx
