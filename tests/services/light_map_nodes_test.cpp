// Light-map switching and the renderer-group refresh nodes in a graph.

#include <gtest/gtest.h>

#include "engine/rendering/light_probes.h"
#include "engine/rendering/lightmap_settings.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/texture.h"
#include "foundation/identifiable_opt_component.h"
#include "logic/values/value_node.h"
#include "services/lighting/light_info_holder.h"
#include "services/lighting/refresh_renderer_optimisations_logic_node.h"
#include "services/lighting/refresh_specific_renderer_optimisation_logic_node.h"
#include "services/lighting/switcher_light_mapping_logic_node.h"
#include "support/log_capture.h"
#include "../logic/scene_node_fixture.h"

namespace logic_test {
namespace {

using game::tools::IDActivation;
using game::tools::LightInfoHolder;
using game::tools::LightMappingInfo;

// Light maps and baked probes are static engine state, so the destructor empties both lists;
// otherwise the maps and probes of one test would still be in place for the next.
class LightMapNodesTest : public SceneNodeFixture {
protected:
    // The scene holds two blank probes. Their number matters because stored data is measured
    // against it: a full set needs 2 * 27 = 54 floats.
    LightMapNodesTest() { engine::LightProbes::SetBakedProbes(std::vector<engine::SphericalHarmonicsL2>(2)); }
    ~LightMapNodesTest() override {
        engine::LightProbes::SetBakedProbes({});
        engine::LightmapSettings::SetLightmaps({});
    }

    // Each call makes a separate texture, so the tests can tell maps apart by comparing pointers
    // although the sizes are equal.
    static std::shared_ptr<engine::Texture> Map() { return std::make_shared<engine::Texture>(4, 4); }
    // Two probes whose value at index i is i.
    static std::shared_ptr<LightMappingInfo> Set(std::size_t probes = 2) {
        auto info = engine::MakeAsset<LightMappingInfo>("Evening");
        // A probe takes 27 floats, three channels of nine coefficients. Probe p, channel c,
        // coefficient k lies at p * 27 + c * 9 + k, and because each value equals its index, a
        // read from the wrong place shows up as a wrong number.
        std::vector<float> values(probes * 27);
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i);
        info->SetLightProbesCoeficients(values);
        return info;
    }
};

TEST_F(LightMapNodesTest, WithoutAHolderNothingChangesAndTheNodeLeavesByItsOutput) {
    const auto before = Map();
    // A map set beforehand shows that a node without a holder leaves the list alone instead of
    // clearing it.
    engine::LightmapSettings::SetLightmaps({{before, nullptr}});
    Node<game::SwitcherLightMappingLogicNode>();
    Go();
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor, before);
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

TEST_F(LightMapNodesTest, MapsAndProbesAreReplacedThenListedObjectsSwitchedInListOrder) {
    auto* lamp = Identified("Lamp");
    auto* shutter = Identified("Shutter");
    const auto colour0 = Map(), colour1 = Map(), dir0 = Map(), dir1 = Map();
    auto info = Set();
    info->SetLightMaps({colour0, colour1});
    info->SetDirMaps({dir0, dir1});
    auto holder = engine::MakeAsset<LightInfoHolder>("Phase2");
    holder->SetLightMappingInfo(info);
    // The list mixes the edge cases: an entry without an ID and an ID that no object carries must
    // be passed over without stopping the later entries, and Shutter is listed twice with opposite
    // states.
    holder->SetPostApplyLightmap({IDActivation(ID("Lamp"), false), IDActivation(nullptr, true),
                                  IDActivation(ID("Nobody"), false), IDActivation(ID("Shutter"), false),
                                  IDActivation(ID("Shutter"), true)});
    EXPECT_TRUE(holder->ContainsObjectID(ID("Lamp").get()));
    EXPECT_FALSE(holder->ContainsObjectID(ID("Other").get()));
    auto node = Node<game::SwitcherLightMappingLogicNode>();
    node->SetLightInfoHolder(holder);
    Go();

    const auto& maps = engine::LightmapSettings::lightmaps();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[1].lightmapColor, colour1);
    EXPECT_EQ(maps[1].lightmapDir, dir1);
    const auto& probes = engine::LightProbes::bakedProbes();
    ASSERT_EQ(probes.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        // Channel 1, coefficient 4 is index 1 * 9 + 4 = 13 within a probe, so 13 for the first
        // probe and 40 for the second.
        EXPECT_FLOAT_EQ(probes[p].Get(1, 4), static_cast<float>(p * 27 + 13)) << p;
        // The last coefficient of a probe, 2 * 9 + 8 = 26. For the second probe this is 53, the
        // final float of the stored set.
        EXPECT_FLOAT_EQ(probes[p].Get(2, 8), static_cast<float>(p * 27 + 26)) << p;
    }
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(shutter->activeSelf()) << "the last entry of an object decides";
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

TEST_F(LightMapNodesTest, ShortStoredDataIsLoggedAndNeverReadPastItsEnd) {
    // The set has 27 floats where the scene needs 54, and below there are two colour maps but a
    // single directional map, so both kinds of shortage are met in one run.
    auto info = Set(1);  // one probe stored for two in the scene
    info->SetLightMaps({Map(), Map()});
    info->SetDirMaps({Map()});
    auto holder = engine::MakeAsset<LightInfoHolder>("Short");
    holder->SetLightMappingInfo(info);
    std::vector<engine::SphericalHarmonicsL2> scene(2);
    // A marker in the probe that has no stored data: if the node blanked or overwrote that probe,
    // the 42 would be gone.
    scene[1].Set(0, 0, 42.0f);
    engine::LightProbes::SetBakedProbes(scene);
    Node<game::SwitcherLightMappingLogicNode>()->SetLightInfoHolder(holder);
    // Opened before the graph runs, since messages logged earlier would not be recorded.
    testing_support::LogCapture log;
    Go();
    EXPECT_TRUE(log.Contains("directional maps"));
    EXPECT_TRUE(log.Contains("light probes"));
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
    // The colour maps decide the length of the list; the entry without a directional map stays and
    // gets null.
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[1].lightmapDir, nullptr);
    // The probe that does have stored data is still applied, so a short set is used as far as it
    // reaches.
    EXPECT_FLOAT_EQ(engine::LightProbes::bakedProbes()[0].Get(1, 4), 13.0f);
    EXPECT_FLOAT_EQ(engine::LightProbes::bakedProbes()[1].Get(0, 0), 42.0f);
}

// The reverse direction of the switch: scene probes are flattened into the asset with the same
// index rule.
TEST_F(LightMapNodesTest, SavedProbesFollowTheStoredLayout) {
    std::vector<engine::SphericalHarmonicsL2> scene(2);
    scene[1].Set(1, 4, 7.0f);
    engine::LightProbes::SetBakedProbes(scene);
    auto info = engine::MakeAsset<LightMappingInfo>("Bake");
    info->saveLightProbesInfo();
    ASSERT_EQ(info->LightProbesCoeficients().size(), 54u);
    // Second probe, channel 1, coefficient 4: 27 + 13 = 40.
    EXPECT_FLOAT_EQ(info->LightProbesCoeficients()[27 + 13], 7.0f);
}

// Takes its ID in the constructor, so that AddComponent can create a group that already has its
// identity.
class Group : public game::IdentifiableOptComponent {
public:
    explicit Group(std::shared_ptr<game::ObjectID> id) { SetCompID(std::move(id)); }
};

class RendererRefreshNodesTest : public SceneNodeFixture {
protected:
    // A group with one renderer; the parent's progress value decides both.
    Group* Spawn(const std::string& name) {
        // The group and its renderer sit on one object, and the object's name doubles as the ID by
        // which the node's list finds the group.
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* renderer = go->AddComponent<engine::Renderer>();
        Group* group = go->AddComponent<Group>(ID(name));
        group->RenderersUnderMe.emplace_back(renderer);
        return group;
    }
    // Relies on Spawn having put a renderer in the list; front() on an empty list would be
    // undefined.
    static bool Drawn(const Group* g) { return g->RenderersUnderMe.front()->enabled(); }
};

// Child has no progress points of its own and hangs on Parent, yet stands before it in the list.
// If the node applied each group as it came to it, Child could be drawn by Parent's old state.
TEST_F(RendererRefreshNodesTest, SpecificRefreshEvaluatesEveryListedGroupBeforeApplyingAny) {
    Group* child = Spawn("Child");
    Group* parent = Spawn("Parent");
    Group* other = Spawn("Other");
    child->IDOptParent = parent;
    auto value = engine::MakeAsset<game::ValueNode>("v");
    parent->GameProgressPoints = {{value, false}};
    other->GameProgressPoints = {{value, false}};
    auto node = Node<game::RefreshSpecificRendererOptimisationLogicNode>();

    Go();  // empty list: nothing but the output
    EXPECT_TRUE(Drawn(other));
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));

    node->SetListOfIDObjects(IDs({"Child", "Nobody", "Parent"}));
    Go();
    EXPECT_FALSE(Drawn(child));
    EXPECT_FALSE(Drawn(parent));
    EXPECT_TRUE(Drawn(other)) << "not listed";

    // This node is given no list, and its run reaches Other, which the listed refresh left drawn.
    Node<game::RefreshRendererOptimisationsLogicNode>();
    value->SetValue(0.0f);
    Go();
    EXPECT_FALSE(Drawn(other));
}

}  // namespace
}  // namespace logic_test
