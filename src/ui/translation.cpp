#include "ui/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QErrorMessage>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <memory>
#include <vector>

#include "ui/settings_store.h"

namespace vx {

namespace {

constexpr char kContext[] = "VORLIX444";
constexpr char kKeepProperty[] = "vxKeepText";
constexpr int kComboSourceRole = Qt::UserRole + 0x7A01;
constexpr int kComboShownRole = Qt::UserRole + 0x7A02;

struct State {
    Language language = Language::Japanese;
    bool started = false;
    QTranslator english;                  // ours, never installed: looked up by Translate()
    std::unique_ptr<QTranslator> qtbase;  // Qt's own texts, installed in the application
    QSet<QString> missing;
    QHash<QString, QString> added;        // AddEnglish()
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> listeners;
};

State& S() {
    static State s;
    return s;
}

bool HasNonAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 0x7E) return true;
    return false;
}

void RecordMissing(const QString& text) {
    State& s = S();
    if (!HasNonAscii(text) || s.missing.contains(text)) return;
    s.missing.insert(text);
    const QString file = qEnvironmentVariable("VX_COLLECT_TEXTS");
    if (file.isEmpty()) return;
    QFile out(file);
    if (out.open(QIODevice::Append | QIODevice::Text)) {
        QString line = text;
        line.replace('\\', "\\\\").replace('\n', "\\n");
        out.write(line.toUtf8() + '\n');
    }
}

QString Lookup(const QString& source) {
    if (const auto it = S().added.constFind(source); it != S().added.cend()) return *it;
    return S().english.translate(kContext, source.toUtf8().constData());
}

// The English of `source` by the rules in the header; `ok` false (and the source kept) where
// some piece has none. Missing pieces are recorded in their pattern form.
QString Translate(const QString& source, bool& ok) {
    ok = true;
    if (!HasNonAscii(source)) {
        const QString t = Lookup(source);
        return t.isEmpty() ? source : t;
    }
    if (QString t = Lookup(source); !t.isEmpty()) return t;

    // Numbers as arguments.
    static const QRegularExpression digits("[0-9]+");
    QStringList numbers;
    QString pattern;
    qsizetype from = 0;
    for (auto it = digits.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        pattern += source.mid(from, m.capturedStart() - from) + "%" + QString::number(numbers.size() + 1);
        numbers << m.captured();
        from = m.capturedEnd();
    }
    pattern += source.mid(from);
    if (!numbers.isEmpty()) {
        if (QString t = Lookup(pattern); !t.isEmpty()) {
            for (qsizetype i = numbers.size(); i >= 1; --i) t.replace("%" + QString::number(i), numbers[i - 1]);
            return t;
        }
    }

    // Line by line, then sentence by sentence.
    auto pieces = [&](const QStringList& parts, const QString& joiner) {
        QStringList out;
        for (const QString& p : parts) {
            bool pieceOk = true;
            out << (p.isEmpty() ? p : Translate(p, pieceOk));
            ok = ok && pieceOk;
        }
        return out.join(joiner);
    };
    if (source.contains('\n')) return pieces(source.split('\n'), "\n");
    const QChar kFullStop(0x3002), kWideSpace(0x3000);
    const qsizetype stop = source.indexOf(kFullStop);
    if (stop >= 0 && stop < source.size() - 1) {
        QStringList sentences;
        QString current;
        for (QChar c : source) {
            if (current.isEmpty() && (c == ' ' || c == kWideSpace)) continue;  // the gap after a sentence
            current += c;
            if (c == kFullStop) {
                sentences << current;
                current.clear();
            }
        }
        if (!current.isEmpty()) sentences << current;
        if (sentences.size() > 1) return pieces(sentences, " ");
    }
    ok = false;
    RecordMissing(numbers.isEmpty() ? source : pattern);
    return source;
}

QString InLanguage(const QString& source) {
    bool ok = true;
    const QString english = Translate(source, ok);  // looked up in Japanese too, to note what is missing
    return S().language == Language::English ? english : source;
}

bool Kept(const QObject* o) { return o->property(kKeepProperty).toBool(); }

// Qt's own dialogs carry Qt's own translations.
bool QtsOwnWindow(const QWidget* w) {
    return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QColorDialog*>(w) ||
           qobject_cast<const QFileDialog*>(w) || qobject_cast<const QFontDialog*>(w) ||
           qobject_cast<const QInputDialog*>(w) || qobject_cast<const QProgressDialog*>(w) ||
           qobject_cast<const QErrorMessage*>(w) || w->inherits("QTipLabel");
}

bool QtsOwnControl(const QWidget* w) {
    if (w->objectName().startsWith("qt_")) return true;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        if (const auto* box = qobject_cast<const QDialogButtonBox*>(w->parentWidget()))
            return box->standardButton(const_cast<QAbstractButton*>(b)) != QDialogButtonBox::NoButton;
    return false;
}

bool InQtsOwnWindow(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (QtsOwnWindow(w)) return true;
    return false;
}

// One text of an object: its source is kept in the dynamic property "vxJa_<key>", what the
// pass last put there in "vxShown_<key>". A text the program changed since is a new source.
template <class Get, class Set>
void Pass(QObject* o, const char* key, Get get, Set set) {
    const QString current = get();
    const QByteArray sourceName = QByteArray("vxJa_") + key, shownName = QByteArray("vxShown_") + key;
    const QVariant shown = o->property(shownName.constData());
    QString source = o->property(sourceName.constData()).toString();
    if (!shown.isValid() || current != shown.toString()) source = current;
    if (source.isEmpty() && !shown.isValid()) return;
    const QString wanted = InLanguage(source);
    if (wanted != current) set(wanted);
    o->setProperty(sourceName.constData(), source);
    o->setProperty(shownName.constData(), wanted);
}

void PassAction(QAction* a) {
    if (Kept(a) || a->isSeparator()) return;
    Pass(a, "text", [a] { return a->text(); }, [a](const QString& t) { a->setText(t); });
}

void PassWidget(QWidget* w) {
    if (Kept(w) || QtsOwnControl(w)) return;
    if (w->isWindow())
        Pass(w, "title", [w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); });
    Pass(w, "tip", [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
    if (auto* l = qobject_cast<QLabel*>(w)) {
        Pass(w, "text", [l] { return l->text(); }, [l](const QString& t) { l->setText(t); });
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        Pass(w, "text", [b] { return b->text(); }, [b](const QString& t) { b->setText(t); });
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        Pass(w, "text", [g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        Pass(w, "text", [e] { return e->placeholderText(); }, [e](const QString& t) { e->setPlaceholderText(t); });
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        Pass(w, "text", [te] { return te->placeholderText(); }, [te](const QString& t) { te->setPlaceholderText(t); });
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        Pass(w, "text", [pe] { return pe->placeholderText(); }, [pe](const QString& t) { pe->setPlaceholderText(t); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) {
            const QString current = c->itemText(i);
            const QVariant shown = c->itemData(i, kComboShownRole);
            const QString source = !shown.isValid() || shown.toString() != current
                                       ? current
                                       : c->itemData(i, kComboSourceRole).toString();
            const QString wanted = InLanguage(source);
            if (wanted != current) c->setItemText(i, wanted);
            c->setItemData(i, source, kComboSourceRole);
            c->setItemData(i, wanted, kComboShownRole);
        }
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QByteArray key = "tab" + QByteArray::number(i);
            Pass(w, key.constData(), [tabs, i] { return tabs->tabText(i); },
                 [tabs, i](const QString& t) { tabs->setTabText(i, t); });
        }
    }
    if (qobject_cast<QMenu*>(w) || w->inherits("QMenuBar"))
        for (QAction* a : w->actions()) PassAction(a);
}

void PassTree(QWidget* root) {
    if (InQtsOwnWindow(root)) return;
    PassWidget(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!InQtsOwnWindow(w)) PassWidget(w);
    for (QAction* a : root->findChildren<QAction*>()) PassAction(a);
}

// Translates every widget when it is shown: windows whole, later controls one by one.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) PassTree(static_cast<QWidget*>(o));
        return false;
    }
};

void LoadQtTranslations(Language language) {
    State& s = S();
    if (s.qtbase) QCoreApplication::removeTranslator(s.qtbase.get());
    s.qtbase = std::make_unique<QTranslator>();
    if (s.qtbase->load("qtbase_" + LanguageCode(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(s.qtbase.get());
}

void Start() {
    State& s = S();
    if (s.started) return;
    s.started = true;
    // The English is linked in; a build without it would simply stay Japanese.
    (void)s.english.load(":/i18n/vorlix444_en.qm");
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(new ShowWatcher(app));
}

}  // namespace

std::optional<Language> ParseLanguage(const QString& code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) { return language == Language::English ? "en" : "ja"; }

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
    Start();
    State& s = S();
    const bool changed = language != s.language;
    s.language = language;
    LoadQtTranslations(language);
    for (QWidget* w : QApplication::topLevelWidgets()) PassTree(w);
    if (!changed) return;
    auto listeners = s.listeners;  // a listener may add another
    for (auto& [owner, f] : listeners)
        if (owner) f();
    std::erase_if(s.listeners, [](const auto& l) { return l.first.isNull(); });
}

Language CurrentLanguage() { return S().language; }

void OnLanguageChanged(QObject* owner, std::function<void()> changed) {
    S().listeners.emplace_back(owner, std::move(changed));
}

QString Tr(const QString& japanese) {
    Start();
    return InLanguage(japanese);
}

void AddEnglish(const QString& japanese, const QString& english) {
    if (!japanese.isEmpty() && !english.isEmpty()) S().added.insert(japanese, english);
}

void TranslateTexts(QWidget* widget) {
    Start();
    if (!InQtsOwnWindow(widget)) PassWidget(widget);
}

void TranslateWindow(QWidget* window) {
    Start();
    PassTree(window);
}

void KeepUntranslated(QObject* object) { object->setProperty(kKeepProperty, true); }

QStringList TextsWithoutEnglish(QWidget* window) {
    Start();
    QStringList out;
    auto check = [&out](const QObject* o) {
        if (Kept(o)) return;
        for (const QByteArray& name : o->dynamicPropertyNames()) {
            if (!name.startsWith("vxJa_")) continue;
            const QString source = o->property(name.constData()).toString();
            bool ok = true;
            Translate(source, ok);
            if (!ok) out << o->objectName() + ": " + source;
        }
        if (const auto* c = qobject_cast<const QComboBox*>(o))
            for (int i = 0; i < c->count(); ++i) {
                bool ok = true;
                Translate(c->itemData(i, kComboSourceRole).toString(), ok);
                if (!ok) out << c->objectName() + ": " + c->itemData(i, kComboSourceRole).toString();
            }
    };
    check(window);
    for (const QWidget* w : window->findChildren<QWidget*>()) check(w);
    for (const QAction* a : window->findChildren<QAction*>()) check(a);
    return out;
}

QStringList MissingEnglish() {
    QStringList out(S().missing.begin(), S().missing.end());
    out.sort();
    return out;
}

}  // namespace vx
