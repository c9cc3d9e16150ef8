// The help window: the help document of one language ("ja" or "en") in a text browser of our
// own, with its contents, back and close buttons. Links inside the document move within it;
// nothing is handed to another program.
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace vx {

// A window of its own beside the main window (not modal); it deletes itself when closed.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(QWidget* owner, const QString& language);

    // Loads the document of `language` ("en", or the Japanese one for any other code) and
    // puts the captions of that language on the buttons; shows the contents at the top.
    void SetLanguage(const QString& language);
    QString Language() const { return language_; }
    // The document shown; empty when its file was missing (the browser then says where it looked).
    QString DocumentPath() const { return document_; }

    QTextBrowser* Browser = nullptr;
    QPushButton* cmdBack = nullptr;      // 戻る
    QPushButton* cmdContents = nullptr;  // 目次
    QPushButton* cmdClose = nullptr;     // 閉じる

protected:
    void keyPressEvent(QKeyEvent* e) override;  // Escape closes

private:
    QString language_;
    QString document_;
};

// Opens the help window of `owner` in `language`, or brings the one already open forward
// (showing `language`). An `anchor` (a section's id, e.g. "keys") scrolls to that section.
HelpWindow* ShowHelpWindow(QWidget* owner, const QString& language, const QString& anchor = {});

}  // namespace vx
