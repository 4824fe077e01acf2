/*
 * Scripts key, button, pointer and finger actions and checks what Input reports in the frames that
 * follow. Actions are queued on the scripted source, and each test reads them back after the next
 * Step. Down, up, began and ended are therefore states of a single frame, while a held key or
 * resting finger lasts until it is released.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

TEST(EngineInput, KeysAndButtonsGoDownHoldAndUp) {
    engine::Runtime rt;
    auto& script = Input::scripted();
    script.PressKey(KeyCode::LeftArrow);
    script.PressButton(0);
    // The depth of 5 is dropped: the pointer position comes back with z = 0.
    script.MovePointer({10, 20, 5});
    rt.Step(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(10, 20, 0));

    // Nothing is scripted for this frame, so the down edge is gone while key and button still
    // count as held.
    rt.Step(0.1f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(10, 20, 0));  // the pointer stays where it was

    script.ReleaseKey(KeyCode::LeftArrow);
    script.ReleaseButton(0);
    rt.Step(0.1f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(EngineInput, AnyKeyCodeIsAccepted) {
    engine::Runtime rt;
    // The code is a bare number cast to the enum. Press and query only have to agree on that
    // number.
    Input::scripted().PressKey(static_cast<KeyCode>(10));
    rt.Step(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(static_cast<KeyCode>(10)));
}

TEST(EngineInput, FingersReportTheirPhasesFrameByFrame) {
    engine::Runtime rt;
    // Keeps fingers from acting as the mouse, which is why the end of finger 7 below must not show
    // up as a button release.
    Input::SetSimulateMouseWithTouches(false);
    auto& script = Input::scripted();
    script.BeginTouch(7, {100, 100});
    rt.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 1);
    // The argument of GetTouch is a position in this frame's list, not a finger ID: finger 7 is
    // found at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    rt.Step(0.1f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    script.MoveTouch(7, {110, 100});
    script.BeginTouch(8, {300, 300});
    rt.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the last frame: 110 - 100 = 10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 10.0f);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    script.EndTouch(7, {110, 100}, 2);
    rt.Step(0.1f);
    // A lifted finger is still listed for one frame so that its end can be seen.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // Finger 7 now drops out and finger 8 moves from index 1 to 0, so an index must not be kept
    // across frames.
    rt.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
}

TEST(EngineInput, FirstFingerCountsAsThePointerWhileSimulated) {
    engine::Runtime rt;
    // Simulation is not switched off here, so the touch also presses button 0 and puts the pointer
    // at its position.
    Input::scripted().BeginTouch(0, {50, 60});
    rt.Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(50, 60, 0));
}

TEST(EngineInput, SingleTouchModeReportsTheFirstFingerOnly) {
    engine::Runtime rt;
    Input::SetMultiTouchEnabled(false);
    Input::scripted().BeginTouch(0, {1, 1});
    Input::scripted().BeginTouch(1, {2, 2});
    rt.Step(0.1f);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

}  // namespace
