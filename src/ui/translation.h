// English beside Japanese. The Japanese texts stay the source texts where the windows set them;
// one pass over each window (at its first showing and at every change of language) puts in the
// current language's text and keeps the Japanese original in a dynamic property, so the window
// can go back and forth at run time. The English comes from translations/vorlix444_en.ts
// (built into vorlix444_en.qm and linked into the program).
//
// A text is looked up whole first; a text with ASCII digits also as a pattern with %1, %2, ...
// in their place ("手数 %1" matches "手数 12"); a text of several lines line by line, and a
// line of several sentences ("。") sentence by sentence. A text without a non-ASCII character
// ("R+", "ON/OFF") needs no entry: it stays as it is when none is there.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QObject;
class QWidget;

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

// Chooses the language of the windows: Qt's own texts (qtbase_ja / qtbase_en from Qt's
// translations folder) follow, every open window is translated at once, and every window or
// control shown later is translated when it is shown. The first call also loads the English
// texts and starts watching for windows being shown.
void SetLanguage(Language language);
Language CurrentLanguage();

// Calls `changed` after each change of language while `owner` lives (to fit texts anew).
void OnLanguageChanged(QObject* owner, std::function<void()> changed);

// The current language's text for a Japanese source text (the text itself in Japanese).
QString Tr(const QString& japanese);

// The English of a Japanese text made at run time where the core gives both (a position's
// fault, say): the window keeps setting the Japanese, and Tr() and the pass find this English
// before the .ts file's. Lines and sentences of a longer text are looked up here too.
void AddEnglish(const QString& japanese, const QString& english);

// The translation pass: over one widget's own texts, or a window with every control and
// action in it. A text changed by the program since the last pass is taken as a new source.
void TranslateTexts(QWidget* widget);
void TranslateWindow(QWidget* window);

// The texts of `object` stay as they are in every language (the names of the languages).
void KeepUntranslated(QObject* object);

// Every Japanese source text shown in `window` (and its controls and actions) that has no
// English, as "objectName: text". The window must have been through a translation pass.
QStringList TextsWithoutEnglish(QWidget* window);

// Every Japanese text looked up since the start that had no English (sorted, no repeats).
// With the environment variable VX_COLLECT_TEXTS naming a file, each is also appended there
// as one line (newlines written as \n) for tools/update_translations.py.
QStringList MissingEnglish();

}  // namespace vx
