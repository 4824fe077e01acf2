/*
 * Tests how groups of renderers decide whether they are drawn. EvaluateGameProgress works out a
 * group's own enabled value from its progress points, and Apply carries the outcome to its
 * renderers, taking the parent chain into account. The registry's RefreshOptimizationComponents
 * does both for the registered groups. Each test spawns groups, changes values or parents,
 * refreshes, and looks at the evaluated value and the renderer separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/objects.h"
#include "engine/rendering/renderer.h"
#include "foundation/components_manager.h"
#include "foundation/identifiable_opt_component.h"
#include "foundation/object_id.h"
#include "logic/values/value_node.h"
#include "support/log_capture.h"

namespace {

using game::ComponentsManager;
using game::IdentifiableOptComponent;
using game::ObjectID;
using game::ValueNode;

class Group : public IdentifiableOptComponent {
public:
    explicit Group(std::shared_ptr<ObjectID> id, bool deactivate = false) {
        SetCompID(std::move(id));
        SetDeactivateAfterRegistration(deactivate);
    }
};

class RendererGroupTest : public ::testing::Test {
protected:
    static std::shared_ptr<ObjectID> Id(const char* text) {
        auto id = engine::MakeAsset<ObjectID>(text);
        id->SetID(text);
        return id;
    }
    static std::shared_ptr<ValueNode> Value(float v) {
        auto node = engine::MakeAsset<ValueNode>("v");
        node->SetValue(v);
        return node;
    }
    // A group with one renderer of its own, drawn at the start.
    Group* Spawn(const char* name, bool deactivate = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* renderer = go->AddComponent<engine::Renderer>();
        Group* group = go->AddComponent<Group>(Id(name), deactivate);
        // Filled after the group has been added, so nothing done while adding it can touch this
        // renderer.
        group->RenderersUnderMe.emplace_back(renderer);
        return group;
    }
    // Needs at least one renderer in the list, which Spawn provides.
    static bool Drawn(const Group* g) { return g->RenderersUnderMe.front()->enabled(); }
    int BugReportLines() const {
        int n = 0;
        for (const auto& m : log.messages) n += m.text.rfind("ERROR | ", 0) == 0 ? 1 : 0;
        return n;
    }

    // The order matters: the runtime comes before the registry's object, and both exist before a
    // test spawns groups.
    engine::Runtime rt;
    ComponentsManager* registry = engine::GameObject::Create("Registry")->AddComponent<ComponentsManager>();
    testing_support::LogCapture log;
};

TEST_F(RendererGroupTest, FirstProgressPointAtZeroDecides) {
    Group* g = Spawn("G");
    auto a = Value(0);
    auto b = Value(0);
    g->GameProgressPoints = {{a, false}, {b, true}};
    g->FinalEnabledValue = false;
    struct Case {
        float a, b;
        bool enabled;
    };
    // With (1, 0) the first point is passed over and the second, at zero, gives true. With (1, 1)
    // no point is at zero, so FinalEnabledValue, false, decides. With (0, 1) and (0, 0) the first
    // point wins. -2 is not zero, so negative values are passed over as well.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {0, 1, false}, {-2, 0, true}};
    for (const Case& c : cases) {
        a->SetValue(c.a);
        b->SetValue(c.b);
        g->EvaluateGameProgress();
        EXPECT_EQ(g->EvaluatedEnabledValue(), c.enabled) << c.a << " " << c.b;
    }
    g->GameProgressPoints.clear();
    g->EvaluateGameProgress();
    EXPECT_FALSE(g->EvaluatedEnabledValue());
}

TEST_F(RendererGroupTest, ProgressPointWithoutValueIsSkipped) {
    Group* g = Spawn("G");
    // The point without a value is reported once and skipped; the next one gives true, which
    // differs from the final false.
    g->GameProgressPoints = {{nullptr, false}, {Value(0), true}};
    g->FinalEnabledValue = false;
    g->EvaluateGameProgress();
    EXPECT_TRUE(g->EvaluatedEnabledValue());
    EXPECT_EQ(BugReportLines(), 1);
}

TEST_F(RendererGroupTest, RefreshEvaluatesAllBeforeApplyingAny) {
    // The child registers first, so it applies before its parent is evaluated unless all are evaluated first.
    Group* child = Spawn("Child");
    Group* parent = Spawn("Parent");
    child->IDOptParent = parent;
    auto gate = Value(0);
    parent->GameProgressPoints = {{gate, false}};
    registry->RefreshOptimizationComponents();
    // The child's own value stays true while its renderer goes off: the parent's value is combined
    // in when applying and is not written back to the child.
    EXPECT_TRUE(child->EvaluatedEnabledValue());
    EXPECT_FALSE(Drawn(child));
    EXPECT_FALSE(Drawn(parent));

    // No longer zero, so the parent falls back to its final value and both are drawn again.
    gate->SetValue(1);
    registry->RefreshOptimizationComponents();
    EXPECT_TRUE(Drawn(child));
    EXPECT_TRUE(Drawn(parent));
}

TEST_F(RendererGroupTest, DeactivatedAfterRegistrationStaysActiveButEvaluatesDisabled) {
    Group* g = Spawn("G", true);
    EXPECT_TRUE(g->gameObject()->activeSelf());
    EXPECT_FALSE(g->EvaluatedEnabledValue());
    EXPECT_TRUE(Drawn(g));  // renderers change only when applied
    EXPECT_EQ(registry->TryGetIDOptComponent(Id("G")), g);
    g->Apply();
    EXPECT_FALSE(Drawn(g));
    // The refresh evaluates anew, and with no progress points the final value switches the
    // renderer back on.
    registry->RefreshOptimizationComponents();
    EXPECT_TRUE(Drawn(g));
}

TEST_F(RendererGroupTest, ParentChainThatLoopsEnds) {
    Group* a = Spawn("A");
    Group* b = Spawn("B");
    Group* c = Spawn("C");
    // B and C now point at each other, while A leads into the loop from outside.
    a->IDOptParent = b;
    b->IDOptParent = c;
    c->IDOptParent = b;
    registry->RefreshOptimizationComponents();
    EXPECT_TRUE(Drawn(a));
    // At least one, since several groups walk into the same loop and the exact number of reports
    // is left open.
    EXPECT_GE(BugReportLines(), 1);

    // C switches off A and B through the chain, so the loop is cut only after each member has been
    // considered.
    c->FinalEnabledValue = false;
    registry->RefreshOptimizationComponents();
    EXPECT_FALSE(Drawn(a));
    EXPECT_FALSE(Drawn(b));
}

TEST_F(RendererGroupTest, DuplicateIdentifierIsRefusedAndNotRefreshed) {
    Group* first = Spawn("G");
    Group* second = Spawn("G");
    // Would turn the second group off if it were refreshed; that it stays enabled and drawn shows
    // the refresh passes it by.
    second->FinalEnabledValue = false;
    EXPECT_EQ(registry->TryGetIDOptComponent(Id("G")), first);
    ASSERT_EQ(registry->ListOfIdentifiableOptComponents().size(), 1u);
    registry->RefreshOptimizationComponents();
    EXPECT_TRUE(second->EvaluatedEnabledValue());
    EXPECT_TRUE(Drawn(second));

    // Destroying the refused duplicate leaves the first registered.
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(registry->TryGetIDOptComponent(Id("G")), first);
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(registry->TryGetIDOptComponent(Id("G")), nullptr);
    EXPECT_TRUE(registry->ListOfIdentifiableOptComponents().empty());
    EXPECT_EQ(registry->TryGetIDComponent(Id("G")), nullptr);
}

}  // namespace
