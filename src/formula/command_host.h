// What the scramble, undo, reset and stop-watch commands ask of the main window.
#pragma once

#include <string>
#include <string_view>

namespace vx {

// The window's side of the commands: its one-second timer, its two status labels, the
// history list and the reset drawing. The commands keep all state in MainState.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    // Starts (1000 ms interval) or stops the stop-watch timer Timer1.
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Caption of the time label lblJikan, and what it shows now.
    virtual void SetTimeText(std::string_view text) = 0;
    virtual std::string TimeText() const = 0;
    // Caption of the move-count label lblTESU.
    virtual void SetCountText(std::string_view text) = 0;
    // Empties the history list.
    virtual void ClearHistory() = 0;
    // Shokika: the solved cube (ResetModel) and its drawing, both labels blank.
    virtual void Shokika() = 0;
};

}  // namespace vx
