#pragma once
// A puzzle of the sample set up for held-frame benchmarks: the input managers and a main camera three
// units in front of the puzzle's pivot; the finger is the scripted touch 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "alloc_counter.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"

namespace bench {

class PuzzleStageBench {
public:
    explicit PuzzleStageBench(engine::Vector3 pivot) : pivot_(pivot) {
        engine::LayerMask::SetLayerName(8, "InputPlane");
        engine::LayerMask::SetLayerName(9, "ActionObjects");
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(pivot - engine::Vector3(0, 0, 3));
        camera_ = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
    }
    ~PuzzleStageBench() {
        runtime_.reset();  // the scene goes before the layer names
        engine::LayerMask::ResetNames();
    }

    void Step() { runtime_->Step(0.016f); }
    // The screen point of pivot + offset.
    engine::Vector2 Screen(engine::Vector3 offset) const {
        const engine::Vector3 s = camera_->WorldToScreenPoint(pivot_ + offset);
        return {s.x, s.y};
    }
    // Presses at `start` (a fraction of the way from low to high, offsets from the pivot), then moves the
    // finger back and forth between low and high by `step` of the way per frame; the measured frames
    // report their heap allocations. Lifts the finger at the end.
    void HeldFrames(benchmark::State& state, engine::Vector3 low, engine::Vector3 high, float start, float step) {
        auto& in = engine::Input::scripted();
        float f = start;
        auto at = [&] { return Screen(low + (high - low) * f); };
        auto move = [&] {
            if (f + step > 1.0f || f + step < 0.0f) step = -step;
            f += step;
            in.MoveTouch(0, at());
            Step();
        };
        in.BeginTouch(0, at());
        Step();
        for (int i = 0; i < 5; ++i) move();  // warm-up: the first moves make the animators' direction helpers
        const auto before = AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            move();
            ++frames;
        }
        state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
        in.EndTouch(0, at());
        Step();
    }

private:
    engine::Vector3 pivot_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Camera* camera_ = nullptr;
};

}  // namespace bench
