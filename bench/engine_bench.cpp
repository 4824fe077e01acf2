// Frame cost per updating component next to its limits, loops of real virtual calls over the same
// heap objects and over compact objects side by side (limit at 100,000: at most 2 times the latter); a frame that adds one component next to a steady frame; heap allocations per frame.
// Times are the thread's CPU time (thread_clock.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "alloc_counter.h"
#include "bench_spinner.h"
#include "engine/objects.h"
#include "thread_clock.h"

namespace {

using Clock = bench::ThreadClock;
constexpr float kFrame = 0.016f;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// A runtime with n spinning components whose fixed step is the frame time, so that every frame makes
// the three passes (physics step, update, late update) the virtual-call loop makes.
struct Spinners {
    explicit Spinners(int n) {
        rt.SetFixedDeltaTime(kFrame);
        for (int i = 0; i < n; ++i) items.push_back(bench::AddSpinner(*engine::GameObject::Create("spinner")));
        rt.Step(kFrame);
        rt.Step(kFrame);
    }
    engine::Runtime rt;
    std::vector<engine::Script*> items;
};

// Frames and virtual-call loops alternate in one run, so both see the same machine.
void BM_FramePerComponent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Spinners s(n);
    const bench::CompactSpinners compact(static_cast<std::size_t>(n));
    double frame = 0.0;
    double loop = 0.0;
    double compactLoop = 0.0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto a0 = bench::AllocationCount();
        const auto t0 = Clock::now();
        s.rt.Step(kFrame);
        const auto t1 = Clock::now();
        allocations += bench::AllocationCount() - a0;
        bench::CallUpdates(s.items.data(), s.items.size(), 3);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        bench::CallCompactUpdates(compact.items(), compact.size(), 3);
        benchmark::ClobberMemory();
        const auto t3 = Clock::now();
        frame += Seconds(t0, t1);
        loop += Seconds(t1, t2);
        compactLoop += Seconds(t2, t3);
    }
    const double per = 1e9 / (static_cast<double>(n) * static_cast<double>(state.iterations()));
    state.counters["frame_ns"] = frame * per;
    state.counters["virtual_loop_ns"] = loop * per;
    state.counters["ratio"] = frame / loop;
    state.counters["limit"] = n >= 100000 ? 2.0 : 1.2;
    state.counters["compact_loop_ns"] = compactLoop * per;
    state.counters["ratio_compact"] = frame / compactLoop;
    if (n >= 100000) state.counters["limit_compact"] = 2.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FramePerComponent)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A frame that adds one component (the next frame destroys it again) next to a steady frame.
void BM_FrameAddingAComponent(benchmark::State& state) {
    Spinners s(1000);
    engine::GameObject* holder = engine::GameObject::Create("holder");
    double adding = 0.0;
    double steady = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine::Script* added = bench::AddSpinner(*holder);
        s.rt.Step(kFrame);
        const auto t1 = Clock::now();
        engine::DestroyImmediate(added);
        s.rt.Step(kFrame);
        const auto t2 = Clock::now();
        s.rt.Step(kFrame);
        const auto t3 = Clock::now();
        adding += Seconds(t0, t1);
        steady += Seconds(t2, t3);
        benchmark::DoNotOptimize(t2);
    }
    state.counters["adding_us"] = adding * 1e6 / static_cast<double>(state.iterations());
    state.counters["steady_us"] = steady * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = adding / steady;
    state.counters["limit"] = 1.3;
}
BENCHMARK(BM_FrameAddingAComponent)->Unit(benchmark::kMicrosecond);

}  // namespace
