/*
 * Keeps the stop-watch as a base reading of a monotonic clock plus the seconds collected in
 * earlier runs. StartStopWatch sets the base and keeps the collected seconds. TimerTick reads the
 * clock on each tick and writes the rounded total into the time label. Stopping takes the
 * collected seconds back from that label, so the value kept is the one last shown. ClearStopWatch,
 * used by scramble and reset, zeroes the seconds and blanks both labels and the history.
 */
#include "formula/stop_watch.h"

#include <algorithm>
#include <chrono>

#include "files/number_text.h"

namespace vx {

std::int64_t SteadyClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string MoveCountText(int count) { return " " + std::to_string(count); }

std::int32_t StopWatchSeconds(const MainState& st, std::int64_t nowMs) {
    // A clock reading before the start (a faulty clock) counts as no time at all.
    const std::uint64_t ms =
        nowMs > st.TimerBase ? static_cast<std::uint64_t>(nowMs) - static_cast<std::uint64_t>(st.TimerBase) : 0;
    // Whole seconds, halves to even: 2500 ms -> 2, 3500 ms -> 4.
    std::uint64_t seconds = ms / 1000;
    const std::uint64_t rest = ms % 1000;
    if (rest > 500 || (rest == 500 && seconds % 2 == 1)) ++seconds;
    // A negative collected value counts as 0, and the sum is capped at INT32_MAX so the cast
    // cannot wrap.
    const std::uint64_t total = seconds + static_cast<std::uint64_t>(std::max<std::int32_t>(0, st.TimerAccumulated));
    return static_cast<std::int32_t>(std::min<std::uint64_t>(total, INT32_MAX));
}

void StartStopWatch(MainState& st, CommandHost& host, const MonotonicClock& clock) {
    st.TimerRunning = kTrue;
    host.SetTimerEnabled(true);
    st.TimerBase = clock.NowMs();
}

void TimerButtonClick(MainState& st, CommandHost& host, const MonotonicClock& clock) {
    if (st.TimerRunning != kFalse) {
        st.TimerRunning = kFalse;
        st.TimerAccumulated = std::max<std::int32_t>(0, ReadInt32(host.TimeText()));
        host.SetTimerEnabled(false);
    } else {
        StartStopWatch(st, host, clock);
    }
}

void TimerTick(const MainState& st, CommandHost& host, const MonotonicClock& clock) {
    host.SetTimeText(NumberText(StopWatchSeconds(st, clock.NowMs())));
}

void MoveCountLabelClick(CommandHost& host) { host.SetCountText(""); }

void ClearStopWatch(MainState& st, CommandHost& host) {
    host.SetTimerEnabled(false);
    st.TimerRunning = kFalse;
    host.SetTimeText("");
    host.SetCountText("");
    host.ClearHistory();
    st.TimerAccumulated = 0;
}

}  // namespace vx
