// Steady frames of the chapter-6 puzzles: the pipe's handle held while it turns its segment back and
// forth through the input managers, a wheel of the wheel pipe held while it turns its group, the lens
// entered while its slide moves, and the microscope's view with twenty spinning elements. Measures time and heap allocations; asserts nothing.
#include <cmath>

#include "content/pipes_content.h"
#include "content/scene_parts.h"
#include "engine/build_scope.h"
#include "engine/camera/camera.h"
#include "engine/objects.h"
#include "engine/rendering/material.h"
#include "engine/runtime.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "puzzle_stage_bench.h"
#include "puzzles/ch6/ch6_microscope_mg_action_animator.h"
#include "puzzles/ch6/ch6_perspecto_mg_action_animator.h"
#include "puzzles/ch6/ch6_pipe1_mg_action_animator.h"
#include "puzzles/ch6/ch6_pipe3_mg_action_animator.h"
#include "objects/animator_movable_angular_data.h"
#include "foundation/normalized_xy_curve.h"
#include "player/input/input_plane_marker.h"
#include "engine/physics/box_collider.h"

namespace {

constexpr float kFrame = bench::kStageFrame;

engine::GameObject* Place(const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
}

// The wheel pipe's right wheel held and turned to and fro, with eight segments in its group.
void BM_PipeWheelTurnHeldFrame(benchmark::State& state) {
    const engine::Vector3 pivot{0, 0, 5};
    bench::PuzzleStageBench stage(pivot, {0, 0, 0});
    auto* wheelPivot = Place("Wheel", pivot);
    // The knob sits 0.5 above the pivot. The finger's circle below uses the same radius, so a
    // change here must be made there too.
    auto* knobObject = Place("Wheel knob", pivot + engine::Vector3(0, 0.5f, 0));
    knobObject->transform()->SetParent(wheelPivot->transform(), true);
    knobObject->SetLayer(9);
    auto* box = knobObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({0.2f, 0.2f, 0.2f});
    auto* knob = knobObject->AddComponent<game::ActionObject>();
    // The input plane is not a child of the wheel and stays still while the knob goes round. The
    // wheel turns about z, so the knob's whole circle keeps the depth at which the plane was
    // placed.
    auto* plane = Place("Wheel plane", knobObject->transform()->position());
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    knob->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());
    auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Wheel tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    tuning->SetMinimalMovement(0.01f);
    auto* wheelObject = engine::GameObject::Create("Wheel animator");
    // The animator is switched on only once its pivot, knob, tuning and limits are set. The pipe
    // below is handled the same way.
    wheelObject->SetActive(false);
    auto* wheel = wheelObject->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
    wheel->SetAnimationPivot(wheelPivot->transform());
    wheel->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
    wheel->SetAnimatedActionObject(knob);
    wheel->SetAnimatorData_MovableAngular(tuning);
    wheel->SetAnimatorData_MovableSimple(tuning);
    // Looping goes with an end angle of a full turn.
    wheel->SetLooped(true);
    wheel->SetEndAngle(360.0f);
    wheelObject->SetActive(true);
    std::vector<game::CH6_Pipe3MGActionAnimator::PipeSegment> segments(8);
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) {
        segments[i].ID = i;
        segments[i].SegmentGameObject = Place("Wheel segment", {0, 0, 0});
        // Segments 1, 3, 5 and 7 are inverted, so the group mixes four of each kind.
        segments[i].RightWheelInvert = i % 2 == 1;
        // Each segment's ID goes into the list for the right selector, so all eight belong to the
        // wheel being turned. The IDs must match those given to the segments above.
        ids.push_back(i);
    }
    auto* mgObject = engine::GameObject::Create("Wheel pipe");
    mgObject->SetActive(false);
    auto* pipe = mgObject->AddComponent<game::CH6_Pipe3MGActionAnimator>();
    pipe->SetRightWhellActionObject(knob);
    pipe->SetRightWhellAnimator(wheel);
    // The segments and the IDs are moved into the pipe, so the local vectors must not be used from
    // here on.
    pipe->SetPipeSegments(std::move(segments));
    pipe->SetSelectorRightControllingIDs(std::move(ids));
    mgObject->SetActive(true);
    // The knob gets the pipe as a receiver before the first step, so the link is there when the
    // puzzle is entered.
    knob->RecieverAnimators().emplace_back(pipe);
    stage.Step();
    pipe->MinigameEnter();

    // Degrees count from the top of the wheel towards negative x: 0 gives (0, 0.5) from the pivot
    // and 90 gives (-0.5, 0). The sweep between 10 and 170 therefore stays on one half of the
    // circle. The camera pointer and the pivot are captured by value.
    auto screen = [camera = stage.camera(), pivot](float degrees) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        const engine::Vector3 s = camera->WorldToScreenPoint(pivot + engine::Vector3(-std::sin(r), std::cos(r), 0) * 0.5f);
        return engine::Vector2{s.x, s.y};
    };
    bench::HoldFinger(state, stage.runtime(), screen, 0.0f, 2.0f, bench::Between(10.0f, 170.0f), [&] {
        // Shows that the wheel had segments to work on. With zero here the times would be those of
        // a wheel turning alone.
        state.counters["segments_turning"] = static_cast<double>(pipe->CurrentSegments().size());
        state.counters["wheel_angle"] = wheel->CurrentAngle();
    });
}
BENCHMARK(BM_PipeWheelTurnHeldFrame);

void BM_PipeHandleTurnHeldFrame(benchmark::State& state) {
    bench::PuzzleStageBench stage(content::kPipesPivot);
    content::PipesAssets ids;
    ids.minigameId = content::MakeId("BenchPipe_1");
    ids.handleId = content::MakeId("BenchHandle_1");
    ids.handleSolvedId = content::MakeId("BenchHandleSolved_1");
    ids.upperId = content::MakeId("BenchUpper_1");
    ids.lowerId = content::MakeId("BenchLower_1");
    game::CH6_Pipe1MGActionAnimator* minigame = engine::Built([&] { return content::AddPipes(ids); });
    stage.Step();
    minigame->MinigameEnter();

    // Read once, after entering. The finger's path is measured from this fixed point and does not
    // follow the handle as it moves.
    const engine::Vector3 handle = minigame->HandleActionObject()->transform()->position();
    // Here dx is a sideways distance in world units. The sweep keeps it between -0.25 and -0.02,
    // so the finger stays on one side of the handle's first position and does not cross it.
    auto screen = [camera = stage.camera(), handle](float dx) {
        const engine::Vector3 s = camera->WorldToScreenPoint(handle + engine::Vector3(dx, 0, 0));
        return engine::Vector2{s.x, s.y};
    };
    // The first move chooses the segment's turn.
    bench::HoldFinger(state, stage.runtime(), screen, 0.0f, -0.01f, bench::Between(-0.25f, -0.02f));
}
BENCHMARK(BM_PipeHandleTurnHeldFrame);


// No finger is used here. The slide is set straight from the frame number, so the times leave out
// the input managers and picking.
void BM_LensEnteredFrame(benchmark::State& state) {
    engine::Runtime rt;
    auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameras->RegisterPrimaryCamera(cameraObject->AddComponent<game::CameraPrimary>());
    auto* slideObject = engine::GameObject::Create("Lens slide");
    // Off until both ends are set. They lie one unit apart along y, so a phase of 0.5 stands for
    // half a unit of travel.
    slideObject->SetActive(false);
    auto* slide = slideObject->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
    slide->SetStartObject(Place("Lens slide start", {0, 0, 5})->transform());
    slide->SetEndObject(Place("Lens slide end", {0, 1, 5})->transform());
    slideObject->SetActive(true);
    auto* turnObject = engine::GameObject::Create("Lens turn");
    auto* turn = turnObject->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
    turn->SetAnimationPivot(turnObject->transform());
    auto* mgObject = engine::GameObject::Create("Lens");
    mgObject->SetActive(false);
    auto* lens = mgObject->AddComponent<game::CH6_PerspectoMGActionAnimator>();
    lens->STAOfCamera = Place("Lens anchor", {});
    lens->CameraSTAPositionInside = Place("Lens anchor inside", {0, 0, 0});
    lens->CameraSTAPositionOutside = Place("Lens anchor outside", {0, 0, 2});
    lens->LenseObject = Place("Lens glass", {});
    lens->LenseInsidePos = Place("Lens glass inside", {0, 0, 4});
    lens->LenseOutsidePos = Place("Lens glass outside", {0, 0, 3});
    lens->FrameObject = Place("Lens frame", {});
    lens->FramePos = Place("Lens frame place", {0, 0, 4});
    lens->ControllAngular = turn;
    lens->ControllLinear = slide;
    // The solution lies at phase 1, while the slide is kept between 0.1 and 0.9 below. It stays
    // short of the solution, so the lens can remain entered for the whole run. The same asset
    // serves the turn, which is never moved here.
    lens->SolutionLinear = engine::MakeAsset<game::PhaseInfo>("Lens never");
    lens->SolutionLinear->SetPhase(1.0f);
    lens->SolutionAngular = lens->SolutionLinear;
    mgObject->SetActive(true);
    rt.Step(kFrame);
    lens->MinigameEnter();
    // The first frame after entering is stepped outside the measurement, so one-time work done
    // there does not count as a steady frame.
    rt.Step(kFrame);
    // The phase is 0.5 plus or minus 0.4, so it runs from 0.1 to 0.9 and back in about 63 frames
    // (2 pi / 0.1). It changes from frame to frame, so the lens has a new slide position to
    // follow.
    bench::MeasureFrames(state, rt, [&](std::int64_t frame) { slide->SetCurrentDistanceByPhase(0.5f + 0.4f * std::sin(0.1f * static_cast<float>(frame))); });
}
BENCHMARK(BM_LensEnteredFrame);

void BM_MicroscopeViewFrame(benchmark::State& state) {
    engine::Runtime rt;
    auto* knobObject = engine::GameObject::Create("Microscope knobs");
    // One animator stands in for the flask holder, the light source and the focusing knob. Nothing
    // turns it, so all three inputs hold still and the frames cost what the view itself costs.
    auto* holder = knobObject->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
    holder->SetAnimationPivot(knobObject->transform());
    auto* center = Place("Microscope elements", {0, 0, 5});
    auto* model = Place("Microscope element", {});
    // The model is only a pattern for the elements, so it is kept inactive and does not add to the
    // twenty.
    model->SetActive(false);
    auto* mgObject = engine::GameObject::Create("Microscope");
    mgObject->SetActive(false);
    auto* microscope = mgObject->AddComponent<game::CH6_MicroscopeMGActionAnimator>();
    microscope->FlaskHolderAngularAnimator = holder;
    microscope->LightSourceAngularAnimator = holder;
    microscope->FocusingAnimator = holder;
    microscope->MicroscopeBCKMat = std::make_shared<engine::Material>();
    microscope->ElementsMat = std::make_shared<engine::Material>();
    microscope->BlurLenseMat = std::make_shared<engine::Material>();
    // All three kinds share one empty model, so their frames differ in number only and not in what
    // is inside each element.
    microscope->ETetraModel = microscope->EOctoModel = microscope->EDodecModel = model;
    microscope->ElementsSpawnCenter = center;
    microscope->TransitionToDuration = 1.0e6f;  // the fade runs for the whole benchmark
    game::CH6_MicroscopeMGActionAnimator::FlaskDef flask;
    flask.ValueNode_Value = true;
    flask.FlaskPositionsInHolder = {engine::MakeAsset<game::PhaseInfo>("Microscope flask place")};
    // The twenty elements are 7 + 7 + 6. Changing a count changes the load, and the results can
    // then no longer be compared with earlier ones.
    flask.TetraElements = flask.OctoElements = 7;
    flask.DodecElements = 6;
    microscope->FlaskDefinitions = {flask};
    mgObject->SetActive(true);
    rt.Step(kFrame);
    microscope->MinigameEnter();
    // One frame after entering is left unmeasured, to keep the start of the view out of the steady
    // frames.
    rt.Step(kFrame);
    // The callback is empty because the benchmark moves nothing itself; the work measured is what
    // the entered microscope does on its own.
    bench::MeasureFrames(state, rt, [](std::int64_t) {});
}
BENCHMARK(BM_MicroscopeViewFrame);

}  // namespace
