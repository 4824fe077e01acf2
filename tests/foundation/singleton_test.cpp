/*
 * Checks which object Manager::Instance() returns and how often a manager runs Init() as objects
 * wake, are destroyed or are missing. Manager counts its Init() calls, EarlyCaller asks for the
 * manager while it wakes, and the fixture records log messages, so a temporary manager shows up as
 * a warning. InstanceExists() answers from the stored manager and InstanceExistsInScene() from a
 * search of active objects, so the two can disagree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "foundation/mono_singleton.h"

namespace singleton_test {

using game::MonoSingleton;

class Manager : public MonoSingleton<Manager> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

// Asks for the manager from its own wake-up.
class EarlyCaller : public engine::Script {
public:
    Manager* seen = nullptr;

protected:
    void Awake() override { seen = Manager::Instance(); }
};

class SingletonTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    // Must stay declared before sub: members are destroyed in reverse order, so the subscription
    // goes first, while the vector its listener writes to still exists.
    std::vector<std::pair<engine::LogType, std::string>> log;
    engine::Subscription sub = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogType type) { log.emplace_back(type, text); });

    int Warnings() const {
        int n = 0;
        for (const auto& m : log) n += m.first == engine::LogType::Warning;
        return n;
    }
    static Manager* AddManager(const char* name) { return engine::GameObject::Create(name)->AddComponent<Manager>(); }
};

TEST_F(SingletonTest, InstanceFromAnEarlierWakeUpInitialisesTheSceneManagerOnce) {
    EarlyCaller* caller = nullptr;
    Manager* manager = nullptr;
    // The caller is built first yet must see the manager built after it, so wake-ups have to wait
    // until the builder returns. An Awake() run inside AddComponent would find no manager and make
    // a temporary one, failing the warning check too.
    rt.RegisterScene("S", [&](engine::Scene&) {
        caller = engine::GameObject::Create("Caller")->AddComponent<EarlyCaller>();
        manager = AddManager("Manager");
    });
    ASSERT_TRUE(rt.LoadSceneNow("S"));
    EXPECT_EQ(caller->seen, manager);
    // The caller's request and the manager's own wake-up both reach for initialisation; together
    // they may count only one.
    EXPECT_EQ(manager->inits, 1);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(manager->inits, 1);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(SingletonTest, DuplicateStaysUninitialisedAndItsDestructionKeepsTheStoredManager) {
    Manager* first = AddManager("First");
    Manager* second = AddManager("Second");
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 0);
    EXPECT_EQ(Manager::Instance(), first);

    engine::DestroyImmediate(second->gameObject());
    EXPECT_TRUE(Manager::InstanceExists());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
}

TEST_F(SingletonTest, DestroyingTheStoredManagerHandsOverToTheSurvivorWithOneInit) {
    Manager* first = AddManager("First");
    Manager* second = AddManager("Second");
    engine::DestroyImmediate(first->gameObject());

    // Nothing is stored now although second is alive, and asking must not create a temporary
    // manager. Instance() then finds the survivor, whose count has to be 1 afterwards and stay 1
    // on a repeated call.
    EXPECT_FALSE(Manager::InstanceExists());
    EXPECT_EQ(engine::GameObject::Find("Temp Instance of singleton_test::Manager"), nullptr);
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_EQ(second->inits, 1);
}

TEST_F(SingletonTest, MissingManagerIsCreatedAsATemporaryOneWithAWarning) {
    EXPECT_FALSE(Manager::InstanceExists());
    EXPECT_FALSE(Manager::InstanceExistsInScene());
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Temp Instance of singleton_test::Manager");
    EXPECT_EQ(made->inits, 1);
    // Messages of every type count here, and the assertion stops the test before log[0] is read
    // from an empty vector.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, engine::LogType::Warning);
    EXPECT_EQ(log[0].second, "No instance of singleton_test::Manager, a temporary one is created.");
    EXPECT_EQ(Manager::Instance(), made);
}

TEST_F(SingletonTest, TemporaryManagerMadeDuringASceneBuildIsInitialisedOnce) {
    Manager* made = nullptr;
    rt.RegisterScene("S", [&](engine::Scene&) { made = Manager::Instance(); });
    ASSERT_TRUE(rt.LoadSceneNow("S"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(made->inits, 1);
}

TEST_F(SingletonTest, InstanceExistsInSceneSearchesActiveObjectsAndCreatesNothing) {
    Manager* manager = AddManager("Manager");
    EXPECT_TRUE(Manager::InstanceExistsInScene());
    manager->gameObject()->SetActive(false);
    EXPECT_FALSE(Manager::InstanceExistsInScene());
    EXPECT_TRUE(Manager::InstanceExists());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(SingletonTest, StoredManagerOfAnEarlierRuntimeReadsAsNone) {
    {
        // This runtime ends with the inner block, while the fixture's own lives on. The stored
        // manager must read as none afterwards instead of pointing at a dead object.
        engine::Runtime other;
        AddManager("Old");
        EXPECT_TRUE(Manager::InstanceExists());
    }
    EXPECT_FALSE(Manager::InstanceExists());
}

}  // namespace singleton_test
