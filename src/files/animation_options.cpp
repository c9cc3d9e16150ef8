/*
 * Matches AnimationSpeed to a dialog option, resetting an unmatched speed to the standard option.
 * Confirming an option stores its speed and switches animation off when that speed is 0.
 */
#include "files/animation_options.h"

namespace vx {

int AnimationOptionForSpeed(int speed) {
    for (std::size_t i = 0; i < kAnimationOptions.size(); ++i)
        if (kAnimationOptions[i].speed == speed) return static_cast<int>(i);
    return -1;
}

int OpenAnimationDialog(MainState& st) {
    const int option = AnimationOptionForSpeed(st.AnimationSpeed);
    if (option >= 0) return option;
    st.AnimationSpeed = kAnimationOptions[kStandardOption].speed;
    return kStandardOption;
}

void ConfirmAnimationOption(MainState& st, int option) {
    // An index outside the six options, such as -1, changes nothing.
    if (option < 0 || option >= static_cast<int>(kAnimationOptions.size())) return;
    st.AnimationSpeed = kAnimationOptions[static_cast<std::size_t>(option)].speed;
    st.AnimationEnabled = st.AnimationSpeed != 0 ? kTrue : kFalse;
}

}  // namespace vx
