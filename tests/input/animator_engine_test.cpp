#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/objects.h"

namespace {

std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = engine::MakeAsset<engine::AnimatorController>("door");
    c->parameters = {{"Open", engine::AnimatorControllerParameterType::Bool, 0, 0, false},
                     {"Speed", engine::AnimatorControllerParameterType::Float, 1.5f, 0, false},
                     {"Go", engine::AnimatorControllerParameterType::Trigger, 0, 0, false}};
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
    rt.Step(0.25f);  // half a second of the two-second state at double speed
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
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

std::shared_ptr<engine::AnimatorController> PanelController() {
    auto c = engine::MakeAsset<engine::AnimatorController>("panel");
    c->parameters = {{"ChangeState", engine::AnimatorControllerParameterType::Bool, 0, 0, false},
                     {"Flash", engine::AnimatorControllerParameterType::Trigger, 0, 0, false}};
    engine::AnimatorControllerLayer base{"Base", {{"Closed", 1.0f}, {"Opened", 1.0f}, {"Flashing", 0.5f}}, 0, {}};
    base.transitions.push_back({0, 1, {AnimatorCondition("ChangeState", AnimatorConditionMode::If)}, false, 1.0f, 0.25f});
    base.transitions.push_back({1, 0, {AnimatorCondition("ChangeState", AnimatorConditionMode::IfNot)}, false, 1.0f, 0.25f});
    base.transitions.push_back({-1, 2, {AnimatorCondition("Flash", AnimatorConditionMode::If)}, false, 1.0f, 0.0f});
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
    rt.Step(0.2f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flashing"));  // not back yet, and not again
    rt.Step(0.2f);
    rt.Step(0.2f);  // more than one pass of 0.5 s
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    rt.Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

}  // namespace
