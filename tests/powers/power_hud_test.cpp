// The HUD of the powers: the glove panel's buttons with their glow, the main button, the panels and
// hint arrows that follow the powers' availability, and the flight of the echo button.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/powers/arm_glove_activation_btn.h"
#include "frontend/powers/glove_arrow.h"
#include "frontend/powers/main_special_powers_btn.h"
#include "frontend/powers/power_activation_btn.h"
#include "frontend/powers/ui_glove_btn_anims.h"
#include "frontend/powers/ui_special_power_panel.h"
#include "powers_fixture.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/panel_controller.h"

namespace {

using powers_test::Lines;
using P = game::PlayerPowersEnum;

// A panel with its state machine; T is added before the object wakes, then setup runs.
template <typename T, typename F>
T* OnPanel(const char* name, F&& setup) {
    // The component, its panel and the setup are complete before SetActive(true), so code that
    // runs on waking finds its references in place.
    engine::Animator* animator = progress_test::PanelObject(name);
    auto* panel = animator->gameObject()->AddComponent<game::BaseAnimationUI>();
    panel->SetPanelAnimator(animator);
    T* component = animator->gameObject()->AddComponent<T>();
    setup(*component);
    animator->gameObject()->SetActive(true);
    return component;
}

// Three buttons share the glove's panel. The main button sits on that panel's object and opens and
// closes it, the echo button has no panel of its own, and the time-shift button has one but also
// refers to the glove as its main panel.
class PowerHud : public powers_test::PowersTest {
protected:
    void SetUp() override {
        StartIn("Hall");
        engine::GameObject::Create("Inventory")->AddComponent<game::InventoryManager>();
        // The colours differ in red and start with different alphas, so a test can tell a change
        // of alpha alone from a rewritten colour, and an untouched glow from one set to 0.
        glowEcho = Image("Echo glow", engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
        glowTime = Image("Time glow", engine::Color(0.6f, 0.4f, 0.2f, 0.0f));
        wheel = Image("Wheel", engine::Color::White());
        main = OnPanel<game::MainSpecialPowersBtn>("Glove", [](auto&) {});
        glove = main->GetComponent<game::BaseAnimationUI>();
        auto* echoObject = engine::GameObject::Create("Echo button");
        // The object is inactive while it is wired, so the button wakes with its panel, glow and
        // wheel already set. OnPanel() does the same for the other two buttons.
        echoObject->SetActive(false);
        echo = echoObject->AddComponent<game::EchoWavesActivationBtn>();
        echo->SetMainPanel(glove);
        echo->SetGlowImage(glowEcho);
        echo->SetWheel1(wheel, 50.0f);
        echo->gameObject()->SetActive(true);
        time = OnPanel<game::TimeShiftActivationBtn>("Time button", [&](game::TimeShiftActivationBtn& b) {
            b.SetMainPanel(glove);
            b.SetGlowImage(glowTime);
        });
        // The main button is awake by now, so it gets its two partners after waking and must not
        // need them earlier.
        main->SetEchoWavesActBtn(echo);
        main->SetTimeShiftActBtn(time);
        Take();
    }
    static engine::Image* Image(const char* name, engine::Color c) {
        auto* image = engine::GameObject::Create(name)->AddComponent<engine::Image>();
        image->SetColor(c);
        return image;
    }
    // The finger held on the glove at height y (the manager keeps a position it is given while no
    // button is down).
    void Pointer(float y) {
        // Only the height matters to these tests: on the screen 1080 high, 540 is the middle, the
        // upper half belongs to the echo waves and the lower to the time shift. The step that
        // follows lets the buttons react to the new position.
        rig.input->SetCurrentScreenPosition({960.0f, y, 0.0f});
        rt.Step(0.02f);
    }
    // With the default step, six frames are 0.3 s, which the tests count as enough for the panel
    // to open or close.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // Press the main button, let the panel open (or not), release at height y.
    void PressAndRelease(float y, int framesOpen = 6) {
        main->openSpecialPowerPanel();
        Frames(framesOpen);
        Pointer(y);
        main->closeSpecialPowerPanel();
    }

    engine::Image* glowEcho = nullptr;
    engine::Image* glowTime = nullptr;
    engine::Image* wheel = nullptr;
    game::MainSpecialPowersBtn* main = nullptr;
    game::BaseAnimationUI* glove = nullptr;
    game::EchoWavesActivationBtn* echo = nullptr;
    game::TimeShiftActivationBtn* time = nullptr;
};

// Releasing on the power that is already on switches it off, and each time-shift phase counts as
// the time shift: from the window phase, height 100 leads to none, while height 900 goes straight
// over to the echo waves.
TEST_F(PowerHud, ReleaseChoosesThePowerOfTheHalfThePointerIsIn) {
    struct Case {
        P before;
        float y;
        int framesOpen;
        P after;
    };
    const Case cases[] = {
        {P::NoneActivated, 540.0f, 6, P::EchoWaves},             // exactly mid-height: echo waves
        {P::NoneActivated, 539.0f, 6, P::TimeShiftAnomalyPhase},
        {P::NoneActivated, 900.0f, 0, P::NoneActivated},          // released before the panel opened
        {P::TimeShiftTimeWindowPhase, 100.0f, 6, P::NoneActivated},
        {P::TimeShiftTimeWindowPhase, 900.0f, 6, P::EchoWaves},
        {P::EchoWaves, 100.0f, 6, P::TimeShiftAnomalyPhase},
    };
    for (const Case& c : cases) {
        // The power is set before the wait, so the panel left open by the previous row has closed
        // by the time this row opens it again.
        powers->ChangePower(c.before, false);
        Frames(6);  // the panel closes
        if (c.before == P::NoneActivated) {
            main->openSpecialPowerPanel();
        } else {
            glove->OpenAnimationPanel(false);  // a press would only switch the power off
        }
        Frames(c.framesOpen);
        Pointer(c.y);
        main->closeSpecialPowerPanel();
        EXPECT_EQ(powers->CurrentPower(), c.after) << int(c.before) << " at " << c.y;
    }
}

// The press itself switches the power off, so the release after it finds a closed panel and
// chooses nothing. The journal also holds the lines of that change, which is why the test counts
// the panel's opening sound and does not compare the whole list.
TEST_F(PowerHud, PressWhileAPowerIsOnSwitchesItOffAndLeavesThePanelClosed) {
    powers->ChangePower(P::EchoWaves, true);
    Take();
    main->openSpecialPowerPanel();
    Frames(6);
    EXPECT_EQ(powers->CurrentPower(), P::NoneActivated);
    EXPECT_FALSE(glove->panelInOpenedState());
    main->closeSpecialPowerPanel();
    EXPECT_EQ(powers->CurrentPower(), P::NoneActivated);
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "sound ui_showDevices"), 0);
}

TEST_F(PowerHud, InactiveButtonsRespondToNothing) {
    powers->SetEchoWavesPowerButtonActive(false);
    powers->SetTimeShiftPowerButtonActive(false);
    Take();
    main->openSpecialPowerPanel();
    Frames(6);
    EXPECT_FALSE(glove->panelInOpenedState());
    EXPECT_TRUE(Take().empty());

    // Only the time-shift button off: a release in its half hides its glow a frame later, no power.
    powers->SetEchoWavesPowerButtonActive(true);
    // One active button is enough for the panel to open, and the glow then follows the pointer for
    // the inactive button too: at height 0 it reaches 1.
    main->openSpecialPowerPanel();
    Frames(6);
    Pointer(0.0f);
    EXPECT_NEAR(glowTime->color().a, 1.0f, 1e-5f);
    main->closeSpecialPowerPanel();
    EXPECT_EQ(powers->CurrentPower(), P::NoneActivated);
    // The release leaves the glow as it is; the next frame clears it, hence the two checks around
    // a single step.
    EXPECT_NEAR(glowTime->color().a, 1.0f, 1e-5f);
    rt.Step(0.02f);
    EXPECT_EQ(glowTime->color().a, 0.0f);
}

// The glow's alpha is the pointer's distance from mid-height divided by half the screen height. At
// 810 that is 270 / 540 = 0.5 for the echo button, at 1080 it is 1, and at 270 the time-shift
// button gets 0.5. In the other button's half a glow stays at 0.
TEST_F(PowerHud, GlowFollowsThePointersClosenessWhileThePanelIsOpen) {
    Pointer(810.0f);
    EXPECT_EQ(glowEcho->color().a, 0.3f);  // panel closed: unchanged
    main->openSpecialPowerPanel();
    Frames(6);
    Pointer(810.0f);  // three quarters up a 1080 screen
    EXPECT_NEAR(glowEcho->color().a, 0.5f, 1e-5f);
    // Red keeps its starting value, so the glow changes only the alpha here.
    EXPECT_NEAR(glowEcho->color().r, 0.2f, 1e-5f);
    EXPECT_EQ(glowTime->color().a, 0.0f);
    const float before = wheel->transform()->eulerAngles().z;
    Pointer(1080.0f);
    // The wheel turns by closeness times its speed times the frame time: 1.0 * 50 * 0.02 is one
    // degree.
    EXPECT_NEAR(wheel->transform()->eulerAngles().z - before, 1.0f * 50.0f * 0.02f, 1e-3f);
    // The time-shift button glows only while the time shift may be used.
    Pointer(270.0f);
    EXPECT_NEAR(glowTime->color().a, 0.5f, 1e-5f);
    powers->SetCanUseTimeShift(false);
    Pointer(0.0f);
    // The pointer at height 0 would give 1, so the kept 0.5 shows that the glow is left alone and
    // not cleared once the time shift may not be used.
    EXPECT_NEAR(glowTime->color().a, 0.5f, 1e-5f);
    // A screen of no height gives no glow and no undefined value.
    engine::Device::Current().screenHeight = 0;
    // Half of a height of 0 would be the divisor here, so the closeness needs a case of its own
    // that yields 0.
    Pointer(0.0f);
    EXPECT_EQ(glowEcho->color().a, 0.0f);
}

// The pointer is at 1000, in the upper half, so the change chooses the echo waves without
// closeSpecialPowerPanel() being called.
TEST_F(PowerHud, InventoryChangeWhileTheGloveIsOpenActsLikeARelease) {
    main->openSpecialPowerPanel();
    Frames(6);
    Pointer(1000.0f);
    game::InventoryManager::Instance()->InventoryChanged.Raise();
    EXPECT_EQ(powers->CurrentPower(), P::EchoWaves);
}

TEST_F(PowerHud, AvailabilityOpensAndClosesThePanelsAndTheArrowsAfterTheirDelay) {
    auto* arm = OnPanel<game::ArmGloveActivationBtn>("Arm", [](auto&) {});
    auto* down = OnPanel<game::GloveArrowDown>("Down arrow", [](auto&) {});
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<engine::RectTransform>();
    auto* whole = OnPanel<game::UISpecialPowerPanel>("Powers", [&](game::UISpecialPowerPanel& p) { p.SetExclusionZone(zone); });
    ASSERT_FALSE(rig.input->GameZones().empty());
    // Waking the panel adds its exclusion zone to the input manager's zones, and the newest entry
    // is the last one.
    EXPECT_EQ(rig.input->GameZones().back().Zone, game::GameZoneType::PowerButton);
    auto opened = [](engine::Component* c) { return c->GetComponent<game::BaseAnimationUI>()->panelInOpenedState(); };

    // The delay is set before the availability changes, as it is counted from there. The panels
    // are open after 0.2 s, while the arrow still waits for its 1 s.
    powers->SetPowerArrowDownDelay(1.0f);
    powers->callEventspecialPowersEnabled(true);
    powers->SetCanUseArmGlove(true);
    powers->SetCanUseTimeShift(true);
    Frames(4);  // 0.2 s
    EXPECT_TRUE(opened(arm));
    EXPECT_TRUE(opened(whole));
    EXPECT_TRUE(opened(time));
    EXPECT_FALSE(opened(down));
    powers->SetCanUseTimeShift(false);  // within the delay: the arrow never opens
    powers->SetCanUseArmGlove(false);
    // These 1.5 s run well past the delay, so an opening that had merely been postponed would show
    // up here.
    Frames(30);
    EXPECT_FALSE(opened(down));
    EXPECT_FALSE(opened(arm));
    EXPECT_FALSE(opened(time));
    powers->SetCanUseTimeShift(true);
    // The delay starts anew with the second availability: 1.2 s cover the full 1 s and leave 0.2 s
    // for the arrow's panel to open.
    Frames(24);  // 1.2 s
    EXPECT_TRUE(opened(down));
}

TEST_F(PowerHud, EchoButtonFliesToItsWorldPointThenFadesIn) {
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    // A scale factor other than 1 makes the conversion visible: the canvas position is the screen
    // point divided by 2.
    canvas->SetScaleFactor(2.0f);
    auto* target = engine::GameObject::Create("Echo point");
    const engine::Transform* eye = rig.camera->transform();
    // A point straight ahead of the camera has a sensible screen position for the button to fly
    // to.
    target->transform()->SetPosition(eye->position() + eye->forward() * 5.0f);
    auto* flying = engine::GameObject::Create("Flying")->AddComponent<engine::RectTransform>();
    flying->gameObject()->SetActive(false);
    auto* anims = engine::GameObject::Create("Anims")->AddComponent<game::UIGloveBtnAnims>();
    game::UIGloveBtnAnims::Wiring w;
    w.OurCanvas = canvas;
    w.WorldPositionForEcho = target->transform();
    w.AnimatedEchoBtn = flying;
    w.EchoBtnImageSource = glowEcho;
    anims->SetWiring(w);
    rig.camera->SetCameraComponent(rig.camera->GetComponent<engine::Camera>());

    anims->REFLNODE_StartPlacingEchoBtn();
    EXPECT_TRUE(flying->gameObject()->activeSelf());
    // The resting image turns transparent as soon as the flight starts, so the button is not seen
    // twice.
    EXPECT_EQ(glowEcho->color().a, 0.0f);
    // After 0.3 s the flight is over: the flying copy is hidden but keeps its last position, which
    // is compared below. The next 0.6 s cover the fade-in.
    Frames(6);
    EXPECT_FALSE(flying->gameObject()->activeSelf());
    const engine::Vector3 s = rig.camera->CameraComponent()->WorldToScreenPoint(target->transform()->position());
    EXPECT_NEAR(flying->anchoredPosition().x, s.x / 2.0f, 1e-2f);
    EXPECT_NEAR(flying->anchoredPosition().y, s.y / 2.0f, 1e-2f);
    Frames(12);
    EXPECT_EQ(glowEcho->color().a, 1.0f);
    // The fade ends with red at 1, not at the image's former 0.2, so it does more than raise the
    // alpha.
    EXPECT_EQ(glowEcho->color().r, 1.0f);
}

}  // namespace
