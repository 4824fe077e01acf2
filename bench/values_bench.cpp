// Writing and reading a value-graph record of 500 values (full record and checkpoint record); a
// chapter's load of a graph of N values, per value, next to the same with 1,000 values measured in
// the same run (limit: at most 1.3 times), in the thread's CPU time (thread_clock.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "thread_clock.h"

namespace {

// 500 progress values "Step_<i>" in chains of ten under a checkpoint each when checkPoints is set.
std::shared_ptr<game::ValueGraph> MakeGraph(bool checkPoints) {
    auto graph = engine::MakeAsset<game::ValueGraph>("Progress");
    std::shared_ptr<game::ProgressValueNode> previous;
    for (int i = 0; i < 500; ++i) {
        auto node = engine::MakeAsset<game::ProgressValueNode>("Step");
        node->SetNodeName("Step_" + std::to_string(i));
        node->SetParentGraph(graph.get());
        node->SetValue(static_cast<float>(i) * 0.25f);
        node->SetIsCheckPoint(checkPoints && i % 10 == 0);
        if (previous && i % 10 != 0) previous->DependencyList().emplace_back(node.get());
        graph->ValueNodes().push_back(node);
        previous = node;
    }
    return graph;
}

void BM_ValueGraphWrite(benchmark::State& state) {
    auto graph = MakeGraph(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(graph->GetObjectDataForSaving());
    state.SetLabel(state.range(0) ? "checkpoint record" : "full record");
}
BENCHMARK(BM_ValueGraphWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ValueGraphRead(benchmark::State& state) {
    auto graph = MakeGraph(state.range(0) != 0);
    const std::string record = *graph->GetObjectDataForSaving();
    const auto before = bench::AllocationCount();
    std::int64_t reads = 0;
    for (auto _ : state) {
        graph->LoadObjectFromSavedData(record);
        ++reads;
    }
    state.counters["allocs_per_read"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(reads);
    state.SetLabel(state.range(0) ? "checkpoint record" : "full record");
}
BENCHMARK(BM_ValueGraphRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Seconds per value of the load of a saved full record into a graph of n values: the fastest of a few
// loads, each a chapter start's, the graph kept between them as assets are.
double LoadPerValue(int n, int loads) {
    auto graph = engine::MakeAsset<game::ValueGraph>("Chapter");
    for (int i = 0; i < n; ++i) {
        auto node = engine::MakeAsset<game::ProgressValueNode>("Value");
        node->SetNodeName("Chapter1_Value_" + std::to_string(i));
        node->SetParentGraph(graph.get());
        node->SetValue(static_cast<float>(i % 7) * 0.5f);
        graph->ValueNodes().push_back(node);
    }
    const std::string record = *graph->GetObjectDataForSaving();
    double best = 1e30;
    for (int i = 0; i < loads; ++i) {
        const auto t0 = bench::ThreadClock::now();
        graph->LoadObjectFromSavedData(record);
        best = std::min(best, std::chrono::duration<double>(bench::ThreadClock::now() - t0).count());
    }
    return best / static_cast<double>(n);
}

void BM_ChapterStartValuesPerValue(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double small = 0.0;
    double large = 0.0;
    for (auto _ : state) {
        small = LoadPerValue(1000, 50);
        large = LoadPerValue(n, n >= 100000 ? 5 : 10);
    }
    state.counters["ns_per_value"] = large * 1e9;
    state.counters["ns_per_value_1k"] = small * 1e9;
    state.counters["ratio"] = large / small;
    state.counters["limit"] = 1.3;
}
BENCHMARK(BM_ChapterStartValuesPerValue)->ArgName("n")->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
