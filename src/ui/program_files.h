// Where the program's files lie. Its own data (the help documents) is found from
// the executable's folder: an installed program in <prefix>/bin reads <prefix>/share/vorlix444,
// a program in the build tree reads the folders the build put beside it. The user's files
// RC444.INI and C44Jotai.tmp stay in the folder where a program of the build tree was started
// (the working directory); an installed program keeps them in the user's configuration
// directory, beside the settings store.
#pragma once

#include <QString>

class QWidget;

namespace vx {

struct ProgramFiles {
    bool installed = false;  // <exe>/../share/vorlix444/help exists
    QString dataDir;         // holds help/ (the translations are linked into the program)
    QString userFilesDir;    // installed: the settings store's folder; else empty (the working directory)
};

// The layout for a program whose executable lies in `executableDir`.
ProgramFiles ProgramFilesFor(const QString& executableDir);

// The layout of this program (needs a Qt application object for the executable's folder).
ProgramFiles ThisProgramFiles();

// The help document of a language ("ja" or "en"; any other code gives the Japanese one).
QString HelpDocumentPath(const ProgramFiles& files, const QString& language);
QString HelpDocumentPath(const QString& language);

// Makes the folder of the user's files the working directory of an installed program (created if
// missing); a program of the build tree stays where it was started. A folder that cannot be made
// or entered is told in a message box and the program stays where it was started.
bool EnterUserFilesDirectory(QWidget* parent, const ProgramFiles& files);

// The lines that "vorlix444 --paths" prints: where the help and the user's
// files are (absolute paths).
QString ProgramFilesReport(const ProgramFiles& files);

}  // namespace vx
