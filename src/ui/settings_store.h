// The settings that the seven lines of RC444.INI cannot hold (scale, language, colours, notation,
// key map): one INI file of Qt's, "vorlix444.ini" in the user's configuration directory.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace vx {

// A fresh handle on the store; every handle reads and writes the same file. Keys are grouped by
// feature ("view/scale", "notation/typed", "colours/U", ...).
std::unique_ptr<QSettings> OpenSettingsStore();

// The file behind the store. Tests point it into their own folder with SetSettingsStorePath;
// an empty path brings back the default in the user's configuration directory.
QString SettingsStorePath();
void SetSettingsStorePath(const QString& path);

}  // namespace vx
