/*
 * Builds ValueGraphs and checks how values raise change events, how the graph writes them as a
 * text record and how it loads one back. The fixture notes the name of each changed value and
 * captures the log, so tests can check state, event order and error reports. Without checkpoints
 * the record holds the named values; with them, the checkpoints and the progress values they reach
 * through dependencies. A load first resets values to their initial ones, then applies the pairs
 * it can read. The checkpoint list is kept between saves, so a changed flag counts only after
 * InitPersistent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/culture.h"
#include "engine/objects.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "support/log_capture.h"

namespace {

using game::ProgressValueNode;
using game::ValueGraph;
using game::ValueNode;

class ValueGraphTest : public ::testing::Test {
protected:
    // The current culture outlives a test, so one that switches to de-DE would change how later
    // tests write numbers.
    ~ValueGraphTest() override { engine::Culture::SetCurrent(savedCulture); }

    template <typename T = ValueNode>
    std::shared_ptr<T> Add(const char* name, float init = 0.0f) {
        auto node = engine::MakeAsset<T>(name);
        node->SetNodeName(std::string(name));
        node->SetInitValue(init);
        node->SetValue(init);
        // Attached after the value is set, so building a node sends no change event to the graph's
        // listeners.
        node->SetParentGraph(graph.get());
        graph->ValueNodes().push_back(node);
        return node;
    }
    std::shared_ptr<ProgressValueNode> AddCheckPoint(const char* name, float init = 0.0f) {
        auto node = Add<ProgressValueNode>(name, init);
        node->SetIsCheckPoint(true);
        return node;
    }
    static void Depend(ValueNode& node, const std::shared_ptr<ValueNode>& on) { node.DependencyList().emplace_back(on.get()); }
    std::string Record() { return graph->GetObjectDataForSaving().value_or("<none>"); }
    int BugReportLines() const {
        int n = 0;
        for (const auto& m : log.messages) n += m.text.rfind("EXCEPTION | ", 0) == 0 ? 1 : 0;
        return n;
    }

    engine::Culture savedCulture = engine::Culture::Current();
    std::shared_ptr<ValueGraph> graph = engine::MakeAsset<ValueGraph>("Progress");
    std::vector<std::string> changes;
    // Members initialise in declaration order, so this must stay below graph and changes, which it
    // uses.
    engine::Subscription changeSub =
        graph->ValueNodeChanged.Subscribe([this](ValueNode& n) { changes.push_back(n.NodeName()); });
    testing_support::LogCapture log;
};

TEST_F(ValueGraphTest, SetterRaisesOnlyRealChangesOfOwnedValues) {
    auto a = Add("A", 1.0f);
    auto silent = Add("Silent");
    silent->SetSendChangeEvent(false);
    auto orphan = engine::MakeAsset<ValueNode>("Orphan");
    changes.clear();

    // Three ways to stay silent: the same value again, sending switched off, and no parent graph
    // to raise the event. Switching events off does not stop the value from being stored.
    a->SetValue(1.0f);
    silent->SetValue(5.0f);
    orphan->SetValue(5.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(silent->Value(), 5.0f);

    a->SetValue(2.0f);
    EXPECT_EQ(changes, std::vector<std::string>{"A"});
    EXPECT_EQ(a->ToString(), "ID:0 A");
    EXPECT_TRUE(a->GetValueAsBool());
}

TEST_F(ValueGraphTest, InitAllValuesRaisesForChangedValuesInListOrder) {
    auto a = Add("A", 1.0f);
    auto b = Add("B", 0.0f);
    auto c = Add("C", 3.0f);
    changes.clear();
    graph->InitAllValues();
    EXPECT_TRUE(changes.empty());

    // C changes before A here, yet the reset raises A, then C: it follows the list. B already
    // holds its initial 0 and raises nothing.
    c->SetValue(0.0f);
    a->SetValue(9.0f);
    changes.clear();
    graph->InitAllValues();
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(b->Value(), 0.0f);
}

TEST_F(ValueGraphTest, FindValueNodeByNameIsExactAndFirst) {
    auto first = Add("Door");
    Add("Door");
    Add("door");
    EXPECT_EQ(graph->FindValueNodeByName("Door"), first.get());
    EXPECT_EQ(graph->FindValueNodeByName(""), nullptr);
    EXPECT_EQ(graph->FindValueNodeByName("DOOR"), nullptr);
}

TEST_F(ValueGraphTest, FullRecordWritesNamedValuesInTheGeneralFormat) {
    EXPECT_EQ(Record(), "<none>");
    Add("A", 1.5f);
    Add("", 4.0f);
    // The count covers only the pairs written: the unnamed value is left out, so it is 1 and not
    // 2.
    EXPECT_EQ(Record(), "1\nA\n1.5");

    struct Case {
        float value;
        const char* text;
    };
    // Numbers keep seven significant digits. 1234567.89f is held as 1234567.875 and written as
    // 1234568, so a save can lose precision; 0.1f comes out as 0.1 without its binary tail.
    const Case cases[] = {{1.0f, "1"}, {0.5f, "0.5"}, {-3.0f, "-3"}, {1234567.89f, "1234568"}, {0.1f, "0.1"}};
    for (const Case& c : cases) {
        graph->ValueNodes().front()->SetValue(c.value);
        EXPECT_EQ(Record(), std::string("1\nA\n") + c.text) << c.text;
    }
}

// C depends on P1 (progress) and V (plain); P1 depends on P2 (progress).
class CheckPointRecordTest : public ValueGraphTest {
protected:
    void SetUp() override {
        c = AddCheckPoint("C");
        p1 = Add<ProgressValueNode>("P1", 1.0f);
        p2 = Add<ProgressValueNode>("P2", 2.0f);
        v = Add("V", 3.0f);
        Depend(*c, p1);
        Depend(*c, v);
        Depend(*p1, p2);
        // Current values are ten times the initial ones, so each number in a record shows which of
        // the two was written. C stays at 0, which means not reached.
        p1->SetValue(10.0f);
        p2->SetValue(20.0f);
        v->SetValue(30.0f);
    }
    std::shared_ptr<ProgressValueNode> c, p1, p2;
    std::shared_ptr<ValueNode> v;
};

TEST_F(CheckPointRecordTest, UnreachedCheckPointKeepsInitialValuesReachedKeepsCurrent) {
    // V is missing from both records although C depends on it, because it is not a progress value.
    EXPECT_EQ(Record(), "3\nC\n0\nP1\n1\nP2\n2");
    c->SetValue(1.0f);
    EXPECT_EQ(Record(), "3\nC\n1\nP1\n10\nP2\n20");
}

TEST_F(CheckPointRecordTest, SharedDependencyIsWrittenOnceWithTheFirstCheckPointsFlag) {
    auto d = AddCheckPoint("D");
    Depend(*d, p2);
    d->SetValue(1.0f);
    graph->InitPersistent();  // rebuild the checkpoint list
    // InitPersistent also resets the values, so they are set again. With P2 at 20, the 2 in the
    // record can only be its initial value.
    c->SetValue(0.0f);
    d->SetValue(1.0f);
    p2->SetValue(20.0f);
    // P2 comes under C (unreached) first: its initial value; D adds only itself.
    EXPECT_EQ(Record(), "4\nC\n0\nP1\n1\nP2\n2\nD\n1");
}

TEST_F(CheckPointRecordTest, DependencyCyclesEnd) {
    Depend(*p2, p1);  // P1 -> P2 -> P1
    Depend(*p2, p2);  // and a value depending on itself
    auto q = Add<ProgressValueNode>("Q", 5.0f);
    Depend(*p2, q);
    Depend(*q, p1);
    c->SetValue(1.0f);
    q->SetValue(50.0f);
    EXPECT_EQ(Record(), "4\nC\n1\nP1\n10\nP2\n20\nQ\n50");
}

TEST_F(CheckPointRecordTest, UnnamedDependencyIsWrittenEmptyAndSkippedOnLoad) {
    auto unnamed = Add<ProgressValueNode>("", 7.0f);
    Depend(*p2, unnamed);
    c->SetValue(1.0f);
    const std::string record = Record();
    // Unlike the full record, this one counts the unnamed value and writes a blank line for its
    // name, so names and numbers stay paired.
    EXPECT_EQ(record, "4\nC\n1\nP1\n10\nP2\n20\n\n7");

    graph->InitPersistent();
    graph->LoadObjectFromSavedData(record);
    EXPECT_EQ(c->Value(), 1.0f);
    EXPECT_EQ(p2->Value(), 20.0f);
    EXPECT_EQ(v->Value(), 3.0f);  // not stored: back at its initial value
    EXPECT_EQ(BugReportLines(), 0);
}

TEST_F(CheckPointRecordTest, CheckPointListIsCachedUntilInitPersistent) {
    EXPECT_EQ(Record(), "3\nC\n0\nP1\n1\nP2\n2");
    c->SetIsCheckPoint(false);
    EXPECT_EQ(Record(), "3\nC\n0\nP1\n1\nP2\n2");
    graph->InitPersistent();
    // With no checkpoint left this is the full record, V included. It holds current values, which
    // InitPersistent has put back from 10, 20 and 30 to 1, 2 and 3.
    EXPECT_EQ(Record(), "4\nC\n0\nP1\n1\nP2\n2\nV\n3");
}

TEST_F(ValueGraphTest, LoadRestoresValuesAndRaisesEvents) {
    auto a = Add("A", 1.0f);
    auto b = Add("B");
    a->SetValue(4.0f);
    changes.clear();
    graph->LoadObjectFromSavedData("3\nB\n2.5\nGone\n1\nA\n1");
    // Reset A to 1 first (event), then B set, Gone skipped, A already 1 (no event).
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(a->Value(), 1.0f);
    EXPECT_EQ(b->Value(), 2.5f);
    EXPECT_EQ(BugReportLines(), 0);

    // A name held twice sets the first value of that name.
    auto twin = Add("B");
    graph->LoadObjectFromSavedData("2\nB\n5\nA\n6");
    EXPECT_EQ(b->Value(), 5.0f);
    EXPECT_EQ(twin->Value(), 0.0f);
    EXPECT_EQ(a->Value(), 6.0f);
}

// The index by name is kept from load to load; each load still finds the values by the names and places
// they have now.
TEST_F(ValueGraphTest, LoadFollowsRenamesAndMovesBetweenLoads) {
    auto a = Add("A");
    auto b = Add("B");
    auto c = Add("C");
    graph->LoadObjectFromSavedData("3\nA\n1\nB\n2\nC\n3");
    EXPECT_EQ(b->Value(), 2.0f);

    b->SetNodeName("Z");
    graph->LoadObjectFromSavedData("2\nZ\n7\nB\n8");
    EXPECT_EQ(b->Value(), 7.0f);

    auto other = engine::MakeAsset<ValueNode>("B");
    other->SetNodeName("B");
    other->SetParentGraph(graph.get());
    // The list becomes C, Z, A. A position remembered from the last load would put A's 5 into C.
    std::swap(graph->ValueNodes()[0], graph->ValueNodes()[2]);
    graph->LoadObjectFromSavedData("2\nA\n5\nC\n6");
    EXPECT_EQ(a->Value(), 5.0f);
    EXPECT_EQ(c->Value(), 6.0f);

    graph->ValueNodes()[1] = other;  // another value, named before the last load, in Z's place
    graph->LoadObjectFromSavedData("1\nB\n4");
    EXPECT_EQ(other->Value(), 4.0f);
    // The load before this one had no pair for Z and reset b from 7 to 0; now outside the list, b
    // is not touched.
    EXPECT_EQ(b->Value(), 0.0f);
}

// An empty name in a record names no value, not even an unnamed one that the load reaches in list order.
TEST_F(ValueGraphTest, AnEmptyNameInARecordSetsNoValue) {
    auto a = Add("A");
    auto unnamed = Add("");
    graph->LoadObjectFromSavedData("2\nA\n1\n\n5");
    EXPECT_EQ(a->Value(), 1.0f);
    EXPECT_EQ(unnamed->Value(), 0.0f);
    EXPECT_EQ(BugReportLines(), 0);
}

// A value destroyed between loads, or by a listener while a load resets the values (after the reset
// counted it), is neither reset nor set; the others are still found by name.
TEST_F(ValueGraphTest, LoadPassesOverValuesDestroyedBetweenAndDuringLoads) {
    engine::Runtime rt;
    auto a = Add("A");
    auto b = Add("B");
    auto c = Add("C");
    graph->LoadObjectFromSavedData("3\nA\n1\nB\n2\nC\n3");

    engine::DestroyImmediate(b.get());
    graph->LoadObjectFromSavedData("3\nA\n4\nB\n5\nC\n6");
    EXPECT_EQ(a->Value(), 4.0f);
    EXPECT_EQ(b->Value(), 2.0f);
    EXPECT_EQ(c->Value(), 6.0f);

    engine::Subscription destroyA = graph->ValueNodeChanged.Subscribe([&](ValueNode& n) {
        // The reset takes A from 4 to 0 before C's event destroys it, so the 7 must find no target
        // and A stays at 0.
        if (&n == c.get()) engine::DestroyImmediate(a.get());
    });
    graph->LoadObjectFromSavedData("2\nA\n7\nC\n8");
    EXPECT_EQ(a->Value(), 0.0f);
    EXPECT_EQ(c->Value(), 8.0f);
    auto later = Add("A");
    graph->LoadObjectFromSavedData("2\nC\n9\nA\n5");
    EXPECT_EQ(later->Value(), 5.0f);
    EXPECT_EQ(c->Value(), 9.0f);
}

TEST_F(ValueGraphTest, CommaCultureRecordLoadsUnderAnyCulture) {
    auto half = Add("Half");
    half->SetValue(0.5f);
    engine::Culture::SetCurrent(engine::Culture::ForName("de-DE"));
    const std::string record = Record();
    EXPECT_EQ(record, "1\nHalf\n0,5");

    graph->LoadObjectFromSavedData(record);
    EXPECT_EQ(half->Value(), 0.5f);

    engine::Culture::SetCurrent(engine::Culture::ForName("en-US"));
    // The comma must still be read as a decimal sign here; taken as a group separator, 0,5 would
    // turn into 5.
    graph->LoadObjectFromSavedData(record);
    EXPECT_EQ(half->Value(), 0.5f);
    graph->LoadObjectFromSavedData("1\r\nHalf\r\n0.25");
    EXPECT_EQ(half->Value(), 0.25f);
    EXPECT_EQ(BugReportLines(), 0);
}

TEST_F(ValueGraphTest, MalformedRecordKeepsWhatWasReadAndReportsOnce) {
    auto a = Add("A");
    auto b = Add("B");
    struct Case {
        const char* what;
        const char* record;
        float a, b;
        int reports;
    };
    // Reading stops at the first bad pair: abc ends the second case, so B's valid 2 after it is
    // never applied. An empty record or a count of zero or less is no error and only resets.
    const Case cases[] = {
        {"announces three pairs, holds two", "3\nA\n1\nB\n2", 1, 2, 1},
        {"number that is not a number", "2\nA\nabc\nB\n2", 0, 0, 1},
        {"count that is not a number", "two\nA\n1", 0, 0, 1},
        {"name without number", "1\nA", 0, 0, 1},
        {"empty record", "", 0, 0, 0},
        {"count zero", "0\nA\n1", 0, 0, 0},
        {"negative count", "-2\nA\n1", 0, 0, 0},
    };
    for (const Case& c : cases) {
        a->SetValue(9.0f);
        b->SetValue(9.0f);
        log.messages.clear();
        graph->LoadObjectFromSavedData(c.record);
        EXPECT_EQ(a->Value(), c.a) << c.what;
        EXPECT_EQ(b->Value(), c.b) << c.what;
        EXPECT_EQ(BugReportLines(), c.reports) << c.what;
    }
    a->SetValue(9.0f);
    graph->LoadObjectFromSavedData(std::nullopt);
    EXPECT_EQ(a->Value(), 0.0f);
}

}  // namespace
