/*
 * Checks which events the input manager makes out of raw pointer, touch and key input, and in what
 * order, by comparing recorded text lines. A press gives down at once, hold on later frames and up
 * on release. A click is held back until the wait for a second one has run out, so many tests step
 * extra frames before they look or move on. A frame lasts 0.05 s unless a test passes another
 * length.
 */
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "tests/input/input_fixture.h"

namespace {

using input_test::InputFixture;
using Strings = std::vector<std::string>;

TEST_F(InputFixture, PointerClickRaisesDownUpThenClickAfterTheWait) {
    RecordAll();
    in.MovePointer({100, 100, 0});
    in.PressButton(0);
    Frame();
    EXPECT_EQ(Take(), Strings{"down(-1@100,100 1)"});
    in.MovePointer({110, 100, 0});
    Frame();
    in.ReleaseButton(0);
    Frame();
    EXPECT_EQ(Take(), (Strings{"hold(-1@110,100 1)", "up(-1@110,100 1)"}));
    const float released = engine::Time::timeSinceLevelLoad();
    EXPECT_TRUE(manager->WaitingForDoubleClickOrTap());
    for (int i = 0; i < 6 && log.empty(); ++i) Frame();
    ASSERT_EQ(log, Strings{"click(-1@110,100 1)"});
    EXPECT_GE(times[0] - released, game::InputManagerAdvanced::WaitingTimeForDoubleClick - 1e-4f);
    // The click can come only on a frame, so it may be up to one frame of 0.05 s late; the small
    // allowance above covers rounding.
    EXPECT_LT(times[0] - released, game::InputManagerAdvanced::WaitingTimeForDoubleClick + 0.05f);
    EXPECT_FALSE(manager->WaitingForDoubleClickOrTap());
    EXPECT_EQ(manager->CurrentMouseUpdate(), game::InputManagerAdvanced::MouseCurrentUpdate::None);
}

TEST_F(InputFixture, ClickValidityBoundsAreInclusive) {
    struct Case {
        const char* what;
        float heldFor;
        float moved;
        bool click;
    } cases[] = {
        {"exactly the longest time", 0.2f, 0.0f, true},
        {"held too long", 0.25f, 0.0f, false},
        {"exactly the largest radius", 0.05f, 150.0f, true},
        {"released too far", 0.05f, 151.0f, false},
    };
    RecordAll();
    for (const auto& c : cases) {
        in.MovePointer({0, 0, 0});
        in.PressButton(0);
        // The press is seen in a frame of zero length, so the time held is exactly the length of
        // the next frame, such as 0.2 s.
        Frame(0.0f);
        in.MovePointer({c.moved, 0, 0});
        in.ReleaseButton(0);
        Frame(c.heldFor);
        Frames(8);
        Strings events = Take();
        const bool clicked = !events.empty() && events.back().rfind("click", 0) == 0;
        EXPECT_EQ(clicked, c.click) << c.what;
    }
}

TEST_F(InputFixture, SecondClickWithinTheWaitIsADoubleClick) {
    RecordAll();
    in.MovePointer({50, 50, 0});
    for (int i = 0; i < 2; ++i) {
        in.PressButton(0);
        Frame();
        in.ReleaseButton(0);
        Frame();
    }
    Frames(8);
    EXPECT_EQ(Take(), (Strings{"down(-1@50,50 1)", "up(-1@50,50 1)", "down(-1@50,50 1)", "up(-1@50,50 1)", "double(-1@50,50 1)"}));
    EXPECT_FALSE(manager->WaitingForDoubleClickOrTap());
}

// The first click is still waiting when the second press begins. That press lasts 0.35 s, over the
// 0.2 s limit, so it is no click, and the waiting one is dropped along with it.
TEST_F(InputFixture, SecondPressThatIsNotAClickCancelsBoth) {
    RecordAll();
    in.PressButton(0);
    Frame();
    in.ReleaseButton(0);
    Frame();
    in.PressButton(0);
    Frame();
    Frames(6);  // held too long
    in.ReleaseButton(0);
    Frame();
    Frames(8);
    for (const auto& e : Take()) {
        EXPECT_EQ(e.find("click"), std::string::npos) << e;
        EXPECT_EQ(e.find("double"), std::string::npos) << e;
    }
}

// Three right presses follow the first one, and just the last is reported. The one during the left
// hold and the one during the wait for a double click are lost, not queued.
TEST_F(InputFixture, RightClickOnlyWhileThePointerStateIsNone) {
    RecordAll();
    in.MovePointer({20, 30, 0});
    in.PressButton(1);
    Frame();
    EXPECT_EQ(Take(), Strings{"right(20,30 1)"});
    in.PressButton(0);
    Frame();
    in.PressButton(1);  // left held
    Frame();
    in.ReleaseButton(0);
    Frame();
    in.PressButton(1);  // a valid click is waiting
    Frame();
    Frames(6);
    in.PressButton(1);
    Frame();
    EXPECT_EQ(Take(), (Strings{"down(-1@20,30 1)", "hold(-1@20,30 1)", "up(-1@20,30 1)", "click(-1@20,30 1)", "right(20,30 1)"}));
}

// The press wins over a release in the same frame: no up or hold follows, and the state stays Left
// through three more frames.
TEST_F(InputFixture, PressAndReleaseInOneFrameCountAsAPressOnly) {
    RecordAll();
    in.PressButton(0);
    in.ReleaseButton(0);
    Frame();
    Frames(3);
    EXPECT_EQ(Take(), Strings{"down(-1@0,0 1)"});
    EXPECT_EQ(manager->CurrentMouseUpdate(), game::InputManagerAdvanced::MouseCurrentUpdate::Left);
}

TEST_F(InputFixture, TapClicksWithACopyAfterTheTapWait) {
    RecordAll();
    in.BeginTouch(3, {200, 200});
    Frame();
    in.EndTouch(3, {205, 200});
    Frame();
    EXPECT_EQ(Take(), (Strings{"down(3@200,200 1)", "up(3@205,200 1)"}));
    EXPECT_EQ(manager->FindInputInfo(3), nullptr);  // the record is back in the pool
    const float released = engine::Time::timeSinceLevelLoad();
    for (int i = 0; i < 8 && log.empty(); ++i) Frame();
    ASSERT_EQ(log, Strings{"click(3@205,200 1)"});
    EXPECT_NEAR(times[0] - released, game::InputManagerAdvanced::WaitingTimeForDoubleTap, 0.051f);
}

// Both rounds tap twice with the same timing, and only the device's tap count differs. With a
// count of 1 the two taps together give one plain click.
TEST_F(InputFixture, SecondTapDependsOnTheDeviceTapCount) {
    struct Case {
        int tapCount;
        Strings tail;
    } cases[] = {{2, {"double(0@10,10 1)"}}, {1, {"click(0@10,10 1)"}}};
    RecordAll();
    for (const auto& c : cases) {
        in.BeginTouch(0, {10, 10});
        Frame();
        in.EndTouch(0, {10, 10});
        Frame();
        in.BeginTouch(0, {10, 10}, c.tapCount);
        Frame();
        in.EndTouch(0, {10, 10});
        Frame();
        Frames(8);
        Strings events = Take();
        ASSERT_EQ(events.size(), 4 + c.tail.size()) << c.tapCount;
        EXPECT_EQ(Strings(events.begin() + 4, events.end()), c.tail) << c.tapCount;
    }
}

// The gap goes from 200 px to 190, which is ignored, and then to 160, which is a pinch at the
// midpoint (140 + 300) / 2 = 220. Once blocked, even the jump to a gap of 260 raises nothing but
// holds.
TEST_F(InputFixture, PinchAndSpreadAtTheMidpointThenBlockUntilAFingerLifts) {
    RecordAll();
    in.BeginTouch(0, {100, 100});
    in.BeginTouch(1, {300, 100});
    Frame();
    EXPECT_EQ(Take(), (Strings{"down(0@100,100 1)", "down(1@300,100 1)", "two"}));
    in.MoveTouch(0, {110, 100});  // 10 px closer: too slow
    Frame();
    Take();
    in.MoveTouch(0, {140, 100});  // 30 px closer
    Frame();
    EXPECT_EQ(Take(), (Strings{"hold(0@140,100 1)", "hold(1@300,100 1)", "right(220,100 1)"}));
    EXPECT_TRUE(manager->DoubleTouchingBlocked());
    in.MoveTouch(0, {40, 100});
    Frame();
    EXPECT_EQ(Take(), (Strings{"hold(0@40,100 1)", "hold(1@300,100 1)"}));
    in.EndTouch(1, {300, 100});
    Frame();
    EXPECT_TRUE(manager->DoubleTouchingBlocked());  // the ended finger is still listed in its last frame
    Frame();
    Take();
    EXPECT_FALSE(manager->DoubleTouchingBlocked());
    // Finger 0 is still at 40, so the gap opens from 60 px to 140, and the spread is reported as a
    // double click at the midpoint (0 + 140) / 2 = 70.
    in.BeginTouch(1, {100, 100});
    Frame();
    in.MoveTouch(1, {140, 100});  // 40 px apart growing to 100
    in.MoveTouch(0, {0, 100});
    Frame();
    Strings spread = Take();
    EXPECT_EQ(spread.back(), "double(0@70,100 1)");
}

// The gap halves in one frame, clearly a pinch, yet with no subscriber it is not treated as one
// and touches are not blocked.
TEST_F(InputFixture, PinchWithoutRightClickSubscribersDoesNothing) {
    RecordAll(false);
    in.BeginTouch(0, {100, 100});
    in.BeginTouch(1, {300, 100});
    Frame();
    in.MoveTouch(0, {200, 100});
    Frame();
    EXPECT_FALSE(manager->DoubleTouchingBlocked());
}

TEST_F(InputFixture, ThirdFingerIsIgnored) {
    RecordAll();
    in.BeginTouch(0, {1, 1});
    in.BeginTouch(1, {2, 2});
    in.BeginTouch(2, {3, 3});
    Frame();
    EXPECT_EQ(Take(), (Strings{"down(0@1,1 1)", "down(1@2,2 1)", "two"}));
    EXPECT_EQ(game::InputManagerAdvanced::TouchCount(), 3);
}

TEST_F(InputFixture, FirstRecordPositionIsZeroOnceTheFirstFingerHasEnded) {
    in.BeginTouch(4, {70, 80});
    Frame();
    EXPECT_EQ(manager->GetPositionOfFirstInputInfo(), engine::Vector3(70, 80, 0));
    in.EndTouch(4, {70, 80});
    Frame();
    EXPECT_EQ(manager->GetPositionOfFirstInputInfo(), engine::Vector3::Zero());
    Frame();
    EXPECT_EQ(manager->GetPositionOfFirstInputInfo(), engine::Vector3::Zero());  // the pointer record, never moved
}

// The order of events is the manager's own, not that of the key presses. Two Enter keys in one
// frame give one enterDown, and an arrow gives its hold in the same frame as its down. Escape
// stays down afterwards without repeating.
TEST_F(InputFixture, KeysRaiseTheirEventsInOrderAndEscapeOnce) {
    RecordAll();
    in.PressKey(engine::KeyCode::LeftArrow);
    in.PressKey(engine::KeyCode::UpArrow);
    in.PressKey(engine::KeyCode::Return);
    in.PressKey(engine::KeyCode::KeypadEnter);
    in.PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(Take(), (Strings{"upArrow", "leftDown", "leftHold", "enterDown", "back"}));
    Frame();
    EXPECT_EQ(Take(), Strings{"leftHold"});
    in.ReleaseKey(engine::KeyCode::LeftArrow);
    in.PressKey(manager->ChromeBookReturn);
    in.PressKey(engine::KeyCode::Tab);
    Frame();
    EXPECT_EQ(Take(), (Strings{"leftUp", "enterDown", "tab"}));
}

TEST_F(InputFixture, ZoneFlagsDescribeThePointAndSkipInactiveOrDestroyedElements) {
    RecordAll();
    auto* slotObject = engine::GameObject::Create("slot");
    slotObject->transform()->SetPosition({100, 100, 0});
    auto* slot = slotObject->AddComponent<engine::RectTransform>();  // 100 x 100 around its centre
    auto* pauseObject = engine::GameObject::Create("pause");
    pauseObject->transform()->SetPosition({500, 500, 0});
    auto* pause = pauseObject->AddComponent<engine::RectTransform>();
    manager->RegisterNewGameZone(game::GameZoneType::InventorySlot, slot);
    manager->RegisterNewGameZone(game::GameZoneType::InventorySlot, slot);
    manager->RegisterNewGameZone(game::GameZoneType::PauseButton, pause);
    manager->RegisterNewGameZone(game::GameZoneType::Game, pause);
    manager->RegisterNewGameZone(game::GameZoneType::HintButton, nullptr);
    EXPECT_EQ(manager->GameZones().size(), 3u);

    // The half second makes the press too long for a click and the six frames let everything
    // settle, so the first line taken is this press's down.
    auto pressAt = [&](engine::Vector3 p) {
        in.MovePointer(p);
        in.PressButton(0);
        Frame();
        in.ReleaseButton(0);
        Frame(0.5f);
        Frames(6);
        return Take().front();
    };
    // The slot covers 50 to 150 on both axes. Its flag 2 joins the 1 that is there at each point
    // tried, giving 3; over the pause button it is 16 + 1 = 17.
    EXPECT_EQ(pressAt({120, 80, 0}), "down(-1@120,80 3)");
    EXPECT_EQ(pressAt({520, 480, 0}), "down(-1@520,480 17)");
    EXPECT_EQ(pressAt({300, 300, 0}), "down(-1@300,300 1)");
    slotObject->SetActive(false);
    EXPECT_EQ(pressAt({120, 80, 0}), "down(-1@120,80 1)");
    // The destroyed slot was not unregistered, so the manager has to pass over the dead entry by
    // itself.
    engine::DestroyImmediate(slotObject);
    EXPECT_EQ(pressAt({120, 80, 0}), "down(-1@120,80 1)");
    EXPECT_TRUE(game::ZoneFlagsWrap(17).ContainsZone(game::GameZoneType::PauseButton));
    EXPECT_FALSE(game::ZoneFlagsWrap(1).ContainsUIZone());
}

// With game time stopped, ten frames of holding measure as no time, so the distance alone decides
// and the press is a valid click. Its wait cannot run out either until time runs again.
TEST_F(InputFixture, PausedTimeJudgesClicksByDistanceAndHoldsTheClick) {
    RecordAll();
    engine::Time::SetTimeScale(0.0f);
    in.PressButton(0);
    Frame();
    Frames(10);
    in.ReleaseButton(0);
    Frame();
    Frames(10);
    Strings events = Take();
    std::erase_if(events, [](const std::string& e) { return e.rfind("hold", 0) == 0; });
    EXPECT_EQ(events, (Strings{"down(-1@0,0 1)", "up(-1@0,0 1)"}));
    EXPECT_TRUE(manager->WaitingForDoubleClickOrTap());
    engine::Time::SetTimeScale(1.0f);
    Frames(6);
    EXPECT_EQ(Take(), Strings{"click(-1@0,0 1)"});
}

}  // namespace
