/*
 * Checks the rules that the stage data classes keep on their own, then how a stage control
 * resolves its references. The first group builds stages, transitions and light data without a
 * scene and checks defaults, the floor at zero and the handling of a null graph. The
 * StageControlDataTest group runs inside the scene of the stage fixture, because handlers, lookups
 * by name and copies need live game objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/objects.h"
#include "engine/transform.h"
#include "stage_fixture.h"

namespace {

using progress_test::StageRig;

// Casts the numbers 0 to 6 to the enum, so the table is tied to the order of its values: 1, 3, 4
// and 5 expect true. Inserting or moving a stage type shifts the rows, and the index printed on
// failure tells which one broke.
TEST(StageDataTest, OnlyStageTypesWithACurveUsePhaseAnimationData) {
    const bool phaseData[] = {false, true, false, true, true, true, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(game::UsesSourceOrTargetPhaseAnimData(static_cast<game::StageTypeEnum>(i)), phaseData[i]) << i;
}

TEST(StageDataTest, NewStagesAndTransitionsStartWithTheirDefaults) {
    game::Stage stage;
    EXPECT_EQ(stage.StageName(), "New stage");
    EXPECT_TRUE(stage.SaveStageOnEnter());
    EXPECT_TRUE(stage.UseGlobalSpeedDataAsFinal());
    EXPECT_TRUE(stage.DoNotGreyOutItems);
    EXPECT_TRUE(stage.Transitions().empty());

    game::Transition transition;
    EXPECT_TRUE(transition.UseGlobalSpeedData());
    EXPECT_TRUE(transition.UseDefaultSettings());
    EXPECT_EQ(transition.TransitionTime(), 0.0f);
    // The default curve maps a time to itself, so 0.25 gives 0.25 within the tolerance.
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) EXPECT_NEAR(transition.TransitionCurve().Evaluate(t), t, 1e-5f) << t;
}

TEST(StageDataTest, NegativeTimesAndLightValuesStoreZero) {
    game::Transition transition;
    game::StageLightData light;
    struct Case {
        const char* name;
        std::function<void(float)> set;
        std::function<float()> get;
    } cases[] = {
        {"transition time", [&](float v) { transition.SetTransitionTime(v); }, [&] { return transition.TransitionTime(); }},
        {"light range", [&](float v) { light.SetRange(v); }, [&] { return light.Range(); }},
        {"light intensity", [&](float v) { light.SetIntensity(v); }, [&] { return light.Intensity(); }},
        {"bounce intensity", [&](float v) { light.SetBounceIntensity(v); }, [&] { return light.BounceIntensity(); }},
    };
    // The positive value goes in first, so the zero read afterwards must come from the setter and
    // cannot be a leftover initial value.
    for (const Case& c : cases) {
        c.set(2.5f);
        EXPECT_EQ(c.get(), 2.5f) << c.name;
        c.set(-1.0f);
        EXPECT_EQ(c.get(), 0.0f) << c.name;
    }
}

TEST(StageDataTest, ANullParentGraphKeepsTheOldOne) {
    auto graph = engine::MakeAsset<game::StagesGraph>("Stages");
    game::Stage stage;
    stage.SetParentGraph(graph);
    // Null is ignored here, so this setter cannot detach a stage; a test that needs a stage
    // without a graph has to make a new one.
    stage.SetParentGraph(nullptr);
    EXPECT_EQ(stage.ParentGraph(), graph);
}

class StageControlDataTest : public progress_test::StageTest {};

TEST_F(StageControlDataTest, AControlWithoutAHandlerFieldTakesTheHandlerOfItsOwnObject) {
    StageRig& hall = AddStage("Hall");
    StageRig& desk = AddStage("Desk");
    hall.control->SetLogicHandler(desk.handler);
    EXPECT_EQ(hall.control->LogicHandler(), desk.handler);
    // Null removes the explicit handler of Desk, and the getter falls back to the handler on
    // Hall's own object. It is read twice to show that the answer stays the same on a repeated
    // call.
    hall.control->SetLogicHandler(nullptr);
    EXPECT_EQ(hall.control->LogicHandler(), hall.handler);
    EXPECT_EQ(hall.control->LogicHandler(), hall.handler);
}

TEST_F(StageControlDataTest, OfTwoStagesWithOneNameTheFirstControlIsFound) {
    StageRig& first = AddStage("Hall");
    StageRig& second = AddStage("Hall");
    stages()->SetStartingStageControl(second.control);
    // The stored name is resolved by a search, which stops at the first control, so the run begins
    // in the first Hall although the second is the starting control.
    stageInfo->SetStoredStageName("Hall");
    StartUp();
    EXPECT_EQ(stages()->findStageControlByName("Hall"), first.control);
    EXPECT_EQ(stages()->CurrentStageControl(), first.control);
}

TEST_F(StageControlDataTest, ACopiedControlLooksAtTheCopiesOfItsTemplatesObjects) {
    auto* model = engine::GameObject::Create("Model");
    auto* pivot = engine::GameObject::Create("Pivot", model->transform())->transform();
    auto* outside = engine::GameObject::Create("Outside")->transform();
    auto* control = model->AddComponent<game::StageControl>();
    control->SetSingleObject(pivot);
    control->SetSourceObject(outside);
    engine::GameObject* copy = engine::Instantiate(*model);
    auto* copied = copy->GetComponent<game::StageControl>();
    // The pivot is a child of the template, so the copy must point at its own child of that name
    // and not at the template's.
    EXPECT_EQ(copied->SingleObject(), copy->transform()->Find("Pivot"));
    EXPECT_EQ(copied->SourceObject(), outside) << "an object outside the template stays";
    EXPECT_EQ(control->SingleObject(), pivot);
}

}  // namespace
