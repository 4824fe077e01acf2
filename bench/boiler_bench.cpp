// Held frames of two chapter puzzles, measured for time and heap allocations (asserting nothing):
// the sample's boiler with its pump handle worked back and forth by a finger through the input
// managers while the boiler is entered and watched, so the gas spreads, the columns, needle and gate
// ring follow every frame; and the time sync entered with 2 x 48 tiles while its pointer is turned.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "content/boiler_content.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "engine/build_scope.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/rendering/material.h"
#include "engine/runtime.h"
#include "frontend/audio/audio_manager.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "puzzle_stage_bench.h"
#include "puzzles/ch5/ch5_time_sync_minigame.h"
#include "puzzles/ch6/ch6_boiler_mg_action_animator.h"

namespace {

constexpr float kStep = bench::kStageFrame;

// The scene's camera at `at`, looking along +z, with the input managers and an audio manager.
engine::Camera* AddTouchScene(engine::Runtime& rt, engine::Vector3 at) {
    rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(at);
    engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
    engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
    engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    return cameraObject->AddComponent<engine::Camera>();
}

// A finger on the dial's rim (radius 0.3) swept between 5 and 80 degrees from its top, one degree a
// frame, after a few frames of warm-up; counts the allocations of the measured frames.
void SweepDial(benchmark::State& state, engine::Runtime& rt, engine::Camera* camera, engine::Vector3 pivot) {
    auto screen = [camera, pivot](float angle) {
        const float a = angle * 3.14159265f / 180.0f;
        engine::Vector3 s = camera->WorldToScreenPoint(pivot + engine::Vector3(-std::sin(a) * 0.3f, std::cos(a) * 0.3f, 0));
        return engine::Vector2{s.x, s.y};
    };
    bench::HoldFinger(state, rt, screen, 0.0f, 1.0f, bench::Between(5.0f, 80.0f));
}

void InTouchScene(const std::function<void()>& run) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    run();
    engine::LayerMask::ResetNames();
}

void BM_BoilerPumpHeldFrame(benchmark::State& state) {
    InTouchScene([&state] {
        engine::Runtime rt;
        engine::Camera* camera = AddTouchScene(rt, content::kBoilerPivot - engine::Vector3(0, 0, 3));
        content::BoilerAssets ids;
        ids.minigameId = content::MakeId("BenchBoiler_1");
        game::CH6_BoilerMGActionAnimator* boiler = engine::Built([&] { return content::AddBoiler(ids); });
        boiler->CelyJedenFukVAngle = 1000.0f;  // the tubes stay below full for the whole run
        rt.Step(kStep);
        boiler->MinigameEnter();
        boiler->REFLNODE_InitPumpOperational(true);
        SweepDial(state, rt, camera, boiler->PumpAnimator()->transform()->position());
    });
}
BENCHMARK(BM_BoilerPumpHeldFrame);

void BM_TimeSyncPointerHeldFrame(benchmark::State& state) {
    InTouchScene([&state] {
        engine::Runtime rt;
        const engine::Vector3 centre{0, 0, 10};
        engine::Camera* camera = AddTouchScene(rt, centre - engine::Vector3(0, 0, 3));
        auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Bench pointer tuning");
        auto* sync = engine::Built([&] {
            auto* pointer = content::AddKnobDial("Bench pointer", centre, 0.3f, 0.1f, 90.0f, {}, tuning);
            auto* s = engine::GameObject::Create("Bench time sync")->AddComponent<game::CH5_TimeSyncMinigame>();
            s->PointerAngularAnimator = pointer;
            s->TimeSyncDeviceMaterial = engine::MakeAsset<engine::Material>("Bench device");
            s->TimeSyncWindowMaterial = engine::MakeAsset<engine::Material>("Bench window");
            for (int i = 0; i < 2 * 48; ++i) {
                auto& tiles = i < 48 ? s->DeviceTilesPC : s->DeviceTilesUser;
                auto& markers = i < 48 ? s->DeviceTilesStartingPositionPC : s->DeviceTilesStartingPositionUser;
                auto* marker = engine::GameObject::Create("Bench marker")->transform();
                marker->SetPosition(centre + engine::Vector3(static_cast<float>(i % 48) * 0.05f, i < 48 ? 1.0f : 1.2f, 0));
                markers.emplace_back(marker);
                tiles.emplace_back(engine::GameObject::Create("Bench tile")->transform());
            }
            return s;
        });
        rt.Step(kStep);
        sync->MinigameEnter();
        SweepDial(state, rt, camera, centre);
    });
}
BENCHMARK(BM_TimeSyncPointerHeldFrame);

}  // namespace
