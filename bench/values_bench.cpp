// Writing and reading a value-graph record of 500 values (full record and checkpoint record); a
// chapter's load of a graph of N values, per value, next to the same with 1,000 values measured in
// turns in the same run (limit: at most 1.3 times), in the thread's CPU time (thread_clock.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "median.h"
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

// A chapter's graph of n values, loaded from its saved full record, kept between loads as assets are.
class ChapterGraph {
public:
    explicit ChapterGraph(int n) : graph_(engine::MakeAsset<game::ValueGraph>("Chapter")), n_(n) {
        for (int i = 0; i < n; ++i) {
            auto node = engine::MakeAsset<game::ProgressValueNode>("Value");
            node->SetNodeName("Chapter1_Value_" + std::to_string(i));
            node->SetParentGraph(graph_.get());
            node->SetValue(static_cast<float>(i % 7) * 0.5f);
            graph_->ValueNodes().push_back(node);
        }
        record_ = *graph_->GetObjectDataForSaving();
        graph_->LoadObjectFromSavedData(record_);  // builds what a load keeps
    }
    // Seconds per value of the fastest of a few loads, each a chapter start's.
    double LoadPerValue(int loads) {
        double best = 1e30;
        for (int i = 0; i < loads; ++i) {
            const auto t0 = bench::ThreadClock::now();
            graph_->LoadObjectFromSavedData(record_);
            best = std::min(best, std::chrono::duration<double>(bench::ThreadClock::now() - t0).count());
        }
        return best / static_cast<double>(n_);
    }

private:
    std::shared_ptr<game::ValueGraph> graph_;
    std::string record_;
    int n_;
};

// Rounds of the 1,000-value load and the n-value load in turns, compared by the median of the rounds'
// ratios: a phase in which a neighbour shares the core lands in a few rounds and moves no median.
void BM_ChapterStartValuesPerValue(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ChapterGraph small(1000);
    ChapterGraph large(n);
    std::vector<double> smalls;
    std::vector<double> larges;
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int round = 0; round < 9; ++round) {
            smalls.push_back(small.LoadPerValue(50));
            larges.push_back(large.LoadPerValue(n >= 100000 ? 3 : 10));
            ratios.push_back(larges.back() / smalls.back());
        }
    }
    state.counters["ns_per_value"] = bench::Median(larges) * 1e9;
    state.counters["ns_per_value_1k"] = bench::Median(smalls) * 1e9;
    state.counters["ratio"] = bench::Median(ratios);
    state.counters["limit"] = 1.3;
}
BENCHMARK(BM_ChapterStartValuesPerValue)->ArgName("n")->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
