// Frame cost per updating component against a plain loop of virtual calls, and heap allocations
// per steady frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "engine/objects.h"

namespace {

struct Spinner : engine::Script {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { angle += 1.0f; }
    void LateUpdate() override { angle += 1.0f; }
};


void BM_Frame(benchmark::State& state) {
    engine::Runtime rt;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    rt.Step(0.016f);
    rt.Step(0.016f);
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        rt.Step(0.016f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(n) * static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000);

// The same components called by a plain loop of virtual calls.
void BM_PlainVirtualLoop(benchmark::State& state) {
    engine::Runtime rt;
    const int n = static_cast<int>(state.range(0));
    std::vector<Spinner*> items;
    for (int i = 0; i < n; ++i) items.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Three calls, as a frame makes three passes (physics step, update, late update).
        for (auto* p : items) p->Update();
        for (auto* p : items) p->Update();
        for (auto* p : items) p->Update();
        benchmark::ClobberMemory();
        ++frames;
    }
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(n) * static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);

}  // namespace
