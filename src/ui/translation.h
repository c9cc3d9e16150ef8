// The windows' language. Every text the user sees is written in Japanese inside tr() (or
// QT_TR_NOOP / QT_TRANSLATE_NOOP for tables) where the window sets it; lupdate collects them into
// translations/vorlix444_en.ts, lrelease compiles it into vorlix444_en.qm, linked into the program.
// Choosing English installs that translator (and Qt's own qtbase_en); Qt then sends
// QEvent::LanguageChange to every widget, and each window sets its texts anew (its Retranslate()).
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

namespace vx {

enum class Language { Japanese, English };

// "ja" and "en"; anything else has no language.
std::optional<Language> ParseLanguage(const QString& code);
QString LanguageCode(Language language);

// The option "--language CODE" (or "--language=CODE") among the program's arguments.
struct LanguageOption {
    std::optional<Language> language;  // empty: not given
    QString error;                     // not empty: the option was given wrongly (exit status 2)
};
LanguageOption LanguageFromArguments(int argc, const char* const* argv);

// The language kept in the settings store (key "ui/language"); Japanese when none is kept.
Language RememberedLanguage();
void RememberLanguage(Language language);

// Chooses the language of the windows: our English (":/i18n/vorlix444_en.qm") is installed or
// removed, Qt's own texts (qtbase_ja / qtbase_en from Qt's translations folder) follow, and every
// widget receives QEvent::LanguageChange at once. CurrentLanguage() already tells the new
// language while the windows handle that event.
void SetLanguage(Language language);
Language CurrentLanguage();

// Calls `changed` after each change of language while `owner` lives: for objects that are not
// widgets (controllers) and so receive no QEvent::LanguageChange.
void OnLanguageChanged(QObject* owner, std::function<void()> changed);

}  // namespace vx
