// The overlays of the powers: the eyepieces and their meshes, the splatter loop, the bottle with its
// bubbles, the time-window slider and the rail.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/create_custom_mesh_in_ui.h"
#include "frontend/powers/ocular_panel.h"
#include "frontend/powers/time_shift_bottle_inside.h"
#include "frontend/powers/time_shift_ocular_panel.h"
#include "frontend/powers/time_shift_splatter.h"
#include "frontend/powers/time_shift_window_phase_slider.h"
#include "powers_fixture.h"
#include "progress/panel_controller.h"

namespace {

using P = game::PlayerPowersEnum;

// Builds the component on an inactive object, so setup fills its fields before the object is first
// active with it. The component therefore never runs half wired. Anything a component needs when
// it is activated must be set inside setup, not after the call returns.
template <typename T, typename F>
T* Make(const std::string& name, F&& setup) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    setup(*component);
    go->SetActive(true);
    return component;
}

// The defaulted comparison covers all five flags, so one EXPECT_EQ also catches an overlay that
// should have stayed hidden. The field order is the order of the brace lists in Look and in the
// test cases.
struct OverlaysSeen {
    bool echoEye, timeEye, streams, window, splatter;
    bool operator==(const OverlaysSeen&) const = default;
};

class Overlays : public powers_test::PowersTest {
protected:
    // Starts the scene first, so the overlays join a running scene, each wired before it is
    // activated. The eyepieces and meshes are not hidden here; the first check in the next test
    // expects the panels to have hidden them while no power is active.
    void SetUp() override {
        StartIn("Hall");
        echoEye = engine::GameObject::Create("Echo eye");
        timeEye = engine::GameObject::Create("Time eye");
        streams = engine::GameObject::Create("Streams")->AddComponent<game::CreateCustomMeshInUI>();
        window = engine::GameObject::Create("Window")->AddComponent<game::CreateCustomMeshInUI>();
        engine::Animator* railAnimator = progress_test::PanelObject("Rail");
        rail = railAnimator->gameObject()->AddComponent<game::BaseAnimationUI>();
        rail->SetPanelAnimator(railAnimator);
        railAnimator->gameObject()->SetActive(true);
        // The panel sits on its own object and not on the eyepiece it switches, so hiding the
        // eyepiece leaves the panel active to show it again.
        Make<game::OcularPanel>("Echo ocular", [&](game::OcularPanel& o) {
            o.SetOcularGO(echoEye);
            o.SetUIOcularMaterial(ocular);
        });
        Make<game::TimeShiftOcularPanel>("Time ocular", [&](game::TimeShiftOcularPanel& o) {
            o.SetWiring({timeEye, streams, window, rail});
        });
        splatterRenderer = Make<engine::Renderer>("Splatter", [&](engine::Renderer& r) { r.SetSharedMaterial(splat); });
        particles = splatterRenderer->gameObject()->AddComponent<engine::ParticleSystem>();
        child = engine::GameObject::Create("Sparks", splatterRenderer->transform())->AddComponent<engine::ParticleSystem>();
        // Make has already activated this object for the renderer. It goes off again so that the
        // splatter gets its particle list and curve before it is active.
        splatterRenderer->gameObject()->SetActive(false);
        splatter = splatterRenderer->gameObject()->AddComponent<game::TimeShiftSplatter>();
        // Only the parent system is listed. The tests check the child too, so playing and stopping
        // must reach the systems below a listed one.
        splatter->SplatterParticles.emplace_back(particles);
        // With a straight line from zero to one, the intensity equals the elapsed share of the
        // loop, so the tests can work it out: 0.1 s of 1.25 s gives 0.08.
        splatter->AnimationCurveForIntensity = engine::AnimationCurve::LinearZeroToOne();
        splatterRenderer->gameObject()->SetActive(true);
    }
    using Seen = OverlaysSeen;
    // Reads each object's own active flag, which an inactive parent would not change. The splatter
    // is judged by whether its loop runs, not by its object, which SetUp leaves active.
    Seen Look() const {
        return {echoEye->activeSelf(), timeEye->activeSelf(), streams->gameObject()->activeSelf(),
                window->gameObject()->activeSelf(), splatter->IsRunning()};
    }

    std::shared_ptr<engine::Material> ocular = engine::MakeAsset<engine::Material>("ocular");
    std::shared_ptr<engine::Material> splat = engine::MakeAsset<engine::Material>("splat");
    engine::GameObject* echoEye = nullptr;
    engine::GameObject* timeEye = nullptr;
    game::CreateCustomMeshInUI* streams = nullptr;
    game::CreateCustomMeshInUI* window = nullptr;
    game::BaseAnimationUI* rail = nullptr;
    engine::Renderer* splatterRenderer = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::ParticleSystem* child = nullptr;
    game::TimeShiftSplatter* splatter = nullptr;
};

// Lets gtest print a mismatch as named flags instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const OverlaysSeen& s) {
    return os << "{echo " << s.echoEye << " time " << s.timeEye << " streams " << s.streams << " window " << s.window
              << " splatter " << s.splatter << "}";
}

// The cases form one chain: each starts from the overlays the previous power left, so their order
// matters. No frame is stepped between them, so every change must be visible as soon as
// ChangePower returns.
TEST_F(Overlays, EachPowerShowsItsEyepieceMeshesAndSplatter) {
    EXPECT_EQ(Look(), (Seen{false, false, false, false, false}));
    struct Case {
        P power;
        Seen seen;
    };
    const Case cases[] = {
        {P::EchoWaves, {true, false, false, false, false}},
        // straight from echo waves to the anomaly phase, in one handler pass
        {P::TimeShiftAnomalyPhase, {false, true, false, false, true}},
        {P::TimeShiftSpheresPhase, {false, true, true, false, true}},
        {P::TimeShiftTimeWindowPhase, {false, true, true, true, true}},  // streams close 2 s later
        {P::NoneActivated, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        powers->ChangePower(c.power, false);
        EXPECT_EQ(Look(), c.seen) << int(c.power);
    }
    // The loop having ended is not enough: both particle systems and the renderer must be off as
    // well once no power is active.
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_FALSE(splatterRenderer->enabled());
}

TEST_F(Overlays, CorrectSymbolKeepsTheSplatterOpensTheRailAndClosesTheStreamsAfterTheFade) {
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    powers->ChangePower(P::TimeShiftSpheresPhase, false);
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    // Four steps make 1.0 s, which is still inside the 2 s fade, so the streams must be open while
    // the rail has already opened.
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_TRUE(streams->gameObject()->activeSelf());
    EXPECT_TRUE(rail->panelInOpenedState());
    // Five more steps bring the total to 2.25 s. Eight steps would land exactly on the 2 s limit;
    // the ninth clears it.
    for (int i = 0; i < 5; ++i) rt.Step(0.25f);
    EXPECT_FALSE(streams->gameObject()->activeSelf());
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_TRUE(splatter->IsRunning());
}

TEST_F(Overlays, EnteringTheAnomalyPhaseAgainRestartsTheOneSplatterLoop) {
    // Gives the frame a delta of 0.1 s before the loop exists. The loop takes its first step
    // inside ChangePower with that delta, which is why the intensity below is already 0.08 without
    // a frame in between.
    rt.Step(0.1f);
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    EXPECT_NEAR(splatterRenderer->material()->GetFloat("_EffectIntensity"), 0.1f / 1.25f, 1e-5f);
    rt.Step(0.1f);
    // The splatter keeps running through the spheres phase, so returning to the anomaly phase
    // meets a live loop. It must start again from zero: 0.1 s at once plus 0.1 s from the next
    // frame gives 0.2 / 1.25 = 0.16.
    powers->ChangePower(P::TimeShiftSpheresPhase, false);
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    rt.Step(0.1f);
    // One loop: 0.2 s into the new loop; two loops would have advanced it twice as far.
    EXPECT_NEAR(splatterRenderer->material()->GetFloat("_EffectIntensity"), 0.2f / 1.25f, 1e-5f);
    EXPECT_EQ(splatterRenderer->material()->GetFloat("_OuterHide"), 1.0f);
    EXPECT_TRUE(splatterRenderer->enabled());
}

TEST_F(Overlays, EchoEyepieceTurnsWithTheCameraHeading) {
    powers->ChangePower(P::EchoWaves, false);
    // Read in the frame update, before the camera chases its rig again in the late update.
    rig.camera->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    rt.Step(0.02f);
    // The heading is in degrees and the material takes radians, so 90 becomes about 1.5708. The
    // value is read from the very material handed to the panel, so the panel must write to that
    // one and not to a copy.
    EXPECT_NEAR(ocular->GetFloat("_Angle"), 90.0f * 0.017453292f, 1e-5f);
}

// The starting width of 10 is deliberately far off. A height of 900 at 16:9 gives 900 * 16 / 9 =
// 1600.
TEST_F(Overlays, EyepieceImageIsSizedToItsAspect) {
    auto* rect = Make<engine::RectTransform>("Eye image", [](engine::RectTransform& r) { r.SetSizeDelta({10.0f, 900.0f}); });
    rect->gameObject()->AddComponent<game::OcularImageResize>();
    rt.Step(0.02f);
    EXPECT_NEAR(rect->sizeDelta().x, 1600.0f, 1e-2f);
}

TEST_F(Overlays, SliderMovesTheHandleOnlyInTheWindowPhaseAndStartsThereAtTheDefault) {
    auto* knob = engine::GameObject::Create("Knob")->AddComponent<engine::RectTransform>();
    auto* slider = Make<engine::Slider>("Slider", [](engine::Slider&) {});
    slider->gameObject()->SetActive(false);
    slider->gameObject()->AddComponent<game::TimeShiftWindowPhaseSlider>()->SetSliderKnob(knob);
    slider->gameObject()->SetActive(true);
    EXPECT_EQ(rig.input->GameZones().back().Zone, game::GameZoneType::TimeShiftSlider);
    // Outside the window phase the slider may move but the handle must not: 0.9 on the slider
    // leaves the handle at 0.5.
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    slider->SetValue(0.9f);
    EXPECT_EQ(powers->CurrentTimeHandlePosition(), 0.5f);
    // Must come before the phase change, because entering the window phase is what applies the
    // default. Slider and handle then both read 0.2, and the 0.9 set earlier is dropped.
    powers->SetDefaultTimePosition(0.2f);
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    EXPECT_EQ(slider->value(), 0.2f);
    EXPECT_EQ(powers->CurrentTimeHandlePosition(), 0.2f);
    slider->SetValue(0.9f);
    EXPECT_EQ(powers->CurrentTimeHandlePosition(), 0.9f);
    EXPECT_EQ(powers->CurrentTimeWindow(), 1);
}

TEST_F(Overlays, RailImageShowsWhileTheTimeShiftMayBeUsed) {
    // Set before the rail exists, so the hidden image proves that the rail reads the current state
    // when it starts. The later switch to true is checked without a step, so it must take effect
    // at once.
    powers->SetCanUseTimeShift(false);
    auto* image = Make<engine::Image>("Rail image", [](engine::Image&) {});
    image->gameObject()->SetActive(false);
    image->gameObject()->AddComponent<game::TimeshiftUIRail>();
    image->gameObject()->SetActive(true);
    rt.Step(0.02f);
    EXPECT_FALSE(image->enabled());
    powers->SetCanUseTimeShift(true);
    EXPECT_TRUE(image->enabled());
}

TEST_F(Overlays, BottleBlendsToBlueForTheSymbolAndJumpsWhenInactive) {
    auto* bottle = Make<engine::Image>("Bottle", [](engine::Image&) {});
    bottle->gameObject()->SetActive(false);
    auto* inside = bottle->gameObject()->AddComponent<game::TimeShiftBottleInside>();
    inside->IdleColor = engine::Gradient();
    bottle->gameObject()->SetActive(true);
    rt.Step(0.25f);
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    powers->ChangePower(P::TimeShiftSpheresPhase, false);
    EXPECT_EQ(inside->CurrentIdleBlend(), 1.0f);  // the first step writes the start
    // The blend falls from 1 to 0 over 2 s: four steps of 0.25 s reach 1 - 1.0 / 2 = 0.5, and four
    // more reach 0.
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_NEAR(inside->CurrentIdleBlend(), 0.5f, 1e-5f);
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_EQ(inside->CurrentIdleBlend(), 0.0f);
    rt.Step(0.25f);  // the colour follows in the next frame update
    EXPECT_EQ(bottle->color().b, 1.0f);
    EXPECT_EQ(bottle->color().r, 0.0f);
    // An inactive bottle cannot play the blend over frames, so the value must jump to its end
    // during ChangePower. No step follows, and 1.0 is expected straight away.
    bottle->gameObject()->SetActive(false);
    powers->ChangePower(P::NoneActivated, false);
    EXPECT_EQ(inside->CurrentIdleBlend(), 1.0f);
}

TEST_F(Overlays, BubbleRisesWithOneWobbleAndEndsOnItsFinalPoint) {
    auto* bottle = engine::GameObject::Create("Bottle");
    auto* bubble = Make<game::TimeShiftBottleBubble>("Bubble", [](game::TimeShiftBottleBubble& b) {
        b.StartPosition = {0.0f, 0.0f, 0.0f};
        b.FinalPosition = {0.0f, 100.0f, 0.0f};
        // Each minimum equals its maximum, which leaves a single possible value and makes the path
        // predictable.
        b.minDuration = b.MaxDuration = 1.0f;
        b.minSinAmplitude = b.MaxSinAmplitude = 3.0f;
        b.minSinWaveMod = b.MaxSinWaveMod = 1.0f;
        b.PossibleSprites = {"bubble_a"};
    });
    bubble->transform()->SetParent(bottle->transform(), false);
    // Added switched off, so the later check shows that the bubble itself enabled the image.
    bubble->gameObject()->AddComponent<engine::Image>()->SetEnabled(false);
    rt.Step(0.125f);  // its start runs one step of its own before the frame's
    EXPECT_EQ(bubble->GetComponent<engine::Image>()->sprite, "bubble_a");
    EXPECT_TRUE(bubble->GetComponent<engine::Image>()->enabled());
    // A quarter of the way up: the wobble is at its widest, across the rise.
    EXPECT_NEAR(std::abs(bubble->transform()->localPosition().x), 3.0f, 1e-3f);
    // Two steps of 0.125 s make a quarter of the 1 s rise: y is 25, and one full sine wave is at
    // its peak there, so x is 3 to one side. The side is left open by the absolute value.
    EXPECT_NEAR(bubble->transform()->localPosition().y, 25.0f, 1e-3f);
    // The bubble destroys itself, so the raw pointer must not be used after the loop. The
    // reference turns false instead. Three steps of 0.25 s added to the 0.25 s so far complete the
    // 1 s.
    engine::Ref<game::TimeShiftBottleBubble> alive(bubble);
    for (int i = 0; i < 3; ++i) rt.Step(0.25f);
    EXPECT_FALSE(alive);  // ended on (0, 100) and destroyed itself
}

TEST_F(Overlays, BubbleWithoutSpritesOrRiseKeepsItsSpriteAndStaysANumber) {
    auto* bubble = Make<game::TimeShiftBottleBubble>("Bubble", [](game::TimeShiftBottleBubble& b) {
        // Equal start and end points give a rise of zero length, which has no direction to
        // normalise or to wobble across. The cross product must then be zero and the position must
        // stay at 5 rather than become NaN. The sprite list stays empty, so the image keeps its
        // own sprite.
        b.StartPosition = b.FinalPosition = {5.0f, 5.0f, 0.0f};
    });
    auto* image = bubble->gameObject()->AddComponent<engine::Image>();
    image->sprite = "own";
    rt.Step(0.25f);
    EXPECT_EQ(image->sprite, "own");
    EXPECT_EQ(bubble->CrossProd(), engine::Vector3::Zero());
    EXPECT_FALSE(std::isnan(bubble->transform()->localPosition().x));
    EXPECT_NEAR(bubble->transform()->localPosition().x, 5.0f, 1e-5f);
}

}  // namespace
