/*
 * Keeps the chosen language in one shared state, reads it from the command line and the settings
 * store, and swaps Qt translators when it is set. SetLanguage removes both installed translators
 * and loads Qt's own texts for the new code. It adds the program's translation only for English,
 * then sends LanguageChange to each top-level window at once. Only a real change runs the
 * listeners registered through OnLanguageChanged; those whose owner is gone are skipped and then
 * dropped.
 */
#include "ui/translation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <vector>

#include "ui/settings_store.h"

namespace vx {

namespace {

struct State {
    Language language = Language::Japanese;
    std::unique_ptr<QTranslator> ours;    // vorlix444_en, installed while English is chosen
    std::unique_ptr<QTranslator> qtbase;  // Qt's own texts
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> listeners;
};

// Built on first use, so the installed translators live until the program ends.
State& S() {
    static State s;
    return s;
}

// The translator leaves the application before it is destroyed, so Qt never keeps a pointer to a
// deleted one.
void Uninstall(std::unique_ptr<QTranslator>& t) {
    if (t) QCoreApplication::removeTranslator(t.get());
    t.reset();
}

}  // namespace

std::optional<Language> ParseLanguage(const QString& code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) { return language == Language::English ? "en" : "ja"; }

// Each occurrence overrides the one before: "--language en --language=ja" gives Japanese. The
// first missing or unknown value stops the scan with an error.
LanguageOption LanguageFromArguments(int argc, const char* const* argv) {
    LanguageOption result;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        QString value;
        if (arg == "--language") {
            if (i + 1 >= argc) {
                result.error = "--language needs a language: ja or en";
                return result;
            }
            value = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith("--language=")) {
            // "--language=" is 11 characters; the option with nothing after it gives an empty
            // value, which ParseLanguage refuses.
            value = arg.mid(11);
        } else {
            continue;
        }
        result.language = ParseLanguage(value);
        if (!result.language) {
            result.error = "unknown language '" + value + "' for --language: ja or en";
            return result;
        }
    }
    return result;
}

Language RememberedLanguage() {
    const auto store = OpenSettingsStore();
    return ParseLanguage(store->value("ui/language").toString()).value_or(Language::Japanese);
}

void RememberLanguage(Language language) {
    const auto store = OpenSettingsStore();
    store->setValue("ui/language", LanguageCode(language));
}

void SetLanguage(Language language) {
    State& s = S();
    const bool changed = language != s.language;
    s.language = language;
    // Each install or removal sends QEvent::LanguageChange to every widget.
    Uninstall(s.ours);
    Uninstall(s.qtbase);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + LanguageCode(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        s.qtbase = std::move(qt);
        QCoreApplication::installTranslator(s.qtbase.get());
    }
    if (language == Language::English) {
        // The English is linked in; a build without it would simply stay Japanese.
        auto t = std::make_unique<QTranslator>();
        if (t->load(":/i18n/vorlix444_en.qm")) {
            s.ours = std::move(t);
            QCoreApplication::installTranslator(s.ours.get());
        }
    }
    // Qt tells the widgets by posted events (and not at all before the event loop runs): every
    // window takes its new texts now, once.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Dropping the queued event keeps each window from handling the change a second time
        // later.
        QCoreApplication::removePostedEvents(w, QEvent::LanguageChange);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
    }
    if (!changed) return;
    // Iterates a copy because a listener may add to the list while it runs.
    auto listeners = s.listeners;  // a listener may add another
    for (auto& [owner, f] : listeners)
        if (owner) f();
    std::erase_if(s.listeners, [](const auto& l) { return l.first.isNull(); });
}

Language CurrentLanguage() { return S().language; }

void OnLanguageChanged(QObject* owner, std::function<void()> changed) {
    S().listeners.emplace_back(owner, std::move(changed));
}

}  // namespace vx
