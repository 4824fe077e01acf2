// Held frames of the puzzles of the first chapters: the test tube carried back and forth by a finger,
// and one crystal of a chain of eight lamp crystals turned to and fro (every held frame walks the light
// along the chain). Measures time and heap allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/scene_parts.h"
#include "content/test_tube_content.h"
#include "engine/build_scope.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/animator_movable_angular_data.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/input_plane_marker.h"
#include "puzzles/ch1/ch1_lamp_crystals_mg_action_animator.h"
#include "puzzles/ch3/ch3_test_tube_move.h"

namespace {

// The input managers and a main camera three units in front of `view`.
engine::Camera* AddFingerScene(engine::Runtime& rt, engine::Vector3 view) {
    rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // For a view of {0, 0, 10} the camera stands at {0, 0, 7} and looks along +z, its rotation
    // being left as created.
    cameraObject->transform()->SetPosition(view - engine::Vector3(0, 0, 3));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
    engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
    return camera;
}

// Lets the finger's paths be written in world units: the point is projected through the scene's
// own camera and the depth is dropped.
engine::Vector2 OnScreen(const engine::Camera* camera, engine::Vector3 world) {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Holds a finger at `from`, then moves it along `path` one point a frame, counting the allocations.
template <typename Path>
void HeldFrames(benchmark::State& state, engine::Runtime& rt, const engine::Camera* camera, engine::Vector3 from, Path path) {
    auto& in = engine::Input::scripted();
    // The press gets a frame of its own before the first move, so the puzzle can take hold of the
    // piece under the finger.
    in.BeginTouch(0, OnScreen(camera, from));
    rt.Step(0.016f);
    int i = 0;
    // The index lives on into the measured loop. The warm-up uses points 0 to 4 and the first
    // measured frame uses point 5, so the finger does not jump between the two.
    for (; i < 5; ++i) {  // warm-up: the first moves make the drag's helpers
        in.MoveTouch(0, OnScreen(camera, path(i)));
        rt.Step(0.016f);
    }
    // Taken after the warm-up and read again before the finger is lifted, so neither the press nor
    // the release is counted.
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        in.MoveTouch(0, OnScreen(camera, path(i++)));
        rt.Step(0.016f);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    // The release is stepped once too, so the puzzle handles it while the scene still stands.
    in.EndTouch(0, OnScreen(camera, path(i)));
    rt.Step(0.016f);
}

float Wave(int i, float amplitude) { return amplitude * static_cast<float>((i % 40) < 20 ? i % 20 : 20 - i % 20) / 20.0f; }

void BM_TestTubeCarriedFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    engine::LayerMask::SetLayerName(12, "InvObj3DDragObject");
    {
        // The inner block ends the runtime and its scene before the layer names are reset below.
        engine::Runtime rt;
        const engine::Camera* camera = AddFingerScene(rt, content::kTestTubePivot);
        content::TestTubeAssets ids;
        ids.minigameId = content::MakeId("BenchTestTube_MG_1");
        ids.tubeId = content::MakeId("BenchTestTube_1");
        ids.placedId = content::MakeId("BenchTestTubePlaced_1");
        game::CH3_TestTubeMove* tube = engine::Built([&] { return content::AddTestTube(ids); });
        rt.Step(0.016f);
        // Both the point where the finger presses and the height from which the lift is measured.
        const engine::Vector3 rest = content::kTestTubePivot + engine::Vector3(-0.8f, 0, 0);
        float highest = 0.0f;  // how far the finger carried the tube
        HeldFrames(state, rt, camera, rest, [rest, tube, &highest](int i) {
            // The path is asked for a point before the frame is stepped, so this reads the height
            // reached in the frame before. While no object is being animated the pointer is null
            // and the maximum stays as it is.
            if (game::ActionObject* carried = tube->AnimatedActionObject())
                highest = std::max(highest, carried->transform()->position().y - rest.y);
            return rest + engine::Vector3(0, Wave(i, 0.6f), 0);
        });
        // A check on the benchmark itself: a lift near zero means the finger never carried the
        // tube and the times are those of idle frames.
        state.counters["tube_lift"] = highest;
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_TestTubeCarriedFrame);

void BM_LampCrystalTurnedFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    {
        engine::Runtime rt;
        const engine::Vector3 view{0, 0, 10};
        const engine::Camera* camera = AddFingerScene(rt, view);
        auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("crystal tuning");
        tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        tuning->SetMinimalMovement(0.001f);
        auto right = engine::MakeAsset<game::PhaseInfo>("right");
        right->SetPhase(1.0f);
        std::vector<game::CH1_LampCrystals_MG_CrystalDesc> crystals;
        std::vector<game::ActionObject*> knobs;
        for (int i = 0; i < 8; ++i) {
            const std::string name = "crystal" + std::to_string(i);
            auto* pivot = engine::GameObject::Create(name);
            // The pivots stand 0.4 apart, from -1.4 for the first to -1.4 + 2.8 = 1.4 for the
            // eighth, so the row is centred on the view.
            pivot->transform()->SetPosition(view + engine::Vector3(-1.4f + 0.4f * static_cast<float>(i), 0, 0));
            auto* knob = engine::GameObject::Create(name + " knob");
            knob->transform()->SetPosition(pivot->transform()->position() + engine::Vector3(0, 0.15f, 0));
            // As a child of the pivot the knob goes round with it, 0.15 from the centre.
            knob->transform()->SetParent(pivot->transform(), true);
            knob->SetLayer(9);
            knob->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
            auto* piece = knob->AddComponent<game::ActionObject>();
            auto* plane = engine::GameObject::Create(name + " plane");
            plane->transform()->SetPosition(knob->transform()->position());
            // The turn about x lays the marker's up axis along z, the direction the camera looks
            // in. The plane is not a child of the pivot, so it stays put while the knob turns.
            plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
            piece->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());
            // Switched off while the animator is set up, so that it is not active with half of its
            // fields missing.
            pivot->SetActive(false);
            auto* turn = pivot->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
            turn->SetAnimationPivot(pivot->transform());
            turn->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
            turn->SetAnimatedActionObject(piece);
            turn->SetAnimatorData_MovableAngular(tuning);
            turn->SetAnimatorData_MovableSimple(tuning);
            turn->SetEndAngle(90.0f);
            pivot->SetActive(true);
            auto* particles = engine::GameObject::Create(name + " sparks")->AddComponent<engine::ParticleSystem>();
            crystals.push_back({piece, turn, right, {particles}, engine::GameObject::Create(name + " stray"),
                                {engine::GameObject::Create(name + " ray")}});
            // A list of its own, because the crystals are moved into the lamp below and the local
            // vector must not be read after that.
            knobs.push_back(piece);
        }
        auto* lampObject = engine::GameObject::Create("lamp");
        lampObject->SetActive(false);
        auto* lamp = lampObject->AddComponent<game::CH1_LampCrystals_MG_ActionAnimator>();
        lamp->SetCrystalDescriptors(std::move(crystals));
        lampObject->SetActive(true);
        // The knobs can be linked only now, since the lamp they report to is made after them.
        for (game::ActionObject* knob : knobs) knob->RecieverAnimators().emplace_back(lamp);
        rt.Step(0.016f);
        lamp->MinigameEnter();
        const engine::Vector3 knob = knobs[0]->transform()->position();
        // Only the first crystal is turned. At the peak of the wave the finger is 0.15 left of and
        // 0.1 below its start, which was 0.15 above the pivot. That leaves it at (-0.15, 0.05)
        // from the pivot, about 72 degrees round from the top and short of the 90 degree end
        // angle.
        HeldFrames(state, rt, camera, knob, [knob](int i) { return knob + engine::Vector3(-Wave(i, 0.15f), -Wave(i, 0.1f), 0); });
        // Read after the finger is lifted, so it shows where the crystal was left and not the
        // largest angle it reached.
        state.counters["crystal_degrees"] = lamp->CrystalDescriptors()[0].CrystalAngularAnim->CurrentAngle();
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_LampCrystalTurnedFrame);

}  // namespace
