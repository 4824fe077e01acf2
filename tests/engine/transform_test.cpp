/*
 * Checks poses, axes and sibling order of transforms against values worked out by hand. The
 * fixture's parent stands at (1, 2, 3), turned 90 degrees about Y and scaled by 2, so a mistake in
 * the move, the turn or the scale each gives a different wrong number. Its child starts as a
 * separate root, and tests attach it with or without keeping its world pose. In this coordinate
 * system the turn takes +Z to +X and +X to -Z, which the expected values below rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects.h"
#include "engine/scene.h"

namespace {

// Compares each component by itself with an absolute tolerance, as turns through quaternions leave
// small rounding errors.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public ::testing::Test {
protected:
    // Comes first because the two objects below are created as members are initialised, and by
    // then a runtime must exist.
    engine::Runtime rt;
    engine::Transform* parent = engine::GameObject::Create("parent")->transform();
    engine::Transform* child = engine::GameObject::Create("child")->transform();
    void SetUp() override {
        parent->SetPosition({1, 2, 3});
        parent->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
    }
};

TEST_F(Transforms, SetParentKeepsWorldOrLocalPose) {
    child->SetPosition({1, 2, 5});
    child->SetParent(parent, true);
    ExpectNear(child->position(), {1, 2, 5});
    // World +Z, 2 units away, seen from a parent turned 90 degrees right and scaled 2: local -X, 1 unit.
    ExpectNear(child->localPosition(), {-1, 0, 0});
    // To keep its world size of 1 under a parent scaled by 2, the child's local scale becomes one
    // half.
    ExpectNear(child->localScale(), {0.5f, 0.5f, 0.5f});

    auto* other = engine::GameObject::Create("other")->transform();
    other->SetLocalPosition({1, 0, 0});
    other->SetParent(parent, false);
    ExpectNear(other->localPosition(), {1, 0, 0});
    // The local pose stays and the world pose changes: (1, 0, 0) is scaled to (2, 0, 0), turned to
    // (0, 0, -2) and added to (1, 2, 3).
    ExpectNear(other->position(), {1, 2, 1});
}

TEST_F(Transforms, WorldPoseFollowsEveryChangeAboveIt) {
    auto* grandchild = engine::GameObject::Create("grandchild")->transform();
    child->SetParent(parent, false);
    grandchild->SetParent(child, false);
    grandchild->SetLocalPosition({0, 0, 1});
    // Parent at (1, 2, 3) turned 90 degrees right and scaled 2: local +Z is world +X, two units a step.
    ExpectNear(grandchild->position(), {3, 2, 3});
    // The changes build on one another, so the order of the rows matters. After the third row the
    // parent is back at the origin with neither turn nor scale, so "child taken off" leaves the
    // result as it was, and the next row shows that the parent no longer has any effect.
    const struct {
        const char* change;
        void (*apply)(engine::Transform* parent, engine::Transform* child);
        engine::Vector3 expected;
    } cases[] = {
        {"parent moved", [](engine::Transform* p, engine::Transform*) { p->SetPosition({0, 0, 0}); }, {2, 0, 0}},
        {"parent scaled", [](engine::Transform* p, engine::Transform*) { p->SetLocalScale({1, 1, 1}); }, {1, 0, 0}},
        {"parent turned back", [](engine::Transform* p, engine::Transform*) { p->Rotate({0, -90, 0}); }, {0, 0, 1}},
        {"child moved", [](engine::Transform*, engine::Transform* c) { c->SetLocalPosition({0, 1, 0}); }, {0, 1, 1}},
        {"child taken off", [](engine::Transform*, engine::Transform* c) { c->SetParent(nullptr, false); }, {0, 1, 1}},
        {"parent moved again", [](engine::Transform* p, engine::Transform*) { p->SetPosition({5, 5, 5}); }, {0, 1, 1}},
        {"child put back", [](engine::Transform* p, engine::Transform* c) { c->SetParent(p, false); }, {5, 6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(parent, child);
        ExpectNear(grandchild->position(), c.expected);
        // No row touches the grandchild itself, so seen from its parent it must stay at (0, 0, 1),
        // whatever happens above.
        ExpectNear(child->InverseTransformPoint(c.expected), {0, 0, 1});
    }
}

TEST_F(Transforms, PointsVectorsAndDirections) {
    // A point is scaled, turned and moved: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3,
    // 2, 3). A vector skips the move, and a direction skips the scale as well and so keeps its
    // length.
    ExpectNear(parent->TransformPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(parent->InverseTransformPoint({3, 2, 3}), {0, 0, 1});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent->forward(), {1, 0, 0});
    ExpectNear(parent->right(), {0, 0, -1});
    ExpectNear(parent->up(), {0, 1, 0});
}

TEST_F(Transforms, RotateInSelfAndWorldSpaceAndLookAt) {
    auto* t = engine::GameObject::Create("t")->transform();
    t->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    t->Rotate({90, 0, 0}, engine::Space::Self);  // pitch down about its own right axis (world -Z)
    ExpectNear(t->forward(), {0, -1, 0});
    // Starts over from the same yaw, so that the turn in world space doesn't add to the pitch
    // before it.
    t->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    t->Rotate({0, 0, 1}, 90, engine::Space::World);  // roll about world Z: forward +X turns to +Y
    ExpectNear(t->forward(), {0, 1, 0});
    t->SetPosition({0, 0, 0});
    // LookAt takes a point in the world, not a direction. The two agree here because the transform
    // was moved to the origin.
    t->LookAt({0, 0, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    // Angles near 180 recovered from a quaternion carry larger errors than unit vectors, hence the
    // wider tolerance.
    ExpectNear(t->eulerAngles(), {0, 180, 0}, 1e-3f);
}

TEST_F(Transforms, SiblingOrderAndPaths) {
    auto* a = engine::GameObject::Create("a", parent)->transform();
    auto* b = engine::GameObject::Create("b", parent)->transform();
    auto* c = engine::GameObject::Create("c", b)->transform();
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    // A slash goes down one level, so a grandchild is found by its path but not by its bare name.
    EXPECT_EQ(parent->Find("b/c"), c);
    EXPECT_EQ(parent->Find("c"), nullptr) << "Find looks at direct children only";
    c->SetParent(a, false);
    EXPECT_EQ(parent->Find("a/c"), c);
    EXPECT_TRUE(c->IsChildOf(parent));
    // c sits below a, which sits below parent, so this would make parent its own ancestor. The
    // call leaves it a root.
    parent->SetParent(c);  // a cycle is refused
    EXPECT_EQ(parent->parent(), nullptr);
}

// Children and roots taken out in any order leave the others in order, with their indices right.
TEST_F(Transforms, SiblingOrderHoldsThroughRemovalsInAnyOrder) {
    // Besides joining the names, it checks that the index each child reports matches the place
    // where it was found.
    auto names = [](engine::Transform* t) {
        std::string out;
        for (int i = 0; i < t->childCount(); ++i) {
            EXPECT_EQ(t->GetChild(i)->GetSiblingIndex(), i);
            out += t->GetChild(i)->gameObject()->name();
        }
        return out;
    };
    // Keeps the original positions: kids[4] stays "e" wherever it moves among its siblings.
    // Entries of destroyed objects must not be used again.
    std::vector<engine::Transform*> kids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        kids.push_back(engine::GameObject::Create(name, parent)->transform());
    engine::DestroyImmediate(kids[1]->gameObject());
    engine::DestroyImmediate(kids[3]->gameObject());
    // After b and d are gone, a becomes a root, which leaves c, e and f. It turns up again among
    // the roots below.
    kids[0]->SetParent(nullptr);
    EXPECT_EQ(names(parent), "cef");
    engine::GameObject::Create("g", parent);
    engine::DestroyImmediate(kids[5]->gameObject());  // the last one
    engine::GameObject::Create("h", parent);
    // Removing f leaves c, e, g, and h is appended behind them at index 3. The gaps left by
    // removed children don't count.
    EXPECT_EQ(parent->Find("h")->GetSiblingIndex(), 3);
    kids[4]->SetSiblingIndex(0);
    EXPECT_EQ(names(parent), "ecgh");
    parent->Find("g")->SetAsLastSibling();
    EXPECT_EQ(names(parent), "echg");

    // Roots: new ones go after the ones left, past the places of those that became children.
    engine::Scene& scene = *engine::SceneManager::GetActiveScene();
    auto rootNames = [&] {
        std::string out;
        for (engine::GameObject* go : scene.GetRootGameObjects()) out += go->name() + " ";
        return out;
    };
    auto* r1 = engine::GameObject::Create("r1");
    auto* r2 = engine::GameObject::Create("r2");
    r1->transform()->SetParent(child);
    auto* r3 = engine::GameObject::Create("r3");
    // r1 has left the roots, so the row is parent, child, a, r2, r3, and r3 has index 4 rather
    // than 5.
    EXPECT_EQ(r3->transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(r2->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(rootNames(), "parent child a r2 r3 ");
    r3->transform()->SetAsFirstSibling();
    EXPECT_EQ(rootNames(), "r3 parent child a r2 ");
}

TEST_F(Transforms, InactiveParentMakesNewChildInactiveInHierarchy) {
    parent->gameObject()->SetActive(false);
    child->SetParent(parent);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    child->SetParent(nullptr);
    // The child's own active flag was untouched, so leaving the inactive parent is enough to make
    // it active again.
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
    auto* made = engine::GameObject::Create("made", parent);
    // An object created straight under an inactive parent is inactive from the start, just like
    // one moved there.
    EXPECT_FALSE(made->activeInHierarchy());
    EXPECT_EQ(made->transform()->parent(), parent);
}

}  // namespace
