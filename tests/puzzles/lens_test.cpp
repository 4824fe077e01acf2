// The lens, played by finger: the controller's slide moves the lens, the camera's field of view and
// its anchor every frame while entered; both phases in their solution ranges solve it once.

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/layer_mask.h"
#include "engine/reflection/reflection_registry.h"
#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "puzzles/ch6/ch6_perspecto_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH6_PerspectoMGActionAnimator;
using logic_test::Lines;

// The controller slides from (0, -1, 10) up to (0, 1, 10); its turn is set by hand. Inside and
// outside places lie at x = 0 and x = 10 (anchor), y = 0 and y = 10 (lens). Solved at slide phase
// 0.8 (+-0.05) with the turn in its first fifth.
class LensTest : public puzzles_test::TouchFixture {
protected:
    // Everything is built inside the inner block, so the BuildScope has ended before the
    // constructor runs its first frame.
    LensTest() {
        {
            engine::BuildScope scope;
            // The name belongs to the same layer number, 10, that the first test expects on the
            // lens and the frame after entry.
            engine::LayerMask::SetLayerName(10, "InvObj3DDragObject");
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal("lens_solved");
            Connect(v, Probe("lens_solved"));
            auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
            auto* lensCameraObject = engine::GameObject::Create("Lens camera");
            lensCamera = lensCameraObject->AddComponent<engine::Camera>();
            cameras->RegisterPrimaryCamera(lensCameraObject->AddComponent<game::CameraPrimary>());

            auto data = engine::MakeAsset<game::AnimatorMovableSimpleData>("slide tuning");
            data->SetSpeed(game::NormalizedXYCurve(0.5f, 5.0f));
            data->SetSnapSpeed(game::NormalizedXYCurve(0.5f, 5.0f));
            data->SetMinimalMovement(0.001f);
            data->SetMinimalSnappingMovement(0.001f);
            // The piece starts exactly at the slide's start point, so the slide begins at phase 0
            // and the field of view at 60.
            controller = MakePiece("controller", {0, -1, 10});
            slide = ObjectWith<game::ActionAnimatorTriggerMovableLinear>("slide");
            slide->SetStartObject(Place("slide start", {0, -1, 10})->transform());
            slide->SetEndObject(Place("slide end", {0, 1, 10})->transform());
            slide->SetAnimatedActionObject(controller);
            slide->SetAnimatorData_MovableSimple(data);
            auto* dial = engine::GameObject::Create("dial")->transform();
            turn = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("turn");
            turn->SetAnimationPivot(dial);
            turn->SetEndAngle(90.0f);

            // The anchor starts at a spot that matches none of its three target places, so finding
            // it at one of them later proves that the minigame moved it.
            anchor = Place("anchor", {3, 3, 3});
            lensObject = Place("lens", {});
            frame = Place("frame", {});
            minigame = ObjectWith<CH6_PerspectoMGActionAnimator>("perspecto");
            minigame->SetCompID(MakeID("perspecto_1"));
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("lens_solved");
            minigame->STAOfCamera = anchor;
            minigame->DefaultSTAPosition = Place("anchor home", {-5, 0, 0});
            // Ten units between the inside and outside places make the result easy to read: a
            // slide phase of 0.2 must put the anchor at x = 2, and the lens likewise at y = 2.
            minigame->CameraSTAPositionInside = Place("anchor inside", {0, 0, 0});
            minigame->CameraSTAPositionOutside = Place("anchor outside", {10, 0, 0});
            minigame->LenseInsidePos = Place("lens inside", {0, 0, 5});
            minigame->LenseOutsidePos = Place("lens outside", {0, 10, 5});
            minigame->FramePos = Place("frame place", {1, 1, 1});
            minigame->DefaultLensePos = Place("lens home", {-1, -1, -1});
            minigame->DefaultFramePos = Place("frame home", {-2, -2, -2});
            minigame->LenseObject = lensObject;
            minigame->FrameObject = frame;
            // The objects that move and the objects that change layer are the same two here, so a
            // test can check both effects on one object.
            minigame->LenseObjectLay = lensObject;
            minigame->FrameObjectLay = frame;
            minigame->Controller = controller;
            minigame->ControllAngular = turn;
            minigame->ControllLinear = slide;
            // This accepts slide phases from 0.75 to 0.85, with 0.8 as the value the slide settles
            // on afterwards.
            minigame->SolutionLinear = Range(0.8f, 0.05f, 0.05f);
            minigame->SolutionAngular = Range(0.0f, 0.2f);
            // Both receivers hang on the one piece: a drag moves the slide, and the minigame hears
            // of the same touch.
            controller->RecieverAnimators() = {slide, minigame};
        }
        Frames(1);
    }

    static engine::GameObject* Place(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go;
    }
    // Sets the phase without a finger; the frame afterwards is needed because the minigame reads
    // the slide once per frame.
    void SlideTo(float phase) {
        slide->SetCurrentDistanceByPhase(phase);
        Frames(1);
    }
    engine::Vector3 At(engine::GameObject* go) const { return go->transform()->position(); }

    engine::Camera* lensCamera = nullptr;
    game::ActionObject* controller = nullptr;
    game::ActionAnimatorTriggerMovableLinear* slide = nullptr;
    game::ActionAnimatorTriggerMovableAngular* turn = nullptr;
    engine::GameObject *anchor = nullptr, *lensObject = nullptr, *frame = nullptr;
    CH6_PerspectoMGActionAnimator* minigame = nullptr;
};

TEST_F(LensTest, SlidIntoTheSolutionItReportsOnceAndSettlesThere) {
    minigame->MinigameEnter();
    EXPECT_EQ(lensObject->layer(), 10);
    EXPECT_EQ(frame->layer(), 10);
    Frames(1);
    EXPECT_FLOAT_EQ(lensCamera->fieldOfView(), 60.0f);
    // Up to phase 0.78, held there and let go: solved on the way, then snapped to 0.8.
    Drag(At(controller->gameObject()), {0, 0.56f, 10}, 20, 30);
    // The slide covers y = -1 to y = 1, so a drag to y = 0.56 ends at phase (0.56 + 1) / 2 = 0.78,
    // inside the solution range but short of its centre.
    EXPECT_EQ(Journal(), (Lines{"start lens_solved", "finish lens_solved"}));
    EXPECT_TRUE(minigame->IsMGFinishedTrueCalled());
    Frames(40);
    EXPECT_NEAR(slide->CurrentPhase(), 0.8f, 0.002f);
    // The last range given to each animator's snap must be its solution range, which is what pulls
    // the slide from 0.78 on to 0.8.
    EXPECT_EQ(slide->Snaps().back(), minigame->SolutionLinear);
    EXPECT_EQ(turn->Snaps().back(), minigame->SolutionAngular);
    // The expected value is 60 - 44 = 16 degrees. The phase may be off by 0.002, which is worth
    // 0.11 degrees, hence the wider tolerance.
    EXPECT_NEAR(lensCamera->fieldOfView(), 60.0f - 55.0f * 0.8f, 0.2f);
    EXPECT_EQ(Journal(), (Lines{"start lens_solved", "finish lens_solved"}));

    // Leaving restores the places, the layers and the field of view; the lens stays solved.
    minigame->MinigameExit();
    EXPECT_EQ(lensObject->layer(), 0);
    EXPECT_EQ(frame->layer(), 0);
    EXPECT_FLOAT_EQ(lensCamera->fieldOfView(), 50.0f);
    // Leaving uses the home places, not the positions held before entry: the anchor started at (3,
    // 3, 3) and still ends at (-5, 0, 0).
    EXPECT_EQ(At(lensObject), engine::Vector3(-1, -1, -1));
    EXPECT_EQ(At(frame), engine::Vector3(-2, -2, -2));
    EXPECT_EQ(At(anchor), engine::Vector3(-5, 0, 0));
    // With the slide still near 0.8, a minigame that kept following it would bring the field of
    // view back to about 16.
    Frames(2);
    EXPECT_FLOAT_EQ(lensCamera->fieldOfView(), 50.0f);  // not entered: nothing follows the slide
    EXPECT_TRUE(minigame->IsMGFinishedTrueCalled());
}

TEST_F(LensTest, TheSlidePhaseSetsFieldOfViewAnchorAndLensEveryFrame) {
    minigame->SolutionLinear = Range(0.0f, 0.0f);
    // The first case below has slide phase 0, which lies inside the linear range, so the turn
    // alone keeps the lens unsolved.
    turn->SetCurrentAngleByPhase(1.0f);  // out of its range: never solved here
    minigame->MinigameEnter();
    struct Case {
        float phase, fov;
    };
    // The phases jump up and down, so each result has to come from the current phase and not from
    // an earlier one. The field of view is 60 - 55 * phase, for example 60 - 11 = 49 at 0.2.
    for (const Case& c : {Case{0.0f, 60.0f}, Case{1.0f, 5.0f}, Case{0.5f, 32.5f}, Case{0.2f, 49.0f}}) {
        SlideTo(c.phase);
        EXPECT_NEAR(lensCamera->fieldOfView(), c.fov, 1e-4f) << c.phase;
        EXPECT_NEAR(At(anchor).x, 10.0f * c.phase, 1e-4f);
        EXPECT_NEAR(At(lensObject).y, 10.0f * c.phase, 1e-4f);
        EXPECT_EQ(At(frame), engine::Vector3(1, 1, 1));
    }
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_FALSE(minigame->IsMGFinishedTrueCalled());
}

TEST_F(LensTest, MarkedSolvedByTheGraphItSendsNothing) {
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*minigame);
    ASSERT_NE(type, nullptr);
    // The empty list asks for the form of the method without parameters, found by name as a graph
    // would.
    const engine::ReflectedMethod* mark = type->FindMethod("REFLNODE_SetThatMGFinishWasCalled", {});
    ASSERT_NE(mark, nullptr);
    std::string error;
    ASSERT_TRUE(mark->Invoke(*minigame, {}, error)) << error;
    // Counted before entry, so a snap started by entering would show up as well as one started by
    // the slide.
    const std::size_t snaps = slide->Snaps().size();
    minigame->MinigameEnter();
    // Slide and turn now both lie in their solution ranges, so the mark set above is the one thing
    // that holds the signal back.
    SlideTo(0.8f);
    Frames(5);
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(slide->Snaps().size(), snaps);
}

}  // namespace
