/*
 * Exercises a registry that finds scene components by the text of their identifier. The fixture
 * brings up the engine and one registry, then the tests spawn Findable components, which register
 * themselves while being added, and query the registry with identifiers made separately.
 * Destroying objects in different orders shows who gives up an entry and when. One test leaves the
 * fixture out on purpose, so that registration has to cope without a registry in the scene. The
 * last test covers the counter that hands out identifier suffixes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data_asset.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "foundation/components_manager.h"
#include "foundation/identifiable_component.h"
#include "foundation/identificators_data_holder.h"
#include "foundation/object_id.h"

namespace {

using game::ComponentsManager;
using game::IdentifiableComponent;
using game::ObjectID;

// Both values are set in the constructor, so they are in place before the component registers
// itself; a base constructor would run too early to see the identifier.
class Findable : public IdentifiableComponent {
public:
    explicit Findable(std::shared_ptr<ObjectID> id, bool deactivate = false) {
        SetCompID(std::move(id));
        SetDeactivateAfterRegistration(deactivate);
    }
};

// Makes a new asset on each call, so two calls with the same arguments give equal text in
// different objects. The suffix is set first so that it is there when SetID puts the text
// together: base Drawer and suffix 3 give Drawer_3.
std::shared_ptr<ObjectID> MakeId(const char* base, int suffix) {
    auto id = engine::MakeAsset<ObjectID>(base);
    id->SetIDSufix(suffix);
    id->SetID(base);
    return id;
}

class ComponentsManagerTest : public ::testing::Test {
protected:
    // Must stay above registry: members are initialized in declaration order, and the registry's
    // initializer already creates a game object.
    engine::Runtime rt;
    ComponentsManager* registry = engine::GameObject::Create("Registry")->AddComponent<ComponentsManager>();

    static Findable* Spawn(const char* name, std::shared_ptr<ObjectID> id, bool deactivate = false) {
        return engine::GameObject::Create(name)->AddComponent<Findable>(std::move(id), deactivate);
    }
};

TEST(ObjectIDTest, SettingTheIdentifierAppendsTheSuffix) {
    engine::Runtime rt;
    auto id = engine::MakeAsset<ObjectID>("Drawer");
    // The asset's own name, Drawer, does not serve as its identifier; the text stays empty until
    // SetID.
    EXPECT_EQ(id->ID(), "");
    id->SetIDSufix(42);
    id->SetID("Drawer");
    EXPECT_EQ(id->ID(), "Drawer_42");
}

TEST_F(ComponentsManagerTest, LookupGoesByIdentifierTextNotByAsset) {
    Findable* drawer = Spawn("Drawer", MakeId("Drawer", 3));
    EXPECT_EQ(registry->TryGetIDComponent(MakeId("Drawer", 3)), drawer);
    // Matching is exact: a change of case or of the suffix alone makes a different identifier.
    EXPECT_EQ(registry->TryGetIDComponent(MakeId("drawer", 3)), nullptr);
    EXPECT_EQ(registry->TryGetIDComponent(MakeId("Drawer", 4)), nullptr);
    EXPECT_EQ(registry->TryGetIDComponent(nullptr), nullptr);
}

TEST_F(ComponentsManagerTest, FirstRegistrantKeepsTheIdentifierAfterTheDuplicateIsDestroyed) {
    Findable* first = Spawn("First", MakeId("Lever", 1));
    Findable* second = Spawn("Second", MakeId("Lever", 1));
    EXPECT_EQ(registry->TryGetIDComponent(first->CompID()), first);
    // The duplicate already lost when it was spawned, and asking again by hand does not displace
    // the first.
    EXPECT_FALSE(registry->RegisterIDComponent(second));

    // The duplicate's teardown must not remove the entry held under the same text by the other
    // component.
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(registry->TryGetIDComponent(first->CompID()), first);

    engine::DestroyImmediate(first->gameObject());
    // The component is destroyed, so its CompID can no longer be read; a new identifier with the
    // same text is used instead.
    EXPECT_EQ(registry->TryGetIDComponent(MakeId("Lever", 1)), nullptr);
}

TEST_F(ComponentsManagerTest, ComponentWithoutIdentifierIsRefusedSilently) {
    Findable* anonymous = Spawn("Anonymous", nullptr);
    EXPECT_FALSE(registry->RegisterIDComponent(anonymous));
    EXPECT_FALSE(registry->RegisterIDComponent(nullptr));
    EXPECT_TRUE(registry->IdentifiableComponents().empty());
    // Neither call has a result to check; the test only needs them to return normally.
    registry->UnRegisterIDComponent(anonymous);
    registry->UnRegisterIDComponent(nullptr);
}

TEST_F(ComponentsManagerTest, DeactivatedAfterRegistrationIsStillFound) {
    Findable* hidden = Spawn("Hidden", MakeId("Hidden", 0), true);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(registry->TryGetIDComponent(hidden->CompID()), hidden);
}

TEST_F(ComponentsManagerTest, DestroyedIdentifierAssetFindsNothing) {
    auto id = MakeId("Box", 0);
    Spawn("Box", id);
    auto copy = MakeId("Box", 0);
    // The shared pointer stays non-null and its text matched a registered entry, so the null
    // result comes from the destroyed asset alone.
    engine::DestroyImmediate(copy.get());
    EXPECT_EQ(registry->TryGetIDComponent(copy), nullptr);
    EXPECT_NE(registry->TryGetIDComponent(id), nullptr);
}

TEST_F(ComponentsManagerTest, TeardownAfterTheRegistryIsGoneCreatesNoRegistry) {
    Findable* box = Spawn("Box", MakeId("Box", 0));
    // From here the registry pointer dangles. Box is torn down afterwards, when it has no registry
    // to leave, and asking for one then would create a temporary one with a warning.
    engine::DestroyImmediate(registry->gameObject());
    std::string warnings;
    engine::Subscription sub = engine::Log::AddListener(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings += text;
        });
    engine::DestroyImmediate(box->gameObject());
    EXPECT_EQ(warnings, "");
    EXPECT_FALSE(ComponentsManager::InstanceExists());
    EXPECT_FALSE(ComponentsManager::InstanceExistsInScene());
}

TEST(ComponentsManagerWithoutSceneRegistryTest, RegistrationMakesATemporaryRegistry) {
    engine::Runtime rt;
    std::string warnings;
    engine::Subscription sub = engine::Log::AddListener(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings += text;
        });
    auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<Findable>(MakeId("Lamp", 7));
    // Warning texts are appended to one string, so this also proves that the warning came exactly
    // once.
    EXPECT_EQ(warnings, "No instance of game::ComponentsManager, a temporary one is created.");
    ASSERT_TRUE(ComponentsManager::InstanceExists());
    EXPECT_EQ(ComponentsManager::Instance()->gameObject()->name(), "Temp Instance of game::ComponentsManager");
    EXPECT_EQ(ComponentsManager::Instance()->TryGetIDComponent(lamp->CompID()), lamp);
}

}  // namespace

namespace {

TEST(IdentificatorsDataHolderTest, MintsSuffixesInTurn) {
    game::IdentificatorsDataHolder holder;
    holder.SetUniqueIDSufix(7);
    // The stored number is the next one to hand out: it is returned first and raised afterwards,
    // so 7 and 8 go out and 9 is left.
    EXPECT_EQ(holder.GetNextUniqueSufix(), 7);
    EXPECT_EQ(holder.GetNextUniqueSufix(), 8);
    EXPECT_EQ(holder.UniqueIDSufix(), 9);
    EXPECT_EQ(game::IdentificatorsGroup().GroupName(), "Group Name");
}

}  // namespace
