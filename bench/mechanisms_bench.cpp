// Mechanisms: a thousand angular animators gliding on a looped range, each followed by an angle
// observer. Measures the frame time per animator and heap allocations per steady frame; asserts nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/observers/phase_observers.h"

namespace {

// Builds the dials, sets them gliding with one call each and then steps the runtime with no
// further input, so the timed frames hold just the gliding and the observers that follow it.
void BM_GlidingDialsWithObservers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime rt;
    // One asset shared by every dial, set below as both its angular and its simple data.
    auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("tuning");
    // No deceleration: the glide never ends.
    tuning->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Linear(0, 0, 1, 0), 1.0f, 1.0f));
    std::vector<game::ActionAnimatorTriggerMovableAngular*> dials;
    for (int i = 0; i < count; ++i) {
        const std::string name = "dial" + std::to_string(i);
        auto* pivot = engine::GameObject::Create(name + "Pivot");
        auto* wheel = engine::GameObject::Create(name + "Wheel")->AddComponent<game::ActionObject>();
        // The wheel hangs under the pivot at its origin, so a turn of the pivot carries it round.
        wheel->transform()->SetParent(pivot->transform(), false);
        auto* dial = engine::GameObject::Create(name)->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
        dial->SetAnimatedActionObject(wheel);
        dial->SetAnimationPivot(pivot->transform());
        // From -180 to 180 is one whole turn, so the looped range closes on itself.
        dial->SetStartAngle(-180.0f);
        dial->SetEndAngle(180.0f);
        dial->SetLooped(true);
        dial->SetAnimatorData_MovableAngular(tuning);
        dial->SetAnimatorData_MovableSimple(tuning);
        // The flap is what the observer turns. It has no parent here, so its motion comes from the
        // observer and not from the dial's transform.
        auto* flap = engine::GameObject::Create(name + "Flap");
        auto* observer = engine::GameObject::Create(name + "Observer")->AddComponent<game::ObserveAndSetAngleValueLinear>();
        observer->SetSimpleAnimator(dial);
        observer->SetObjectsToSet({flap->transform()});
        observer->SetEndingAngles({0, 0, 90});
        // Switched on last, once the dial, the flap and the end angles are in place.
        observer->SetObserverActive(true);
        dials.push_back(dial);
    }
    rt.Step(0.016f);
    // The speed is given after the first frame, which is why the dials are kept in a list. Three
    // more frames then pass before allocations are counted.
    for (auto* dial : dials) dial->SetSpeedAndDirection(90.0f, 1.0f);
    for (int i = 0; i < 3; ++i) rt.Step(0.016f);
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        rt.Step(0.016f);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    // A rate turned upside down: time divided by frames times dials. With 1,000 dials, 1,000
    // frames in 0.5 s give 0.5 microseconds per dial and frame.
    state.counters["per_animator"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GlidingDialsWithObservers)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
