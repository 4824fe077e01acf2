#pragma once
// Builds logic graphs in a few lines: a handler with one graph, probe nodes that write what happens to
// them into a journal, and transitions between nodes.
//
//   auto v = AddVerifier<game::CustomSignalEventVerifier>();  v->SetCustomSignal("go");
//   auto a = Probe("A");  auto d = Probe("D", 2.0f);
//   Connect(v, a);  Connect(a, d);
//   Signal("go");  Step(1.0f);  Step(1.0f);
//   EXPECT_EQ(Journal(), (Lines{"start A", "finish A", "start D", "update D", "update D", "finish D"}));

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/graph_builder.h"
#include "engine/build_scope.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "foundation/object_id.h"
#include "logic/base_gui_logic_node.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "logic/logic_graph.h"

namespace logic_test {

using Lines = std::vector<std::string>;

// A node of any duration and result that journals its start ("start A"), each update ("update A")
// and its finish ("finish A"). Timed probes run as copies, which share the journal and the hooks.
class ProbeLogicNode : public game::BaseGUILogicNode {
public:
    ProbeLogicNode(std::string label, std::shared_ptr<Lines> journal) : label_(std::move(label)), journal_(std::move(journal)) {
        SetName(label_);
    }

    game::LogicTransitionList* SlotOut1() const override { return slots_[0].get(); }
    game::LogicTransitionList* SlotOut2() const override { return slots_[1].get(); }
    game::LogicTransitionList* SlotOut3() const override { return slots_[2].get(); }
    game::LogicTransitionList* SlotOut4() const override { return slots_[3].get(); }
    bool SlotIn1() const override { return true; }

    float NodeDuration() const override { return duration; }
    void NodeExecutionStart(float timeStart, game::NodeSlotEnum slot, game::LogicHandler* logic) override {
        BaseGUILogicNode::NodeExecutionStart(timeStart, slot, logic);
        enteredThrough = slot;
        journal_->push_back("start " + label_);
        if (onStart) onStart(*this, logic);
    }
    void NodeExecutionUpdate(float deltaTime) override {
        lastDeltaTime = deltaTime;
        journal_->push_back("update " + label_);
        if (onUpdate) onUpdate(*this);
    }
    game::NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        journal_->push_back("finish " + label_);
        if (onFinish) onFinish(*this);
        return result;
    }
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        auto copy = std::make_shared<ProbeLogicNode>(*this);
        copy->enteredThrough = game::NoNodeSlot;
        copy->lastDeltaTime = -1.0f;
        return copy;
    }

    float duration = 0.0f;
    game::NodeSlotEnum result = game::NodeSlotEnum::S1;
    std::function<void(ProbeLogicNode&, game::LogicHandler*)> onStart;
    std::function<void(ProbeLogicNode&)> onUpdate;
    std::function<void(ProbeLogicNode&)> onFinish;

    // Run-time state of one run.
    game::NodeSlotEnum enteredThrough = game::NoNodeSlot;
    float lastDeltaTime = -1.0f;

private:
    std::string label_;
    std::shared_ptr<Lines> journal_;
    std::shared_ptr<game::LogicTransitionList> slots_[4] = {game::NewTransitionList(), game::NewTransitionList(),
                                                            game::NewTransitionList(), game::NewTransitionList()};
};

class LogicFixture : public ::testing::Test {
protected:
    LogicFixture() {
        handler = MakeHandler("Handler", MakeID("handler"));
        graph = AddGraph(handler);
    }

    static std::shared_ptr<game::ObjectID> MakeID(std::string_view text) {
        auto id = engine::MakeAsset<game::ObjectID>(std::string(text));
        id->SetID(text);
        return id;
    }

    // A graphical handler on its own object, registered under id when one is given.
    static game::GraphicalLogicHandler* MakeHandler(std::string name, std::shared_ptr<game::ObjectID> id = nullptr) {
        // The handler registers at wake-up, once its identifier is set.
        engine::BuildScope scope;
        auto* h = engine::GameObject::Create(std::move(name))->AddComponent<game::GraphicalLogicHandler>();
        h->SetCompID(std::move(id));
        return h;
    }

    // A component on a new object of the given name. Inside a build scope it wakes when the scope ends.
    template <typename T> static T* ObjectWith(std::string name) {
        return engine::GameObject::Create(std::move(name))->AddComponent<T>();
    }

    static std::shared_ptr<game::LogicGraph> AddGraph(game::GraphicalLogicHandler* h) {
        auto g = engine::MakeAsset<game::LogicGraph>("Graph");
        h->LogicGraphs().push_back(g);
        return g;
    }

    // A node of the fixture's graph (or of g), kept alive by the graph.
    template <typename T, typename... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        return AddTo<T>(*graph, std::forward<Args>(args)...);
    }
    template <typename T, typename... Args>
    static std::shared_ptr<T> AddTo(game::LogicGraph& g, Args&&... args) {
        return content::AddNode<T>(g, std::forward<Args>(args)...);
    }
    // An entry node: started by the events of its payload type.
    template <typename T, typename... Args>
    std::shared_ptr<T> AddVerifier(Args&&... args) {
        return AddVerifierTo<T>(*graph, std::forward<Args>(args)...);
    }
    template <typename T, typename... Args>
    static std::shared_ptr<T> AddVerifierTo(game::LogicGraph& g, Args&&... args) {
        return content::AddEntry<T>(g, std::forward<Args>(args)...);
    }

    std::shared_ptr<ProbeLogicNode> Probe(std::string label, float duration = 0.0f,
                                          game::NodeSlotEnum result = game::NodeSlotEnum::S1) {
        return ProbeIn(*graph, std::move(label), duration, result);
    }
    std::shared_ptr<ProbeLogicNode> ProbeIn(game::LogicGraph& g, std::string label, float duration = 0.0f,
                                            game::NodeSlotEnum result = game::NodeSlotEnum::S1) {
        auto p = AddTo<ProbeLogicNode>(g, std::move(label), journal);
        p->duration = duration;
        p->result = result;
        return p;
    }

    static void Connect(const std::shared_ptr<game::BaseGUILogicNode>& from,
                        const std::shared_ptr<game::BaseGUILogicNode>& to,
                        game::NodeSlotEnum out = game::NodeSlotEnum::S1, game::NodeSlotEnum in = game::NodeSlotEnum::S1) {
        ASSERT_TRUE(content::Connect(from, to, out, in)) << "node has no output slot " << int(out);
    }

    void Signal(const std::string& text, game::LogicHandler* to = nullptr) {
        game::CustomSignalEventData payload(text);
        (to ? to : handler)->NewEvent(&payload);
    }

    void Step(float dt) { runtime.Step(dt); }
    Lines Journal() const { return *journal; }
    void ClearJournal() { journal->clear(); }

    engine::Runtime runtime;
    std::shared_ptr<Lines> journal = std::make_shared<Lines>();
    game::GraphicalLogicHandler* handler = nullptr;
    std::shared_ptr<game::LogicGraph> graph;
};

}  // namespace logic_test
