// Writing and reading a value-graph record of 500 values (full record and checkpoint record).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"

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

}  // namespace
