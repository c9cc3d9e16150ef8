// Test doubles for the commands: a window that records what it is asked to show, executor
// hooks that record the formulas they echo, and a clock moved by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula/command_host.h"
#include "formula/executor.h"
#include "formula/stop_watch.h"

namespace vx::testing {

class FakeWindow : public CommandHost {
public:
    explicit FakeWindow(MainState& st) : st_(st) {}
    void SetTimerEnabled(bool on) override { timerEnabled = on; }
    void SetTimeText(std::string_view t) override { timeText = t; }
    std::string TimeText() const override { return timeText; }
    void SetCountText(std::string_view t) override { countText = t; }
    void ClearHistory() override { history.clear(); }
    void Shokika() override {
        ResetModel(st_);
        timeText.clear();
        countText.clear();
    }

    bool timerEnabled = false;
    std::string timeText, countText;
    std::vector<std::string> history;

private:
    MainState& st_;
};

// Keeps the snapshot contract, echoes into the fake window's history and shows the count
// in its label, as the main window does.
class WindowHooks : public ExecutorHooks {
public:
    WindowHooks(MainState& st, FakeWindow& w) : st_(st), w_(w) {}
    void AnimateTurn(std::string_view, std::string_view) override {}
    void RedrawAfterTurn() override { st_.Snapshot = st_.CubeState; }
    void ShowMoveCount(int n) override { w_.SetCountText(MoveCountText(n)); }
    void Listin(std::string_view echo) override {
        echoes.emplace_back(echo);
        w_.history.emplace_back(echo);
    }
    std::vector<std::string> echoes;  // every formula echoed, also after the history is cleared

private:
    MainState& st_;
    FakeWindow& w_;
};

class ManualClock : public MonotonicClock {
public:
    std::int64_t NowMs() const override { return now; }
    std::int64_t now = 0;
};

}  // namespace vx::testing
