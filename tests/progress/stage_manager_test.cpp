/*
 * Plays through the stage manager's work in a full scene: start-up, stage changes, transitions,
 * light blending, taps, going back and the persistent records. Most tests start from HallAndDesk,
 * ask the manager for a change and compare the journal, the current control and the stored names.
 * Two parameterised suites cover the tables: which stage is entered for a stored name, and which
 * view a camera type and stage type give together. A refused request must leave both the journal
 * and the current stage as they were.
 */
#include <gtest/gtest.h>

#include "logic/verifiers/custom_signal_event_verifier.h"
#include "player/input/input_info_advanced.h"
#include "stage_fixture.h"
#include "support/log_capture.h"

namespace {

using progress_test::StageRig;

// Adds the usual two-stage scene to the fixture. HallAndDesk is called by the test and not by
// SetUp, since several tests need a different scene before the start-up.
class StageManagerTest : public progress_test::StageTest {
protected:
    // Hall (start) and Desk, linked both ways; the player is in Hall.
    void HallAndDesk() {
        hall = &AddStage("Hall");
        desk = &AddStage("Desk");
        Link(*hall, *desk);
        Link(*desk, *hall);
        stages()->SetStartingStageControl(hall->control);
        StartUp();
        // Drops the lines of the start-up, so a test sees only what it causes itself.
        TakeJournal();
    }
    StageRig* hall = nullptr;
    StageRig* desk = nullptr;
};

TEST_F(StageManagerTest, StartUpSignalsFinishesLoadingAndEntersTheStartingStageAFrameLater) {
    StageRig& start = AddStage("Hall", 30.0f, 10.0f);
    stages()->SetStartingStageControl(start.control);
    // A handler on the manager's own object hears the signal that the manager sends at its start.
    // Its graph belongs to no stage, so it can react before any stage is entered.
    auto* own = stages()->gameObject()->AddComponent<game::GraphicalLogicHandler>();
    auto ownGraph = engine::MakeAsset<game::LogicGraph>("own");
    own->LogicGraphs().push_back(ownGraph);
    Listen<game::CustomSignalEventVerifier>(*ownGraph, "started").first->SetCustomSignal("sys_stageManagerStarted");
    auto loaded = stages()->LoadingFinishedEvent.Subscribe([this] { journal->push_back("loading finished"); });

    // The first frame sends the signal and then reports that loading has finished, with no current
    // stage yet; the second enters Hall. Listeners of the loading event must therefore not count
    // on a current stage.
    rt.Step(0.02f);
    EXPECT_EQ(stages()->CurrentStageControl(), nullptr);
    EXPECT_EQ(TakeJournal(), (Lines{"start started", "loading finished"}));
    rt.Step(0.02f);
    EXPECT_EQ(stages()->CurrentStageControl(), start.control);
    EXPECT_EQ(TakeJournal(), (Lines{"enter Hall", "announce >Hall"}));
    // The view takes over the default angles of the stage's constraint, 30 and 10 as given to
    // AddStage.
    EXPECT_NEAR(rig.manager->GetCameraData().HorizontalAngle(), 30.0f, 1e-3f);
    EXPECT_NEAR(rig.manager->GetCameraData().VerticalAngle(), 10.0f, 1e-3f);
    EXPECT_EQ(stageInfo->StoredStageName(), "Hall");
}

// One row: the stored name, the stage that must be entered, and a message that must be logged. A
// row without a message makes no check of the log.
struct StoredCase {
    const char* stored;
    const char* entered;
    const char* logged;
};

class StoredStageTest : public progress_test::StageTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredStageTest, StoredStageOrTheStartingStage) {
    StageRig& start = AddStage("Hall");
    AddStage("Desk");
    // Each of the following stages lacks exactly one thing that a stored stage needs, so each row
    // meets its own refusal message.
    AddStage("NoConstraint").stage->SetCameraConstraint(nullptr);
    AddStage("NoGraph").stage = nullptr;  // replaced below
    // A new stage is needed because setting a null parent graph keeps the old one. It gets a name
    // and a constraint, so that the parent graph is the only thing missing, and the control must
    // be pointed at it again.
    rigs.back()->stage = engine::MakeAsset<game::Stage>("NoGraph");
    rigs.back()->stage->SetStageName("NoGraph");
    rigs.back()->stage->SetCameraConstraint(camera_test::FreeConstraint());
    rigs.back()->control->SetControledStage(rigs.back()->stage);
    StageRig& noHandler = AddStage("NoHandler");
    // Removes the handler from the object itself, so the control has neither a field nor a handler
    // beside it to fall back on.
    engine::DestroyImmediate(noHandler.handler);
    stages()->SetStartingStageControl(start.control);
    // Only the first pair can be restored. Gone is not in the scene, so the second has no stage to
    // receive a value and the third has no previous stage to give to Hall.
    previousInfo->savedPreviousStages.SetItem("Desk", "Hall");
    previousInfo->savedPreviousStages.SetItem("Gone", "Hall");
    previousInfo->savedPreviousStages.SetItem("Hall", "Gone");
    stageInfo->SetStoredStageName(GetParam().stored);
    testing_support::LogCapture log;
    StartUp();
    ASSERT_NE(stages()->CurrentStageControl(), nullptr);
    EXPECT_EQ(stages()->CurrentStageControl()->ControledStage()->StageName(), GetParam().entered);
    // Tests the first character, so the log is searched only for rows that name a message.
    if (*GetParam().logged) {
        EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().stored;
    }
    // Previous stages were restored, skipping names the scene does not have.
    EXPECT_EQ(stages()->findStageControlByName("Desk")->PreviousStage(), start.stage);
    EXPECT_EQ(start.control->PreviousStage(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredStageTest,
    ::testing::Values(StoredCase{"Desk", "Desk", ""}, StoredCase{"Gone", "Hall", ""}, StoredCase{"", "Hall", ""},
                      StoredCase{"NoConstraint", "Hall", "Stored stage NoConstraint has no camera constraint"},
                      StoredCase{"NoGraph", "Hall", "Stored stage NoGraph has no parent graph"},
                      StoredCase{"NoHandler", "Hall", "Stored stage NoHandler has no logic handler"}));

// Here both candidates are the same unusable stage, so the fallback from the stored stage to the
// starting stage fails as well.
TEST_F(StageManagerTest, AStartingStageThatCannotBeSetUpIsLoggedAndNothingIsEntered) {
    StageRig& hall = AddStage("Hall");
    hall.stage->SetCameraConstraint(nullptr);
    stages()->SetStartingStageControl(hall.control);
    stageInfo->SetStoredStageName("Hall");  // the stored stage is refused for the same reason
    testing_support::LogCapture log;
    StartUp();
    EXPECT_EQ(stages()->CurrentStageControl(), nullptr);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(log.Contains("Starting stage Hall has no camera constraint, no stage is entered."));
    EXPECT_EQ(stageInfo->StoredStageName(), "Hall");  // nothing overwrote the stored stage
}

// A stage in the graph is not picked by itself: with no starting control set, the manager stays
// without a current stage, and that is no error.
TEST_F(StageManagerTest, WithoutAStartingStageStartUpEntersNothing) {
    AddStage("Hall");
    StartUp();
    EXPECT_EQ(stages()->CurrentStageControl(), nullptr);
    EXPECT_TRUE(TakeJournal().empty());
}

// Follows one accepted request and three refused ones. The journal fixes the order of the accepted
// change: leave the old stage, enter the new one, announce the pair, then the event for after the
// change.
TEST_F(StageManagerTest, StageChangeOrderAndBugReportLineForEveryRequest) {
    HallAndDesk();
    int after = 0;
    auto afterSub = stages()->AfterNewStageEnter.Subscribe([&] { journal->push_back("after"); ++after; });
    testing_support::LogCapture log;
    EXPECT_TRUE(stages()->SetNewStage(desk->control, false, false, 0, 0));
    EXPECT_EQ(TakeJournal(), (Lines{"leave Hall", "enter Desk", "announce Hall>Desk", "after"}));

    StageRig& attic = AddStage("Attic");  // no transition from Desk
    // Three different reasons to refuse: no transition from Desk to Attic, changes switched off,
    // and no target at all. The switch is turned on again before the last, so the null target
    // alone is the reason there.
    EXPECT_FALSE(stages()->SetNewStage(attic.control, false, false, 0, 0));
    stages()->SetCanTransitionStage(false);
    EXPECT_FALSE(stages()->SetNewStage(hall->control, false, false, 0, 0));
    stages()->SetCanTransitionStage(true);
    EXPECT_FALSE(stages()->SetNewStage(nullptr, false, false, 0, 0));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(stages()->CurrentStageControl(), desk->control);

    std::vector<std::string> lines;
    for (const auto& m : log.messages)
        if (m.text.find("PROGRESSNODE | Actual stage is") != std::string::npos) lines.push_back(m.text);
    // The report line is written before the request is judged, so four requests give four lines,
    // whether they were accepted or not.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Actual stage is: Hall and moving to stage: Desk"), std::string::npos);
    EXPECT_NE(lines[1].find("Actual stage is: Desk and moving to stage: Attic"), std::string::npos);
    EXPECT_NE(lines[2].find("Actual stage is: Desk and moving to stage: Hall"), std::string::npos);
    EXPECT_NE(lines[3].find("Actual stage is: Desk and moving to stage: "), std::string::npos);
}

TEST_F(StageManagerTest, AGraphMayChangeTheStageAgainFromInsideTheEnterEvent) {
    HallAndDesk();
    StageRig& attic = AddStage("Attic");
    Link(*desk, attic);
    // The hook runs while the change to Desk is still in progress, so the manager must already
    // treat Desk as current for the transition from Desk to Attic to be found.
    hooks["enter Desk"] = [&] { EXPECT_TRUE(stages()->SetNewStage(attic.control, false, false, 0, 0)); };
    EXPECT_TRUE(stages()->SetNewStage(desk->control, false, false, 0, 0));
    // The nested change announces first; the outer one announces the stage that is current then.
    EXPECT_EQ(TakeJournal(), (Lines{"leave Hall", "enter Desk", "leave Desk", "enter Attic", "announce Desk>Attic",
                                    "announce Hall>Attic"}));
    // The outer change must not put Desk back when it resumes, neither as the current stage nor in
    // the stored record.
    EXPECT_EQ(stages()->CurrentStageControl(), attic.control);
    EXPECT_EQ(stageInfo->StoredStageName(), "Attic");
}

// Follows a change from Desk to Attic through two transitions with the same destination. The list
// is searched in order, so the settings of the first one count.
TEST_F(StageManagerTest, TransitionsChooseSpeedsPreviousStagesAndTheFirstMatch) {
    HallAndDesk();
    StageRig& attic = AddStage("Attic");
    auto ownSpeed = engine::MakeAsset<game::CameraSpeedData>("own");
    // Configured in full before the second link is made, because the reference points into the
    // list that the next call extends.
    game::Transition& first = Link(*desk, attic);
    first.SetUseGlobalSpeedData(false);
    first.SetCameraSpeedData(ownSpeed);
    first.SetTransitionTime(1.0f);
    first.SetPreviousStage(hall->stage);
    first.SetCopyPreviousStage(true);
    game::Transition& second = Link(*desk, attic);  // never used: the first match wins
    second.SetPreviousStage(attic.stage);
    desk->control->SetPreviousStage(engine::MakeAsset<game::Stage>("Copied"));
    desk->control->PreviousStage()->SetStageName("Copied");

    ASSERT_TRUE(stages()->SetNewStage(desk->control, false, false, 0, 0));
    desk->control->SetPreviousStage(stages()->findStageControlByName("Hall")->ControledStage());
    ASSERT_TRUE(stages()->SetNewStage(attic.control, false, false, 0, 0));
    EXPECT_EQ(attic.control->PreviousStage(), hall->stage);  // copied from Desk, over the transition's own
    // The record is keyed by the entered stage's name and holds the name of its previous stage,
    // which is what the start-up reads to restore it.
    EXPECT_EQ(previousInfo->savedPreviousStages.Item("Attic"), "Hall");
    EXPECT_TRUE(rig.camera->TransitionInProgress);
    // The transition supplies its own speed data for the start of the move. The final speed is
    // still the global one, because a new stage uses the global data as final by default.
    EXPECT_EQ(rig.camera->TransitionDataStart, ownSpeed);
    EXPECT_EQ(rig.camera->TransitionDataFinal, globalSpeed);
}

// Follows the light through a timed change, then through a change that interrupts another one.
TEST_F(StageManagerTest, LightBlendsAlongTheTransitionAndAnInstantChangeEndsIt) {
    HallAndDesk();
    light->SetRange(1.0f);
    hall->stage->StageLightData()->SetRange(1.0f);
    desk->stage->StageLightData()->SetRange(3.0f);
    Link(*hall, *desk);
    // Index 0 is the transition made by HallAndDesk; the one linked just above stands behind it
    // and is not reached.
    hall->stage->Transitions()[0].SetTransitionTime(1.0f);
    ASSERT_TRUE(stages()->SetNewStage(desk->control, false, false, 0, 0));
    EXPECT_TRUE(stages()->LightTransitionInProgress);
    rt.Step(0.25f);
    rt.Step(0.25f);
    // Two steps of 0.25 make half of the one-second transition, so the range is halfway from 1 to
    // 3.
    EXPECT_NEAR(light->range(), 2.0f, 1e-3f);
    // Three more steps bring the total to 1.25 seconds, past the end, so the blend must stop
    // exactly at 3 and not run beyond it.
    for (int i = 0; i < 3; ++i) rt.Step(0.25f);
    EXPECT_FALSE(stages()->LightTransitionInProgress);
    EXPECT_FLOAT_EQ(light->range(), 3.0f);

    // A blend still running is ended by a change of time 0, which sets its light at once.
    ASSERT_TRUE(stages()->SetNewStage(hall->control, false, false, 0, 0));
    desk->stage->Transitions()[0].SetTransitionTime(0.0f);
    hall->stage->Transitions()[0].SetTransitionTime(2.0f);
    // Starts a blend of two seconds, of which only 0.25 pass before the next request interrupts
    // it.
    ASSERT_TRUE(stages()->SetNewStage(desk->control, false, false, 0, 0));
    rt.Step(0.25f);
    ASSERT_TRUE(stages()->SetNewStage(hall->control, false, false, 0, 0));
    EXPECT_FALSE(stages()->LightTransitionInProgress);
    EXPECT_FLOAT_EQ(light->range(), 1.0f);
    // Ten steps make 2.5 seconds, longer than the interrupted blend, so a blend left running would
    // have moved the light away from 1 by now.
    for (int i = 0; i < 10; ++i) rt.Step(0.25f);
    EXPECT_FLOAT_EQ(light->range(), 1.0f);
}

// A stage for looking at an inventory item can be entered, but the stored name stays at the stage
// before it, so a resumed game does not start in the item view.
TEST_F(StageManagerTest, ItemStagesAreNotStoredAsTheResumeStage) {
    HallAndDesk();
    desk->control->SetIsInventoryItemStage(true);
    ASSERT_TRUE(stages()->SetNewStage(desk->control, true, false, 0, 0));
    EXPECT_EQ(stageInfo->StoredStageName(), "Hall");
    hall->stage->SetSaveStageOnEnter(false);
    desk->control->SetIsInventoryItemStage(false);
    ASSERT_TRUE(stages()->SetNewStage(hall->control, true, false, 0, 0));
    ASSERT_TRUE(stages()->SetNewStage(desk->control, true, false, 0, 0));
    // Desk is no longer marked as an item stage and still has its default of being saved on entry,
    // so this time its name is stored.
    EXPECT_EQ(stageInfo->StoredStageName(), "Desk");
}

// Sends four taps, of which one may reach the verifier in Hall's graph; the journal must hold a
// single start line.
TEST_F(StageManagerTest, TapsReachTheCurrentStageOnlyOutsideTheInterfaceAndWhileAllowed) {
    HallAndDesk();
    Listen<game::InputCallEventVerifier>(*hall->graph, "tap");
    game::InputInfoAdvanced press;
    press.SetZoneFlags(1);
    rig.input->Clicked.Raise(press);
    press.SetZoneFlags(1 | 2);  // over the inventory slots
    rig.input->Clicked.Raise(press);
    stages()->SetCanUseInputClicksInStage(false);
    press.SetZoneFlags(1);
    rig.input->Clicked.Raise(press);
    stages()->SetCanUseInputClicksInStage(true);
    rig.input->DoubleClicked.Raise(press);  // another kind of tap: the verifier waits for clicks
    EXPECT_EQ(TakeJournal(), (Lines{"start tap"}));
    // The double click did reach the manager, which keeps the kind of the latest call; it was the
    // verifier that did not react to it.
    EXPECT_EQ(stages()->InputCallData()->inputCall, game::InputCallEnum::DoubleClick);
}

// Going back is an ordinary stage change to the stored previous stage, so it is bound by the same
// transitions. Without a previous stage, or without a transition to it, nothing happens.
TEST_F(StageManagerTest, GoingBackNeedsATransitionToThePreviousStage) {
    HallAndDesk();
    stages()->SetPreviousStage();  // Hall has none
    EXPECT_TRUE(TakeJournal().empty());
    ASSERT_TRUE(stages()->SetNewStage(desk->control, false, false, 0, 0));
    // The plain links carry no previous stage, so the test sets it by hand; the link from Desk to
    // Hall then allows the return.
    desk->control->SetPreviousStage(hall->stage);
    TakeJournal();
    stages()->SetPreviousStage();
    EXPECT_EQ(stages()->CurrentStageControl(), hall->control);
    StageRig& attic = AddStage("Attic");
    hall->control->SetPreviousStage(attic.stage);
    stages()->SetPreviousStage();  // no transition from Hall to Attic
    EXPECT_EQ(stages()->CurrentStageControl(), hall->control);
}

// Writes the records directly, without changing the stage; Hall stays current throughout.
TEST_F(StageManagerTest, ProgressRecordsStoreTheStageAndThePreviousStage) {
    HallAndDesk();
    stages()->WriteToToPersistentStageInfoAsset(desk->stage);
    EXPECT_EQ(stageInfo->StoredStageName(), "Desk");
    // Null stands for the current stage, so the stored name goes from Desk back to Hall.
    stages()->WriteToToPersistentStageInfoAsset(nullptr);
    EXPECT_EQ(stageInfo->StoredStageName(), "Hall");
    // Updates both places: the control of the named stage in the scene, and the saved pair of
    // names.
    stages()->WriteToPersistentPreviousStageInfoAsset(desk->stage, hall->stage);
    EXPECT_EQ(desk->control->PreviousStage(), hall->stage);
    EXPECT_EQ(previousInfo->savedPreviousStages.Item("Desk"), "Hall");
    hall->control->SetPreviousStage(desk->stage);
    // With no previous stage given, the one of the current stage is taken. Hall's was just set to
    // Desk, so Desk ends up with itself as previous stage.
    stages()->WriteToPersistentPreviousStageInfoAsset(desk->stage, nullptr);  // the current stage's own previous
    EXPECT_EQ(desk->control->PreviousStage(), desk->stage);
}

// One combination of camera type and stage type, and whether entering such a stage may move the
// view.
struct CameraCase {
    game::CameraTypeEnum type;
    game::StageTypeEnum stageType;
    bool viewChanged;
};

// Runs once for each combination made by CameraCases, each time in a fresh scene.
class CameraTableTest : public progress_test::StageTest, public ::testing::WithParamInterface<CameraCase> {};

// Enters Hall, gives Desk every object, curve and phase asset that a stage type could ask for, and
// changes to it. What the camera then looks at depends on the two types alone.
TEST_P(CameraTableTest, CameraTypeAndStageTypeChooseTheView) {
    using T = game::CameraTypeEnum;
    const CameraCase c = GetParam();
    StageRig& hall = AddStage("Hall");
    StageRig& desk = AddStage("Desk");
    Link(hall, desk);
    stages()->SetStartingStageControl(hall.control);
    StartUp();
    auto* source = camera_test::Point("Source", {1, 0, 0});
    auto* target = camera_test::Point("Target", {0, 0, 5});
    auto* curveObject = engine::GameObject::Create("Curve");
    auto* curve = curveObject->AddComponent<game::BezierCurve>();
    desk.control->SetSourceObject(source->transform());
    desk.control->SetTargetObject(target->transform());
    desk.control->SetSourceCurve(curve);
    desk.control->SetTargetCurve(curve);
    desk.stage->SetSourcePhaseAnimationData(engine::MakeAsset<game::PhaseAnimationData>("source phase"));
    desk.stage->SetTargetPhaseAnimationData(engine::MakeAsset<game::PhaseAnimationData>("target phase"));
    desk.stage->CameraInfo()->SetCameraType(c.type);
    desk.stage->SetStageType(c.stageType);
    // Read before the change, so that an unsuitable combination can be shown to leave the camera
    // type alone.
    const T before = rig.manager->GetCameraData().CameraType();
    ASSERT_TRUE(stages()->SetNewStage(desk.control, false, false, 0, 0));
    EXPECT_EQ(stages()->CurrentStageControl(), desk.control);
    // An unsuitable pair does not stop the change: Desk is the current stage, but the camera keeps
    // its type and still targets Hall.
    if (!c.viewChanged) {
        EXPECT_EQ(rig.manager->GetCameraData().CameraType(), before);
        EXPECT_EQ(rig.manager->CurrentManTarget(), hall.control->gameObject());
        return;
    }
    EXPECT_EQ(rig.manager->GetCameraData().CameraType(), c.type);
    const bool orbit = c.type == T::AroundTargetLocal || c.type == T::AroundTargetWorld;
    const bool aroundSource = c.type == T::AroundSourceLocal || c.type == T::AroundSourceWorld;
    // A single object or curve fills one end of the view: the target when the camera goes around
    // the target, the source when it goes around the source.
    if (c.stageType == game::StageTypeEnum::SingleObject) {
        EXPECT_EQ(orbit ? rig.manager->CurrentManTarget() : rig.manager->CurrentManSource(), desk.control->gameObject());
    } else if (c.stageType == game::StageTypeEnum::SingleCurve) {
        EXPECT_EQ(orbit ? rig.manager->CurrentManTargetBezzier() : rig.manager->CurrentManSourceBezzier(), curve);
    } else {
        EXPECT_FALSE(orbit || aroundSource);
        // The two ends are chosen separately. SourceCurveTargetObject, for example, sets the
        // source flag and not the target flag, so the source must be the curve and the target the
        // object.
        const bool sourceCurve = c.stageType == game::StageTypeEnum::SourceCurveTargetCurve ||
                                 c.stageType == game::StageTypeEnum::SourceCurveTargetObject;
        const bool targetCurve = c.stageType == game::StageTypeEnum::SourceCurveTargetCurve ||
                                 c.stageType == game::StageTypeEnum::SourceObjectTargetCurve;
        if (sourceCurve) {
            EXPECT_EQ(rig.manager->CurrentManSourceBezzier(), curve);
        } else {
            EXPECT_EQ(rig.manager->CurrentManSource(), source);
        }
        if (targetCurve) {
            EXPECT_EQ(rig.manager->CurrentManTargetBezzier(), curve);
        } else {
            EXPECT_EQ(rig.manager->CurrentManTarget(), target);
        }
    }
}

// Builds all 36 pairs of six camera types and six stage types and works out the expected result by
// rule instead of listing it.
std::vector<CameraCase> CameraCases() {
    using T = game::CameraTypeEnum;
    using S = game::StageTypeEnum;
    std::vector<CameraCase> cases;
    for (T type : {T::AroundTargetLocal, T::AroundTargetWorld, T::FromSourceToTargetLocal, T::FromSourceToTargetWorld,
                   T::AroundSourceLocal, T::AroundSourceWorld}) {
        for (S stage : {S::SingleObject, S::SingleCurve, S::SourceObjectTargetObject, S::SourceCurveTargetCurve,
                        S::SourceObjectTargetCurve, S::SourceCurveTargetObject}) {
            const bool single = stage == S::SingleObject || stage == S::SingleCurve;
            const bool fromTo = type == T::FromSourceToTargetLocal || type == T::FromSourceToTargetWorld;
            // The view changes when exactly one of the flags holds: a single subject needs an
            // orbiting camera, and a source with a target needs a from-to camera.
            // AroundTargetLocal with SingleObject gives true, FromSourceToTargetLocal with
            // SingleObject gives false. In all, 16 of the 36 pairs change the view.
            cases.push_back({type, stage, single != fromTo});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllTypes, CameraTableTest, ::testing::ValuesIn(CameraCases()));

}  // namespace
