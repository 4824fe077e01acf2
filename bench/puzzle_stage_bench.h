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

inline constexpr float kStageFrame = 0.016f;

// Runs the measured frames, each after `move(frame)`, and reports their heap allocations per frame.
template <typename Move>
void MeasureFrames(benchmark::State& state, engine::Runtime& rt, Move move) {
    const auto before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        move(frames);
        rt.Step(kStageFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}

// A finger held on `at(value)`: pressed at `value`, moved by `step` a frame through five warm-up frames
// (the first moves make the animators' direction helpers), then through the measured frames, where
// `step` is reversed before a frame's move whenever `turns(value, step)`. `measured` runs after the
// measured frames, before the finger lifts.
template <typename At, typename Turns, typename Measured>
void HoldFinger(benchmark::State& state, engine::Runtime& rt, At at, float value, float step, Turns turns,
                Measured measured) {
    auto& in = engine::Input::scripted();
    in.BeginTouch(0, at(value));
    rt.Step(kStageFrame);
    for (int i = 0; i < 5; ++i) {
        in.MoveTouch(0, at(value += step));
        rt.Step(kStageFrame);
    }
    MeasureFrames(state, rt, [&](std::int64_t) {
        if (turns(value, step)) step = -step;
        in.MoveTouch(0, at(value += step));
    });
    measured();
    in.EndTouch(0, at(value));
    rt.Step(kStageFrame);
}

template <typename At, typename Turns>
void HoldFinger(benchmark::State& state, engine::Runtime& rt, At at, float value, float step, Turns turns) {
    HoldFinger(state, rt, at, value, step, turns, [] {});
}

// Turns the finger back once its value has left [low, high].
inline auto Between(float low, float high) {
    return [low, high](float value, float) { return value > high || value < low; };
}

class PuzzleStageBench {
public:
    explicit PuzzleStageBench(engine::Vector3 pivot) : PuzzleStageBench(pivot, pivot - engine::Vector3(0, 0, 3)) {}
    PuzzleStageBench(engine::Vector3 pivot, engine::Vector3 cameraPosition) : pivot_(pivot) {
        engine::LayerMask::SetLayerName(8, "InputPlane");
        engine::LayerMask::SetLayerName(9, "ActionObjects");
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(cameraPosition);
        camera_ = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
    }
    ~PuzzleStageBench() {
        runtime_.reset();  // the scene goes before the layer names
        engine::LayerMask::ResetNames();
    }

    void Step() { runtime_->Step(kStageFrame); }
    engine::Runtime& runtime() { return *runtime_; }
    engine::Camera* camera() const { return camera_; }
    // The screen point of pivot + offset.
    engine::Vector2 Screen(engine::Vector3 offset) const {
        const engine::Vector3 s = camera_->WorldToScreenPoint(pivot_ + offset);
        return {s.x, s.y};
    }
    // Presses at `start` (a fraction of the way from low to high, offsets from the pivot), then moves the
    // finger back and forth between low and high by `step` of the way per frame; the measured frames
    // report their heap allocations. Lifts the finger at the end.
    void HeldFrames(benchmark::State& state, engine::Vector3 low, engine::Vector3 high, float start, float step) {
        HoldFinger(
            state, *runtime_, [&](float f) { return Screen(low + (high - low) * f); }, start, step,
            [](float f, float s) { return f + s > 1.0f || f + s < 0.0f; });
    }

private:
    engine::Vector3 pivot_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Camera* camera_ = nullptr;
};

}  // namespace bench
