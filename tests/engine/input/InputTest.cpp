/*
 * Injects raw mouse, key and touch events, steps frame by frame and checks what the game would
 * read in each. Events that would hide one another within a frame are spread over several.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using InputTest = EngineTest;

TEST_F(InputTest, AClickInsideOneFrameIsSeenWhereItHappened) {
    Input::InjectMouseMove({10, 20});
    Input::InjectMouseButton(kLeftButton, true);
    Input::InjectMouseButton(kLeftButton, false);
    Input::InjectMouseMove({500, 500});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(kLeftButton) && Input::GetMouseButton(kLeftButton));
    Step();
    // The release waits for the second frame, and the move after it for the third, so the click
    // still ends where it was made.
    EXPECT_TRUE(Input::GetMouseButtonUp(kLeftButton));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(kLeftButton));
    EXPECT_EQ(Input::MousePosition(), Vec2(500, 500));
}

TEST_F(InputTest, AHeldKeyRepeatsWithoutGoingDownAgainAndIsLetGoWithTheFocus) {
    Input::InjectKey(*KeyFromName("Backspace"), true);
    Step();
    // A second press with no release between is a repeat: typed again, but not newly down.
    Input::InjectKey(Key::Backspace, true);
    Step();
    EXPECT_TRUE(Input::GetKeyTyped(Key::Backspace));
    EXPECT_FALSE(Input::GetKeyDown(Key::Backspace));
    Input::InjectReleaseAll();
    Step();
    EXPECT_FALSE(Input::GetKey(Key::Backspace));
}

TEST_F(InputTest, TheFirstFingerHoversThenPressesAndASecondIsNoPointer) {
    Input::InjectTouch({1, {30, 40}, TouchPhase::Began});
    Input::InjectTouch({2, {90, 90}, TouchPhase::Began});
    Input::InjectTouch({1, {30, 140}, TouchPhase::Ended});
    Step();
    EXPECT_FALSE(Input::GetMouseButton(kLeftButton));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(kLeftButton));
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(kLeftButton));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
    Step();
    // The ended finger has left the list and the second one remains.
    EXPECT_EQ(Input::Touches().size(), 1U);
}
