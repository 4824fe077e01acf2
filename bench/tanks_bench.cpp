// A held frame of the fluid tanks: the upper selector's knob turned back and forth by a finger through
// the input managers while the minigame is entered, so the selector follows and the tank columns are
// scrubbed every frame. Measures time and heap allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "alloc_counter.h"
#include "content/scene_parts.h"
#include "content/tanks_content.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "frontend/audio/audio_manager.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "puzzles/ch6/ch6_timeshift_fluid_mg_action_animator.h"

namespace {

void BM_TanksSelectorHeldFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    {
        engine::Runtime rt;
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(content::kTanksPivot - engine::Vector3(0, 0, 3));
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
        engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
        content::TanksAssets ids;
        ids.minigameId = content::MakeId("BenchTanks_1");
        game::CH6_TimeshiftFluidMGActionAnimator* minigame = content::AddTanks(ids);
        rt.Step(0.016f);
        minigame->MinigameEnter();

        // A point on the upper selector's rim at `angle` degrees from its top, counter-clockwise.
        const engine::Vector3 pivot = minigame->UpSelectorAnimator->transform()->position();
        auto screen = [camera, pivot](float angle) {
            const float a = angle * 3.14159265f / 180.0f;
            engine::Vector3 s = camera->WorldToScreenPoint(pivot + engine::Vector3(-std::sin(a) * 0.3f, std::cos(a) * 0.3f, 0));
            return engine::Vector2{s.x, s.y};
        };
        auto& in = engine::Input::scripted();
        in.BeginTouch(0, screen(0.0f));
        rt.Step(0.016f);
        float angle = 0.0f, step = 1.0f;
        for (int i = 0; i < 5; ++i) {  // warm-up
            in.MoveTouch(0, screen(angle += step));
            rt.Step(0.016f);
        }
        const auto before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            if (angle > 80.0f || angle < 5.0f) step = -step;
            in.MoveTouch(0, screen(angle += step));
            rt.Step(0.016f);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
        in.EndTouch(0, screen(angle));
        rt.Step(0.016f);
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_TanksSelectorHeldFrame);

}  // namespace
