// The speed-solving timer as a state machine, without a clock or a window of its own: the caller
// passes the time (milliseconds of a steady clock) with every event, so what it does depends on
// the times given only, and tests are exact.
//
// A real cube:   idle --space down--> holding --0.3 s--> ready --space up--> running
//                --any key down--> stopped (the result). A space let go before 0.3 s goes back.
// With inspection (15 s, calls at 8 s and 12 s): space (down and up) starts the inspection, then
// holding and ready as above while the inspection runs; a start after 15 s is +2, after 17 s the
// attempt ends at once as DNF.
// On-screen solves: Begin after the scramble is applied; inspection (if on) until the first turn,
// which starts the time (rotations do not); the time stops when the caller reports the cube solved.
// Every turn is kept with its time since the start, so the solve can be replayed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stats/solve.h"

namespace vx::stats {

struct TimerOptions {
    bool inspection = false;
    std::int64_t holdMs = 300;
    std::int64_t inspectionMs = 15'000;
    std::int64_t inspectionDnfMs = 17'000;
    std::int64_t firstCallMs = 8'000;
    std::int64_t secondCallMs = 12'000;
};

enum class TimerPhase : std::uint8_t {
    Idle,        // waiting for space (a real cube) or Begin (on screen)
    Inspecting,  // inspection running, space not held
    Holding,     // space held, not yet for 0.3 s
    Ready,       // space held long enough: letting go starts the time
    Running,
    Stopped,     // a result is there (result())
};

enum class TimerEvent : std::uint8_t {
    InspectionStarted,
    FirstCall,      // 8 s of inspection gone
    SecondCall,     // 12 s gone
    ReadyOn,        // the display turns "ready"
    ReadyOff,       // let go too early: not ready any more
    Started,
    Stopped,        // result() holds the solve's time and penalty
    Cancelled,
};

struct TimedTurn {
    std::string move;      // as the caller names it (the program's token, e.g. "R+")
    std::int64_t atMs = 0; // since the start of the time (0 for turns of the inspection)
    bool operator==(const TimedTurn&) const = default;
};

struct TimerResult {
    std::int64_t timeMs = 0;  // before the penalty
    Penalty penalty = Penalty::None;
    std::vector<TimedTurn> reconstruction;  // on-screen solves only
    bool operator==(const TimerResult&) const = default;
};

class TimerMachine {
public:
    explicit TimerMachine(TimerOptions options = {}) : options_(options) {}

    const TimerOptions& options() const { return options_; }
    // Takes effect from the next attempt.
    void SetOptions(const TimerOptions& options) { options_ = options; }

    // A real cube's keys.
    void SpaceDown(std::int64_t now);
    void SpaceUp(std::int64_t now);
    void OtherKeyDown(std::int64_t now);  // stops a running time
    // Escape: an attempt not yet running is given up; a running one ends without a result.
    void Cancel(std::int64_t now);
    // The display's frame: the ready state, the calls and the 17 s DNF follow the clock here too.
    void Tick(std::int64_t now);

    // On-screen solves.
    void BeginOnScreen(std::int64_t now);
    // A turn of the on-screen cube; `rotation` for a whole-cube turn (it does not end inspection).
    void Turn(std::string_view move, bool rotation, std::int64_t now);
    void CubeSolved(std::int64_t now);
    bool onScreen() const { return onScreen_; }

    TimerPhase phase() const { return phase_; }
    // What the display shows at `now`: the running time, the result, or during inspection the
    // inspection time gone (the caller shows 15 - it, or +2 / DNF past 15 s).
    std::int64_t DisplayMs(std::int64_t now) const;
    bool inspectionRunning() const { return inspectionStart_.has_value() && phase_ != TimerPhase::Running && phase_ != TimerPhase::Stopped; }
    // The penalty a start at `now` would get from the inspection.
    Penalty PenaltyIfStartedAt(std::int64_t now) const;
    const std::optional<TimerResult>& result() const { return result_; }

    // The events since the last call, in order.
    std::vector<TimerEvent> TakeEvents();

private:
    void Emit(TimerEvent e) { events_.push_back(e); }
    void FollowInspection(std::int64_t now);
    void Start(std::int64_t now);
    void Stop(std::int64_t timeMs, Penalty penalty);
    void BackToWaiting();

    TimerOptions options_;
    TimerPhase phase_ = TimerPhase::Idle;
    bool onScreen_ = false;
    bool spaceHeld_ = false;
    std::int64_t holdStart_ = 0;
    bool pressBegins_ = false;  // this press of space began in Idle or Stopped
    std::int64_t start_ = 0;
    Penalty startPenalty_ = Penalty::None;
    std::optional<std::int64_t> inspectionStart_;
    int callsMade_ = 0;
    std::optional<TimerResult> result_;
    std::vector<TimedTurn> turns_;
    std::vector<TimerEvent> events_;
};

// A reconstruction as one line of text, "R+@0 U-@480 ...", and back (nothing for bad text).
std::string ReconstructionText(const std::vector<TimedTurn>& turns);
std::optional<std::vector<TimedTurn>> ParseReconstruction(std::string_view text);

}  // namespace vx::stats
