// The animation settings dialog ANIME as data: its six speed options and what choosing
// one does to AnimationSpeed and AnimationEnabled.
#pragma once

#include <array>
#include <string_view>

#include "model/main_state.h"

namespace vx {

struct AnimationOption {
    std::string_view caption;
    int speed;  // ms per picture and per post-turn wait; 0 switches the animation off
    int left, top;  // place of the option button in the dialog, twips
};

// Option1(0..5), in the order of the option-button array.
inline constexpr std::array<AnimationOption, 6> kAnimationOptions{{
    {"標準", 100, 840, 840},
    {"遅い", 150, 3120, 840},
    {"速い", 50, 1920, 840},
    {"動作表示なし", 0, 840, 1800},
    {"とても遅い", 300, 2280, 1320},
    {"とても速い", 25, 840, 1320},
}};

inline constexpr std::string_view kAnimeCaption = "動作表示の設定";
inline constexpr std::string_view kAnimeHeading = "回転動作のスピード";
inline constexpr std::string_view kAnimeConfirm = "決定";
inline constexpr std::string_view kAnimeCancel = "キャンセル";
inline constexpr int kAnimeClientWidth = 5055;  // twips
inline constexpr int kAnimeClientHeight = 3060;
inline constexpr int kAnimeOffset = 4000;  // right of and below the main window's corner
inline constexpr int kStandardOption = 0;

// The option whose speed is `speed`, or -1 when none has it.
int AnimationOptionForSpeed(int speed);

// Opening the dialog: the option of the current speed is selected. A speed that no option
// has selects "標準" and sets AnimationSpeed to 100 at once, even if the dialog is then
// cancelled. Returns the selected option (whose speed is the pending speed).
int OpenAnimationDialog(MainState& st);

// "決定": the option's speed becomes AnimationSpeed, and the animation is on unless that
// speed is 0. (Cancel and the close box change nothing.)
void ConfirmAnimationOption(MainState& st, int option);

}  // namespace vx
