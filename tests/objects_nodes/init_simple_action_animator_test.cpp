/*
 * Places a linear animator at a given phase through a node whose NodeExecutionFinish is called
 * directly, with no graph or signal around it. The fixture builds an animator that carries a
 * drawer from x = 0 to x = 2 and gives the node the same ID asset as the animator. Tests change
 * the node's settings, execute it, then read the animator's phase and the drawer's position, which
 * can move apart.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "foundation/components_manager.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/animator_movable_simple_data.h"
#include "objects/logic_nodes/init_simple_action_animator_logic_node.h"
#include "objects/phase_info.h"

namespace {

class InitAnimatorNode : public ::testing::Test {
protected:
    void SetUp() override {
        id = engine::MakeAsset<game::ObjectID>("drawer");
        id->SetID("drawer");
        auto* drawerGo = engine::GameObject::Create("drawer");
        drawer = drawerGo->AddComponent<game::ActionObject>();
        auto* start = engine::GameObject::Create("start");
        auto* end = engine::GameObject::Create("end");
        end->transform()->SetPosition({2, 0, 0});
        auto* go = engine::GameObject::Create("linear");
        // The animator is wired up while its object is inactive, so the ID, end points and tuning
        // are all set before it is activated.
        go->SetActive(false);
        linear = go->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
        linear->SetCompID(id);
        linear->SetAnimatedActionObject(drawer);
        linear->SetStartObject(start->transform());
        linear->SetEndObject(end->transform());
        auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("tuning");
        tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 20.0f));
        linear->SetAnimatorData_MovableSimple(tuning);
        go->SetActive(true);
        rt.Step(0.02f);
        node = std::make_shared<game::InitSimpleActionAnimatorLogicNode>();
        node->SetSimpleActionAnimatorID(id);
    }
    // Declared first, so it exists before SetUp creates objects and is destroyed after the ID and
    // the node.
    engine::Runtime rt;
    std::shared_ptr<game::ObjectID> id;
    game::ActionObject* drawer = nullptr;
    game::ActionAnimatorTriggerMovableLinear* linear = nullptr;
    std::shared_ptr<game::InitSimpleActionAnimatorLogicNode> node;
};

TEST_F(InitAnimatorNode, PlacesTheAnimatorAndItsObjectAtThePhase) {
    node->SetNewPhase(0.75f);
    EXPECT_EQ(node->NodeExecutionFinish(), game::NodeSlotEnum::S1);
    EXPECT_NEAR(linear->CurrentPhase(), 0.75f, 1e-5f);
    // 0.75 of the way from 0 to 2 is 1.5.
    EXPECT_NEAR(drawer->transform()->position().x, 1.5f, 1e-4f);
    EXPECT_TRUE(linear->InitObjectPositionOnStartUp());
}

TEST_F(InitAnimatorNode, PhaseInfoWithoutAssetGivesZeroAndPhaseIsClamped) {
    node->SetNewPhase(3.0f);
    EXPECT_EQ(node->NewPhase(), 1.0f);
    // The phase now comes from the info asset. None is set, which gives 0 and not the clamped 1
    // stored in the node.
    node->SetUsePhaseInfo(true);
    node->NodeExecutionFinish();
    EXPECT_NEAR(linear->CurrentPhase(), 0.0f, 1e-5f);
    auto info = engine::MakeAsset<game::PhaseInfo>("half");
    info->SetPhase(0.5f);
    node->SetNewPhaseByInfo(info);
    // Only the animator's own phase changes to 0.5; the drawer keeps its place.
    node->SetMoveActionObject(false);
    const float before = drawer->transform()->position().x;
    node->NodeExecutionFinish();
    EXPECT_NEAR(linear->CurrentPhase(), 0.5f, 1e-5f);
    EXPECT_EQ(drawer->transform()->position().x, before) << "the object stays when not asked to move";
}

// S1 is also the output after a successful placement, so it does not tell a graph whether an
// animator was found.
TEST_F(InitAnimatorNode, UnknownTargetEndsSilentlyAtOutputOne) {
    auto other = engine::MakeAsset<game::ObjectID>("none");
    other->SetID("none");
    node->SetSimpleActionAnimatorID(other);
    EXPECT_EQ(node->NodeExecutionFinish(), game::NodeSlotEnum::S1);
    node->SetSimpleActionAnimatorID(nullptr);
    EXPECT_EQ(node->NodeExecutionFinish(), game::NodeSlotEnum::S1);
}

}  // namespace
