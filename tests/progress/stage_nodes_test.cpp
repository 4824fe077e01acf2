/*
 * Runs the logic nodes that change, query and store stages, calling NodeExecutionFinish directly
 * instead of sending a signal through a graph. The returned slot is the node's answer: for the
 * setting and query nodes S1 means success or a match, and S2 the opposite. The nodes act on the
 * manager of the fixture's scene, so the tests read the effects from the current control, the
 * recorded sounds and the persistent records. The progress nodes at the end also write values into
 * a value graph.
 */
#include <gtest/gtest.h>

#include "logic/values/value_graph.h"
#include "progress/saves/progress_node_manual_set_logic_node.h"
#include "progress/saves/progress_node_manul_set_with_previous_state_logic_node.h"
#include "progress/stages/query_current_stage_logic_node.h"
#include "progress/stages/set_previous_stage_logic_node.h"
#include "progress/stages/set_stage_for_scroll_logic_node.h"
#include "progress/stages/set_stage_logic_node.h"
#include "stage_fixture.h"
#include "support/log_capture.h"

namespace {

using game::NodeSlotEnum;
using progress_test::StageRig;
using Sound = game::SetStageLogicNode::StageSetSoundEffectType;

// Starts each test in Hall, with Hall and Desk linked both ways. Attic has no links, so a request
// for it is refused for lack of a transition.
class StageNodesTest : public progress_test::StageTest {
protected:
    void SetUp() override {
        hall = &AddStage("Hall");
        desk = &AddStage("Desk");
        attic = &AddStage("Attic");
        Link(*hall, *desk);
        Link(*desk, *hall);
        stages()->SetStartingStageControl(hall->control);
        StartUp();
        TakeJournal();
    }
    StageRig* hall = nullptr;
    StageRig* desk = nullptr;
    StageRig* attic = nullptr;
};

// Goes through the reasons for a refusal one after another on a single node, then lets the same
// node succeed.
TEST_F(StageNodesTest, SetStageGoesThroughTheGraphAndSoundsOnlyOnSuccess) {
    game::SetStageLogicNode node;
    // Set before the failing calls, so the silence checked later is due to the refusals and not to
    // a missing sound choice.
    node.SetStageSetSoundEffect(Sound::ZoomIn);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);  // no identifier
    node.SetNewStageObjectID(attic->id);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);  // no transition from Hall
    node.SetNewStageObjectID(progress_test::MakeID("Nobody"));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    // An identifier registered to a component that is not a stage control.
    auto* other = engine::GameObject::Create("Other");
    // The object is inactive while the handler gets its identifier, so the handler already has it
    // when the object becomes active.
    other->SetActive(false);
    auto* handler = other->AddComponent<game::GraphicalLogicHandler>();
    handler->SetCompID(progress_test::MakeID("Other"));
    other->SetActive(true);
    node.SetNewStageObjectID(handler->CompID());
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    node.SetNewStageObjectID(desk->id);
    // Desk is a valid target with a transition from Hall, so the switch alone causes this refusal.
    stages()->SetCanTransitionStage(false);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    EXPECT_TRUE(audio->played.empty());
    stages()->SetCanTransitionStage(true);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_EQ(stages()->CurrentStageControl(), desk->control);
    // One entry after six calls: only the successful one played a sound.
    EXPECT_EQ(audio->played, std::vector<std::string>{"ui_zoom_in_S"});
    auto copy = std::static_pointer_cast<game::SetStageLogicNode>(node.MakeCopyOfLogicNode());
    EXPECT_EQ(copy->NewStageObjectID(), desk->id);
    EXPECT_EQ(copy->StageSetSoundEffect(), Sound::ZoomIn);
}

// The node writes the present view into the target stage's assets before it asks for the change,
// so entering the stage would not move the camera. The test uses Attic to show that the assets are
// changed even though the stage is not entered.
TEST_F(StageNodesTest, ScrollNodePinsTheTargetToThePresentViewEvenWhenRefused) {
    attic->stage->CameraInfo()->SetCameraDistance(9.0f);
    // This read matters: it makes the camera info settle on 9, so the later check shows that the
    // node also renews the value already chosen.
    EXPECT_FLOAT_EQ(attic->stage->CameraInfo()->CurrentCameraDistance(), 9.0f);  // chosen on first read
    game::CameraData& view = rig.manager->GetCameraData();
    view.SetHorizontalAngle(123.0f);
    view.SetVerticalAngle(20.0f);
    view.SetDistance(4.5f);
    game::SetStageForScrollLogicNode node;
    node.SetNewStageObjectID(attic->id);  // refused: no transition
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    // Minimum, maximum and default all become the present angle, which leaves the stage no room to
    // turn: 123 across and 20 up.
    const auto& constraint = *attic->stage->CameraConstraint();
    for (float v : {constraint.AngleHorizontalMin(), constraint.AngleHorizontalMax(), constraint.HorizontalDefault()})
        EXPECT_FLOAT_EQ(v, 123.0f);
    for (float v : {constraint.AngleVerticalMin(), constraint.AngleVerticalMax(), constraint.VerticalDefault()})
        EXPECT_FLOAT_EQ(v, 20.0f);
    // Both distances, including the one for lower aspect ratios, get the present 4.5, so the
    // result does not depend on the screen's shape.
    EXPECT_FLOAT_EQ(attic->stage->CameraInfo()->CameraDistance(), 4.5f);
    EXPECT_FLOAT_EQ(attic->stage->CameraInfo()->CameraDistanceLowerAspectRatio(), 4.5f);
    EXPECT_FLOAT_EQ(attic->stage->CameraInfo()->CurrentCameraDistance(), 4.5f);
    EXPECT_EQ(attic->stage->CameraInfo()->CameraType(), view.CameraType());

    node.SetNewStageObjectID(desk->id);
    node.SetStageSetSoundEffect(game::SetStageForScrollLogicNode::StageSetSoundEffectType::ZoomOut);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_EQ(audio->played, std::vector<std::string>{"ui_zoom_out_S"});
}

// Unlike the setting nodes, this one does not report whether the stage changed, so a graph cannot
// branch on its slot.
TEST_F(StageNodesTest, PreviousStageNodeAlwaysSoundsAndLeavesByOne) {
    game::SetPreviousStageLogicNode node;
    node.SetStageSetSoundEffect(Sound::ZoomOut);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);  // Hall has no previous stage
    EXPECT_EQ(stages()->CurrentStageControl(), hall->control);
    ASSERT_TRUE(stages()->SetNewStage(desk->control, false, false, 0, 0));
    desk->control->SetPreviousStage(hall->stage);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_EQ(stages()->CurrentStageControl(), hall->control);
    // Two runs, two sounds, although the first run had no stage to go back to.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"ui_zoom_out_S", "ui_zoom_out_S"}));
}

// Covers no stage to check, the current stage and another stage. Without a checked stage the node
// answers no, even though a stage is current.
TEST_F(StageNodesTest, QueryNodeComparesTheCurrentStageAsset) {
    game::QueryCurrentStageLogicNode node;
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    node.SetCheckedStage(hall->stage);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    node.SetCheckedStage(desk->stage);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
}

// Uses the bare camera scene and runs no frame, so the manager has no current stage when the node
// asks. The node must answer no instead of relying on one.
TEST(QueryBeforeStartTest, NoStageYetLeavesByTwo) {
    engine::Runtime rt;
    camera_test::CameraRigScene rig(rt);
    game::QueryCurrentStageLogicNode node;
    node.SetCheckedStage(engine::MakeAsset<game::Stage>("Hall"));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
}

// Adds an empty value graph; the start in Hall comes from the base class.
class ProgressNodesTest : public StageNodesTest {
protected:
    std::shared_ptr<game::ValueGraph> values = engine::MakeAsset<game::ValueGraph>("Progress");
};

// A listener to a value change may save the game or read the stage, so the order is part of the
// contract: the stored stage must be right by then.
TEST_F(ProgressNodesTest, TheStageIsStoredBeforeAnyValueIsSet) {
    auto first = std::make_shared<game::ValueNode>();
    first->SetParentGraph(values.get());
    values->ValueNodes().push_back(first);
    auto source = std::make_shared<game::ValueNode>();
    source->SetValue(0.5f);
    std::vector<std::string> storedAtChange;
    // Notes the stored name at the moment of each change; checking it after the node has finished
    // would not reveal the order.
    auto sub = values->ValueNodeChanged.Subscribe([&](game::ValueNode&) { storedAtChange.push_back(stageInfo->StoredStageName()); });
    stageInfo->SetStoredStageName("");
    game::ProgressNodeManualSetLogicNode node;
    node.SetStoringStageOverride(desk->stage);
    node.SetValueToSet(1.0f);
    // The null entry stands in front on purpose: it has to be skipped without stopping the values
    // behind it.
    node.ValueNodeList()->List() = {nullptr, first};
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_EQ(storedAtChange, std::vector<std::string>{"Desk"});
    EXPECT_EQ(first->Value(), 1.0f);

    // The value now comes from the source node instead of the node's own field. None is set yet,
    // so the first run writes 0, and after the source is set the next run writes its 0.5.
    node.SetUseValForFirst(false);
    node.SetStoringStageOverride(nullptr);  // the current stage
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_EQ(first->Value(), 0.0f);  // no source value: 0
    EXPECT_EQ(stageInfo->StoredStageName(), "Hall");
    node.SetFirstValNode(source);
    node.NodeExecutionFinish();
    EXPECT_EQ(first->Value(), 0.5f);
    EXPECT_EQ(node.ValueToSet(), 0.5f);  // the node keeps the copied value

    node.ValueNodeList()->List().clear();  // an empty list still stores the stage
    stageInfo->SetStoredStageName("");
    node.NodeExecutionFinish();
    EXPECT_EQ(stageInfo->StoredStageName(), "Hall");
}

// The pair is keyed by the stored stage, so a previous stage alone has nothing to be attached to.
// The current stage does not step in as the key: the first run saves no pair although Hall is
// current.
TEST_F(ProgressNodesTest, PreviousStateFormRemembersThePairOnlyWithAStoredStage) {
    game::ProgressNodeManulSetWithPreviousStateLogicNode node;
    node.SetStoringPreviousStageOverride(attic->stage);
    node.NodeExecutionFinish();
    EXPECT_EQ(previousInfo->savedPreviousStages.Count(), 0);
    node.SetStoringStageOverride(desk->stage);
    node.NodeExecutionFinish();
    // The second run updates Desk's control and the saved names together, and stores Desk as the
    // stage, all without entering it.
    EXPECT_EQ(desk->control->PreviousStage(), attic->stage);
    EXPECT_EQ(previousInfo->savedPreviousStages.Item("Desk"), "Attic");
    EXPECT_EQ(stageInfo->StoredStageName(), "Desk");
    auto copy = std::static_pointer_cast<game::ProgressNodeManulSetWithPreviousStateLogicNode>(node.MakeCopyOfLogicNode());
    EXPECT_EQ(copy->StoringPreviousStageOverride(), attic->stage);
}

}  // namespace
