// A held frame of the door circle lock: the base's knob dragged back and forth along its rim through
// the input managers, the minigame forwarding every frame to the base. Measures time and heap
// allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "alloc_counter.h"
#include "content/door_lock_content.h"
#include "content/scene_parts.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "puzzles/ch4/ch4_door_circle_lock_puzzle_mini_game_action_animator.h"

namespace {

void BM_DoorCircleLockBaseHeldFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    {
        engine::Runtime rt;
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(content::kDoorLockPivot - engine::Vector3(0, 0, 3));
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
        content::DoorLockAssets ids;
        ids.minigameId = content::MakeId("BenchDoorLock_1");
        ids.baseId = content::MakeId("BenchDoorLockBase_1");
        ids.udLockId = content::MakeId("BenchDoorLockUD_1");
        game::Ch4_DoorCircleLockPuzzleMiniGameActionAnimator* minigame = content::AddDoorLock(ids);
        rt.Step(0.016f);
        minigame->MinigameEnter();

        // A point of the base's rim, at `degrees` counter-clockwise from the right.
        auto rim = [camera](float degrees) {
            const float a = degrees * 3.14159265f / 180.0f;
            engine::Vector3 s = camera->WorldToScreenPoint(content::kDoorLockPivot + engine::Vector3(std::cos(a), std::sin(a), 0) * 1.2f);
            return engine::Vector2{s.x, s.y};
        };
        auto& in = engine::Input::scripted();
        in.BeginTouch(0, rim(90.0f));
        rt.Step(0.016f);
        float angle = 90.0f, step = 1.0f;
        for (int i = 0; i < 5; ++i) {  // warm-up: the first moves make the base's direction helper
            in.MoveTouch(0, rim(angle += step));
            rt.Step(0.016f);
        }
        const auto before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            if (angle > 110.0f || angle < 70.0f) step = -step;
            in.MoveTouch(0, rim(angle += step));
            rt.Step(0.016f);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
        in.EndTouch(0, rim(angle));
        rt.Step(0.016f);
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_DoorCircleLockBaseHeldFrame);

}  // namespace
