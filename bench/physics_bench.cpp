// The physics step with N static box colliders and one trigger box, per collider, next to the same
// step with 1,000 colliders measured in the same run: scattered in a cube of constant density, or
// aligned in columns along x (so that the x sweep meets every collider of a column), with the trigger
// standing still or moving at every step. Limit: per collider at N at most 1.5 times per collider at
// 1,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/math/random.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/transform.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Layout { Scattered, Columns };

// A runtime holding n static boxes and one trigger box among them.
struct StaticWorld {
    StaticWorld(int n, Layout layout) {
        engine::Random& random = engine::Random::Global();
        random.SetSeed(7);
        const float side = std::cbrt(static_cast<float>(n)) * 3.0f;
        for (int i = 0; i < n; ++i) {
            engine::Vector3 at;
            if (layout == Layout::Scattered) {
                at = {random.Range(0.0f, side), random.Range(0.0f, side), random.Range(0.0f, side)};
            } else {
                // Ten columns: every box of a column at the same x.
                at = {static_cast<float>(i % 10) * 3.0f, static_cast<float>(i / 10) * 3.0f, 0.0f};
            }
            auto* go = engine::GameObject::Create("static");
            go->transform()->SetPosition(at);
            go->AddComponent<engine::BoxCollider>();
        }
        auto* go = engine::GameObject::Create("trigger");
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        trigger = go->transform();
        world = &rt.GetSystem<engine::PhysicsWorld>();
        world->PhysicsStep();
    }

    // Seconds a step takes, per collider, over `steps` steps.
    double PerCollider(int steps, bool moving) {
        const auto t0 = Clock::now();
        for (int s = 0; s < steps; ++s) {
            if (moving) trigger->SetPosition({static_cast<float>(s % 7), 1.0f, 0.5f});
            world->PhysicsStep();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        return seconds / static_cast<double>(steps) / static_cast<double>(world->colliderCount());
    }

    engine::Runtime rt;
    engine::Transform* trigger = nullptr;
    engine::PhysicsWorld* world = nullptr;
};

void BM_PhysicsStepPerCollider(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto layout = static_cast<Layout>(state.range(1));
    const bool moving = state.range(2) != 0;
    double small = 0.0;
    {
        StaticWorld reference(1000, layout);
        small = reference.PerCollider(200, moving);
    }
    StaticWorld big(n, layout);
    const int steps = n >= 100000 ? 5 : 50;
    double large = 0.0;
    for (auto _ : state) large += big.PerCollider(steps, moving);
    large /= static_cast<double>(state.iterations());
    state.counters["ns_per_collider"] = large * 1e9;
    state.counters["ns_per_collider_1k"] = small * 1e9;
    state.counters["ratio"] = large / small;
    state.counters["limit"] = 1.5;
}
BENCHMARK(BM_PhysicsStepPerCollider)
    ->ArgNames({"n", "columns", "moving"})
    ->Args({100000, 0, 0})
    ->Args({100000, 0, 1})
    ->Args({100000, 1, 0})
    ->Args({100000, 1, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
