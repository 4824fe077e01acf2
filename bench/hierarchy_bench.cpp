// Building and taking apart hierarchies and subscriptions, per item at N next to the same at 1,000
// items measured in the same run: creating N roots with a child each, destroying N children of one
// parent (first to last, each child holding a subscription), dropping N subscriptions of one event
// (first to last). Limit: per item at N at most 1.5 times per item at 1,000. Times are the thread's CPU
// time (thread_clock.h); the two sizes are measured in turns, and the figure is the median of the
// rounds' ratios, so a phase in which a neighbour shares the core moves one round, not the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects.h"
#include "median.h"
#include "thread_clock.h"

namespace {

using Clock = bench::ThreadClock;

struct Listener : engine::Script {
    engine::Subscription token;
};

// Seconds per item of one run of `work` over n items; `prepare` builds what it takes apart, untimed.
// The fastest of a few runs, so that neither size is one noisy sample nor pays for memory the
// allocator takes from the system for the first time.
double PerItem(int n, int runs, const std::function<std::function<void()>(int)>& prepare) {
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        std::function<void()> work = prepare(n);
        const auto t0 = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best / static_cast<double>(n);
}

template <typename Prepare> void Measure(benchmark::State& state, Prepare prepare) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> smalls;
    std::vector<double> larges;
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int round = 0; round < 9; ++round) {
            smalls.push_back(PerItem(1000, 10, prepare));
            larges.push_back(PerItem(n, 3, prepare));
            ratios.push_back(larges.back() / smalls.back());
        }
    }
    state.counters["ns_per_item"] = bench::Median(larges) * 1e9;
    state.counters["ns_per_item_1k"] = bench::Median(smalls) * 1e9;
    state.counters["ratio"] = bench::Median(ratios);
    state.counters["limit"] = 1.5;
}

void BM_CreateChildrenUnderRoots(benchmark::State& state) {
    std::unique_ptr<engine::Runtime> rt;
    Measure(state, [&](int n) -> std::function<void()> {
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        return [n] {
            for (int i = 0; i < n; ++i) {
                engine::GameObject* root = engine::GameObject::Create("root");
                engine::GameObject::Create("child", root->transform());
            }
        };
    });
    rt.reset();
}
BENCHMARK(BM_CreateChildrenUnderRoots)->ArgName("n")->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DestroyChildrenOfOneParent(benchmark::State& state) {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Event<>> event;
    std::vector<engine::GameObject*> children;
    Measure(state, [&](int n) -> std::function<void()> {
        rt.reset();
        event = std::make_unique<engine::Event<>>();
        rt = std::make_unique<engine::Runtime>();
        engine::GameObject* parent = engine::GameObject::Create("parent");
        children.clear();
        for (int i = 0; i < n; ++i) {
            children.push_back(engine::GameObject::Create("child", parent->transform()));
            children.back()->AddComponent<Listener>()->token = event->Subscribe([] {});
        }
        return [&] {
            for (engine::GameObject* child : children) engine::DestroyImmediate(child);
        };
    });
    rt.reset();
}
BENCHMARK(BM_DestroyChildrenOfOneParent)->ArgName("n")->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DropSubscriptionsOfOneEvent(benchmark::State& state) {
    engine::Runtime rt;
    std::unique_ptr<engine::Event<int>> event;
    std::vector<engine::Subscription> tokens;
    Measure(state, [&](int n) -> std::function<void()> {
        tokens.clear();
        event = std::make_unique<engine::Event<int>>();
        for (int i = 0; i < n; ++i) tokens.push_back(event->Subscribe([](int) {}));
        return [&] {
            for (engine::Subscription& token : tokens) token.Reset();
        };
    });
}
BENCHMARK(BM_DropSubscriptionsOfOneEvent)->ArgName("n")->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
