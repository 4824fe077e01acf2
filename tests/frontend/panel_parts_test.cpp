/*
 * Runs small panel components inside a real engine runtime and checks what they leave behind:
 * parents, angles, warnings and the selected object. Each test creates its Runtime first, builds
 * objects, fills in their fields and then steps frames, because the reparenting and the spinning
 * happen during steps. The spinner test also depends on state outside its objects, namely an angle
 * kept by index and the global time scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "frontend/panels/canvas_parenting.h"
#include "frontend/panels/rotating_sprite.h"
#include "frontend/panels/ui_panels_manager.h"
#include "frontend/panels/ui_reparent_on_start.h"
#include "support/log_capture.h"

namespace {

// World angle in degrees. The comparisons that must ignore full turns add 360 and take the
// remainder by 360, so -352.5 and 7.5 both count as 7.5.
float ZAngle(const engine::Transform* t) { return t->eulerAngles().z; }

TEST(PanelPartsTest, ReparentingComponentsMoveTheirObjects) {
    engine::Runtime rt;
    auto* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({100, 50, 0});
    auto* target = holder->AddComponent<engine::RectTransform>();
    auto* element = engine::GameObject::Create("Element");
    // The offset and the scale of 2 are there to be wiped: after the move the anchored position
    // must be zero and the scale one.
    element->transform()->SetLocalPosition({7, 8, 3});
    element->transform()->SetLocalScale({2, 2, 2});
    auto* rect = element->AddComponent<engine::RectTransform>();
    auto* reparent = element->AddComponent<game::UIReparentOnStart>();
    reparent->NewParentOnStart = target;
    EXPECT_EQ(element->transform()->parent(), nullptr) << "nothing moves before the first frame";
    rt.Step(0.02f);
    EXPECT_EQ(element->transform()->parent(), holder->transform());
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0, 0));
    EXPECT_EQ(element->transform()->localScale(), engine::Vector3::One());

    // A canvas child keeps its world place under its new parent, from its wake-up on.
    auto* floating = engine::GameObject::Create("Floating");
    // The object stays inactive until canvasParent is set, so the wake-up at SetActive(true)
    // already finds the parent and no step is needed before the checks.
    floating->SetActive(false);
    floating->transform()->SetPosition({30, 40, 0});
    floating->AddComponent<game::CanvasParenting>()->canvasParent = holder->transform();
    floating->SetActive(true);
    EXPECT_EQ(floating->transform()->parent(), holder->transform());
    // The holder stands at (100, 50, 0), so keeping this place takes a local offset of (-70, -10,
    // 0).
    EXPECT_EQ(floating->transform()->position(), engine::Vector3(30, 40, 0));

    // Without a layout rectangle of its own the element is left where it is, with a message.
    testing_support::LogCapture log;
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<game::UIReparentOnStart>()->NewParentOnStart = target;
    rt.Step(0.02f);
    EXPECT_EQ(bare->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("needs a layout rectangle"));
}

TEST(PanelPartsTest, SpinnersShareTheirAngleByIndexAndTheMenuOnesTurnWhilePaused) {
    engine::Runtime rt;
    auto* first = engine::GameObject::Create("Spinner");
    auto* spinner = first->AddComponent<game::RotatingSpriteGame>();
    spinner->index = 11;
    rt.Step(0.25f);
    const float reached = ZAngle(first->transform());
    EXPECT_NEAR(std::fmod(reached + 360.0f, 360.0f), 7.5f, 1e-3f) << "30 degrees a second";
    // With the first spinner destroyed, its angle can only reach the next one through state kept
    // outside the object.
    engine::DestroyImmediate(first);
    // A new spinner of the same index goes on from there.
    auto* second = engine::GameObject::Create("Spinner again");
    second->AddComponent<game::RotatingSpriteGame>()->index = 11;
    rt.Step(0.25f);
    // The stored 7.5 degrees plus another 0.25 s at 30 degrees a second gives 15.
    EXPECT_NEAR(std::fmod(ZAngle(second->transform()) + 360.0f, 360.0f), std::fmod(reached + 7.5f + 360.0f, 360.0f), 1e-3f);

    engine::Time::SetTimeScale(0.0f);
    auto* paused = engine::GameObject::Create("Game spinner")->transform();
    paused->gameObject()->AddComponent<game::RotatingSpriteGame>()->index = 3;
    auto* menu = engine::GameObject::Create("Menu spinner")->transform();
    auto* menuSpinner = menu->gameObject()->AddComponent<game::RotatingSpriteMainMenu>();
    menuSpinner->UseUnscaledDeltaTime = true;
    menuSpinner->speed = 90.0f;
    const float gameBefore = ZAngle(paused);
    rt.Step(0.25f);
    EXPECT_NEAR(ZAngle(paused), gameBefore, 1e-4f) << "game spinners stand while paused";
    // Asks only for more than one degree of movement either way, so neither the direction nor the
    // exact speed is fixed here.
    EXPECT_GT(std::fabs(ZAngle(menu)), 1.0f);

    testing_support::LogCapture log;
    auto* wrong = engine::GameObject::Create("Wrong")->AddComponent<game::RotatingSpriteMainMenu>();
    wrong->index = 3;
    // Two steps are run so that a warning repeated each frame would be counted twice.
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << "logged once, then the spinner stands";
    // The time scale was set through a static call and not on rt, so it is put back by hand for
    // the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST(PanelPartsTest, SelectionStaysOnlyWithAKeyboardAndPointerModule) {
    engine::Runtime rt;
    auto* systemObject = engine::GameObject::Create("EventSystem");
    auto* system = systemObject->AddComponent<engine::EventSystem>();
    auto* touchOnly = systemObject->AddComponent<engine::BaseInputModule>();
    auto* panels = engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();
    panels->SetEventsSystem(system);
    auto* button = engine::GameObject::Create("Button");
    panels->SetSelected(button);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
    // Disabled before the keyboard and pointer module is added, which leaves that one as the only
    // enabled module.
    touchOnly->SetEnabled(false);
    systemObject->AddComponent<engine::StandaloneInputModule>();
    panels->SetSelected(button);
    EXPECT_EQ(system->currentSelectedGameObject(), button);
}

}  // namespace
