/*
 * Drives animators one runtime frame at a time and checks what a caller can read back: parameters,
 * current and next state, and the normalized clock. Two hand-built controllers feed the tests, one
 * without transitions and one whose states are joined by conditions and an exit time. Setters
 * change the animator between frames, and Step then advances the clock and moves transitions
 * along. The sleep tests also watch how many animators the animation system still walks, and
 * compare clocks with exact equality, since a sleeping animator must show the same time as one
 * advanced every frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/objects.h"
#include "engine/time.h"

namespace {

std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = engine::MakeAsset<engine::AnimatorController>("door");
    c->parameters = {{"Open", engine::AnimatorControllerParameterType::Bool, 0, 0, false},
                     {"Speed", engine::AnimatorControllerParameterType::Float, 1.5f, 0, false},
                     {"Go", engine::AnimatorControllerParameterType::Trigger, 0, 0, false}};
    // The number after a state's name is its length in seconds, so a given step moves the
    // normalized clock of "Opened" half as far as that of "Closed". The 0 makes "Closed" the state
    // an animator starts in and falls back to on a reset.
    c->layers = {{"Base", {{"Closed", 1.0f}, {"Opened", 2.0f}}, 0, {}}};
    return c;
}

TEST(EngineAnimator, ParametersByNameAndHash) {
    engine::Runtime rt;
    auto* a = engine::GameObject::Create("door")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(Controller());
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    a->SetBool(engine::Animator::StringToHash("Open"), true);
    EXPECT_TRUE(a->GetBool("Open"));
    EXPECT_FALSE(a->GetBool("Speed"));  // wrong kind: warning, default
    // 0x414FA339 is the well-known CRC-32 of this sentence, so the check ties the hash to that
    // checksum and not just to itself.
    EXPECT_EQ(engine::Animator::StringToHash("The quick brown fox jumps over the lazy dog"), 0x414FA339);
}

TEST(EngineAnimator, PlayJumpsAndTimeAdvancesWithSpeed) {
    engine::Runtime rt;
    auto* a = engine::GameObject::Create("door")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(Controller());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    a->Play("Opened", 0, 0.25f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    a->SetSpeed(2.0f);
    // The clock starts at 0.25 from Play and gains 0.25 s * 2 / 2 s = 0.25, which gives the 0.5
    // below.
    rt.Step(0.25f);  // half a second of the two-second state at double speed
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // A state name the controller lacks leaves the current state as it was.
    a->Play("Missing");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
}

TEST(EngineAnimator, DisablingResetsUnlessKept) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("door");
    auto* a = go->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(Controller());
    a->SetBool("Open", true);
    a->Play("Opened");
    // Without the keep flag, going inactive and back puts parameters at the controller's defaults
    // and the layer in its default state.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(a->GetBool("Open"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    a->SetKeepAnimatorStateOnDisable(true);
    a->SetBool("Open", true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(a->GetBool("Open"));
}

}  // namespace

namespace {

using engine::AnimatorCondition;
using engine::AnimatorConditionMode;

// The fixture for transitions and sleeping. "Closed" and "Opened" wait only on a parameter, so an
// animator resting there can sleep, while "Flashing" leaves by time and has to be walked.
std::shared_ptr<engine::AnimatorController> PanelController() {
    auto c = engine::MakeAsset<engine::AnimatorController>("panel");
    c->parameters = {{"ChangeState", engine::AnimatorControllerParameterType::Bool, 0, 0, false},
                     {"Flash", engine::AnimatorControllerParameterType::Trigger, 0, 0, false}};
    engine::AnimatorControllerLayer base{"Base", {{"Closed", 1.0f}, {"Opened", 1.0f}, {"Flashing", 0.5f}}, 0, {}};
    // Reads as from state 0 to state 1 when the bool is set, with no exit time and a blend of
    // 0.25. The next entry is the way back on the opposite condition, so just one of the pair can
    // hold at a time.
    base.transitions.push_back({0, 1, {AnimatorCondition("ChangeState", AnimatorConditionMode::If)}, false, 1.0f, 0.25f});
    base.transitions.push_back({1, 0, {AnimatorCondition("ChangeState", AnimatorConditionMode::IfNot)}, false, 1.0f, 0.25f});
    // A source of -1 is no state index; the trigger tests see this entry fire from "Closed". Its
    // blend of 0 makes "Flashing" current within the same step.
    base.transitions.push_back({-1, 2, {AnimatorCondition("Flash", AnimatorConditionMode::If)}, false, 1.0f, 0.0f});
    // No conditions, only the exit time: 1.0 is one full pass, so 0.5 s after entry the state
    // leads back to "Closed".
    base.transitions.push_back({2, 0, {}, true, 1.0f, 0.0f});
    c->layers = {base};
    return c;
}

TEST(EngineAnimator, BoolTransitionBlendsWhileTheSourceStaysCurrent) {
    engine::Runtime rt;
    auto* a = engine::GameObject::Create("panel")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(PanelController());
    a->SetBool("ChangeState", true);
    rt.Step(0.1f);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Opened"));
    // The first step started the blend. Three more add 0.3 s, which covers the blend of 0.25, and
    // only then does "Opened" become current.
    rt.Step(0.1f);
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    a->SetBool("ChangeState", false);
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

TEST(EngineAnimator, TriggerIsUsedUpAndExitTimeLeadsBack) {
    engine::Runtime rt;
    auto* a = engine::GameObject::Create("panel")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(PanelController());
    a->SetTrigger("Flash");
    rt.Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flashing"));
    // A trigger that stayed set could start "Flashing" over again; here it was used up by the
    // first step, so the clock runs on to 0.2 s of 0.5.
    rt.Step(0.2f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flashing"));  // not back yet, and not again
    rt.Step(0.2f);
    // Now 0.6 s have passed since entry, beyond the 0.5 s pass, so the exit time has fired. The
    // extra step further down shows that no leftover trigger starts another flash.
    rt.Step(0.2f);  // more than one pass of 0.5 s
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    rt.Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

}  // namespace

namespace {

engine::AnimationSystem& Animation(engine::Runtime& rt) { return rt.GetSystem<engine::AnimationSystem>(); }

// The clock of a state of `length` seconds after the frames, added one frame at a time as a walked
// animator adds them.
float ClockAfter(const std::vector<float>& frames, float speed, float length) {
    float t = 0.0f;
    // Multiply, divide and add in this order for each frame. Summing the frame times first would
    // round differently, and the tests compare the result with EXPECT_EQ.
    for (float dt : frames) t += dt * speed / length;
    return t;
}

TEST(EngineAnimatorSleep, IdleAnimatorLeavesTheWalkAndKeepsItsClockExact) {
    engine::Runtime rt;
    auto* a = engine::GameObject::Create("panel")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(PanelController());
    a->SetSpeed(1.3f);
    // Frame times that vary, more runs of them than the log keeps, and a paused stretch.
    std::vector<float> scaled;
    for (int i = 0; i < 200; ++i) {
        const float dt = 0.01f + 0.0007f * static_cast<float>(i % 90);
        // Set before the step so that it applies to this frame. Frames 120 to 139 have a scale of
        // 0 and must add nothing to the clock.
        engine::Time::SetTimeScale(i >= 120 && i < 140 ? 0.0f : 1.0f);
        rt.Step(dt);
        // Read after the step and taken from the engine, so the expected clock uses the scaled
        // time and not the raw dt.
        scaled.push_back(engine::Time::deltaTime());
        EXPECT_EQ(Animation(rt).awakeCount(), 0u) << "frame " << i;
    }
    engine::Time::SetTimeScale(1.0f);
    // About 7 s of unpaused time at speed 1.3 makes roughly 9 passes of the 1 s state: the clock
    // counts on past 1 and does not wrap.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, ClockAfter(scaled, 1.3f, 1.0f));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));

    // A parameter change wakes it: the transition starts in that frame's advance, as before.
    a->SetBool("ChangeState", true);
    // The wake shows at once, before any step, so the very next frame can test the condition.
    EXPECT_EQ(Animation(rt).awakeCount(), 1u);
    rt.Step(0.1f);
    EXPECT_TRUE(a->IsInTransition(0));
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    // Once the blend is over, "Opened" has only a condition to wait for, so the animator may sleep
    // again.
    EXPECT_EQ(Animation(rt).awakeCount(), 0u);
}

// A script that sets the same speed every frame leaves the animator asleep; another speed wakes it, and
// its clock runs at the new speed from that frame on.
TEST(EngineAnimatorSleep, TheSpeedItAlreadyHasKeepsItAsleep) {
    engine::Runtime rt;
    auto* a = engine::GameObject::Create("ring")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(PanelController());
    a->SetSpeed(1.3f);
    rt.Step(0.1f);
    float expected = ClockAfter({0.1f}, 1.3f, 1.0f);
    for (int i = 0; i < 5; ++i) {
        a->SetSpeed(1.3f);
        EXPECT_EQ(Animation(rt).awakeCount(), 0u) << "frame " << i;
        rt.Step(0.1f);
        // Adds the frame with the same float operations as ClockAfter, with 1.0f as the state's
        // length, to keep the comparison exact.
        expected += 0.1f * 1.3f / 1.0f;
    }
    a->SetSpeed(2.0f);
    EXPECT_EQ(Animation(rt).awakeCount(), 1u);
    rt.Step(0.1f);
    expected += 0.1f * 2.0f / 1.0f;
    // Six frames at 1.3 and one at 2.0 give about 0.78 + 0.2 = 0.98. Applying the new speed to the
    // slept frames too would give 1.4.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
    EXPECT_EQ(a->speed(), 2.0f);
}

TEST(EngineAnimatorSleep, ExitTimeKeepsItAwakeUntilTheTransitionFires) {
    engine::Runtime rt;
    auto* a = engine::GameObject::Create("panel")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(PanelController());
    a->SetTrigger("Flash");
    rt.Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flashing"));
    EXPECT_EQ(Animation(rt).awakeCount(), 1u);  // "Flashing" leads back once it has played
    // 0.6 s outlasts the 0.5 s pass. The way back has no blend, so "Closed" is current and the
    // animator asleep by the end.
    for (int i = 0; i < 6; ++i) rt.Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_EQ(Animation(rt).awakeCount(), 0u);
}

TEST(EngineAnimatorSleep, CopiesAndKeptStateCarryTheCaughtUpClock) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("panel");
    auto* a = go->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(PanelController());
    a->SetKeepAnimatorStateOnDisable(true);
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    const float expected = ClockAfter(std::vector<float>(10, 0.1f), 1.0f, 1.0f);

    // The copy is taken while the source has been idle for ten frames, so it must receive the
    // clock with those frames added in. It is also made before the source goes inactive, and
    // therefore keeps running.
    auto* copy = engine::Instantiate(*go)->GetComponent<engine::Animator>();
    EXPECT_EQ(copy->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
    go->SetActive(false);
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);  // a disabled animator's clock stands
    go->SetActive(true);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
    // Only this frame counts after the pause; the five frames spent inactive must not be caught
    // up.
    rt.Step(0.1f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected + 0.1f);
    float copyClock = expected;  // the copy ran through all six frames
    for (int i = 0; i < 6; ++i) copyClock += 0.1f;
    EXPECT_EQ(copy->GetCurrentAnimatorStateInfo(0).normalizedTime, copyClock);
}

}  // namespace
