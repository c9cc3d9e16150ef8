// What the solver's stages ask of the window that runs them (or of a headless tool).
#pragma once

#include <string_view>

#include "solver/solve_step.h"

namespace vx {

// Every effect of a stage outside the cube model and its own texts goes through here; turns go
// through the executor's hooks. Pause is the window's business (it holds the solve inside a
// wait); abort reaches the stages through MainState::AbortRequested, and a closing window through
// ExecutorHooks::Stopping, which the stages poll like the abort.
class SolverHost {
public:
    virtual ~SolverHost() = default;
    // The caption of the stage label lblM1.
    virtual void SetStageCaption(std::string_view caption) = 0;
    // Shows the pause and abort buttons (cmdSTOP, cmdTYUSI); the first stage does this.
    virtual void ShowPauseAbort() = 0;
    // Appends an empty separator line (carriage return and line feed) to the history list.
    virtual void AddHistorySeparator() = 0;
    // Switches off the stop-watch's one-second tick (Timer1); TimerRunning is not touched.
    virtual void StopTimer() = 0;
    // The modal solver message window; returns when the user has pressed OK.
    virtual void ShowSolverMessage(std::string_view text, std::string_view caption) = 0;
    // Delay(ms): waits, serving window events, when ms is above 0.
    virtual void Wait(int ms) = 0;
    // A named step of the solution begins: the formulas up to the next call belong to it.
    virtual void BeginStep(SolveStep) {}
};

// A host without a window: nothing to show, nothing to wait for.
class HeadlessSolverHost : public SolverHost {
public:
    void SetStageCaption(std::string_view) override {}
    void ShowPauseAbort() override {}
    void AddHistorySeparator() override {}
    void StopTimer() override {}
    void ShowSolverMessage(std::string_view, std::string_view) override {}
    void Wait(int) override {}
};

}  // namespace vx
