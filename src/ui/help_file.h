// The help text "VORLIX44 help.txt", installed beside the program and opened with the
// desktop's program for text files.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace vx {

inline constexpr char kHelpFileName[] = "VORLIX44 help.txt";

// Where the help text lies: beside the program's own executable, wherever it is started from.
QString HelpFilePath();

// Opens the file at `path` with `open` (the desktop's default program); a missing file or
// a failed open is told to the user in a message box. Returns whether it was handed over.
using DocumentOpener = std::function<bool(const QUrl&)>;
bool OpenHelpFile(QWidget* parent, const QString& path, const DocumentOpener& open);

}  // namespace vx
