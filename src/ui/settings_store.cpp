/*
 * Locates the INI file behind the settings store and opens QSettings handles on it. A non-empty
 * override path replaces the default.
 */
#include "ui/settings_store.h"

#include <QDir>
#include <QStandardPaths>

namespace vx {

namespace {
QString& OverridePath() {
    // A function-local static, made on first use and shared by every call.
    static QString path;
    return path;
}
}  // namespace

QString SettingsStorePath() {
    if (!OverridePath().isEmpty()) return OverridePath();
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Fallback when Qt reports no configuration location.
    if (dir.isEmpty()) dir = QDir::homePath() + "/.config";
    return dir + "/vorlix444/vorlix444.ini";
}

void SetSettingsStorePath(const QString& path) { OverridePath() = path; }

std::unique_ptr<QSettings> OpenSettingsStore() {
    return std::make_unique<QSettings>(SettingsStorePath(), QSettings::IniFormat);
}

}  // namespace vx
