// A held frame of the sample's sliding lid: a piece dragged up and down between its cell and the free
// cell through the input managers. Measures time and heap allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "content/scene_parts.h"
#include "content/sliding_lid_content.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "puzzles/ch3/ch3_chest_mini_game.h"

namespace {

void BM_SlidingLidPieceHeldFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    {
        engine::Runtime rt;
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(content::kSlidingLidPivot - engine::Vector3(0, 0, 3));
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
        content::SlidingLidAssets ids;
        ids.minigameId = content::MakeId("BenchLid_1");
        for (int i = 0; i < 8; ++i) ids.pieceIds.push_back(content::MakeId("BenchLidPiece_" + std::to_string(i)));
        for (int i = 0; i < 9; ++i) ids.cellIds.push_back(content::MakeId("BenchLidCell_" + std::to_string(i)));
        game::CH3_ChestMiniGame* lid = content::AddSlidingLid(ids);
        for (auto& field : lid->GridFields())  // as the stage's graph does on entering
            if (field.actionObject) field.actionObject->ActionObjectCollider()->SetEnabled(true);
        rt.Step(0.016f);

        // Piece 3 starts in BOTTOM_LEFT under the free MIDDLE_LEFT cell, a quarter unit above.
        auto screen = [camera](float y) {
            engine::Vector3 s = camera->WorldToScreenPoint(content::kSlidingLidPivot + engine::Vector3(-0.25f, y, 0));
            return engine::Vector2{s.x, s.y};
        };
        auto& in = engine::Input::scripted();
        in.BeginTouch(0, screen(-0.25f));
        rt.Step(0.016f);
        float y = -0.25f, step = 0.01f;
        for (int i = 0; i < 5; ++i) {  // warm-up: the first moves make the slide's direction helper
            in.MoveTouch(0, screen(y += step));
            rt.Step(0.016f);
        }
        const auto before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            if (y > -0.05f || y < -0.22f) step = -step;
            in.MoveTouch(0, screen(y += step));
            rt.Step(0.016f);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
        in.EndTouch(0, screen(y));
        rt.Step(0.016f);
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_SlidingLidPieceHeldFrame);

}  // namespace
