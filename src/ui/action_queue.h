// One action at a time: the first-in first-out queue of every user action that changes the cube.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <deque>
#include <functional>

namespace vx {

enum class ActionKind {
    // A turn, a typed formula, undo, redo, scramble, reset, open: runs whole, then the next one.
    Short,
    // A solve or a playback: from the moment it is accepted until it has ended, every other
    // cube-changing input is refused. Its own controls (pause, abort) are not actions.
    Long,
};

// Every handler that changes the cube hands its work to Enqueue instead of doing it: with
// nothing running the action runs at once, inside the handler; otherwise it waits and runs
// when the running one (and every one before it) has ended. Waits inside an action still
// serve events, so a click during a turn only joins the queue: actions never nest.
//
// Input is refused (with the refusal hook, a beep) while it is locked (a long action waits or
// runs, or a mode such as the colour editor holds a lock), when kMaxWaiting actions already
// wait, and after Shutdown.
class ActionQueue : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kMaxWaiting = 1000;

    explicit ActionQueue(QObject* parent = nullptr);

    // Runs `action` now if nothing runs, or queues it. False (after the refusal hook) when refused.
    bool Enqueue(ActionKind kind, std::function<void()> action);

    // An action runs now (its waits may be serving events).
    bool Running() const { return running_; }
    // Actions accepted and not yet started.
    std::size_t Waiting() const { return waiting_.size(); }
    // Cube-changing input is refused: a long action waits or runs, or a mode holds a lock.
    bool Locked() const { return LongActive() || !modeLocks_.isEmpty() || stopped_; }
    // A long action waits or runs.
    bool LongActive() const { return longWaiting_ > 0 || longDepth_ > 0; }

    // A long action that is not one call (a playback driven by its own timer, say): BeginLong
    // takes the lock and, when nothing runs, counts as the running action until EndLong, so
    // queued actions wait for it. Called inside a running action it makes that action long.
    // False (nothing taken) when refused like Enqueue. Every true needs one EndLong.
    bool BeginLong();
    void EndLong();

    // A mode (named, say "色の編集") that must not see the cube change locks input while it
    // holds its lock. Locks of several modes add up; the same mode twice counts once.
    void SetModeLock(const QString& mode, bool on);
    QStringList ModeLocks() const { return modeLocks_; }

    // Drops every waiting action and refuses all input from now on (the window is closing).
    // A running action is told by the window's own Stopping(), not here.
    void Shutdown();

    // Called for every refused input; QApplication::beep() unless a test puts its own here.
    std::function<void()> refused;

signals:
    // Locked() changed: the window enables or disables its cube-changing controls.
    void lockChanged(bool locked);
    // Waiting() changed.
    void waitingChanged(int waiting);
    // The last action has ended: nothing runs, nothing waits.
    void idle();

private:
    struct Item {
        ActionKind kind;
        std::function<void()> action;
    };
    // Runs the waiting actions one after the other until none is left.
    void RunWaiting();
    void Refuse();
    // Emits lockChanged when Locked() differs from `before`.
    void NotifyLock(bool before);

    std::deque<Item> waiting_;
    bool running_ = false;
    bool stopped_ = false;
    int longWaiting_ = 0;  // long actions among the waiting ones
    int longDepth_ = 0;    // long actions running (an action made long counts once more)
    bool beganIdle_ = false;  // BeginLong took the running place itself
    QStringList modeLocks_;
};

// The speed at which a turn plays while `waiting` actions wait behind it: one step of the
// animation dialog's speeds (300, 150, 100, 50, 25, 0 ms) faster per waiting action, down to
// 0 (no pictures). With nothing waiting it is the chosen speed itself.
int PacedSpeed(int chosen, std::size_t waiting);

}  // namespace vx
