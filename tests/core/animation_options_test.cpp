/*
 * Tests the animation dialog helpers on a MainState. Opening the dialog maps the stored speed to
 * an option index and turns an unknown speed into 100. Confirming an option sets its speed and
 * switches the animation off only for speed 0. An index outside the options leaves the state
 * unchanged.
 */
#include <gtest/gtest.h>

#include "files/animation_options.h"

using namespace vx;

TEST(AnimationDialog, OpeningSelectsTheOptionOfTheCurrentSpeed) {
    struct Case {
        int speed;
        int option;
        int speedAfter;
    };
    // Speeds 75 and -1 match no option, so opening selects option 0 and stores speed 100 before
    // any confirmation.
    const Case cases[] = {{0, 3, 0},   {25, 5, 25},   {50, 2, 50}, {100, 0, 100},
                          {150, 1, 150}, {300, 4, 300}, {75, 0, 100}, {-1, 0, 100}};
    for (const Case& c : cases) {
        MainState st;
        st.AnimationSpeed = c.speed;
        st.AnimationEnabled = kFalse;
        EXPECT_EQ(OpenAnimationDialog(st), c.option) << c.speed;
        EXPECT_EQ(st.AnimationSpeed, c.speedAfter) << c.speed;  // before any button is pressed
        EXPECT_EQ(st.AnimationEnabled, kFalse);
    }
}

TEST(AnimationDialog, ConfirmSetsSpeedAndSwitchesAnimationByIt) {
    MainState st;
    st.AnimationSpeed = 300;
    ConfirmAnimationOption(st, OpenAnimationDialog(st));
    EXPECT_EQ(st.AnimationSpeed, 300);
    EXPECT_EQ(st.AnimationEnabled, kTrue);

    ConfirmAnimationOption(st, AnimationOptionForSpeed(0));  // "動作表示なし"
    EXPECT_EQ(st.AnimationSpeed, 0);
    EXPECT_EQ(st.AnimationEnabled, kFalse);

    st.AnimationSpeed = 100;  // a file may hold speed 100 with the animation off
    ConfirmAnimationOption(st, OpenAnimationDialog(st));
    EXPECT_EQ(st.AnimationEnabled, kTrue);

    ConfirmAnimationOption(st, 6);  // no such option: nothing changes
    EXPECT_EQ(st.AnimationSpeed, 100);
}
