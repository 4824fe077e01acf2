/*
 * Looks up types by name in the process-wide reflection registry, then finds methods and
 * properties on them, calls the methods with Variant arguments and reads the properties. Mechanism
 * and its subclass Drawer are registered by global objects before the tests run, and their methods
 * record each call as text. The tests just read the registry and make their own target objects, so
 * they do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/reflection/class_binder.h"

namespace reflection_test {

// Has no ClassRegistration here, yet is expected to be found by its full name; the bound method
// REFLNODE_Take has it as its parameter type.
struct Token : engine::DataAsset {};
// Unrelated to Token, so an asset of the wrong class can be offered to REFLNODE_Take.
struct OtherAsset : engine::DataAsset {};

struct Mechanism : engine::Script {
    // Public but not bound, so looking it up as a property must give null.
    std::vector<std::string> calls;
    float REFLPROP_Angle = 12.5f;
    void REFLNODE_Reset() { calls.push_back("Reset"); }
    // Takes one parameter of each plain value type. Of the vectors and the colour it records a
    // single part each, v2.y, v3.z and c.g, so a test must put its numbers there.
    void REFLNODE_Configure(int id, bool on, float f, double d, const std::string& s, engine::Vector2 v2,
                            engine::Vector3 v3, engine::Color c) {
        calls.push_back("Configure " + std::to_string(id) + (on ? " on " : " off ") + std::to_string(f) + " " +
                        std::to_string(d) + " " + s + " " + std::to_string(v2.y) + " " + std::to_string(v3.z) +
                        " " + std::to_string(c.g));
    }
    void REFLNODE_Take(std::shared_ptr<Token> t) { calls.push_back(t ? "Take " + t->name() : "Take none"); }
    // A const getter, bound through Property just like a field, so readers see no difference
    // between the two.
    std::string Label() const { return "mech"; }
    // Left out of the registration below, so a lookup by its name must fail.
    void NotBound() { calls.push_back("NotBound"); }
};

struct Drawer : Mechanism {
    void REFLNODE_Open(int steps) { calls.push_back("Open " + std::to_string(steps)); }
};

// Derives from a registered class without registering anything itself.
struct SmallDrawer : Drawer {};

// The second template argument names the registered base. Signature lists the parameter names in
// declaration order; they may differ from the C++ names, as "token" does from t.
const engine::ClassRegistration<Mechanism, engine::Script> mechanismReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_Reset"), &Mechanism::REFLNODE_Reset);
    c.Method(engine::Signature("REFLNODE_Configure", "id", "on", "f", "d", "s", "v2", "v3", "c"),
             &Mechanism::REFLNODE_Configure);
    c.Method(engine::Signature("REFLNODE_Take", "token"), &Mechanism::REFLNODE_Take);
    c.Property("REFLPROP_Angle", &Mechanism::REFLPROP_Angle);
    c.Property("Label", &Mechanism::Label);
});
// Binds just what Drawer adds. With Mechanism named as the base, lookups on Drawer also reach
// REFLNODE_Reset, REFLNODE_Take and the properties. It stands after mechanismReflection, and
// globals in one source file are initialised in that order.
const engine::ClassRegistration<Drawer, Mechanism> drawerReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_Open", "steps"), &Drawer::REFLNODE_Open);
});

}  // namespace reflection_test

namespace {

using namespace reflection_test;
using engine::ReflectedType;
using engine::ReflectionRegistry;
using engine::Variant;

// Gives null for an unknown name, so callers that use the result directly must pass a registered
// one.
const ReflectedType* Type(const char* name) { return ReflectionRegistry::Instance().FindType(name); }

TEST(ReflectionRegistry, FindsTypesByFullName) {
    struct Case {
        const char* name;
        bool found;
        // Compared only when the type is found; in the rows with found false it is a filler.
        engine::VariantKind kind;
    };
    // Names must match exactly: "Drawer" without its namespace, " int" with a blank and the empty
    // name all fail. A component class is found but has kind Nil, while an asset class has kind
    // Asset.
    const Case cases[] = {
        {"bool", true, engine::VariantKind::Bool},
        {"int", true, engine::VariantKind::Int},
        {"float", true, engine::VariantKind::Float},
        {"double", true, engine::VariantKind::Double},
        {"std::string", true, engine::VariantKind::String},
        {"engine::Vector2", true, engine::VariantKind::Vector2},
        {"engine::Vector3", true, engine::VariantKind::Vector3},
        {"engine::Color", true, engine::VariantKind::Color},
        {"reflection_test::Token", true, engine::VariantKind::Asset},
        {"reflection_test::Drawer", true, engine::VariantKind::Nil},
        {"Drawer", false, engine::VariantKind::Nil},
        {" int", false, engine::VariantKind::Nil},
        {"", false, engine::VariantKind::Nil},
    };
    for (const Case& c : cases) {
        const ReflectedType* t = Type(c.name);
        EXPECT_EQ(t != nullptr, c.found) << c.name;
        if (t) {
            EXPECT_EQ(t->valueKind(), c.kind) << c.name;
        }
    }
    EXPECT_TRUE(Type("reflection_test::Token")->IsDataAsset());
    EXPECT_FALSE(Type("reflection_test::Drawer")->IsDataAsset());
}

TEST(ReflectionRegistry, MethodsAreFoundByNameAndExactParameterTypes) {
    const ReflectedType* drawer = Type("reflection_test::Drawer");
    ASSERT_NE(drawer, nullptr);
    const ReflectedType* intType = Type("int");
    const ReflectedType* floatType = Type("float");

    const ReflectedType* oneInt[] = {intType};
    const ReflectedType* oneFloat[] = {floatType};
    const engine::ReflectedMethod* open = drawer->FindMethod("REFLNODE_Open", oneInt);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->parameters().size(), 1u);
    EXPECT_EQ(open->parameters()[0].name, "steps");
    // The types must be the same, not merely convertible: an int parameter is not found by asking
    // for a float, nor by giving no types at all.
    EXPECT_EQ(drawer->FindMethod("REFLNODE_Open", oneFloat), nullptr);
    EXPECT_EQ(drawer->FindMethod("REFLNODE_Open", {}), nullptr);
    EXPECT_EQ(drawer->FindMethod("NotBound", {}), nullptr);

    // Inherited from the registered base.
    EXPECT_NE(drawer->FindMethod("REFLNODE_Reset", {}), nullptr);
    // Inheritance works one way: the base does not see a method that its subclass registers.
    EXPECT_EQ(Type("reflection_test::Mechanism")->FindMethod("REFLNODE_Open", oneInt), nullptr);

    const ReflectedType* tokenArg[] = {Type("reflection_test::Token")};
    EXPECT_NE(drawer->FindMethod("REFLNODE_Take", tokenArg), nullptr);
}

TEST(ReflectionRegistry, ClassOfIsTheMostDerivedRegisteredClass) {
    SmallDrawer small;
    Mechanism plain;
    Token token;
    // SmallDrawer is not registered, so the search settles on its nearest registered base, Drawer,
    // not on Mechanism further up.
    EXPECT_EQ(ReflectionRegistry::Instance().ClassOf(small), Type("reflection_test::Drawer"));
    EXPECT_EQ(ReflectionRegistry::Instance().ClassOf(plain), Type("reflection_test::Mechanism"));
    EXPECT_EQ(ReflectionRegistry::Instance().ClassOf(token), Type("reflection_test::Token"));
}

TEST(ReflectionRegistry, InvokePassesTypedArgumentsInOrder) {
    Drawer d;
    // The order must be that of REFLNODE_Configure's parameters, since the lookup compares the
    // types position by position. The method belongs to Mechanism but is sought on Drawer, so the
    // call below also covers an inherited method.
    const ReflectedType* types[] = {Type("int"),         Type("bool"),            Type("float"),
                                    Type("double"),      Type("std::string"),     Type("engine::Vector2"),
                                    Type("engine::Vector3"), Type("engine::Color")};
    const engine::ReflectedMethod* found = Type("reflection_test::Drawer")->FindMethod("REFLNODE_Configure", types);
    ASSERT_NE(found, nullptr);
    const engine::ReflectedMethod& configure = *found;
    // All eight values differ from what a default would give, and the fractions are exact in
    // binary, so the text is predictable: 1.5f prints as "1.500000" and the vector (0, 3)
    // contributes its y as "3.000000".
    const Variant args[] = {Variant(7), Variant(true), Variant(1.5f), Variant(2.25), Variant("txt"),
                            Variant(engine::Vector2(0, 3)), Variant(engine::Vector3(0, 0, 4)),
                            Variant(engine::Color(0, 0.5f, 0))};
    std::string error;
    ASSERT_TRUE(configure.Invoke(d, args, error)) << error;
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0], "Configure 7 on 1.500000 2.250000 txt 3.000000 4.000000 0.500000");
}

TEST(ReflectionRegistry, InvokeRefusesWhatDoesNotFit) {
    const ReflectedType* drawer = Type("reflection_test::Drawer");
    const ReflectedType* oneInt[] = {Type("int")};
    const engine::ReflectedMethod& open = *drawer->FindMethod("REFLNODE_Open", oneInt);
    const ReflectedType* tokenArg[] = {Type("reflection_test::Token")};
    const engine::ReflectedMethod& take = *drawer->FindMethod("REFLNODE_Take", tokenArg);

    auto token = engine::MakeAsset<Token>("t1");
    auto other = engine::MakeAsset<OtherAsset>("o1");
    struct Case {
        const char* what;
        const engine::ReflectedMethod* method;
        std::vector<Variant> args;
        bool ok;
        const char* call;
    };
    // Arguments are not converted: 3.0f is refused for an int although it is a whole number. An
    // empty pointer of type Token fits and reaches the method as null, whereas an empty Variant
    // does not fit an int. A null call means that the method must not have run.
    const Case cases[] = {
        {"int", &open, {Variant(3)}, true, "Open 3"},
        {"float for int", &open, {Variant(3.0f)}, false, nullptr},
        {"nothing for int", &open, {Variant()}, false, nullptr},
        {"too few", &open, {}, false, nullptr},
        {"too many", &open, {Variant(1), Variant(2)}, false, nullptr},
        {"asset of the class", &take, {Variant(token)}, true, "Take t1"},
        {"empty asset", &take, {Variant(std::shared_ptr<Token>())}, true, "Take none"},
        {"asset of another class", &take, {Variant(other)}, false, nullptr},
        {"text for asset", &take, {Variant("t1")}, false, nullptr},
    };
    for (const Case& c : cases) {
        // A new target for each case, so its record holds at most the one call under test.
        Drawer d;
        std::string error;
        EXPECT_EQ(c.method->Invoke(d, c.args, error), c.ok) << c.what;
        // An error text must be present exactly when the call is refused.
        EXPECT_EQ(error.empty(), c.ok) << c.what;
        if (c.call) {
            ASSERT_EQ(d.calls.size(), 1u) << c.what;
            EXPECT_EQ(d.calls[0], c.call) << c.what;
        } else {
            EXPECT_TRUE(d.calls.empty()) << c.what;
        }
    }

    // A target of another class is refused.
    Mechanism m;
    std::string error;
    // The argument fits, so the target alone is the reason: a Mechanism is not a Drawer, and the
    // method is Drawer's own.
    EXPECT_FALSE(open.Invoke(m, std::vector<Variant>{Variant(1)}, error));
    EXPECT_TRUE(m.calls.empty());
}

TEST(ReflectionRegistry, PropertiesReadFieldsAndGetters) {
    const ReflectedType* drawer = Type("reflection_test::Drawer");
    Drawer d;
    // Differs from the initial 12.5, so reading 40 shows that the value comes from this object.
    d.REFLPROP_Angle = 40.0f;
    Variant v;
    ASSERT_NE(drawer->FindProperty("REFLPROP_Angle"), nullptr);
    ASSERT_TRUE(drawer->FindProperty("REFLPROP_Angle")->Read(d, v));
    EXPECT_EQ(v, Variant(40.0f));
    EXPECT_EQ(drawer->FindProperty("REFLPROP_Angle")->type().fullName(), "float");
    ASSERT_TRUE(drawer->FindProperty("Label")->Read(d, v));
    EXPECT_EQ(v, Variant("mech"));
    EXPECT_EQ(drawer->FindProperty("calls"), nullptr);

    Token notAMechanism;
    // Holds 5 beforehand to show that a failed Read leaves the output variable as it was.
    Variant untouched(5);
    EXPECT_FALSE(drawer->FindProperty("Label")->Read(notAMechanism, untouched));
    EXPECT_EQ(untouched, Variant(5));
}

}  // namespace
