/*
 * Checks the small components that sit beside the input manager: the back key's button, the zones
 * that UI elements register, screen turns and the cursor. The first two use InputFixture for its
 * manager and scripted keys. The tests that create objects without it declare an engine::Runtime
 * first and step it themselves, because the components act during a step. The cursor definition is
 * a plain object and needs neither.
 */
#include "engine/rendering/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "player/input/back_button_trigger.h"
#include "player/input/cursor_manager.h"
#include "player/input/device_orientation_manager.h"
#include "player/input/register_ui_game_zone.h"
#include "tests/input/input_fixture.h"

namespace {

using input_test::InputFixture;

TEST_F(InputFixture, BackKeyPressesTheButtonOnceWhileItsConditionsHold) {
    auto* eventsObject = engine::GameObject::Create("EventSystem");
    auto* events = eventsObject->AddComponent<engine::EventSystem>();
    auto* go = engine::GameObject::Create("back");
    auto* button = go->AddComponent<engine::Button>();
    auto* trigger = go->AddComponent<game::BackButtonTrigger>();
    trigger->isOneStackPanel = true;  // no panel is open
    int presses = 0;
    auto sub = button->onClick.Subscribe([&] { ++presses; });
    // Takes two frames, so the key is seen to go up and the next call counts as a new press.
    auto pressBack = [&] {
        in.PressKey(engine::KeyCode::Escape);
        Frame();
        in.ReleaseKey(engine::KeyCode::Escape);
        Frame();
    };
    pressBack();
    EXPECT_EQ(presses, 1);
    // Each condition is put back before the next is broken, so each refusal has one cause: the
    // event system disabled, the button's object inactive, the event system's object inactive.
    events->SetEnabled(false);
    pressBack();
    events->SetEnabled(true);
    go->SetActive(false);
    pressBack();
    go->SetActive(true);
    eventsObject->SetActive(false);
    pressBack();
    EXPECT_EQ(presses, 1);
    engine::DestroyImmediate(go);
    // The event system works again here, so it is the destruction that keeps the count at 1.
    eventsObject->SetActive(true);
    pressBack();  // the destroyed trigger has let go of the event
    EXPECT_EQ(presses, 1);
}

TEST_F(InputFixture, ZoneRegistersItsOwnRectangleAtStart) {
    auto* slot = engine::GameObject::Create("slot");
    slot->AddComponent<engine::RectTransform>();
    // ZoneType is set after AddComponent returns, so registration has to wait for the first frame.
    // The object without a RectTransform leaves no entry.
    slot->AddComponent<game::RegisterUIGameZone>()->ZoneType = game::GameZoneType::HintButton;
    engine::GameObject::Create("not ui")->AddComponent<game::RegisterUIGameZone>()->ZoneType = game::GameZoneType::PauseButton;
    Frame();
    ASSERT_EQ(manager->GameZones().size(), 1u);
    EXPECT_EQ(manager->GameZones()[0].Zone, game::GameZoneType::HintButton);
}

// Of the six settings three are reported: the first landscape side, then each change of side. A
// repeated side and portrait raise nothing, and portrait in between does not hide the change from
// left to right.
TEST(DeviceOrientationManager, ReportsEachTurnToTheOtherLandscapeSideOnce) {
    engine::Runtime rt;
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    auto* manager = engine::GameObject::Create("orientation")->AddComponent<game::DeviceOrientationManager>();
    std::vector<engine::ScreenOrientation> seen;
    auto sub = manager->landScapeOrientation.Subscribe([&](engine::ScreenOrientation o) { seen.push_back(o); });
    for (auto o : {engine::ScreenOrientation::Portrait, engine::ScreenOrientation::LandscapeLeft, engine::ScreenOrientation::LandscapeLeft,
                   engine::ScreenOrientation::Portrait, engine::ScreenOrientation::LandscapeRight, engine::ScreenOrientation::LandscapeLeft}) {
        engine::Screen::SetOrientation(o);
        rt.Step(0.1f);
    }
    EXPECT_EQ(seen, (std::vector<engine::ScreenOrientation>{engine::ScreenOrientation::LandscapeLeft, engine::ScreenOrientation::LandscapeRight,
                                                            engine::ScreenOrientation::LandscapeLeft}));
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

TEST(CursorDefinition, SupportFollowsTheFilledListsAndRatesAreNotNegative) {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    struct Case {
        bool software, hardware;
        game::CursorTypeEnum support;
    } cases[] = {{true, true, game::CursorTypeEnum::SoftwareHardware},
                 {true, false, game::CursorTypeEnum::SoftwareOnly},
                 {false, true, game::CursorTypeEnum::HardwareOnly},
                 {false, false, game::CursorTypeEnum::CursorUnDefinied}};
    for (const auto& c : cases) {
        // A new definition per case, since the support is worked out from which lists were filled.
        game::CursorDefinition d;
        if (c.software) d.SetSoftwareCursorTextures({texture});
        if (c.hardware) d.SetHardwareCursorTextures({texture});
        EXPECT_EQ(d.CursorSupport(), c.support);
    }
    game::CursorDefinition d;
    // A negative rate reads back as exactly zero.
    d.SetSoftwareCursorFPS(-3.0f);
    EXPECT_EQ(d.SoftwareCursorFPS(), 0.0f);
}

// Adding the component leaves the cursor visible; the first step hides it.
TEST(CursorManager, HidesTheSystemCursorAtStart) {
    engine::Runtime rt;
    auto* cursors = engine::GameObject::Create("cursor")->AddComponent<game::CursorManager>();
    EXPECT_TRUE(engine::Input::cursorVisible());
    rt.Step(0.1f);
    EXPECT_FALSE(engine::Input::cursorVisible());
    cursors->SetSoftwareCursorEnabled(true);
    EXPECT_TRUE(cursors->SoftwareCursorEnabled());
}

}  // namespace
