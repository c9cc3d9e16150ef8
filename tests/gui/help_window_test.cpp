// The help window: our own text browser with the help document of the chosen language; no
// link ever goes to another program.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include "ui/help_window.h"
#include "ui/program_files.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::WindowTest;

namespace {

// Takes every URL that would go to the desktop's programs (a file or a web page).
class OutsideViewer : public QObject {
    Q_OBJECT
public:
    // Registers this object for the file, http and https schemes, so QDesktopServices::openUrl for
    // them invokes open by name instead of another program.
    OutsideViewer() {
        for (const char* scheme : {"file", "http", "https"}) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The handlers are process-wide, so they must be removed or they would catch URLs in later
    // tests.
    ~OutsideViewer() override {
        for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    // Each URL handed over, in order; the tests require it to stay empty.
    QList<QUrl> opened;
    Q_INVOKABLE void open(const QUrl& url) { opened << url; }
};

// The sections every help document has, in this order.
const QStringList kSections{"top",   "screen", "turning", "keys",    "notation", "standard", "buttons",
                            "solver", "short", "editor",  "display", "timer",    "files",    "cli"};

// A file that fails to open adds a test failure and yields empty text, so the caller's checks fail
// instead of crashing.
QString ReadDocument(const QString& language) {
    QFile f(HelpDocumentPath(language));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return QString::fromUtf8(f.readAll());
}

// Collects capture group 1 of each match in order of appearance; the anchor pattern turns <a
// name="keys" into "keys".
QStringList Captures(const QString& text, const QString& pattern) {
    QStringList out;
    for (const auto& m : QRegularExpression(pattern).globalMatch(text)) out << m.captured(1);
    return out;
}

// Where a link to `href` is drawn in the browser's viewport (or a null point).
QPoint LinkPoint(QTextBrowser* b, const QString& href) {
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // A fragment is a run of text with one format, so the first fragment carrying href is
            // where that link starts.
            if (f.charFormat().anchorHref() != href) continue;
            QTextCursor c(b->document());
            // One character into the fragment, so the cursor rectangle lies on the link's text
            // rather than at its left edge.
            c.setPosition(f.position() + 1);
            return b->cursorRect(c).center();
        }
    }
    // No fragment links to href; callers assert this null point away.
    return {};
}

struct Help : WindowTest {
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    HelpWindow* Open() {
        Ui(*w).mnuHELPON->trigger();
        return w->findChild<HelpWindow*>("HelpWindow");
    }
};

}  // namespace

TEST(HelpDocuments, BothLanguagesHaveTheSameSectionsAndNoBrokenLink) {
    for (const QString language : {"ja", "en"}) {
        SCOPED_TRACE(language.toStdString());
        const QString text = ReadDocument(language);
        // The anchors must equal kSections in number and order, so a missing, extra or moved
        // section fails.
        EXPECT_EQ(Captures(text, R"re(<a name="(\w+)")re"), kSections);
        const QStringList links = Captures(text, R"re(href="([^"]*)")re");
        // Every link must point to a known section of the same document; a link to a file or web
        // page fails here.
        for (const QString& link : links) EXPECT_TRUE(link.startsWith('#') && kSections.contains(link.mid(1))) << link.toStdString();
        // mid(1) skips "top", so every other section must be reached by at least one link.
        for (const QString& section : kSections.mid(1)) EXPECT_TRUE(links.contains("#" + section)) << section.toStdString();
    }
}

TEST_F(Help, MenuOpensOurOwnWindowWithTheJapaneseDocument) {
    // Created before the window opens, so any link the window passes to the desktop lands in
    // opened.
    OutsideViewer viewer;
    HelpWindow* h = Open();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->isWindow());
    EXPECT_FALSE(h->isModal());
    EXPECT_EQ(h->Language(), "ja");
    EXPECT_TRUE(h->DocumentPath().endsWith("/help/ja.html")) << h->DocumentPath().toStdString();
    EXPECT_EQ(h->Browser->source(), QUrl::fromLocalFile(h->DocumentPath()));
    EXPECT_EQ(h->windowTitle(), "VORLIX444 ヘルプ");
    for (const char* part : {"回転記号", "自動解法", "短手順で解く", "標準記法", "RC444.INI", "C44Jotai.tmp", "vorlix444-cli"})
        EXPECT_TRUE(h->Browser->toPlainText().contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(h->cmdClose->text(), "閉じる");
    // With external links off, the browser does not hand links it cannot show to the desktop.
    EXPECT_FALSE(h->Browser->openExternalLinks());

    Ui(*w).mnuHELPON->trigger();  // a second click brings the same window forward
    EXPECT_EQ(w->findChildren<HelpWindow*>().size(), 1);
    QTest::mouseClick(h->cmdClose, Qt::LeftButton);
    Flush();
    EXPECT_EQ(w->findChild<HelpWindow*>(), nullptr);
    EXPECT_TRUE(viewer.opened.isEmpty());
}

TEST_F(Help, EnglishShowsTheEnglishDocumentAndCaptions) {
    OutsideViewer viewer;
    HelpWindow* h = Open();
    ASSERT_NE(h, nullptr);
    // Calling ShowHelpWindow while the window is open returns that same window, now switched to
    // English.
    EXPECT_EQ(ShowHelpWindow(w.get(), "en"), h);  // the open window switches, no second one
    EXPECT_EQ(h->Language(), "en");
    EXPECT_TRUE(h->DocumentPath().endsWith("/help/en.html"));
    EXPECT_EQ(h->windowTitle(), "VORLIX444 Help");
    EXPECT_TRUE(h->Browser->toPlainText().contains("The automatic solver"));
    EXPECT_FALSE(h->Browser->toPlainText().contains(QString::fromUtf8("自動解法を押すと")));
    EXPECT_EQ(h->cmdClose->text(), "Close");
    EXPECT_EQ(h->cmdContents->text(), "&Contents");
    // A language with no document, here fr, gets the Japanese one.
    EXPECT_EQ(ShowHelpWindow(w.get(), "fr")->Language(), "ja");  // only two documents: Japanese is the default
    EXPECT_TRUE(viewer.opened.isEmpty());
}

TEST_F(Help, ALinkMovesWithinTheWindowAndBackReturns) {
    OutsideViewer viewer;
    for (const QString language : {"ja", "en"}) {
        SCOPED_TRACE(language.toStdString());
        HelpWindow* h = ShowHelpWindow(w.get(), language);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
        EXPECT_FALSE(h->cmdBack->isEnabled());
        const QPoint link = LinkPoint(h->Browser, "#keys");
        ASSERT_FALSE(link.isNull());
        QTest::mouseClick(h->Browser->viewport(), Qt::LeftButton, {}, link);
        EXPECT_EQ(h->Browser->source().fragment(), "keys");
        // A positive scroll value shows the browser moved down to the section.
        EXPECT_GT(h->Browser->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(h->cmdBack->isEnabled());
        QTest::mouseClick(h->cmdBack, Qt::LeftButton);
        // Back returns to the document without a fragment, scrolled to its top.
        EXPECT_EQ(h->Browser->source().fragment(), "");
        EXPECT_EQ(h->Browser->verticalScrollBar()->value(), 0);

        // The third argument opens the document at that section, again in the same window h.
        ShowHelpWindow(w.get(), language, "files");  // opened at a section
        EXPECT_EQ(h->Browser->source().fragment(), "files");
        EXPECT_GT(h->Browser->verticalScrollBar()->value(), 0);
        QTest::mouseClick(h->cmdContents, Qt::LeftButton);
        EXPECT_EQ(h->Browser->verticalScrollBar()->value(), 0);
    }
    EXPECT_TRUE(viewer.opened.isEmpty());
}

TEST_F(Help, EscapeClosesTheWindow) {
    HelpWindow* h = Open();
    ASSERT_NE(h, nullptr);
    // Key clicks reach the window only once it is active, so the test waits for that first.
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    QTest::keyClick(h->Browser, Qt::Key_Escape);
    // Closing defers deletion; the flush lets findChild see it gone.
    Flush();
    EXPECT_EQ(w->findChild<HelpWindow*>(), nullptr);
}

#include "help_window_test.moc"
