// A shown main window for the tests of its commands, files and dialogs, and a stand-in for
// the message boxes that records what was asked and answers at once.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "main_controls.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "view/surface.h"

namespace vx::testing {

// Records every message box and answers with the queued answers (OK while none is queued).
// On destruction a box fails the test again, as the test main has it.
class MessageAnswers {
public:
    explicit MessageAnswers(std::deque<bool> answers = {}) : answers_(std::move(answers)) {
        SetMessageBoxHook([this](QWidget*, const Message& m) {
            shown.push_back(m);
            if (answers_.empty()) return true;
            const bool ok = answers_.front();
            answers_.pop_front();
            return ok;
        });
    }
    ~MessageAnswers() {
        SetMessageBoxHook([](QWidget*, const Message& m) {
            ADD_FAILURE() << "unexpected message box: " << m.text.toStdString();
            return false;
        });
    }
    MessageAnswers(const MessageAnswers&) = delete;
    MessageAnswers& operator=(const MessageAnswers&) = delete;

    void Answer(bool ok) { answers_.push_back(ok); }
    std::vector<Message> shown;

private:
    std::deque<bool> answers_;
};

// The cube as window `w` shows it (at 100 %), read at every sticker's anchor.
inline Cube ShownCube(MainWindow& w) {
    const QImage shot = w.centralWidget()->grab().toImage();
    Cube c;
    for (Face f : kAllFaces)
        for (int cell = 1; cell <= 16; ++cell) {
            const QRgb v = shot.pixel(TwipsToPixels(w.View().AX(f, cell)), TwipsToPixels(w.View().AY(f, cell)));
            c.s[static_cast<std::size_t>(Sticker(f, cell))] =
                static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
        }
    return c;
}

// The main window, shown, turning without animation or waits.
struct WindowTest : ::testing::Test {
    void SetUp() override { Open(); }
    void Open() {
        w = std::make_unique<MainWindow>();
        w->st.AnimationSpeed = 0;
        w->st.AnimationEnabled = kFalse;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    template <class T = QWidget>
    T* Find(const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void Click(const QString& name) {
        if (QWidget* c = Find(name)) QTest::mouseClick(c, Qt::LeftButton);
    }
    QString Text(const QString& label) { return Find<QLabel>(label)->text(); }
    static Cube Headless(std::string_view formula, Cube from = SolvedCube()) {
        MainState st;
        st.CubeState = st.Snapshot = from;
        HeadlessHooks h(st);
        Shikiset(st, h, formula);
        return st.CubeState;
    }
    Cube Shown() { return ShownCube(*w); }
    StickerColor ShownAt(Face f, int cell) { return Shown()(f, cell); }
    std::unique_ptr<MainWindow> w;
};

// Queues a left click in the middle of a control, to be served by the next event pump
// (a wait inside a running formula, say), unlike QTest::mouseClick, which delivers it now.
inline void PostClick(QWidget* c) {
    const QPointF at(c->width() / 2.0, c->height() / 2.0);
    QCoreApplication::postEvent(c, new QMouseEvent(QEvent::MouseButtonPress, at, c->mapToGlobal(at), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(c, new QMouseEvent(QEvent::MouseButtonRelease, at, c->mapToGlobal(at), Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

}  // namespace vx::testing

using vx::testing::Ui;
