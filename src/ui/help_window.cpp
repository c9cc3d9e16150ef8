/*
 * Builds a top-level help window that deletes itself when closed. Its QTextBrowser follows links
 * only inside itself, and its back, contents and close buttons are wired straight to the browser.
 * SetLanguage reduces the code to "ja" or "en", relabels the buttons, and loads that language's
 * document or a note saying where it looked. It then takes the window title from the document.
 * ShowHelpWindow reuses the owner's direct child named "HelpWindow", reloading it only when the
 * language differs, and can then jump to an anchor in the loaded document.
 */
#include "ui/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/program_files.h"

namespace vx {

namespace {

// Button captions carry & before their mnemonic key.
struct Captions {
    const char* title;  // used while no document gives one
    const char* back;
    const char* contents;
    const char* close;
    const char* missing;  // %1: the path looked at
};

// Every code other than "en" gets the Japanese captions.
const Captions& CaptionsOf(const QString& language) {
    static const Captions ja{"VORLIX444 ヘルプ", "戻る(&B)", "目次(&C)", "閉じる",
                             "ヘルプファイルが見つかりません。<br>%1"};
    static const Captions en{"VORLIX444 Help", "&Back", "&Contents", "Close", "The help file is missing.<br>%1"};
    return language == "en" ? en : ja;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner, const QString& language) : QWidget(owner, Qt::Window) {
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);

    Browser = new QTextBrowser(this);
    Browser->setObjectName("Browser");
    Browser->setFont(ProportionalGothicFont(10.5));
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);  // a link never starts another program
    cmdBack = new QPushButton(this);
    cmdBack->setObjectName("cmdBack");
    // Stays disabled until the browser reports, through backwardAvailable, a page to go back to.
    cmdBack->setEnabled(false);
    cmdContents = new QPushButton(this);
    cmdContents->setObjectName("cmdContents");
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName("cmdClose");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdContents);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Browser, 1);
    layout->addLayout(buttons);

    connect(Browser, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
    connect(cmdBack, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    // home returns to the source set last by SetLanguage, that is, the top of the document.
    connect(cmdContents, &QPushButton::clicked, Browser, &QTextBrowser::home);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    resize(640, 600);
    // Offset from the owner so the two windows do not lie exactly on top of each other.
    if (owner) move(owner->pos() + QPoint(40, 40));
    SetLanguage(language);
}

void HelpWindow::keyPressEvent(QKeyEvent* e) {
    // Only a bare Escape closes; Escape with modifiers and all other keys go to QWidget.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpWindow::SetLanguage(const QString& language) {
    // Stored already reduced, so ShowHelpWindow can compare it with a reduced code.
    language_ = language == "en" ? "en" : "ja";
    const Captions& c = CaptionsOf(language_);
    cmdBack->setText(c.back);
    cmdContents->setText(c.contents);
    cmdClose->setText(c.close);

    const QString path = HelpDocumentPath(language_);
    // Cleared first so that Back cannot reach the previous language's pages.
    Browser->clearHistory();
    if (QFileInfo(path).isFile()) {
        document_ = QFileInfo(path).absoluteFilePath();
        Browser->setSource(QUrl::fromLocalFile(document_));
        // setSource adds the new document to the history, so the history is cleared a second time
        // after loading.
        Browser->clearHistory();  // the new document is the start: nothing to go back to
    } else {
        // An empty document path makes ShowHelpWindow skip any anchor.
        document_.clear();
        // The path is escaped because it is inserted into HTML.
        Browser->setHtml("<p>" + QString(c.missing).arg(QDir::toNativeSeparators(path).toHtmlEscaped()) + "</p>");
    }
    // The missing-file note has no title, so the caption's title is used for it.
    const QString title = Browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QString(c.title) : title);
}

HelpWindow* ShowHelpWindow(QWidget* owner, const QString& language, const QString& anchor) {
    // Only direct children of the owner are searched; without an owner, each call makes a new
    // window.
    auto* help = owner ? owner->findChild<HelpWindow*>("HelpWindow", Qt::FindDirectChildrenOnly) : nullptr;
    if (!help) {
        help = new HelpWindow(owner, language);
    } else if (help->Language() != (language == "en" ? "en" : "ja")) {
        help->SetLanguage(language);
    }
    if (!anchor.isEmpty() && !help->DocumentPath().isEmpty()) {
        // The anchor becomes the fragment of the loaded document's file URL, so setSource moves
        // within the same document.
        QUrl section = QUrl::fromLocalFile(help->DocumentPath());
        section.setFragment(anchor);
        help->Browser->setSource(section);
    }
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

}  // namespace vx
