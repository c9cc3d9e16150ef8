// The stop-watch in whole seconds and the move-counter label of the main window.
#pragma once

#include <cstdint>
#include <string>

#include "formula/command_host.h"
#include "model/main_state.h"

namespace vx {

// A clock that never goes back (milliseconds from any fixed start). The stop-watch needs
// nothing else: a run across midnight or a clock change still counts the real time.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t NowMs() const = 0;
};

// The system's steady clock.
class SteadyClock : public MonotonicClock {
public:
    std::int64_t NowMs() const override;
};

// The move-counter label: one blank, then the count.
std::string MoveCountText(int count);

// The seconds a running stop-watch shows: those of earlier runs plus this run's, rounded
// to the nearest second (halves to even). Never negative, and not held to 16 bits: a run
// of ten hours shows 36000.
std::int32_t StopWatchSeconds(const MainState& st, std::int64_t nowMs);

// Starts a run: TimerRunning on, Timer1 on, the run counted from now. TimerAccumulated is
// kept, so the run continues from the time already collected (also the solver's start).
void StartStopWatch(MainState& st, CommandHost& host, const MonotonicClock& clock);

// cmdTimer ("ON/OFF"): stops a running stop-watch, keeping the time shown in lblJikan as
// the seconds collected (an empty label keeps 0), or starts a stopped one.
void TimerButtonClick(MainState& st, CommandHost& host, const MonotonicClock& clock);

// The one-second tick of Timer1: lblJikan shows the seconds as number text (" 8").
void TimerTick(const MainState& st, CommandHost& host, const MonotonicClock& clock);

// Click on the caption "手数": blanks lblTESU; the count itself goes on.
void MoveCountLabelClick(CommandHost& host);

// What scramble and reset do to the stop-watch: timer off, TimerRunning 0, both labels and
// the history empty, no seconds collected.
void ClearStopWatch(MainState& st, CommandHost& host);

}  // namespace vx
