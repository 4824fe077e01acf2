// A held frame of the cabinet disc: the tile dragged back and forth along its line through the input
// managers. Measures time and heap allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "content/cabinet_content.h"
#include "content/scene_parts.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "puzzles/ch2/ch2_cabinet_disc_mg_action_animator.h"

namespace {

void BM_CabinetDiscTileHeldFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    {
        engine::Runtime rt;
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(content::kCabinetPivot - engine::Vector3(0, 0, 3));
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
        content::CabinetAssets ids;
        ids.minigameId = content::MakeId("BenchCabinet_1");
        ids.tileId = content::MakeId("BenchTile_1");
        ids.tileSolvedId = content::MakeId("BenchTileSolved_1");
        ids.discId = content::MakeId("BenchDisc_1");
        game::CH2_CabinetDisc_MG_ActionAnimator* minigame = content::AddCabinetDisc(ids);
        rt.Step(0.016f);
        minigame->MinigameEnter();

        auto screen = [camera](float x) {
            engine::Vector3 s = camera->WorldToScreenPoint(content::kCabinetPivot + engine::Vector3(x, 0, 0));
            return engine::Vector2{s.x, s.y};
        };
        auto& in = engine::Input::scripted();
        in.BeginTouch(0, screen(0.6f));
        rt.Step(0.016f);
        float x = 0.6f, step = 0.01f;
        for (int i = 0; i < 5; ++i) {  // warm-up: the first moves make the line's direction helper
            in.MoveTouch(0, screen(x += step));
            rt.Step(0.016f);
        }
        const auto before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            if (x > 0.85f || x < 0.35f) step = -step;
            in.MoveTouch(0, screen(x += step));
            rt.Step(0.016f);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
        in.EndTouch(0, screen(x));
        rt.Step(0.016f);
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_CabinetDiscTileHeldFrame);

}  // namespace
