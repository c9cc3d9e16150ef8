// Widget tests run on the offscreen platform, so they need no display. Every test runs in a
// fresh empty working directory (the windows read and write their files there, and the store
// of remembered settings lies there too; windows open at 100 %), and a
// message box that a test did not ask for fails it instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "ui/message_box.h"
#include "ui/settings_store.h"
#include "ui/timer_window.h"
#include "ui/window_scale.h"
#include "ui/translation.h"

namespace {

class FreshWorkingDirectory : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
        // Remembered settings go into the test's own folder, never the user's.
        vx::SetSettingsStorePath(dir_->path() + "/vorlix444.ini");
        // So does the timer's solve database.
        vx::SetTimerDatabasePath(dir_->path() + "/solves.sqlite");
        // The window opens at 100 % whatever the test platform's small screen would choose.
        vx::SetFirstStartScale(100);
        vx::SetScalesLimitedByScreen(false);
        vx::SetMessageBoxHook([](QWidget*, const vx::Message& m) {
            ADD_FAILURE() << "unexpected message box: " << m.text.toStdString();
            return false;
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (vx::CurrentLanguage() != vx::Language::Japanese) vx::SetLanguage(vx::Language::Japanese);
        QDir::setCurrent(home_);
        vx::SetSettingsStorePath({});
        dir_.reset();
    }
    QString home_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorkingDirectory);
    return RUN_ALL_TESTS();
}
