/*
 * Drives a solve timer from input the caller reports with its own millisecond clock: space presses
 * and releases, other keys, ticks, and turns and solved states from an on-screen cube. phase_
 * moves through Idle, Inspecting, Holding, Ready, Running and Stopped. Every handler calls
 * FollowInspection first, so inspection calls and an overdue DNF happen before the input is acted
 * on. Changes are queued as TimerEvents for TakeEvents, and a finished solve lands in result_ with
 * its timed turns. onScreen_ moves starting and stopping from the space key to cube turns.
 */
#include "stats/timer_machine.h"

#include <charconv>

namespace vx::stats {

std::vector<TimerEvent> TimerMachine::TakeEvents() {
    std::vector<TimerEvent> out;
    // Swapping hands back the queued events in order and leaves the queue empty for later
    // handlers.
    out.swap(events_);
    return out;
}

Penalty TimerMachine::PenaltyIfStartedAt(std::int64_t now) const {
    if (!inspectionStart_) return Penalty::None;
    const std::int64_t gone = now - *inspectionStart_;
    // The comparisons are strict: starting exactly inspectionMs after inspection began costs
    // nothing, just past it costs +2, and past inspectionDnfMs gives DNF.
    if (gone > options_.inspectionDnfMs) return Penalty::Dnf;
    return gone > options_.inspectionMs ? Penalty::Plus2 : Penalty::None;
}

void TimerMachine::FollowInspection(std::int64_t now) {
    if (!inspectionRunning()) return;
    const std::int64_t gone = now - *inspectionStart_;
    // callsMade_ limits each call to one emission. If a late tick arrives after both times, the
    // same pass emits both calls, the first before the second.
    if (callsMade_ < 1 && gone >= options_.firstCallMs) {
        callsMade_ = 1;
        Emit(TimerEvent::FirstCall);
    }
    if (callsMade_ < 2 && gone >= options_.secondCallMs) {
        callsMade_ = 2;
        Emit(TimerEvent::SecondCall);
    }
    // Inspection that runs too long ends the attempt as a DNF with time 0, turning the ready
    // signal off first if it was on.
    if (gone > options_.inspectionDnfMs) {
        if (phase_ == TimerPhase::Ready) Emit(TimerEvent::ReadyOff);
        Stop(0, Penalty::Dnf);
    }
}

void TimerMachine::Start(std::int64_t now) {
    // The penalty is fixed by how long inspection had run when the timer starts, and it is kept
    // because Stop later clears inspectionStart_.
    startPenalty_ = PenaltyIfStartedAt(now);
    start_ = now;
    phase_ = TimerPhase::Running;
    Emit(TimerEvent::Started);
}

void TimerMachine::Stop(std::int64_t timeMs, Penalty penalty) {
    // The recorded turns move into the result, and clear then leaves turns_ empty in a known state
    // for the next solve.
    result_ = TimerResult{timeMs, penalty, std::move(turns_)};
    turns_.clear();
    inspectionStart_.reset();
    phase_ = TimerPhase::Stopped;
    Emit(TimerEvent::Stopped);
}

void TimerMachine::BackToWaiting() {
    inspectionStart_.reset();
    turns_.clear();
    phase_ = TimerPhase::Idle;
    // Cancelling also leaves on-screen mode.
    onScreen_ = false;
    Emit(TimerEvent::Cancelled);
}

void TimerMachine::SpaceDown(std::int64_t now) {
    if (spaceHeld_) return;  // the key's own repeats
    spaceHeld_ = true;
    // pressBegins_ is set again below only for a press in Idle or Stopped with inspection on, so
    // an old value never starts inspection on this release.
    pressBegins_ = false;
    FollowInspection(now);
    switch (phase_) {
        case TimerPhase::Running:
            // In on-screen mode only CubeSolved stops the time.
            if (!onScreen_) Stop(now - start_, startPenalty_);
            return;
        case TimerPhase::Idle:
        case TimerPhase::Stopped:
            onScreen_ = false;
            if (options_.inspection) {
                pressBegins_ = true;  // the inspection starts when it is let go
            } else {
                phase_ = TimerPhase::Holding;
                holdStart_ = now;
            }
            return;
        case TimerPhase::Inspecting:
            // In on-screen mode the cube starts the time, not the key.
            if (onScreen_) return;
            phase_ = TimerPhase::Holding;
            holdStart_ = now;
            return;
        case TimerPhase::Holding:
        case TimerPhase::Ready: return;
    }
}

void TimerMachine::SpaceUp(std::int64_t now) {
    if (!spaceHeld_) return;
    spaceHeld_ = false;
    FollowInspection(now);
    // A release after holding at least holdMs makes the timer ready here even if no Tick came in
    // between; the switch below then starts it on the same release.
    if (phase_ == TimerPhase::Holding && now - holdStart_ >= options_.holdMs) {
        phase_ = TimerPhase::Ready;
        Emit(TimerEvent::ReadyOn);
    }
    switch (phase_) {
        case TimerPhase::Ready:
            if (!onScreen_) Start(now);
            return;
        case TimerPhase::Holding:
            // The key was let go too soon, so the timer goes back to inspection if it is running,
            // otherwise to Idle.
            phase_ = inspectionStart_ ? TimerPhase::Inspecting : TimerPhase::Idle;
            return;
        case TimerPhase::Idle:
        case TimerPhase::Stopped:
            // Only a press that armed inspection starts it on release, and it resets the turns and
            // the call count.
            if (pressBegins_) {
                turns_.clear();
                inspectionStart_ = now;
                callsMade_ = 0;
                phase_ = TimerPhase::Inspecting;
                Emit(TimerEvent::InspectionStarted);
            }
            return;
        case TimerPhase::Inspecting:
        case TimerPhase::Running: return;
    }
}

void TimerMachine::OtherKeyDown(std::int64_t now) {
    FollowInspection(now);
    // Any other key also stops a running keyboard timer.
    if (phase_ == TimerPhase::Running && !onScreen_) Stop(now - start_, startPenalty_);
}

void TimerMachine::Cancel(std::int64_t now) {
    FollowInspection(now);
    // There is nothing to cancel while waiting or after a stop.
    if (phase_ == TimerPhase::Idle || phase_ == TimerPhase::Stopped) return;
    // ReadyOff comes before Cancelled so the ready signal is not left on.
    if (phase_ == TimerPhase::Ready) Emit(TimerEvent::ReadyOff);
    BackToWaiting();
}

void TimerMachine::Tick(std::int64_t now) {
    FollowInspection(now);
    // While the key stays down, Tick is what turns a long enough hold into Ready.
    if (phase_ == TimerPhase::Holding && now - holdStart_ >= options_.holdMs) {
        phase_ = TimerPhase::Ready;
        Emit(TimerEvent::ReadyOn);
    }
}

// Starts an on-screen attempt and drops the previous result and turns; without inspection, the
// timer waits in Ready for the first turn.
void TimerMachine::BeginOnScreen(std::int64_t now) {
    onScreen_ = true;
    spaceHeld_ = false;
    turns_.clear();
    result_.reset();
    if (options_.inspection) {
        inspectionStart_ = now;
        callsMade_ = 0;
        phase_ = TimerPhase::Inspecting;
        Emit(TimerEvent::InspectionStarted);
    } else {
        inspectionStart_.reset();
        phase_ = TimerPhase::Ready;  // the first turn starts the time
    }
}

void TimerMachine::Turn(std::string_view move, bool rotation, std::int64_t now) {
    if (!onScreen_) return;
    FollowInspection(now);
    // In Inspecting or Ready, a rotation is recorded at 0 without starting the time, and the first
    // other turn starts it and is also recorded at 0. Turns in any other phase but Running are
    // ignored.
    if (phase_ == TimerPhase::Inspecting || phase_ == TimerPhase::Ready) {
        if (!rotation) Start(now);
        turns_.push_back({std::string(move), 0});
    } else if (phase_ == TimerPhase::Running) {
        turns_.push_back({std::string(move), now - start_});
    }
}

void TimerMachine::CubeSolved(std::int64_t now) {
    if (!onScreen_) return;
    FollowInspection(now);
    if (phase_ == TimerPhase::Running) Stop(now - start_, startPenalty_);
}

std::int64_t TimerMachine::DisplayMs(std::int64_t now) const {
    switch (phase_) {
        case TimerPhase::Running: return now - start_;
        // A stop without a result shows 0; outside running and stopped, the display is the
        // inspection's elapsed time, or 0 when none runs.
        case TimerPhase::Stopped: return result_ ? result_->timeMs : 0;
        default: return inspectionStart_ ? now - *inspectionStart_ : 0;
    }
}

// Each turn is written as move@ms, separated by single spaces: R at 0 and U at 350 give R@0 U@350.
std::string ReconstructionText(const std::vector<TimedTurn>& turns) {
    std::string out;
    for (const auto& t : turns) {
        if (!out.empty()) out += ' ';
        out += t.move;
        out += '@';
        out += std::to_string(t.atMs);
    }
    return out;
}

std::optional<std::vector<TimedTurn>> ParseReconstruction(std::string_view text) {
    std::vector<TimedTurn> out;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view item = text.substr(0, space);
        // Items are split on single spaces, so two spaces in a row make an empty item, which is
        // refused; a trailing space just ends the loop.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The last @ separates the move from its time, so the move may itself contain @; an empty
        // move or an empty time is refused.
        const auto at = item.rfind('@');
        if (at == std::string_view::npos || at == 0 || at + 1 == item.size()) return std::nullopt;
        TimedTurn t;
        t.move = std::string(item.substr(0, at));
        const auto r = std::from_chars(item.data() + at + 1, item.data() + item.size(), t.atMs);
        // from_chars must read the whole time, and a negative time is refused.
        if (r.ec != std::errc() || r.ptr != item.data() + item.size() || t.atMs < 0) return std::nullopt;
        out.push_back(std::move(t));
    }
    // An empty text gives an empty list, not a failure.
    return out;
}

}  // namespace vx::stats
