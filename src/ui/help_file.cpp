/*
 * Finds the help text beside the executable and hands it to a desktop opener. First it checks that
 * the path is a regular file, then that the file can be read. Each failure shows its own Japanese
 * message and returns false.
 */
#include "ui/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/message_box.h"

namespace vx {

QString HelpFilePath() { return QDir(QCoreApplication::applicationDirPath()).filePath(kHelpFileName); }

bool OpenHelpFile(QWidget* parent, const QString& path, const DocumentOpener& open) {
    const QString name = "「" + QFileInfo(path).fileName() + "」";
    const QFileInfo info(path);
    // isFile is false for a directory as well as for a missing path.
    if (!info.isFile()) {
        ShowError(parent, "ヘルプファイル" + name + "が見つかりません。\n" + QDir::toNativeSeparators(path));
        return false;
    }
    // The read-only open only tests that the file is readable; the file is closed when f goes out
    // of scope.
    if (QFile f(path); !f.open(QIODevice::ReadOnly)) {
        ShowError(parent, "ヘルプファイル" + name + "を読み込めません。\n" + QDir::toNativeSeparators(path));
        return false;
    }
    // The absolute path gives the opener a full file URL whatever the working directory is.
    if (!open(QUrl::fromLocalFile(info.absoluteFilePath()))) {
        ShowError(parent, "ヘルプファイル" + name + "を開けませんでした。テキストファイルを開くプログラムが見つかりません。");
        return false;
    }
    return true;
}

}  // namespace vx
