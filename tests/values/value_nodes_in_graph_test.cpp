/*
 * Runs value nodes inside a logic graph, where a signal starts the verifier and the flow passes
 * along the connections. Value changes and probe nodes write to one shared journal, so the order
 * of its lines shows how events and node execution follow each other. The journal must be cleared
 * between signals to look at one run alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/components_manager.h"
#include "logic/reflection/reflection_logic_node.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node_manual_set_logic_node.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/logic_fixture.h"

namespace {

using namespace game;
using logic_test::Lines;

class ValueNodesInGraphTest : public logic_test::LogicFixture {
protected:
    ValueNodesInGraphTest() {
        engine::GameObject::Create("Registry")->AddComponent<ComponentsManager>();
        door = engine::MakeAsset<ValueNode>("Door");
        door->SetNodeName("Door");
        door->SetParentGraph(values.get());
        values->ValueNodes().push_back(door);
        verifier = AddVerifier<CustomSignalEventVerifier>();
        verifier->SetCustomSignal("go");
    }

    std::shared_ptr<ValueGraph> values = engine::MakeAsset<ValueGraph>("Progress");
    std::shared_ptr<ValueNode> door;
    std::shared_ptr<CustomSignalEventVerifier> verifier;
    engine::Subscription sub =
        values->ValueNodeChanged.Subscribe([this](ValueNode& n) { journal->push_back("changed " + n.NodeName()); });
};

TEST_F(ValueNodesInGraphTest, ChangeEventsRunBeforeTheOutputsAreFollowed) {
    auto set = Add<ValueNodeManualSetLogicNode>();
    // SetCount has to come first: it gives the list the entry that the next line fills.
    set->ValueNodeList()->SetCount(1);
    set->ValueNodeList()->List()[0] = door;
    set->SetValueToSet(1.0f);
    auto query = Add<ValueNodeQueryBasicLogicNode>();
    query->SetQueryNode(door);
    Connect(verifier, set);
    Connect(set, query);
    Connect(query, Probe("open"), NodeSlotEnum::S1);
    Connect(query, Probe("closed"), NodeSlotEnum::S2);

    // Door becomes 1 and its event is noted before any probe starts; the query then reads 1 and
    // takes the open branch.
    Signal("go");
    EXPECT_EQ(Journal(), (Lines{"changed Door", "start open", "finish open"}));
    ClearJournal();
    Signal("go");  // already 1: no change event
    EXPECT_EQ(Journal(), (Lines{"start open", "finish open"}));
}

TEST_F(ValueNodesInGraphTest, ReflectionNodeContinuesAtOutputOneWhenNothingIsCalled) {
    auto call = Add<ReflectionLogicNode>();
    // No object here bears this ID, so nothing gets called and the flow must still go on.
    call->SetObjectID(MakeID("nobody"));
    Connect(verifier, call);
    Connect(call, Probe("next"));
    Signal("go");
    EXPECT_EQ(Journal(), (Lines{"start next", "finish next"}));
}

}  // namespace
