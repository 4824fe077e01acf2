// Routines waiting on time: a frame with 10,000 waiting next to a frame with 100 waiting (none due in
// either), and the cost per routine of starting and stopping N of them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/objects.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 0.016f;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

struct Waiter : engine::Script {
    // A wait of 1e6 seconds needs 62,500,000 frames of 0.016 s to run out, so no routine falls due
    // during a measurement and the frames carry only the cost of waiting.
    static engine::Routine Sleep() { co_await engine::WaitForSeconds(1e6f); }
};

// With `handles` null the handles are dropped, and the caller ends the routines through the
// owner's StopAllRoutines.
void StartWaiting(Waiter& owner, int n, std::vector<engine::RoutineHandle>* handles = nullptr) {
    for (int i = 0; i < n; ++i) {
        const engine::RoutineHandle h = owner.StartRoutine(Waiter::Sleep());
        if (handles) handles->push_back(h);
    }
}

void BM_FrameWithRoutinesWaiting(benchmark::State& state) {
    constexpr int kFrames = 50;
    engine::Runtime rt;
    auto* few = engine::GameObject::Create("few")->AddComponent<Waiter>();
    // A second owner, so that stopping its routines after each round leaves the 100 of `few`
    // waiting for the next one.
    auto* many = engine::GameObject::Create("many")->AddComponent<Waiter>();
    StartWaiting(*few, 100);
    // One frame outside the clocks, so the first timed batch does not include the scene's first
    // frame.
    rt.Step(kFrame);
    double with100 = 0.0;
    double with10000 = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) rt.Step(kFrame);
        const auto t1 = Clock::now();
        state.PauseTiming();
        // 9,900 on top of the 100 still waiting make 10,000. They are started while timing is
        // paused and between t1 and t2, so neither figure includes the starts.
        StartWaiting(*many, 9900);
        state.ResumeTiming();
        const auto t2 = Clock::now();
        for (int i = 0; i < kFrames; ++i) rt.Step(kFrame);
        const auto t3 = Clock::now();
        state.PauseTiming();
        many->StopAllRoutines();
        state.ResumeTiming();
        with100 += Seconds(t0, t1);
        with10000 += Seconds(t2, t3);
    }
    // Frames per side, not in total: 10 iterations give 500 frames with 100 waiting and another
    // 500 with 10,000.
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    state.counters["frame_100_waiting_ns"] = with100 * 1e9 / frames;
    state.counters["frame_10000_waiting_ns"] = with10000 * 1e9 / frames;
    state.counters["ratio"] = with10000 / with100;
    state.counters["limit"] = 1.5;
}
BENCHMARK(BM_FrameWithRoutinesWaiting)->Unit(benchmark::kMillisecond);

// Starting N routines that wait, then stopping each by its handle: the cost per routine stays the same
// at every N when both are linear.
void BM_StartAndStopRoutines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Waiter>();
    std::vector<engine::RoutineHandle> handles;
    // Room for all n handles up front, and clear() keeps it, so the start time never includes the
    // vector growing.
    handles.reserve(static_cast<std::size_t>(n));
    double start = 0.0;
    double stop = 0.0;
    for (auto _ : state) {
        handles.clear();
        const auto t0 = Clock::now();
        StartWaiting(*owner, n, &handles);
        const auto t1 = Clock::now();
        // Stops in starting order, oldest first, with no frame run between starting and stopping.
        for (const auto& h : handles) owner->StopRoutine(h);
        const auto t2 = Clock::now();
        start += Seconds(t0, t1);
        stop += Seconds(t1, t2);
    }
    // For example, n = 1000 over 20 iterations is 20,000 routines; 0.002 s of starting then reads
    // as 100 ns each.
    const double count = static_cast<double>(n) * static_cast<double>(state.iterations());
    state.counters["start_ns_per_routine"] = start * 1e9 / count;
    state.counters["stop_ns_per_routine"] = stop * 1e9 / count;
}
BENCHMARK(BM_StartAndStopRoutines)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
