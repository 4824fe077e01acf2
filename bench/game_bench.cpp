// The sample chapter: a steady frame (mean, worst and heap allocations), a chapter start, and the
// checkpoint save that the drawer's drag sets off.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alloc_counter.h"
#include "sample_game.h"
#include "engine/objects.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node.h"
#include "progress/saves/check_point_manager.h"

namespace {

using bench::kFrame;
using bench::SampleGame;

void BM_SampleChapterSteadyFrame(benchmark::State& state) {
    SampleGame game;
    game.StartChapter();
    game.Run(120);
    double worst = 0.0;
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto a0 = bench::AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        game.runtime.Step(kFrame);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        allocations += bench::AllocationCount() - a0;  // the frame's own, not the harness's
        if (us > worst) worst = us;
        ++frames;
    }
    state.counters["worst_us"] = worst;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SampleChapterSteadyFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_SampleChapterStart(benchmark::State& state) {
    SampleGame game;
    for (auto _ : state) game.StartChapter();
}
BENCHMARK(BM_SampleChapterStart)->Unit(benchmark::kMillisecond);

void BM_DrawerCheckpointSave(benchmark::State& state) {
    SampleGame game;
    game.StartChapter();
    game::ValueNode* drawer = game::CheckPointManager::Instance()->ValueProgressGraph()->FindValueNodeByName("DrawerOpened");
    float value = 0.0f;
    for (auto _ : state) {
        value = value == 0.0f ? 1.0f : 0.0f;
        drawer->SetValue(value);  // a checkpoint value: writes the progress block and the play time
    }
}
BENCHMARK(BM_DrawerCheckpointSave)->Unit(benchmark::kMicrosecond);

}  // namespace
