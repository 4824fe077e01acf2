/*
 * Runs value logic nodes one at a time, calling NodeExecutionFinish directly, and checks the slot
 * it returns, which names the output to follow, along with what became of the values. Nodes that
 * write values return S1; nodes that compare or query pick a slot from their operands. The values
 * live in one graph whose listener notes the name of each change in order. Several tests drive one
 * node through a table of cases, and its settings stay from one call to the next, so a case has to
 * set all it relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_graph_init_logic_node.h"
#include "logic/values/value_node_arithmetic_logic_node.h"
#include "logic/values/value_node_compare_logic_node.h"
#include "logic/values/value_node_manual_set_logic_node.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/values/value_node_query_basic_multiple_logic_node.h"
#include "logic/values/value_node_query_depend_logic_node.h"
#include "logic/values/value_node_query_depend_multiple_logic_node.h"

namespace {

using namespace game;

// A graph whose change events are recorded by name.
class ValueNodesTest : public ::testing::Test {
protected:
    // Returns the base type but makes a progress value, so a test can cast it down to mark a
    // checkpoint. The value is set before the graph is attached and raises no event.
    std::shared_ptr<ValueNode> Add(const char* name, float value = 0.0f, float init = 0.0f) {
        auto node = engine::MakeAsset<ProgressValueNode>(name);
        node->SetNodeName(std::string(name));
        node->SetInitValue(init);
        node->SetValue(value);
        node->SetParentGraph(graph.get());
        graph->ValueNodes().push_back(node);
        return node;
    }
    static std::shared_ptr<ValueNodeListForLogicNode> List(std::vector<std::shared_ptr<ValueNode>> values) {
        auto list = std::make_shared<ValueNodeListForLogicNode>();
        list->SetCount(static_cast<int>(values.size()));
        list->List() = std::move(values);
        return list;
    }

    std::shared_ptr<ValueGraph> graph = engine::MakeAsset<ValueGraph>("Progress");
    std::vector<std::string> changes;
    engine::Subscription sub = graph->ValueNodeChanged.Subscribe([this](ValueNode& n) { changes.push_back(n.NodeName()); });
};

TEST_F(ValueNodesTest, ArithmeticWritesTheResult) {
    auto result = Add("R", 5.0f);
    struct Case {
        ArithmeticOperationEnum op;
        float a, b, expected;
    };
    // Dividing by 0 gives 0 rather than infinity, and so does an operation value that is not one
    // of the four above it.
    const Case cases[] = {
        {ArithmeticOperationEnum::Addition, 2, 3, 5},
        {ArithmeticOperationEnum::Subtraction, 2, 3, -1},
        {ArithmeticOperationEnum::Multiplication, 2, 3, 6},
        {ArithmeticOperationEnum::Division, 3, 2, 1.5f},
        {ArithmeticOperationEnum::Division, 3, 0, 0},
        {static_cast<ArithmeticOperationEnum>(7), 3, 2, 0},
    };
    ValueNodeArithmeticLogicNode node;
    node.SetResultValNode(result);
    for (const Case& c : cases) {
        node.SetOperation(c.op);
        node.SetFirstVal(c.a);
        node.SetSecondVal(c.b);
        result->SetValue(99.0f);
        EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
        EXPECT_EQ(result->Value(), c.expected) << static_cast<int>(c.op) << " " << c.a << " " << c.b;
    }
}

TEST_F(ValueNodesTest, ArithmeticOperandsFromValuesAndMissingResult) {
    auto first = Add("First", 4.0f);
    ValueNodeArithmeticLogicNode node;
    node.SetOperation(ArithmeticOperationEnum::Subtraction);
    node.SetUseValForFirst(false);
    node.SetFirstValNode(first);
    node.SetUseValForSecond(false);  // and no second value: 0
    auto result = Add("R");
    node.SetResultValNode(result);
    node.NodeExecutionFinish();
    EXPECT_EQ(result->Value(), 4.0f);

    // A missing first value counts as 0 too, so the result is 0 - 1 = -1.
    node.SetFirstValNode(nullptr);
    node.SetUseValForSecond(true);
    node.SetSecondVal(1.0f);
    node.NodeExecutionFinish();
    EXPECT_EQ(result->Value(), -1.0f);

    node.SetResultValNode(nullptr);
    changes.clear();
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ValueNodesTest, CompareFollowsOutputOneWhenTheConditionHolds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float one = 1.0f;
    // The next float above 1, about 1.00000012, shows that Equal has no tolerance.
    const float nextToOne = std::nextafter(one, 2.0f);
    struct Case {
        CompareOperationEnum op;
        float a, b;
        NodeSlotEnum expected;
    };
    // An ordered comparison with NaN is false, so both NaN rows go to S2. GreaterOrEqual therefore
    // cannot be computed as the opposite of Less, which would give S1. The unknown operation 5
    // also goes to S2, although 1 is less than 2.
    const Case cases[] = {
        {CompareOperationEnum::Less, 1, 2, NodeSlotEnum::S1},
        {CompareOperationEnum::Less, 2, 2, NodeSlotEnum::S2},
        {CompareOperationEnum::LessOrEqual, 2, 2, NodeSlotEnum::S1},
        {CompareOperationEnum::Equal, 2, 2, NodeSlotEnum::S1},
        {CompareOperationEnum::Equal, one, nextToOne, NodeSlotEnum::S2},
        {CompareOperationEnum::GreaterOrEqual, 2, 3, NodeSlotEnum::S2},
        {CompareOperationEnum::Greater, 3, 2, NodeSlotEnum::S1},
        {CompareOperationEnum::Less, nan, 2, NodeSlotEnum::S2},
        {CompareOperationEnum::GreaterOrEqual, nan, nan, NodeSlotEnum::S2},
        {static_cast<CompareOperationEnum>(5), 1, 2, NodeSlotEnum::S2},
    };
    ValueNodeCompareLogicNode node;
    for (const Case& c : cases) {
        node.SetCompareOperation(c.op);
        node.SetFirstVal(c.a);
        node.SetSecondVal(c.b);
        EXPECT_EQ(node.NodeExecutionFinish(), c.expected) << static_cast<int>(c.op) << " " << c.a << " " << c.b;
    }
    node.SetCompareOperation(CompareOperationEnum::Equal);
    node.SetUseValForFirst(false);
    // The literal 1 left by the last case must be ignored now, or 1 would be compared with 5 and
    // give S2.
    node.SetFirstValNode(Add("Five", 5.0f));
    node.SetSecondVal(5.0f);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
}

TEST_F(ValueNodesTest, ManualSetRaisesOnePerChangedValueInOrder) {
    auto a = Add("A", 1.0f);
    auto b = Add("B", 1.0f);
    ValueNodeManualSetLogicNode node;
    // B stands before A, against the graph's own order, so the events below show that this list
    // sets the order. The null entry is passed over.
    node.SetValueNodeList(List({b, nullptr, a}));
    node.SetValueToSet(1.0f);
    changes.clear();
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_TRUE(changes.empty());

    node.SetValueToSet(2.0f);
    node.NodeExecutionFinish();
    EXPECT_EQ(changes, (std::vector<std::string>{"B", "A"}));

    // Copying from another value overwrites the node's own setting.
    node.SetUseValForFirst(false);
    node.SetFirstValNode(Add("Source", 7.0f));
    node.NodeExecutionFinish();
    EXPECT_EQ(a->Value(), 7.0f);
    EXPECT_EQ(node.ValueToSet(), 7.0f);
    node.SetFirstValNode(nullptr);
    // A missing source counts as 0 and is copied like any other number, taking B from 7 to 0.
    node.NodeExecutionFinish();
    EXPECT_EQ(b->Value(), 0.0f);
}

TEST_F(ValueNodesTest, QueryBasic) {
    ValueNodeQueryBasicLogicNode node;
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    node.SetQueryNode(Add("Q", 0.0f));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    // Set means not equal to 0, so a negative value counts.
    node.QueryNode()->SetValue(-0.5f);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
}

TEST_F(ValueNodesTest, QueryBasicMultiple) {
    auto set1 = Add("S1", 1.0f);
    auto zero = Add("Z", 0.0f);
    auto set2 = Add("S2", 2.0f);
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<ValueNode>> values;
        int count;
        ValueNodeQueryTypeEnum type;
        NodeSlotEnum expected;
    };
    // And over nothing holds, Or over nothing does not. Count decides how many entries are looked
    // at: with 2 over a list of one, the absent entry counts as not set and And fails; with 1 over
    // set1 and zero, the zero is never seen and And holds.
    const std::vector<Case> cases = {
        {"and with a zero", {set1, zero, set2}, 3, ValueNodeQueryTypeEnum::Use_And, NodeSlotEnum::S2},
        {"or with a zero", {set1, zero, set2}, 3, ValueNodeQueryTypeEnum::Use_Or, NodeSlotEnum::S1},
        {"and of set values", {set1, set2}, 2, ValueNodeQueryTypeEnum::Use_And, NodeSlotEnum::S1},
        {"and of an empty list", {}, 0, ValueNodeQueryTypeEnum::Use_And, NodeSlotEnum::S1},
        {"or of an empty list", {}, 0, ValueNodeQueryTypeEnum::Use_Or, NodeSlotEnum::S2},
        {"and with a missing entry", {set1, nullptr}, 2, ValueNodeQueryTypeEnum::Use_And, NodeSlotEnum::S2},
        {"count past the list end", {set1}, 2, ValueNodeQueryTypeEnum::Use_And, NodeSlotEnum::S2},
        {"count short of the zero", {set1, zero}, 1, ValueNodeQueryTypeEnum::Use_And, NodeSlotEnum::S1},
        {"other query type", {set1}, 1, static_cast<ValueNodeQueryTypeEnum>(2), NodeSlotEnum::S2},
    };
    ValueNodeQueryBasicMultipleLogicNode node;
    EXPECT_EQ(node.QueryType(), ValueNodeQueryTypeEnum::Use_And);
    for (const Case& c : cases) {
        auto list = std::make_shared<ValueNodeListForLogicNode>();
        list->SetCount(c.count);
        list->List() = c.values;  // designer data may leave Count and the list out of step
        node.SetValueNodeList(list);
        node.SetQueryType(c.type);
        EXPECT_EQ(node.NodeExecutionFinish(), c.expected) << c.what;
    }
}

TEST_F(ValueNodesTest, QueryDependBranchesOnDependenciesAndValue) {
    auto dep = Add("Dep");
    auto q = Add("Q");
    q->DependencyList().emplace_back(dep.get());
    q->DependencyList().emplace_back(nullptr);  // missing: satisfied
    ValueNodeQueryDependLogicNode node;
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S4);
    node.SetQueryNode(q);
    struct Case {
        float dep, q;
        NodeSlotEnum expected;
    };
    // S1 and S2 mean the dependencies are met, with the value itself not set or set; S3 and S4
    // mean they are not, with it set or not set. S1 thus marks a step that can be taken now.
    const Case cases[] = {{1, 0, NodeSlotEnum::S1}, {1, 1, NodeSlotEnum::S2}, {0, 1, NodeSlotEnum::S3}, {0, 0, NodeSlotEnum::S4}};
    for (const Case& c : cases) {
        dep->SetValue(c.dep);
        q->SetValue(c.q);
        EXPECT_EQ(node.NodeExecutionFinish(), c.expected) << c.dep << " " << c.q;
    }
    // With no dependencies there is nothing to wait for, so only S1 and S2 are possible.
    auto alone = Add("Alone");
    node.SetQueryNode(alone);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    alone->SetValue(1.0f);
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
}

TEST_F(ValueNodesTest, QueryDependMultipleLooksForReadySteps) {
    auto done = Add("Done", 1.0f);
    auto ready = Add("Ready", 0.0f);
    ready->DependencyList().emplace_back(done.get());
    auto blocked = Add("Blocked", 0.0f);
    blocked->DependencyList().emplace_back(ready.get());

    ValueNodeQueryDependMultipleLogicNode node;
    EXPECT_EQ(node.QueryType(), ValueNodeQueryTypeEnum::Use_Or);
    // An entry is ready when its dependencies are set and it is still 0 itself. Done is already 1
    // and does not count; Ready rests on Done and does, which is enough for Or.
    node.SetValueNodeList(List({done, ready}));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    // Blocked waits for Ready, which is 0, and the null entry is not ready either, so Or finds
    // nothing.
    node.SetValueNodeList(List({done, blocked, nullptr}));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    node.SetQueryType(ValueNodeQueryTypeEnum::Use_And);
    node.SetValueNodeList(List({ready}));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    node.SetValueNodeList(List({ready, done}));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S2);
    node.SetValueNodeList(List({}));
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
}

TEST_F(ValueNodesTest, GraphInitResetsValuesButKeepsTheCheckPointList) {
    auto a = Add("A", 0.0f, 0.0f);
    auto c = std::static_pointer_cast<ProgressValueNode>(Add("C", 0.0f, 0.0f));
    c->SetIsCheckPoint(true);
    // This first save builds the checkpoint list, with C as its only member.
    const std::string checkPointRecord = graph->GetObjectDataForSaving().value();

    ValueGraphInitLogicNode node;
    node.ValueGraphList()->SetCount(2);
    node.ValueGraphList()->List()[0] = graph;  // the second entry stays missing
    changes.clear();
    EXPECT_EQ(node.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_TRUE(changes.empty());

    a->SetValue(3.0f);
    c->SetIsCheckPoint(false);
    node.NodeExecutionFinish();
    // The first A is the set to 3, the second the node's reset to 0.
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(a->Value(), 0.0f);
    // C no longer has its flag, so a rebuilt list would give the full record with A in it. Equal
    // records show that this reset keeps the list, which InitPersistent would not.
    EXPECT_EQ(graph->GetObjectDataForSaving().value(), checkPointRecord);
}

TEST_F(ValueNodesTest, CopiesShareListsAndCarrySettings) {
    ValueNodeManualSetLogicNode node;
    node.SetValueToSet(4.0f);
    node.SetGameControllingFlags(GameControlingFlagsEnum(0x10001u));
    node.SetLogicNodeID(12);
    auto copy = std::dynamic_pointer_cast<ValueNodeManualSetLogicNode>(node.MakeCopyOfLogicNode());
    ASSERT_NE(copy, nullptr);
    // These are pointer comparisons: the copy holds the same objects, so a change made through one
    // node is seen through the other.
    EXPECT_EQ(copy->SlotOut1(), node.SlotOut1());
    EXPECT_EQ(copy->ValueNodeList(), node.ValueNodeList());
    EXPECT_EQ(copy->ValueToSet(), 4.0f);
    EXPECT_EQ(copy->GameControllingFlags(), GameControlingFlagsEnum(0x10001u));
    EXPECT_TRUE(copy->SlotIn1());
    EXPECT_EQ(copy->SlotOut2(), nullptr);

    ValueNodeQueryDependLogicNode depend;
    auto dependCopy = depend.MakeCopyOfLogicNode();
    EXPECT_EQ(dependCopy->SlotOut4(), depend.SlotOut4());
    // Rules out that the equality above held only because both were null.
    EXPECT_NE(dependCopy->SlotOut4(), nullptr);
    EXPECT_NE(depend.SlotOut3(), depend.SlotOut4());
}

}  // namespace
