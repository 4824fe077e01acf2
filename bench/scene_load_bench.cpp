// The frame in which each scene of a play-through comes in (main menu, loading, chapter): the load and
// that frame's starts, in milliseconds beside the 2 ms limit. The first loads of the process, which
// also draw what is made once a process (the time-shift symbol's lattice), are shown apart from the
// mean of the later ones; run this benchmark alone (--benchmark_filter=SceneLoad) to see them. Each
// is given in wall time and in the thread's processor time (the figure to read on a busy machine).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <ctime>
#include <string>

#include "sample_game.h"

namespace {

using bench::kFrame;
using bench::SampleGame;

constexpr std::array<const char*, 3> kScenes = {content::kMainMenuScene, content::kLoadingScene, content::kChapterScene};
constexpr std::array<const char*, 3> kNames = {"menu", "loading", "chapter"};

// The thread's own processor time, which other work on a busy machine does not inflate.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct LoadFrame {
    double wallMs;
    double cpuMs;
};

LoadFrame MeasureLoadFrame(engine::Runtime& runtime, const char* scene) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuMs();
    runtime.LoadSceneNow(scene);
    runtime.Step(kFrame);
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), CpuMs() - c0};
}

void BM_SceneLoadFrame(benchmark::State& state) {
    SampleGame game(SampleGame::Unstarted{}, "scene_load_bench");
    std::array<LoadFrame, 3> first{};
    std::array<LoadFrame, 3> sum{};
    std::array<double, 3> worstCpu{};
    int later = 0;
    bool firstPass = true;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kScenes.size(); ++i) {
            const LoadFrame frame = MeasureLoadFrame(game.runtime, kScenes[i]);
            if (firstPass) {
                first[i] = frame;
            } else {
                sum[i].wallMs += frame.wallMs;
                sum[i].cpuMs += frame.cpuMs;
                if (frame.cpuMs > worstCpu[i]) worstCpu[i] = frame.cpuMs;
            }
            game.Run(5);
        }
        if (!firstPass) ++later;
        firstPass = false;
    }
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        const std::string name = kNames[i];
        state.counters["first_" + name + "_cpu_ms"] = first[i].cpuMs;
        state.counters["first_" + name + "_ms"] = first[i].wallMs;
        if (later > 0) {
            state.counters[name + "_cpu_ms"] = sum[i].cpuMs / later;
            state.counters[name + "_ms"] = sum[i].wallMs / later;
            state.counters["worst_" + name + "_cpu_ms"] = worstCpu[i];
        }
    }
    state.counters["limit_ms"] = 2.0;
}
BENCHMARK(BM_SceneLoadFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
