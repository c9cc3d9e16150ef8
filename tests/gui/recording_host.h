// A stand-in for the main window in animation tests: it drives the animation and the redraw
// as the executor's hooks, and its wait keeps a copy of the picture instead of waiting.
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

#include "animation/animate.h"
#include "formula/executor.h"

namespace vx {

class RecordingHost : public AnimationHost, public ExecutorHooks {
public:
    explicit RecordingHost(qreal devicePixelRatio = 1.0, double scale = 1.0, StickerPalette palette = {})
        : view(devicePixelRatio, scale) {
        view.palette = palette;
        view.surface.Clear();
        view.DrawGrid();
        view.ComputeAnchors();
        view.PaintStickers(st);
    }
    CubeView& View() override { return view; }
    const MainState& State() const override { return st; }
    void Delay(int ms) override {
        waits.push_back(ms);
        pictures.push_back(view.surface.Image().copy());
    }
    void AnimateTurn(std::string_view layer, std::string_view direction) override {
        vx::AnimateTurn(*this, layer, direction);
    }
    void RedrawAfterTurn() override {
        view.ComputeAnchors();
        view.surface.Clear();
        view.DrawGrid();
        view.PaintStickers(st);
        if (st.Scrambling != kTrue) Delay(st.AnimationSpeed);
    }
    void ShowMoveCount(int) override {}
    void Listin(std::string_view) override {}

    // Turns the cube without drawing, then redraws it in its new position without a wait.
    void SetUp(std::string_view formula) {
        HeadlessHooks quiet(st);
        Shikiset(st, quiet, formula);
        const Flag scrambling = st.Scrambling;
        st.Scrambling = kTrue;
        RedrawAfterTurn();
        st.Scrambling = scrambling;
    }

    CubeView view;
    MainState st;
    std::vector<int> waits;
    std::vector<QImage> pictures;
};

}  // namespace vx
