// Event dispatch to a graph of 100 entry nodes, and a handler frame with 1,000 parked timed nodes next
// to one with 10.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "logic/nodes/delay_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/input_call_event_verifier.h"

namespace {

game::GraphicalLogicHandler* MakeHandler(std::shared_ptr<game::LogicGraph>& graph) {
    auto* handler = engine::GameObject::Create("Handler")->AddComponent<game::GraphicalLogicHandler>();
    graph = engine::MakeAsset<game::LogicGraph>("Graph");
    handler->LogicGraphs().push_back(graph);
    return handler;
}

// 100 verifiers that the signal starts none of: of another payload type (0), or custom-signal
// verifiers of other texts, each started and finishing on no output (1).
void BM_LogicEventThatStartsNoNode(benchmark::State& state) {
    engine::Runtime runtime;
    std::shared_ptr<game::LogicGraph> graph;
    auto* handler = MakeHandler(graph);
    for (int i = 0; i < 100; ++i) {
        std::shared_ptr<game::BaseGUILogicNode> v;
        if (state.range(0) == 0) {
            v = std::make_shared<game::InputCallEventVerifier>();
        } else {
            auto custom = std::make_shared<game::CustomSignalEventVerifier>();
            custom->SetCustomSignal("signal_" + std::to_string(i));
            v = custom;
        }
        graph->LogicOrders().push_back(v);
        graph->EventVerifiers().push_back(v);
    }
    game::CustomSignalEventData payload("no_such_signal");
    const auto before = bench::AllocationCount();
    for (auto _ : state) handler->NewEvent(&payload);
    state.counters["allocs_per_event"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "verifiers of another type" : "same type, no match");
}
BENCHMARK(BM_LogicEventThatStartsNoNode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A runtime whose handler holds `parked` delay copies that do not expire.
struct ParkedFrame {
    explicit ParkedFrame(int parked) {
        handler = MakeHandler(graph);
        auto verifier = std::make_shared<game::CustomSignalEventVerifier>();
        auto delay = std::make_shared<game::DelayLogicNode>();
        delay->SetDelay(1.0e6f);
        delay->SetGameControllingFlags(game::GameControlingFlagsEnum(0));
        graph->LogicOrders() = {verifier, delay};
        graph->EventVerifiers() = {verifier};
        verifier->SlotOut1()->emplace_back(delay, game::NodeSlotEnum::S1);
        game::CustomSignalEventData payload;
        for (int i = 0; i < parked; ++i) handler->NewEvent(&payload);
        runtime.Step(1.0f / 60.0f);
    }
    // Seconds per frame: the fastest of a few batches of frames.
    double PerFrame(int frames) {
        double best = 1e30;
        for (int batch = 0; batch < 5; ++batch) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) runtime.Step(1.0f / 60.0f);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return best / static_cast<double>(frames);
    }
    engine::Runtime runtime;
    std::shared_ptr<game::LogicGraph> graph;
    game::GraphicalLogicHandler* handler = nullptr;
};

// One frame of the engine with a handler holding 1,000 parked delay copies that are not due, next to
// the same frame with 10 parked (limit: at most 1.5 times).
void BM_LogicFrameWithParkedNodes(benchmark::State& state) {
    const int parked = static_cast<int>(state.range(0));
    double small = 0.0;
    double large = 0.0;
    std::uint64_t allocations = 0;
    std::size_t listed = 0;
    for (auto _ : state) {
        {
            ParkedFrame ten(10);
            small = ten.PerFrame(2000);
        }
        ParkedFrame many(parked);
        const auto before = bench::AllocationCount();
        large = many.PerFrame(2000);
        allocations = bench::AllocationCount() - before;
        listed = many.handler->LogicOrdersList().size();
    }
    state.counters["frame_ns"] = large * 1e9;
    state.counters["frame_ns_10_parked"] = small * 1e9;
    state.counters["ratio"] = large / small;
    state.counters["limit"] = 1.5;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / (5.0 * 2000.0);
    state.counters["parked"] = static_cast<double>(listed);
}
BENCHMARK(BM_LogicFrameWithParkedNodes)->ArgName("parked")->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
