/*
 * Checks when components wake if they are attached or activated inside a build scope. Each table
 * row is a small build that attaches scripts and marks its own progress; the scripts write their
 * wake calls to the same global log, so one list shows the wakes in order with the build's steps.
 * The parameterised test runs a row in a fresh runtime and compares the log. A separate test
 * covers scopes that also choose the scene for new objects.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/build_scope.h"
#include "engine/objects.h"
#include "engine/scene.h"

namespace {

using Calls = std::vector<std::string>;
// Global because the table's builds take no arguments and have no fixture to write to; SetUp
// empties it before each row.
Calls g_calls;

void Mark(const std::string& text) { g_calls.push_back(text); }

// Its id is set after the attach: an Awake that runs too early names it "?".
struct Waker : engine::Script {
    std::string id = "?";
    void Awake() override { Mark(id + ".Awake"); }
    void OnEnable() override { Mark(id + ".OnEnable"); }
};
struct EarlyWaker : Waker {};

// The id is set once AddComponent has returned, so a wake inside that call logs "?.Awake" and one
// held back by a scope logs "a.Awake".
template <typename T = Waker> T* Attach(engine::GameObject* go, const std::string& id) {
    auto* w = go->AddComponent<T>();
    w->id = id;
    return w;
}
template <typename T = Waker> T* Attach(const std::string& id) { return Attach<T>(engine::GameObject::Create(id), id); }

struct WakeCase {
    const char* name;
    std::function<void()> build;
    Calls expected;
};

const WakeCase kCases[] = {
    {"an attach outside a scope wakes inside the call, before its fields are set",
     [] {
         Attach("a");
         Mark("attached");
     },
     {"?.Awake", "?.OnEnable", "attached"}},
    {"an attach inside a scope wakes when the scope ends, its fields set",
     [] {
         engine::BuildScope scope;
         Attach("a");
         Mark("attached");
     },
     {"attached", "a.Awake", "a.OnEnable"}},
    {"a scope wakes by execution order, then by attach order, children included",
     [] {
         engine::BuildScope scope;
         engine::GameObject* parent = engine::GameObject::Create("p");
         Attach(parent, "p");
         Attach(engine::GameObject::Create("c", parent->transform()), "c");
         // Attached last, yet first to wake: its type is given order -10, while the parent and
         // child have no order set and keep their attach order.
         Attach<EarlyWaker>("early");
     },
     {"early.Awake", "early.OnEnable", "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
    {"nested scopes wake when the outermost one ends",
     [] {
         engine::BuildScope outer;
         {
             engine::BuildScope inner;
             Attach("a");
         }
         // The inner scope has ended here and "a" must still be asleep; if the inner end woke it,
         // its calls would come before this mark.
         Mark("inner ended");
         Attach("b");
     },
     {"inner ended", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}},
    {"an object activated inside a scope wakes when the scope ends",
     [] {
         engine::GameObject* go = engine::GameObject::Create("a");
         go->SetActive(false);
         Attach(go, "a");
         Mark("attached");
         // Opened after the attach, so only the activation falls inside the scope. The object was
         // inactive at the attach, which is why no wake comes before "attached".
         engine::BuildScope scope;
         go->SetActive(true);
         Mark("activated");
     },
     {"attached", "activated", "a.Awake", "a.OnEnable"}},
    {"an object deactivated and activated again inside a scope wakes once",
     [] {
         engine::BuildScope scope;
         engine::GameObject* go = engine::GameObject::Create("a");
         Attach(go, "a");
         go->SetActive(false);
         go->SetActive(true);
     },
     {"a.Awake", "a.OnEnable"}},
    {"a scope ending while its object is inactive leaves it asleep until it is activated",
     [] {
         engine::GameObject* go = nullptr;
         {
             engine::BuildScope scope;
             go = engine::GameObject::Create("a");
             go->SetActive(false);
             Attach(go, "a");
         }
         Mark("scope ended");
         // No scope is open now, so the wake happens inside this call, ahead of the "activated"
         // mark.
         go->SetActive(true);
         Mark("activated");
     },
     {"scope ended", "a.Awake", "a.OnEnable", "activated"}},
    {"one left asleep by a scope, activated inside a later one, wakes when that one ends",
     [] {
         engine::GameObject* go = nullptr;
         {
             engine::BuildScope scope;
             go = engine::GameObject::Create("a");
             go->SetActive(false);
             Attach(go, "a");
         }
         engine::BuildScope later;
         go->SetActive(true);
         Mark("activated");
     },
     {"activated", "a.Awake", "a.OnEnable"}},
    {"an object instantiated inside a scope wakes with the scope",
     [] {
         engine::GameObject* original = engine::GameObject::Create("t");
         original->SetActive(false);
         engine::BuildScope scope;
         engine::GameObject* copy = engine::Instantiate(*original);
         Attach(copy, "copy");
         copy->SetActive(true);
         Mark("instantiated");
     },
     {"instantiated", "copy.Awake", "copy.OnEnable"}},
};

class BuildScopes : public ::testing::TestWithParam<WakeCase> {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::Runtime rt;
};

TEST_P(BuildScopes, WakeByTheOneRule) {
    rt.SetExecutionOrder<EarlyWaker>(-10);
    // The scopes are locals of the build, so they have ended when it returns, and the wakes they
    // held back are in the log without a frame step.
    GetParam().build();
    EXPECT_EQ(g_calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildScopes, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so "call, before" becomes
    // "call__before"; rows must still differ after that. The cast is needed because isalnum is
    // undefined for negative char values.
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(BuildScope, ATargetedScopeBuildsIntoItsSceneAndGivesTheTargetBack) {
    engine::Runtime rt;
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    // Additive, so the scene that was active stays active and the test has two scenes to tell
    // apart.
    ASSERT_TRUE(rt.LoadSceneNow("Other", engine::LoadSceneMode::Additive));
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::Scene* other = engine::SceneManager::GetSceneByName("Other");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, active);
    {
        engine::BuildScope scope(*other);
        EXPECT_EQ(engine::GameObject::Create("inside")->scene(), other);
        {
            engine::BuildScope inner;
            EXPECT_EQ(engine::GameObject::Create("inner")->scene(), other) << "an untargeted scope keeps the target";
        }
    }
    EXPECT_EQ(engine::GameObject::Create("after")->scene(), active);
}

}  // namespace
