/*
 * Checks the engine's physics on small hand-built scenes: rays against boxes and spheres, the
 * sweep that finds trigger contacts, shape overlap, and the movement and collisions of bodies. A
 * scene test makes an engine::Runtime first, adds objects with colliders or bodies, and advances
 * time with rt.Step where movement or contacts matter. Callbacks write to logs, which let the
 * tests check the number and order of calls. Rays answer from the transforms as they stand at the
 * call, while contacts are reported during steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/trigger_listener.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace {

using engine::Vector3;

// A collider at scale one has sides of 1, so it reaches 0.5 from pos along each axis. The
// distances in the tests below build on this.
engine::BoxCollider* MakeBox(const char* name, Vector3 pos, Vector3 scale = Vector3::One(), int layer = 0) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale(scale);
    go->SetLayer(layer);
    return go->AddComponent<engine::BoxCollider>();
}

TEST(EnginePhysics, RaycastFindsTheNearestHitWithPointNormalAndDistance) {
    engine::Runtime rt;
    MakeBox("far", {0, 0, 10});
    // Made after the far box, so that creation order alone would give the wrong hit. Its near face
    // lies at 5 - 0.5 = 4.5, and the normal points back against the ray.
    auto* near = MakeBox("near", {0, 0, 5});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, 50.0f));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 4.5f);
    EXPECT_FLOAT_EQ(hit.normal.z, -1.0f);
    EXPECT_EQ(hit.transform(), near->transform());
}

TEST(EnginePhysics, RaycastRespectsDistanceMaskEnabledAndActive) {
    engine::Runtime rt;
    // The name is needed for the mask lookup below. It is set through a static call, so the test
    // puts the names back at its end.
    engine::LayerMask::SetLayerName(8, "Touchable");
    auto* box = MakeBox("box", {0, 0, 5}, Vector3::One(), 8);
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    engine::RaycastHit hit;
    // The face lies at 4.5, just beyond the reach of 4.
    EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 4.0f));
    EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 50.0f, engine::LayerMask::GetMask({"Default"})));
    EXPECT_TRUE(engine::Physics::Raycast(ray, hit, 50.0f, engine::LayerMask::GetMask({"Touchable"})));
    box->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 50.0f));
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 50.0f));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(engine::Physics::Raycast(ray, hit, 50.0f));
    // No step runs between the destruction and the next ray, so the collider has to be gone at
    // once.
    engine::DestroyImmediate(box->gameObject());
    EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 50.0f));
    engine::LayerMask::ResetNames();
}

TEST(EnginePhysics, FlatRotatedBoxIsHitButNotAlongItsPlane) {
    engine::Runtime rt;
    // A 50 x 50 square of zero thickness, turned to face -z.
    auto* plane = MakeBox("plane", {0, 0, 10}, {50, 0, 50});
    // The thin axis is y, so a quarter turn about x makes it point along z. The rotation brings
    // rounding, hence the tolerances below.
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    engine::RaycastHit hit;
    // Aimed away from the centre, so that the hit point must come from the ray and not from the
    // position of the box.
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({3, 4, 0}, {0, 0, 1}), hit, 50.0f));
    EXPECT_NEAR(hit.point.x, 3.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // The square reaches 25 from its centre, so x 30 passes beside it.
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({30, 0, 0}, {0, 0, 1}), hit, 50.0f));   // off the square
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({-30, 0, 10}, {1, 0, 0}), hit, 50.0f));  // inside its plane
}

TEST(EnginePhysics, SphereHitAndStartInsideMiss) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("ball");
    go->transform()->SetPosition({0, 0, 10});
    go->transform()->SetLocalScale({2, 2, 2});
    auto* sphere = go->AddComponent<engine::SphereCollider>();  // radius 0.5 scaled to 1
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, 50.0f));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    // A ray that starts inside a shape does not hit it.
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 0, 10}, {0, 0, 1}), hit, 50.0f));
    // Added after the ray above, which would otherwise leave the ball and hit this box at 19.5.
    MakeBox("box", {0, 0, 20});
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 0, 20}, {0, 0, 1}), hit, 50.0f));
}

// Writes an entry as owner, sign, other: "T+M" means that T was told of M entering, "T-M" of M
// leaving. Recorders that share one log also show the order between objects. The log pointer must
// be set before the first contact, since the callbacks use it without a check.
struct Recorder : engine::Script, engine::TriggerListener {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(engine::Collider* other) override { log->push_back(gameObject()->name() + "+" + other->gameObject()->name()); }
    void OnTriggerExit(engine::Collider* other) override { log->push_back(gameObject()->name() + "-" + other->gameObject()->name()); }
};

TEST(EnginePhysics, TriggersReportEnterOnceAndExitAtPhysicsSteps) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto* trigger = MakeBox("T", {0, 0, 0});
    trigger->SetIsTrigger(true);
    trigger->gameObject()->AddComponent<Recorder>()->log = &log;
    auto* mover = MakeBox("M", {5, 0, 0});
    mover->gameObject()->AddComponent<Recorder>()->log = &log;
    rt.Step(0.02f);
    EXPECT_TRUE(log.empty());
    // The half sides add up to 1, so at a distance of 0.9 the boxes overlap by 0.1.
    mover->transform()->SetPosition({0.9f, 0, 0});
    rt.Step(0.02f);
    // The second step finds the same overlap and must add nothing. Both sides are told of the
    // entry, the trigger first, although M is no trigger itself.
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"T+M", "M+T"}));
    mover->transform()->SetPosition({3, 0, 0});
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"T+M", "M+T", "T-M", "M-T"}));
}

TEST(EnginePhysics, IgnoredLayerPairsNeverTouch) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto* trigger = MakeBox("T", {0, 0, 0}, Vector3::One(), 9);
    trigger->SetIsTrigger(true);
    trigger->gameObject()->AddComponent<Recorder>()->log = &log;
    // Overlaps the trigger from the start, so nothing but the layer rule keeps the log empty. It
    // has no recorder, so just T's entry is expected later.
    MakeBox("M", {0.5f, 0, 0});
    engine::Physics::IgnoreLayerCollision(9, 0);
    // Asked with the layers swapped, because the rule holds for the pair in either order.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(0, 9));
    rt.Step(0.02f);
    EXPECT_TRUE(log.empty());
    // Lifting the rule is enough for an entry at the next step, although neither box has moved.
    engine::Physics::IgnoreLayerCollision(0, 9, false);
    rt.Step(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"T+M"});
}

// A change made while nothing else moves, between two steps: the trigger sweep must see it although
// every shape was kept by the steps before.
struct StillWorldChange {
    const char* name;
    // The trigger T at the origin; the box M at x 5, a child of P, a child of G at the origin.
    std::function<void(engine::Runtime& rt, engine::BoxCollider* t, engine::BoxCollider* m)> change;
    // The whole log expected after the change and two further steps, including what a step inside
    // the change reports.
    std::vector<std::string> told;
};

TEST(EnginePhysics, TheSweepSeesEveryChangeMadeWhileTheWorldStoodStill) {
    // M spans x 4.5 to 5.5 and T ends at 0.5. Moving G or the box's centre by -4.1 puts M's shape
    // at 0.9, within reach. Turning P by 180 degrees at x 2.5 swings M from 5 to 0. A size of 10
    // makes M span 0 to 10.
    const std::vector<StillWorldChange> cases = {
        {"a grandparent moves the box in",
         [](auto&, auto*, auto* m) { m->transform()->parent()->parent()->SetPosition({-4.1f, 0, 0}); },
         {"T+M", "M+T"}},
        {"a parent turns the box in",
         [](auto&, auto*, auto* m) { m->transform()->parent()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0)); },
         {"T+M", "M+T"}},
        {"the box grows into the trigger", [](auto&, auto*, auto* m) { m->SetSize({10, 1, 1}); }, {"T+M", "M+T"}},
        {"the box's centre moves in", [](auto&, auto*, auto* m) { m->SetCenter({-4.1f, 0, 0}); }, {"T+M", "M+T"}},
        {"the trigger, touching, is made no trigger",
         [](auto& rt, auto* t, auto*) {
             t->SetSize({10, 1, 1});
             // T now reaches 5 and touches M. This step records the entry, without which the
             // following change would have no contact to end.
             rt.Step(0.02f);
             t->SetIsTrigger(false);
         },
         {"T+M", "M+T", "T-M", "M-T"}},
        {"the trigger, touching, moves to a layer the box's ignores",
         [](auto& rt, auto* t, auto*) {
             t->SetSize({10, 1, 1});
             rt.Step(0.02f);
             t->gameObject()->SetLayer(9);
         },
         {"T+M", "M+T", "T-M", "M-T"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime rt;
        std::vector<std::string> log;
        // Lets the case that moves T to layer 9 end its contact; in the other cases both boxes
        // stay on the default layer.
        engine::Physics::IgnoreLayerCollision(9, 0);
        auto* trigger = MakeBox("T", {0, 0, 0});
        trigger->SetIsTrigger(true);
        trigger->gameObject()->AddComponent<Recorder>()->log = &log;
        auto* g = engine::GameObject::Create("G");
        auto* p = engine::GameObject::Create("P", g->transform());
        p->transform()->SetLocalPosition({2.5f, 0, 0});
        auto* m = engine::GameObject::Create("M", p->transform());
        m->transform()->SetLocalPosition({2.5f, 0, 0});
        auto* box = m->AddComponent<engine::BoxCollider>();
        m->AddComponent<Recorder>()->log = &log;
        rt.Step(0.02f);
        // Two quiet steps give the sweep the chance to keep its shapes, so that a change it fails
        // to notice would show.
        rt.Step(0.02f);
        ASSERT_TRUE(log.empty());
        c.change(rt, trigger, box);
        rt.Step(0.02f);
        // A second step after the change shows that the contact is not reported again.
        rt.Step(0.02f);
        EXPECT_EQ(log, c.told);
    }
}

TEST(EnginePhysics, ContactsThatBeginInOneStepAreToldInTheOrderOfTheSweepAlongX) {
    engine::Runtime rt;
    std::vector<std::string> log;
    // Made far apart and in another order than they lie along x: solid A, trigger T, trigger U, solid B.
    const std::pair<const char*, float> boxes[] = {{"B", 1.9f}, {"U", 1.5f}, {"A", 0.0f}, {"T", 1.0f}};
    std::vector<engine::BoxCollider*> made;
    for (const auto& [name, x] : boxes) {
        // The boxes already have their final x but lie 100 apart along z, so nothing touches yet.
        // Bringing them to z 0 between two steps makes the contacts begin together.
        auto* box = MakeBox(name, {x, 0, 100.0f * static_cast<float>(made.size())});
        box->SetIsTrigger(name[0] == 'T' || name[0] == 'U');
        box->gameObject()->AddComponent<Recorder>()->log = &log;
        made.push_back(box);
    }
    rt.Step(0.02f);
    ASSERT_TRUE(log.empty());
    for (std::size_t i = 0; i < made.size(); ++i) made[i]->transform()->SetPosition({boxes[i].second, 0, 0});
    rt.Step(0.02f);
    // A and U lie apart; every other pair touches, in the order of their lower ends along x.
    EXPECT_EQ(log, (std::vector<std::string>{"T+A", "A+T", "T+U", "U+T", "T+B", "B+T", "U+B", "B+U"}));
}

// Pairs are looked for only near each trigger: whatever the sizes and distances, those that touch meet.
TEST(EnginePhysics, TriggersMeetWhatTouchesThemAtAnySizeAndDistance) {
    struct Case {
        const char* name;
        Vector3 triggerAt, triggerScale, boxAt, boxScale;
        bool touch;
    };
    // The floor's top is at 0 and the trigger above it reaches down to -0.1, so they overlap. At
    // 4e7 neighbouring floats are 4 apart, so adding 0.5 to x is lost in rounding. A position that
    // is not a number touches nothing.
    const Case cases[] = {
        {"neighbours across a cell border", {1.9f, 0, 0}, {1, 1, 1}, {2.8f, 0, 0}, {1, 1, 1}, true},
        {"apart by a hair", {0, 0, 0}, {1, 1, 1}, {1.01f, 0, 0}, {1, 1, 1}, false},
        {"a floor larger than the grid takes", {500, 0.4f, -300}, {1, 1, 1}, {0, -0.5f, 0}, {5000, 1, 5000}, true},
        {"a trigger larger than the grid takes", {0, 0, 0}, {3000, 3000, 3000}, {1400, -1200, 900}, {1, 1, 1}, true},
        {"far from the origin", {-70000, 30000, 5}, {1, 1, 1}, {-70000.5f, 30000, 5}, {1, 1, 1}, true},
        {"past every cell", {4e7f, 0, 0}, {1, 1, 1}, {4e7f, 0.5f, 0}, {1, 1, 1}, true},
        {"a box at no place", {0, 0, 0}, {1, 1, 1}, {std::nanf(""), 0, 0}, {1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime rt;
        std::vector<std::string> log;
        auto* trigger = MakeBox("T", c.triggerAt, c.triggerScale);
        trigger->SetIsTrigger(true);
        trigger->gameObject()->AddComponent<Recorder>()->log = &log;
        MakeBox("M", c.boxAt, c.boxScale);
        // Stands in the same column as the trigger but out of its reach, so its name must not
        // appear in the log.
        MakeBox("far", {c.triggerAt.x, c.triggerAt.y + 5000.0f, c.triggerAt.z});
        rt.Step(0.02f);
        // Only T has a recorder, so a contact gives one entry instead of two.
        EXPECT_EQ(log, c.touch ? std::vector<std::string>{"T+M"} : std::vector<std::string>{});
        // Moved away and back, through the cells in between.
        trigger->transform()->SetPosition(c.triggerAt + Vector3(0, 20000, 0));
        rt.Step(0.02f);
        trigger->transform()->SetPosition(c.triggerAt);
        rt.Step(0.02f);
        // The jump ends the first contact and the return starts a new one, so the pair enters
        // twice.
        EXPECT_EQ(log, c.touch ? (std::vector<std::string>{"T+M", "T-M", "T+M"}) : std::vector<std::string>{});
    }
}

TEST(EnginePhysics, ARayFindsABoxWhereItsParentMovedItSinceTheLastRay) {
    engine::Runtime rt;
    auto* parent = engine::GameObject::Create("P");
    auto* child = engine::GameObject::Create("C", parent->transform());
    child->AddComponent<engine::BoxCollider>();
    const engine::Ray down({0, 5, 0}, {0, -1, 0});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(down, hit));
    // No step runs between the move and the next rays, so they must work out the child's place
    // from its parent anew. The box now spans x 2.5 to 3.5, and the ray at x 0 misses it.
    parent->transform()->SetPosition({3, 0, 0});
    EXPECT_FALSE(engine::Physics::Raycast(down, hit));
    EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({3, 5, 0}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
}

TEST(EnginePhysics, OverlapTests) {
    using engine::WorldShape;
    WorldShape box;
    box.kind = WorldShape::Kind::Box;
    box.halfExtents = {1, 1, 1};
    // For a box this is the distance from the centre to a corner, the sphere that encloses it,
    // here the square root of 3.
    box.radius = box.halfExtents.Magnitude();
    WorldShape turned = box;
    turned.center = {2.3f, 0, 0};
    const engine::Quaternion q = engine::Quaternion::Euler(0, 45, 0);
    // Turned by 45 degrees about y, the box reaches about 1.414 along x instead of 1. Together
    // with the other box's 1 this gives 2.414, so the boxes meet at 2.3 but not at 2.5.
    for (int i = 0; i < 3; ++i) turned.axes[i] = q * box.axes[i];
    WorldShape sphere;
    sphere.kind = WorldShape::Kind::Sphere;
    sphere.radius = 0.5f;
    struct Case {
        const char* what;
        WorldShape a, b;
        Vector3 bAt;
        bool overlap;
    } cases[] = {
        {"turned box reaches with its corner", box, turned, {2.3f, 0, 0}, true},
        {"turned box too far", box, turned, {2.5f, 0, 0}, false},
        {"sphere touching a face", box, sphere, {1.4f, 0, 0}, true},
        {"sphere beside an edge", box, sphere, {1.4f, 1.4f, 0}, false},
        {"two spheres", sphere, sphere, {0.9f, 0, 0}, true},
    };
    // Taken by copy, because the centre of the second shape is filled in here from bAt. The sphere
    // at 1.4 is 0.4 from the face, less than its radius of 0.5; beside the edge it is 0.4 times
    // the square root of 2, about 0.57, away.
    for (auto c : cases) {
        c.b.center = c.bAt;
        EXPECT_EQ(engine::PhysicsWorld::Overlap(c.a, c.b), c.overlap) << c.what;
    }
}

}  // namespace

namespace {

struct BodyCase {
    const char* name;
    engine::ForceMode mode;
    float velocityAtOnce;    // x velocity right after AddForce((2, 0, 0)) on a body of mass 2
    float velocityAfterStep;  // x velocity after one fixed step
};

TEST(EngineRigidbody, ForcesActOverTheNextStepAndImpulsesAtOnce) {
    const float dt = 0.02f;
    // On mass 2 a force of 2 gives an acceleration of 1, and an impulse of 2 gives a velocity of
    // 1. The acceleration and velocity change modes leave the mass out and give 2.
    const BodyCase cases[] = {
        {"force", engine::ForceMode::Force, 0.0f, 1.0f * dt},
        {"acceleration", engine::ForceMode::Acceleration, 0.0f, 2.0f * dt},
        {"impulse", engine::ForceMode::Impulse, 1.0f, 1.0f},
        {"velocity change", engine::ForceMode::VelocityChange, 2.0f, 2.0f},
    };
    for (const BodyCase& c : cases) {
        engine::Runtime rt;
        // Matches the physics step to the time passed to rt.Step, so that one call runs one step.
        engine::Time::SetFixedDeltaTime(dt);
        auto* body = engine::GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
        body->SetMass(2.0f);
        body->AddForce({2.0f, 0.0f, 0.0f}, c.mode);
        EXPECT_FLOAT_EQ(body->velocity().x, c.velocityAtOnce) << c.name;
        rt.Step(dt);
        EXPECT_FLOAT_EQ(body->velocity().x, c.velocityAfterStep) << c.name;
        // The position moves with the velocity already updated in the same step, so a force shifts
        // the body in its first step: 0.02 * 0.02 = 0.0004.
        EXPECT_FLOAT_EQ(body->transform()->position().x, c.velocityAfterStep * dt) << c.name;
        rt.Step(dt);
        EXPECT_FLOAT_EQ(body->velocity().x, c.velocityAfterStep) << c.name << ": a force lasts one step";
    }
}

TEST(EngineRigidbody, OnlyActiveNonKinematicBodiesMoveAndGravityActsWhenAskedFor) {
    engine::Runtime rt;
    const float dt = engine::Time::fixedDeltaTime();
    // The bodies start with the same velocity along z, so the differences come from the one
    // setting changed on each.
    auto make = [](const char* name) {
        auto* body = engine::GameObject::Create(name)->AddComponent<engine::Rigidbody>();
        body->SetVelocity({0.0f, 0.0f, 1.0f});
        return body;
    };
    auto* free = make("free");
    auto* kinematic = make("kinematic");
    kinematic->SetIsKinematic(true);
    auto* asleep = make("asleep");
    asleep->gameObject()->SetActive(false);
    auto* falling = make("falling");
    falling->SetUseGravity(true);
    auto* slowed = make("slowed");
    slowed->SetDrag(10.0f);
    for (int i = 0; i < 10; ++i) rt.Step(dt);

    EXPECT_NEAR(free->transform()->position().z, 10.0f * dt, 1e-5f);
    EXPECT_FLOAT_EQ(free->transform()->position().y, 0.0f) << "no gravity unless asked for";
    EXPECT_EQ(kinematic->transform()->position(), Vector3::Zero());
    EXPECT_EQ(asleep->transform()->position(), Vector3::Zero());
    // Ten steps add gravity times dt each, without drag to reduce the sum.
    EXPECT_NEAR(falling->velocity().y, engine::Physics::gravity().y * 10.0f * dt, 1e-4f);
    EXPECT_LT(falling->transform()->position().y, 0.0f);
    EXPECT_LT(slowed->velocity().z, 1.0f);
    EXPECT_GT(slowed->velocity().z, 0.0f);

    slowed->SetDrag(1e9f);  // drag never turns a body round
    rt.Step(dt);
    // The slowing is cut off at zero; a plain subtraction of drag times dt would send the body
    // backwards at great speed.
    EXPECT_EQ(slowed->velocity(), Vector3::Zero());
    slowed->SetMass(0.0f);  // kept above zero: an impulse gives a finite velocity
    slowed->AddForce({1.0f, 0.0f, 0.0f}, engine::ForceMode::Impulse);
    EXPECT_TRUE(std::isfinite(slowed->velocity().x));
}

class ContactLog : public engine::Script, public engine::CollisionListener {
public:
    // Stores name and contact point together, so hits[i] and points[i] belong to the same contact.
    void OnCollisionEnter(const engine::Collision& c) override {
        hits.push_back(c.collider->gameObject()->name());
        points.push_back(c.contactPoint);
    }
    std::vector<std::string> hits;
    std::vector<Vector3> points;
};

struct Ball {
    engine::Rigidbody* body;
    ContactLog* log;
};

// The ball has radius 0.1 and no gravity, so it flies straight on until something stops it.
Ball MakeBall(Vector3 at, Vector3 velocity) {
    auto* go = engine::GameObject::Create("ball");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetVelocity(velocity);
    return {body, go->AddComponent<ContactLog>()};
}

TEST(EnginePhysics, AFastBodyStopsAtTheThinWallItWouldPassAndTellsBothSidesOnce) {
    engine::Runtime rt;
    auto* wall = MakeBox("wall", {0, 0, 5}, {4, 4, 0.05f});
    auto* wallLog = wall->gameObject()->AddComponent<ContactLog>();
    MakeBox("trigger", {0, 0, 2})->SetIsTrigger(true);  // triggers do not stop bodies
    // One step covers 50 * 0.02 = 1 unit, more than the ball and the wall are thick together. The
    // movement from z 4 to 5 therefore has to be cut short on the way, not just checked at its
    // end.
    Ball ball = MakeBall({0, 0, 0}, {0, 0, 50});  // a unit per physics step
    for (int i = 0; i < 10; ++i) rt.Step(0.02f);
    // The wall's front face is at 5 - 0.025 = 4.975, where the contact point lies, and the ball's
    // centre stops one radius before it, at 4.875.
    EXPECT_NEAR(ball.body->transform()->position().z, 5.0f - 0.025f - 0.1f, 1e-4f);
    EXPECT_EQ(ball.log->hits, std::vector<std::string>{"wall"});
    EXPECT_NEAR(ball.log->points[0].z, 4.975f, 1e-4f);
    // The wall has no body of its own and is still told. The remaining steps, with the ball at the
    // wall, must not add a second entry on either side.
    EXPECT_EQ(wallLog->hits, std::vector<std::string>{"ball"});
}

}  // namespace
