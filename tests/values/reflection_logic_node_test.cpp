/*
 * Runs nodes that turn a text such as "REFLNODE_SetFlask(int,bool)" into a call on a component.
 * The fixture builds a "Lab" object whose Microscope writes down each call as a line of text, and
 * a "Panel" object whose Dial supplies property values. A test sets up a node with Call, fills its
 * parameter maps or points a parameter at the Dial, runs NodeExecutionFinish, and then compares
 * the recorded lines and the number of exception reports in the captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects.h"
#include "engine/reflection/class_binder.h"
#include "foundation/components_manager.h"
#include "foundation/identifiable_component.h"
#include "foundation/object_id.h"
#include "logic/reflection/reflection_engine_methods_logic_node.h"
#include "logic/reflection/reflection_logic_node.h"
#include "support/log_capture.h"

namespace reflection_node_test {

// REFLNODE_Fill takes it by shared pointer, yet the method text names the bare class,
// reflection_node_test::Flask.
struct Flask : engine::DataAsset {};

// The component that graphs call.
struct Microscope : engine::Script {
    // One line for each call received, in call order, so an empty list proves that nothing was
    // called.
    std::vector<std::string> calls;
    void REFLNODE_SetFlask(int id, bool val) { calls.push_back("SetFlask " + std::to_string(id) + (val ? " true" : " false")); }
    void REFLNODE_OpenBook() { calls.push_back("OpenBook"); }
    // Records v2.x and v3.z alone, so tests put their numbers there. std::to_string writes six
    // decimals: 0.125 becomes "0.125000".
    void REFLNODE_Describe(const std::string& text, engine::Vector2 v2, engine::Vector3 v3, double d) {
        calls.push_back("Describe " + text + " " + std::to_string(v2.x) + " " + std::to_string(v3.z) + " " +
                        std::to_string(d));
    }
    // A null flask is a legal argument and is recorded as "Fill none".
    void REFLNODE_Fill(std::shared_ptr<Flask> flask) { calls.push_back(flask ? "Fill " + flask->name() : "Fill none"); }
    void REFLNODE_Tint(engine::Color c) { calls.push_back("Tint " + std::to_string(c.r)); }
};

// The component whose properties serve as internal values.
struct Dial : engine::Script {
    int REFLPROP_Level = 4;
    float REFLPROP_Angle = 0.5f;
    engine::Color REFLPROP_Tint = engine::Color(0.25f, 0, 0);
};

// A global object, so the binding is made before main runs the tests. The names in a Signature are
// the keys under which a node looks up its arguments, so they must match the keys the tests use.
const engine::ClassRegistration<Microscope, engine::Script> microscopeReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_SetFlask", "id", "val"), &Microscope::REFLNODE_SetFlask);
    c.Method(engine::Signature("REFLNODE_OpenBook"), &Microscope::REFLNODE_OpenBook);
    c.Method(engine::Signature("REFLNODE_Describe", "text", "v2", "v3", "d"), &Microscope::REFLNODE_Describe);
    c.Method(engine::Signature("REFLNODE_Fill", "flask"), &Microscope::REFLNODE_Fill);
    // The registered name "color" counts, not the C++ parameter name c; the tint test sets its
    // internal value under "color".
    c.Method(engine::Signature("REFLNODE_Tint", "color"), &Microscope::REFLNODE_Tint);
});
const engine::ClassRegistration<Dial, engine::Script> dialReflection([](auto& c) {
    c.Property("REFLPROP_Level", &Dial::REFLPROP_Level);
    c.Property("REFLPROP_Angle", &Dial::REFLPROP_Angle);
    c.Property("REFLPROP_Tint", &Dial::REFLPROP_Tint);
});

}  // namespace reflection_node_test

namespace {

using namespace game;
using reflection_node_test::Dial;
using reflection_node_test::Flask;
using reflection_node_test::Microscope;

class Findable : public IdentifiableComponent {
public:
    explicit Findable(std::shared_ptr<game::ObjectID> id) { SetCompID(std::move(id)); }
};

// The text serves as both the asset's name and its identifier. An object and the node that seeks
// it are paired by passing the same text, as "Lab" in the fixture and in Call.
std::shared_ptr<game::ObjectID> Id(const char* text) {
    auto id = engine::MakeAsset<game::ObjectID>(text);
    id->SetID(text);
    return id;
}

// Objects: "Lab" = [Transform, Findable, Microscope]; "Panel" = [Transform, Findable, Dial].
class ReflectionNodeTest : public ::testing::Test {
protected:
    // The order of the AddComponent calls fixes the component indexes: Transform is 0, Findable 1,
    // and Microscope or Dial 2. Call and UseInternalValue rely on index 2, so a component added in
    // between would break them.
    ReflectionNodeTest() {
        engine::GameObject* lab = engine::GameObject::Create("Lab");
        lab->AddComponent<Findable>(Id("Lab"));
        microscope = lab->AddComponent<Microscope>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->AddComponent<Findable>(Id("Panel"));
        dial = panel->AddComponent<Dial>();
    }

    // A node calling the method text on the microscope.
    template <typename Node = ReflectionLogicNode>
    std::shared_ptr<Node> Call(const char* methodText) {
        auto node = engine::MakeAsset<Node>("node");
        node->SetObjectID(Id("Lab"));
        node->SetComponentIndex(2);
        // The wanted text stands at index 1 behind a filler, so a node that ignored its method
        // index would pick "Unused()" and fail. It also makes 2 the first index outside the list.
        node->SetMethodsList(std::make_shared<ReflectionLogicNode::TextList>(ReflectionLogicNode::TextList{"Unused()", methodText}));
        node->SetMethodIndex(1);
        return node;
    }
    // Takes the parameter from the property at index 0 of the list on the dial.
    static void UseInternalValue(ReflectionLogicNode& node, const std::string& parameter, const char* property,
                                 int componentIndex = 2, int propertyIndex = 0) {
        // Each map is keyed by the parameter's name, and together they form a path: the flag turns
        // the internal value on, the id leads to "Panel", the component index to the Dial, and the
        // value index to a property name in the list.
        node.CustomParameters().SetItem(parameter, true);
        node.CustomParametersObjectID().SetItem(parameter, Id("Panel"));
        node.CustomParametersComponents().SetItem(parameter, SeriallizableWrapperStringList{{"Transform", "Findable", "Dial"}});
        node.CustomParametersComponentIndex().SetItem(parameter, componentIndex);
        // The list holds a single name, so any propertyIndex other than 0 lies outside it.
        node.CustomParametersValues().SetItem(parameter, SeriallizableWrapperStringList{{property}});
        node.CustomParametersValuesIndexes().SetItem(parameter, propertyIndex);
    }
    int BugReportLines() const {
        int n = 0;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; the same words later in a message do not count.
        for (const auto& m : log.messages) n += m.text.rfind("EXCEPTION | ", 0) == 0 ? 1 : 0;
        return n;
    }

    // Members are built in this order: the runtime must exist before the registry's object is
    // created, and the registry before the constructor body adds the Findable components. The log
    // comes last, so it is the first to be destroyed.
    engine::Runtime rt;
    ComponentsManager* registry = engine::GameObject::Create("Registry")->AddComponent<ComponentsManager>();
    Microscope* microscope = nullptr;
    Dial* dial = nullptr;
    testing_support::LogCapture log;
};

TEST_F(ReflectionNodeTest, ArgumentsAreTakenByParameterNameAndMissingOnesGetDefaults) {
    // Both node classes must behave alike. They share one microscope, so its record is cleared for
    // each round.
    for (const bool engineKind : {false, true}) {
        microscope->calls.clear();
        std::shared_ptr<ReflectionLogicNode> node = engineKind ? Call<ReflectionEngineMethodsLogicNode>("REFLNODE_SetFlask(int,bool)")
                                                               : Call("REFLNODE_SetFlask(int,bool)");
        node->ParamsInt().SetItem("id", 3);
        node->ParamsBool().SetItem("id", true);  // keyed by name: not the bool parameter
        EXPECT_EQ(node->NodeExecutionFinish(), NodeSlotEnum::S1);
        ASSERT_EQ(microscope->calls, std::vector<std::string>{"SetFlask 3 false"});
        // Starts as true so that the false found afterwards must come from the map: the run has
        // stored the default for the missing "val".
        bool stored = true;
        EXPECT_TRUE(node->ParamsBool().TryGetValue("val", stored));
        EXPECT_FALSE(stored);
        EXPECT_EQ(BugReportLines(), 0);
    }
}

TEST_F(ReflectionNodeTest, EveryTypedMapServesItsType) {
    auto node = Call("REFLNODE_Describe(std::string,engine::Vector2,engine::Vector3,double)");
    node->ParamsString().SetItem("text", "hello");
    node->ParamsVector2().SetItem("v2", engine::Vector2(2, 0));
    node->ParamsVector3().SetItem("v3", engine::Vector3(0, 0, 3));
    node->ParamsDouble().SetItem("d", 0.125);
    node->NodeExecutionFinish();
    ASSERT_EQ(microscope->calls.size(), 1u);
    EXPECT_EQ(microscope->calls[0], "Describe hello 2.000000 3.000000 0.125000");

    // Blanks around the whole text, the name and the type list are accepted. The node runs first
    // without a flask, then with one, which gives "Fill none" and "Fill blue".
    auto fill = Call(" REFLNODE_Fill( reflection_node_test::Flask ) ");
    fill->NodeExecutionFinish();
    fill->ParamsScriptableObject().SetItem("flask", engine::MakeAsset<Flask>("blue"));
    fill->NodeExecutionFinish();
    auto open = Call("REFLNODE_OpenBook()");
    open->NodeExecutionFinish();
    // The first element is compared with itself, having been checked above; this line tests the
    // three calls that follow it.
    EXPECT_EQ(microscope->calls, (std::vector<std::string>{microscope->calls[0], "Fill none", "Fill blue", "OpenBook"}));
    EXPECT_EQ(BugReportLines(), 0);
}

TEST_F(ReflectionNodeTest, InternalValueComesFirst) {
    auto node = Call("REFLNODE_SetFlask(int,bool)");
    node->ParamsInt().SetItem("id", 99);
    UseInternalValue(*node, "id", "REFLPROP_Level");
    // Changed after the node is set up and before it runs, so 6 rather than the initial 4 shows
    // that the property is read at execution. The 99 in the typed map loses to it.
    dial->REFLPROP_Level = 6;
    node->NodeExecutionFinish();
    EXPECT_EQ(microscope->calls, std::vector<std::string>{"SetFlask 6 false"});

    // A property index past the list falls back to the typed map without a report.
    UseInternalValue(*node, "id", "REFLPROP_Level", 2, 1);
    node->NodeExecutionFinish();
    EXPECT_EQ(microscope->calls.back(), "SetFlask 99 false");

    // An internal value serves a type that no typed map holds.
    auto tint = Call("REFLNODE_Tint(engine::Color)");
    // The dial's red of 0.25 arrives as "Tint 0.250000". Without an internal value the same node
    // calls nothing, as a later test shows.
    UseInternalValue(*tint, "color", "REFLPROP_Tint");
    tint->NodeExecutionFinish();
    EXPECT_EQ(microscope->calls.back(), "Tint 0.250000");
    EXPECT_EQ(BugReportLines(), 0);
}

TEST_F(ReflectionNodeTest, FaultyCallsAreReportedOnceAndSkipped) {
    struct Case {
        const char* what;
        const char* methodText;
        std::function<void(ReflectionLogicNode&)> setup;
    };
    // Each row breaks one thing. The method list has two entries, so index 2 is just outside it;
    // the object has components 0 to 2, so 3 is outside and 1 is the Findable, which lacks the
    // method. A blank after the comma fails although blanks next to the parentheses pass, because
    // type names inside the list are not trimmed one by one. REFLPROP_Angle is a float and is not
    // converted for an int parameter.
    const Case cases[] = {
        {"method index outside the list", "REFLNODE_OpenBook()", [](ReflectionLogicNode& n) { n.SetMethodIndex(2); }},
        {"negative method index", "REFLNODE_OpenBook()", [](ReflectionLogicNode& n) { n.SetMethodIndex(-1); }},
        {"no method list", "REFLNODE_OpenBook()", [](ReflectionLogicNode& n) { n.SetMethodsList(nullptr); }},
        {"component index outside the object", "REFLNODE_OpenBook()", [](ReflectionLogicNode& n) { n.SetComponentIndex(3); }},
        {"component without the method", "REFLNODE_OpenBook()", [](ReflectionLogicNode& n) { n.SetComponentIndex(1); }},
        {"unknown method", "REFLNODE_CloseBook()", nullptr},
        {"method not registered", "NotRegistered()", nullptr},
        {"other parameter types", "REFLNODE_SetFlask(float,bool)", nullptr},
        {"blank after the comma", "REFLNODE_SetFlask(int, bool)", nullptr},
        {"no parentheses", "REFLNODE_OpenBook", nullptr},
        {"empty name", "(int,bool)", nullptr},
        {"internal value of another type", "REFLNODE_SetFlask(int,bool)",
         [](ReflectionLogicNode& n) { UseInternalValue(n, "id", "REFLPROP_Angle"); }},
        {"internal value on a missing component", "REFLNODE_SetFlask(int,bool)",
         [](ReflectionLogicNode& n) { UseInternalValue(n, "id", "REFLPROP_Level", 7); }},
        {"internal value of an unknown property", "REFLNODE_SetFlask(int,bool)",
         [](ReflectionLogicNode& n) { UseInternalValue(n, "id", "REFLPROP_Nothing"); }},
    };
    for (const Case& c : cases) {
        auto node = Call(c.methodText);
        if (c.setup) c.setup(*node);
        // Cleared after the setup, so the count below covers the execution alone.
        log.messages.clear();
        EXPECT_EQ(node->NodeExecutionFinish(), NodeSlotEnum::S1) << c.what;
        // The record is not cleared between cases: a call made by any earlier case would show here
        // too.
        EXPECT_TRUE(microscope->calls.empty()) << c.what;
        EXPECT_EQ(BugReportLines(), 1) << c.what;
    }
}

// The name is what stands before the first "(", trimmed; the types what lies between it and the next ")".
TEST_F(ReflectionNodeTest, MethodTextIsReadUpToTheFirstClosingParenthesis) {
    struct Case {
        const char* methodText;
        const char* call;  // null: nothing called, one report
    };
    // The last rows follow from the rule above. "REFLNODE_OpenBook(()" leaves "(" as a type name,
    // which no type has. ")(" and a lone "(" have no closing parenthesis after the opening one.
    // "REFLNODE_Open(Book)()" asks for a method REFLNODE_Open taking a Book. SetFlask gets 0 and
    // false because its maps are empty.
    const Case cases[] = {
        {" \tREFLNODE_OpenBook \n( )", "OpenBook"},
        {"REFLNODE_OpenBook() trailing (int) text)", "OpenBook"},
        {"REFLNODE_OpenBook()(int,bool)", "OpenBook"},
        {"REFLNODE_SetFlask( int,bool\t)", "SetFlask 0 false"},
        {"REFLNODE_SetFlask(int,bool))", "SetFlask 0 false"},
        {"REFLNODE_OpenBook(()", nullptr},
        {"REFLNODE_OpenBook)(", nullptr},
        {"REFLNODE_OpenBook(", nullptr},
        {"REFLNODE_Open(Book)()", nullptr},
    };
    for (const Case& c : cases) {
        microscope->calls.clear();
        log.messages.clear();
        EXPECT_EQ(Call(c.methodText)->NodeExecutionFinish(), NodeSlotEnum::S1) << c.methodText;
        EXPECT_EQ(microscope->calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.methodText;
        EXPECT_EQ(BugReportLines(), c.call ? 0 : 1) << c.methodText;
    }
}

TEST_F(ReflectionNodeTest, MissingObjectAndUnsupportedTypeCallNothingSilently) {
    auto missing = Call("REFLNODE_OpenBook()");
    // An object that cannot be found is passed over without a report, unlike a component index
    // outside a found object, which is reported.
    missing->SetObjectID(Id("Nowhere"));
    EXPECT_EQ(missing->NodeExecutionFinish(), NodeSlotEnum::S1);

    // No typed map serves a Color and no internal value is set, so the call is dropped, again
    // without a report.
    auto tint = Call("REFLNODE_Tint(engine::Color)");
    EXPECT_EQ(tint->NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_TRUE(microscope->calls.empty());
    EXPECT_EQ(BugReportLines(), 0);
}

TEST_F(ReflectionNodeTest, CopiesShareTheMaps) {
    auto node = Call("REFLNODE_SetFlask(int,bool)");
    node->SetGameControllingFlags(GameControlingFlagsEnum(0x3u));
    auto copy = std::dynamic_pointer_cast<ReflectionLogicNode>(node->MakeCopyOfLogicNode());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SlotOut1(), node->SlotOut1());
    EXPECT_EQ(copy->MethodsList(), node->MethodsList());
    EXPECT_EQ(copy->GameControllingFlags(), GameControlingFlagsEnum(0x3u));
    // Running the copy stores the defaults for "id" and "val". Finding them through the original
    // shows that both nodes use the same maps, so a change made through either one reaches the
    // other.
    copy->NodeExecutionFinish();
    EXPECT_TRUE(node->ParamsInt().ContainsKey("id"));
    EXPECT_TRUE(node->ParamsBool().ContainsKey("val"));

    auto engineNode = Call<ReflectionEngineMethodsLogicNode>("REFLNODE_OpenBook()");
    // The cast is to the derived class, so a copy that came back as a plain ReflectionLogicNode
    // would fail here.
    EXPECT_NE(std::dynamic_pointer_cast<ReflectionEngineMethodsLogicNode>(engineNode->MakeCopyOfLogicNode()), nullptr);
}

}  // namespace
