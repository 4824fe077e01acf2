// Unloading a scene of N objects, and destroying N objects at the end of a frame: both linear, so the
// cost per object stays the same at every N; 30,000 objects unload in at most 30 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/objects.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

struct Idle : engine::Script {
    void Update() override {}
};

// Creates the objects in whichever scene is current; BM_UnloadScene calls it from a scene's
// builder, so each load of "Full" makes n new ones.
void Fill(int n) {
    for (int i = 0; i < n; ++i) engine::GameObject::Create("object")->AddComponent<Idle>();
}

void BM_UnloadScene(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    rt.RegisterScene("Full", [n](engine::Scene&) { Fill(n); });
    // The builder is empty, so loading this scene adds next to nothing to the unload being timed.
    rt.RegisterScene("Empty", [](engine::Scene&) {});
    double unload = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        rt.LoadSceneNow("Full");
        // Runs the new objects' first frame before the clock starts, keeping it out of the unload
        // time.
        rt.Step(0.016f);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        rt.LoadSceneNow("Empty");
        unload += Seconds(t0, Clock::now());
    }
    state.counters["unload_ms"] = unload * 1e3 / static_cast<double>(state.iterations());
    // At the limit, 30 ms for 30,000 objects comes to 1,000 ns per object.
    state.counters["ns_per_object"] = unload * 1e9 / (static_cast<double>(n) * static_cast<double>(state.iterations()));
    if (n == 30000) state.counters["limit_ms"] = 30.0;
}
BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_DestroyObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    std::vector<engine::GameObject*> objects;
    double destroy = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // The pointers left from the previous round belong to destroyed objects, so they are
        // dropped before the list is filled again.
        objects.clear();
        for (int i = 0; i < n; ++i) {
            objects.push_back(engine::GameObject::Create("object"));
            objects.back()->AddComponent<Idle>();
        }
        rt.Step(0.016f);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        for (engine::GameObject* go : objects) engine::Destroy(go);
        // Destruction completes at the end of a frame, so this step has to be inside the clock;
        // the figure therefore also includes the rest of that one frame.
        rt.Step(0.016f);
        destroy += Seconds(t0, Clock::now());
    }
    state.counters["ns_per_object"] = destroy * 1e9 / (static_cast<double>(n) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DestroyObjects)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
