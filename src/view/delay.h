// The millisecond wait that keeps the window alive: pictures reach the screen and clicks are served during it.
#pragma once

#include <functional>

namespace vx {

// Serves window events until `ms` milliseconds have passed on a monotonic clock, sleeping
// in the event wait between events rather than spinning. Returns at once, without serving
// anything, for 0 or less, and as soon as `stop` (checked after every batch of events)
// says so: a window that is being closed ends the waits of a running formula.
void Delay(int ms, const std::function<bool()>& stop = {});

}  // namespace vx
