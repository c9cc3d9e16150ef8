// How many pictures a turn shows and how long each is held, driven through the executor
// as the window drives it.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "animation/animate.h"
#include "formula/executor.h"
#include "recording_host.h"

using namespace vx;

namespace {

// The black pixels of a picture: its lines, whatever the stickers' colours.
QImage Lines(const QImage& img) {
    // Only the pure black pixels are kept. The alpha byte is masked off and each pixel whose RGB
    // is exactly zero becomes 1, while every other pixel becomes 0. The mono conversion only
    // supplies a one-bit image of the same size to write into.
    QImage out = img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.setPixel(x, y, (img.pixel(x, y) & 0xFFFFFFu) == 0 ? 1 : 0);
    return out;
}

}  // namespace

// Each of the 24 layer names, in both directions, at AnimationSpeed 300, must record exactly four
// waits of 300 each. The host records one wait per picture, each held for the speed.
TEST(AnimationTiming, AQuarterTurnWaitsFourTimesTheSpeed) {
    for (const char* layer : {"R", "F", "U", "L", "B", "D", "r", "f", "u", "l", "b", "d", "rw", "fw", "uw", "Rw", "Fw",
                              "Uw", "Lw", "Bw", "Dw", "X", "Y", "Z"})
        for (const char* direction : {"+", "-"}) {
            RecordingHost h;
            h.st.AnimationSpeed = 300;
            Shikiset(h.st, h, std::string(layer) + direction);
            EXPECT_EQ(h.waits, std::vector<int>(4, 300)) << layer << direction;
        }
}

// At the default speed, r2 and r+r+ must both record eight waits. Their pictures are compared one
// by one, so a half turn plays the plus pictures of two quarter turns.
TEST(AnimationTiming, AHalfTurnShowsThePlusPicturesTwice) {
    RecordingHost half, quarters;
    Shikiset(half.st, half, "r2");
    Shikiset(quarters.st, quarters, "r+r+");
    ASSERT_EQ(half.waits.size(), 8u);
    ASSERT_EQ(quarters.waits.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(half.pictures[i] == quarters.pictures[i]) << "picture " << i;
}

// Minus frame k is compared with plus frame 2 - k, so frames 0..2 run backwards. Their black lines
// match, so the outlines are the same, but the whole pictures differ because the stickers drawn
// are those of the l- turn.
TEST(AnimationTiming, MinusPlaysThePicturesBackwardsWithItsOwnStickers) {
    RecordingHost plus, minus;
    Shikiset(plus.st, plus, "l+");
    Shikiset(minus.st, minus, "l-");
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Lines(minus.pictures[static_cast<std::size_t>(k)]) == Lines(plus.pictures[static_cast<std::size_t>(2 - k)]))
            << "frame " << k + 1;
        EXPECT_FALSE(minus.pictures[static_cast<std::size_t>(k)] == plus.pictures[static_cast<std::size_t>(2 - k)]);
    }
}

// Two kinds of case are covered: valid turns while Scrambling is on, and malformed input such as
// an unknown layer (Q), a trailing space (Rw ) or a bad direction (x, empty, +-). Called directly
// through AnimateTurn, each must record no wait and leave the surface exactly as it was.
TEST(AnimationTiming, NothingIsDrawnWhileScramblingOrForUnknownTurns) {
    struct Case {
        const char* layer;
        const char* direction;
        bool scrambling;
    };
    for (const Case& c : std::vector<Case>{
             {"R", "+", true}, {"X", "2", true}, {"R", "x", false}, {"R", "", false}, {"Q", "+", false},
             {"Rw ", "+", false}, {"r", "+-", false}}) {
        RecordingHost h;
        h.st.Scrambling = c.scrambling ? kTrue : kFalse;
        const QImage before = h.view.surface.Image().copy();
        AnimateTurn(h, c.layer, c.direction);
        EXPECT_TRUE(h.waits.empty()) << c.layer << c.direction;
        EXPECT_TRUE(h.view.surface.Image() == before) << c.layer << c.direction;
    }
    // Going through Shikiset while scrambling must also record no wait, for quarter and half turns
    // alike.
    RecordingHost h;
    h.st.Scrambling = kTrue;
    Shikiset(h.st, h, "R+U2");
    EXPECT_TRUE(h.waits.empty());
}

// With animation off and speed 0, the one wait left is the redraw's, and it is for 0.
TEST(AnimationTiming, WithAnimationOffOnlyTheRedrawWaits) {
    RecordingHost h;
    h.st.AnimationSpeed = 0;
    h.st.AnimationEnabled = kFalse;
    Shikiset(h.st, h, "R+");
    EXPECT_EQ(h.waits, std::vector<int>{0});
}
