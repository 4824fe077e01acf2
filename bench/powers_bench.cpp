// The powers: a frame with 200 special objects dissolving under echo waves and the eyepiece overlay
// turning with the camera; a frame of the anomaly phase with the splatter loop; and the score of one
// stroke on the 256 x 256 symbol texture. Measures time and heap allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/camera/camera.h"
#include "engine/objects.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "frontend/powers/ocular_panel.h"
#include "frontend/powers/time_shift_splatter.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/powers/objects/special_object.h"
#include "player/powers/player_powers_manager.h"
#include "player/powers/time_shift_symbol_drawing.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace {

// A stage the player is in, the powers manager, the camera rig, and the overlays.
struct PowersScene {
    // The order matters: the stage manager is created before its Instance is used, and the control
    // has its stage before it is handed over as the new one.
    explicit PowersScene(int specialObjects) {
        engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
        powers = engine::GameObject::Create("Powers")->AddComponent<game::PlayerPowersManager>();
        engine::GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<game::CameraPrimary>();
        auto stage = engine::MakeAsset<game::Stage>("Hall");
        auto* stageObject = engine::GameObject::Create("Hall");
        auto* control = stageObject->AddComponent<game::StageControl>();
        control->SetControledStage(stage);
        game::StageManager::Instance()->SetNewStage(control, true, false, 0.0f, 0.0f);

        // One material is handed to the renderers of all the special objects.
        auto material = engine::MakeAsset<engine::Material>("special", engine::MakeAsset<engine::Shader>("dissolve"));
        for (int i = 0; i < specialObjects; ++i) {
            auto* go = engine::GameObject::Create("Special " + std::to_string(i));
            // The renderer goes on first, so it is already there when the special object is added.
            go->AddComponent<engine::Renderer>(material);
            go->AddComponent<game::SpecialObject>();
        }
        auto* ocular = engine::GameObject::Create("Echo ocular");
        // The object is inactive while the panel is added and given its material, so it is
        // activated with the material already in place.
        ocular->SetActive(false);
        ocular->AddComponent<game::OcularPanel>()->SetUIOcularMaterial(engine::MakeAsset<engine::Material>("ocular"));
        ocular->SetActive(true);
        auto* splatter = engine::GameObject::Create("Splatter");
        splatter->AddComponent<engine::Renderer>(engine::MakeAsset<engine::Material>("splat"));
        splatter->AddComponent<game::TimeShiftSplatter>();
        // One frame passes with everything built before a benchmark changes the power.
        rt.Step(0.016f);
    }

    engine::Runtime rt;
    game::PlayerPowersManager* powers = nullptr;
};

// Steps three warm-up frames, runs afterWarmUp, then times frames and averages their allocations.
// Whatever power is wanted has to be chosen before the call, so that the switch itself falls
// outside the figures.
template <typename F>
void MeasureFrames(benchmark::State& state, PowersScene& scene, F&& afterWarmUp) {
    for (int i = 0; i < 3; ++i) scene.rt.Step(0.016f);
    // Runs before the allocation count is read, so what it allocates is not charged to the frames.
    // Both callers pass an empty one.
    afterWarmUp();
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.rt.Step(0.016f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

void BM_EchoFrame200SpecialObjectsDissolving(benchmark::State& state) {
    PowersScene scene(200);
    // Set before the power is switched, so the slow speed holds from the first frame of the waves.
    scene.powers->SetEchoGlobalShowSpeed(1e-6f);  // they keep dissolving for the whole run
    scene.powers->ChangePower(game::PlayerPowersEnum::EchoWaves, false);
    MeasureFrames(state, scene, [] {});
}
BENCHMARK(BM_EchoFrame200SpecialObjectsDissolving)->Unit(benchmark::kMicrosecond);

// The same scene as the echo benchmark, with the same 200 objects, so the two differ in the power
// chosen and the show speed.
void BM_AnomalyFrameWithSplatter(benchmark::State& state) {
    PowersScene scene(200);
    scene.powers->ChangePower(game::PlayerPowersEnum::TimeShiftAnomalyPhase, false);
    MeasureFrames(state, scene, [] {});
}
BENCHMARK(BM_AnomalyFrameWithSplatter)->Unit(benchmark::kMicrosecond);

// Needs no runtime or scene, just the drawing. The stroke is made once before the loop, so the
// time is that of the check alone.
void BM_ScoreOneStroke(benchmark::State& state) {
    game::TimeShiftSymbolDrawing drawing;
    drawing.InitTimeShiftSymbols(game::TimeShiftSybolDifficultyEnum::Easy);
    // The symbols have to be initialised first, and index 4 needs at least five graphs in the
    // chosen difficulty.
    drawing.SetSelectedGraph(drawing.SelectedDifficultyGraphs()[4]);
    drawing.SetOldFingerPosition({0.31f, 0.69f, 0.0f});
    drawing.StrokeTo({0.69f, 0.69f, 0.0f});
    bool correct = false;
    for (auto _ : state) {
        correct = drawing.CheckCorrectnessOfSolutionTexture();
        // Keeps the result in use, so the compiler cannot drop the call being timed.
        benchmark::DoNotOptimize(correct);
    }
    // The verdict of the last iteration: 1 when the stroke was accepted for the selected graph, 0
    // when it was not.
    state.counters["correct"] = correct ? 1.0 : 0.0;
}
BENCHMARK(BM_ScoreOneStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
