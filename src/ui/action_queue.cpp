/*
 * Serialises cube-changing actions: Enqueue either starts RunWaiting at once or appends to the
 * deque, and RunWaiting drains it front to back until it is empty or Shutdown has stopped it. The
 * lock combines waiting and running long actions, mode locks and the stopped flag; each step that
 * can change it records Locked() first and lets NotifyLock emit lockChanged only on a real change.
 */
#include "ui/action_queue.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace vx {

ActionQueue::ActionQueue(QObject* parent) : QObject(parent), refused([] { QApplication::beep(); }) {}

bool ActionQueue::Enqueue(ActionKind kind, std::function<void()> action) {
    if (Locked() || waiting_.size() >= kMaxWaiting) {
        Refuse();
        return false;
    }
    // Locked() was just false, so before is false and a long action makes lockChanged(true) fire.
    const bool before = Locked();
    waiting_.push_back({kind, std::move(action)});
    if (kind == ActionKind::Long) ++longWaiting_;
    NotifyLock(before);
    emit waitingChanged(static_cast<int>(waiting_.size()));
    if (!running_) RunWaiting();
    return true;
}

void ActionQueue::RunWaiting() {
    running_ = true;
    while (!waiting_.empty() && !stopped_) {
        Item item = std::move(waiting_.front());
        waiting_.pop_front();
        const bool isLong = item.kind == ActionKind::Long;
        if (isLong) {
            // Still locked: it moves from waiting to running.
            --longWaiting_;
            ++longDepth_;
        }
        emit waitingChanged(static_cast<int>(waiting_.size()));
        item.action();
        if (isLong) {
            const bool before = Locked();
            --longDepth_;
            NotifyLock(before);
        }
    }
    running_ = false;
    emit idle();
}

bool ActionQueue::BeginLong() {
    if (Locked()) {
        Refuse();
        return false;
    }
    const bool before = Locked();
    // beganIdle_ records that EndLong must give the running place back.
    if (!running_) {
        running_ = true;
        beganIdle_ = true;
    }
    ++longDepth_;
    NotifyLock(before);
    return true;
}

void ActionQueue::EndLong() {
    if (longDepth_ == 0) return;
    const bool before = Locked();
    --longDepth_;
    NotifyLock(before);
    if (longDepth_ == 0 && beganIdle_) {
        beganIdle_ = false;
        // RunWaiting also clears running_ and emits idle, even when nothing waits.
        RunWaiting();
    }
}

void ActionQueue::SetModeLock(const QString& mode, bool on) {
    const bool before = Locked();
    if (on && !modeLocks_.contains(mode)) modeLocks_.append(mode);
    if (!on) modeLocks_.removeAll(mode);
    NotifyLock(before);
}

void ActionQueue::Shutdown() {
    const bool before = Locked();
    stopped_ = true;
    waiting_.clear();
    longWaiting_ = 0;
    NotifyLock(before);
    emit waitingChanged(0);
}

void ActionQueue::Refuse() {
    if (refused) refused();
}

void ActionQueue::NotifyLock(bool before) {
    if (Locked() != before) emit lockChanged(Locked());
}

int PacedSpeed(int chosen, std::size_t waiting) {
    if (waiting == 0 || chosen <= 0) return std::max(chosen, 0);
    static constexpr std::array<int, 6> kSteps{300, 150, 100, 50, 25, 0};
    // The first step at or below the chosen speed; a speed between two steps (from a settings
    // file) counts that lower step as its first step down.
    std::size_t at = 0;
    while (kSteps[at] > chosen) ++at;
    std::size_t down = waiting;
    // Example: chosen 100 with 2 waiting stops at index 2 and returns kSteps[4] = 25; chosen 120
    // with 1 waiting stops at 100, counts it as the first step down and returns 100. Indexes past
    // the end clamp to 0.
    if (kSteps[at] < chosen) --down;
    return kSteps[std::min(at + down, kSteps.size() - 1)];
}

}  // namespace vx
