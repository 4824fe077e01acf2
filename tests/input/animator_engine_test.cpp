#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/objects.h"

namespace {

std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = engine::MakeAsset<engine::AnimatorController>("door");
    c->parameters = {{"Open", engine::AnimatorControllerParameterType::Bool, 0, 0, false},
                     {"Speed", engine::AnimatorControllerParameterType::Float, 1.5f, 0, false},
                     {"Go", engine::AnimatorControllerParameterType::Trigger, 0, 0, false}};
    c->layers = {{"Base", {{"Closed", 1.0f}, {"Opened", 2.0f}}, 0}};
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
