/*
 * Tests how an object that the player grabs passes input and contacts on to the animators in its
 * receiver list, and how some of those animators and helper components behave. A grab, a drag and
 * a release go to the object, which walks its list; recording animators write what they hear into
 * one shared log, so the order across receivers can be compared. Contacts travel the other way: an
 * animator that met another object is queued there and reset when that object is grabbed. The
 * later tests cover a hinge, a sliding object with walls, and an animator whose state is kept
 * while it is switched off.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/action_animator_simple_2d_moving.h"
#include "objects/action_object_collider_reference.h"
#include "objects/hinged_object.h"
#include "objects/save_animator_state_and_values.h"
#include "objects/set_init_hit_point_action_object.h"
#include "tests/input/grab_fixture.h"

namespace {

using input_test::RecordingAnimator;
using Strings = std::vector<std::string>;

class ActionObjectFixture : public ::testing::Test {
protected:
    // The box collider is a trigger, so that overlapping objects report contacts. The tests use
    // this by moving objects from 5 units away, where they are apart, to 0.5, where they overlap.
    game::ActionObject* MakeObject(const std::string& name, engine::Vector3 pos) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return go->AddComponent<game::ActionObject>();
    }
    // The link is made in both directions: the object needs the animator in its list to call it,
    // and the animator needs the object to take over hit points and influence.
    RecordingAnimator* AddReceiver(game::ActionObject* object, const std::string& name) {
        auto* a = engine::GameObject::Create(name)->AddComponent<RecordingAnimator>();
        a->log = &log;
        a->SetAnimatedActionObject(object);
        object->RecieverAnimators().emplace_back(a);
        return a;
    }
    engine::Runtime rt;
    Strings log;
};

TEST_F(ActionObjectFixture, ReceiversHearGrabMoveAndReleaseInListOrder) {
    auto* object = MakeObject("lever", {0, 0, 0});
    auto* first = AddReceiver(object, "A");
    // An empty entry in the middle must not end the walk, so B after it still has to hear every
    // call.
    object->RecieverAnimators().emplace_back(nullptr);  // skipped
    AddReceiver(object, "B");
    rt.Step(0.02f);
    object->InitActionAnimation({1, 2, 3}, 4);
    // During its init a receiver already sees the id of the grabbing input, but influence is not
    // on yet. It is switched on by the time the grab call returns.
    EXPECT_EQ(first->controlledDuringInit, 4);
    EXPECT_FALSE(first->influenceDuringInit);
    EXPECT_TRUE(object->InInputManagerInfluence());
    object->UpdateActionAnimation({2, 2, 3});
    object->FinishActionAnimation();
    EXPECT_EQ(log, (Strings{"A init 1.00,2.00,3.00", "B init 1.00,2.00,3.00", "A update 2.00,2.00,3.00",
                            "B update 2.00,2.00,3.00", "A finish", "B finish"}));
    // A released object holds -2. It cannot go back to 0, since 0 is an id that a grab may pass.
    EXPECT_EQ(object->ControlledByInput(), -2);
    EXPECT_FALSE(object->InInputManagerInfluence());
    // The last hit keeps the point of the grab while the updated hit follows the drag, so the two
    // together give the distance dragged.
    EXPECT_EQ(first->LastInputPlaneHit(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(first->UpdatedInputPlaneHit(), engine::Vector3(2, 2, 3));
}

TEST_F(ActionObjectFixture, ReceiverListEditedDuringAWalkTakesEffectNextTime) {
    auto* object = MakeObject("lever", {0, 0, 0});
    auto* a = AddReceiver(object, "A");
    AddReceiver(object, "B");
    rt.Step(0.02f);
    auto sub = engine::Log::AddListener([](const std::string&, const std::string&, engine::LogType) {});
    // A receiver that empties the list while it is being walked.
    struct Clearing : RecordingAnimator {
        // The base call comes first, so the clearing receiver is in the log before it empties the
        // list.
        void UpdateActionAnimation(engine::Vector3 p, game::ActionObject* from) override {
            RecordingAnimator::UpdateActionAnimation(p, from);
            from->RecieverAnimators().clear();
        }
    };
    auto* clearing = engine::GameObject::Create("C")->AddComponent<Clearing>();
    clearing->log = &log;
    clearing->SetAnimatedActionObject(object);
    // Put at the front, so the list is emptied while A and B are still to come.
    object->RecieverAnimators().insert(object->RecieverAnimators().begin(), clearing);
    object->UpdateActionAnimation({0, 0, 0});
    // A and B are still called, so the walk must not depend on the live list. Going through it
    // directly would use iterators that clear has made invalid.
    EXPECT_EQ(log, (Strings{"C update 0.00,0.00,0.00", "A update 0.00,0.00,0.00", "B update 0.00,0.00,0.00"}));
    log.clear();
    object->UpdateActionAnimation({0, 0, 0});
    EXPECT_TRUE(log.empty());
    (void)a;
}

TEST_F(ActionObjectFixture, ContactsQueueTheAnimatorOnTheTouchedObjectUntilItsGrab) {
    auto* drawer = MakeObject("drawer", {0, 0, 0});
    AddReceiver(drawer, "D");
    auto* box = MakeObject("box", {5, 0, 0});
    AddReceiver(box, "X");
    auto* handle = engine::GameObject::Create("handle");
    handle->transform()->SetPosition({-5, 0, 0});
    handle->AddComponent<engine::BoxCollider>();
    // The handle is not an action object itself. The reference makes a contact with its collider
    // count as a contact with the box.
    handle->AddComponent<game::ActionObjectColliderReference>()->SetActionObjectReference(box);
    drawer->SetReactToColliders(true);
    drawer->ReactionColliders().emplace_back(box->GetComponent<engine::Collider>());
    drawer->ReactionColliders().emplace_back(handle->GetComponent<engine::Collider>());
    // One frame with the objects apart, so that the moves below begin new contacts.
    rt.Step(0.02f);
    box->transform()->SetPosition({0.5f, 0, 0});
    rt.Step(0.02f);
    handle->transform()->SetPosition({-0.5f, 0, 0});
    rt.Step(0.02f);
    EXPECT_EQ(log, (Strings{"D enter box", "D enter handle"}));
    // The same animator is queued twice, once for each contact, and both entries are on the box
    // because the handle refers to it. Duplicates are kept.
    EXPECT_EQ(box->animatorForResettingCollisions.size(), 2u);
    log.clear();
    box->InitActionAnimation({0, 0, 0}, 0);
    // The queue is worked off before the box's own receivers start, so D is reset twice and X
    // comes after it.
    EXPECT_EQ(log, (Strings{"D reset", "D reset", "X init 0.00,0.00,0.00"}));
    EXPECT_TRUE(box->animatorForResettingCollisions.empty());
}

TEST_F(ActionObjectFixture, ContactsOutsideTheReactionListOrWhileSwitchedOffReachNobody) {
    auto* drawer = MakeObject("drawer", {0, 0, 0});
    AddReceiver(drawer, "D");
    auto* listed = MakeObject("listed", {5, 0, 0});
    auto* other = MakeObject("other", {-5, 0, 0});
    drawer->ReactionColliders().emplace_back(listed->GetComponent<engine::Collider>());
    rt.Step(0.02f);
    listed->transform()->SetPosition({0.5f, 0, 0});
    other->transform()->SetPosition({-0.5f, 0, 0});
    rt.Step(0.02f);
    EXPECT_TRUE(log.empty());  // ReactToColliders is off
    drawer->SetReactToColliders(true);
    // The first contact began while reactions were switched off. Moving out for a frame and back
    // in makes a new one, which is reported now.
    listed->transform()->SetPosition({5, 0, 0});
    rt.Step(0.02f);
    listed->transform()->SetPosition({0.5f, 0, 0});
    rt.Step(0.02f);
    EXPECT_EQ(log, Strings{"D enter listed"});
}

TEST_F(ActionObjectFixture, AnimatorWithoutAnObjectKeepsItsHitFields) {
    auto* object = MakeObject("lever", {0, 0, 0});
    auto* a = AddReceiver(object, "A");
    a->SetAnimatedActionObject(nullptr);
    a->SetUpdatedInputPlaneHit({7, 7, 7});
    // The object is passed in as an argument, yet the hit stays at 7,7,7 instead of becoming
    // 1,1,1: it is the assigned object that counts, not the caller.
    a->InitActionAnimation({1, 1, 1}, object);
    EXPECT_FALSE(a->InInputManagerInfluence());
    EXPECT_EQ(a->UpdatedInputPlaneHit(), engine::Vector3(7, 7, 7));
    EXPECT_EQ(a->ActualActionObjectHit(), a->UpdatedActionObjectHit());
    a->SetInInputManagerInfluence(true);
    // Releasing clears the influence flag even without an assigned object, so an animator cannot
    // be left thinking that it is held.
    a->FinishingActionAnimation(object);
    EXPECT_FALSE(a->InInputManagerInfluence());
}

TEST_F(ActionObjectFixture, StartPutsTheHitPointAtTheOriginAndLaterStartsMayMoveIt) {
    auto* object = MakeObject("lever", {1, 2, 3});
    auto* mark = engine::GameObject::Create("mark");
    mark->transform()->SetPosition({4, 4, 4});
    // The higher order makes the setter start after the object. The other way round, the object's
    // own start would overwrite the mark's position.
    rt.SetExecutionOrder<game::SetInitHitPointActionObject>(10);
    auto* setter = object->gameObject()->AddComponent<game::SetInitHitPointActionObject>();
    setter->initPositionGO = mark;
    // Set before the first frame, so it is lost when the starts run; the end result is the mark's
    // position and not 9,9,9.
    object->SetActionHitPointPosition({9, 9, 9});
    rt.Step(0.02f);
    EXPECT_EQ(object->ActionHitPoint()->transform()->position(), engine::Vector3(4, 4, 4));
    // The hit point is a child of the object, so it moves along with it.
    EXPECT_EQ(object->ActionHitPoint()->transform()->parent(), object->transform());
}

TEST(HingedObject, TurnsAFixedStepPerFrameAndIsKinematicWhileHeld) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("door");
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Kinematic beforehand, so that the check after the first frame proves that the hinge itself
    // released the body.
    body->SetIsKinematic(true);
    auto* hinge = go->AddComponent<game::HingedObject>();
    hinge->SetInInfluenceLocalRotation({0, 90, 0});
    rt.Step(0.01f);
    EXPECT_FALSE(body->IsKinematic());
    hinge->SetInActionObjectInfluence(true);
    EXPECT_TRUE(body->IsKinematic());
    int frames = 0;
    // The limit of 20 ends the loop if the door does not arrive, and the count check then fails.
    while (engine::Quaternion::Angle(go->transform()->localRotation(), engine::Quaternion::Euler(0, 90, 0)) > 0.01f && frames < 20) {
        rt.Step(0.5f);  // the step does not depend on the frame time
        ++frames;
    }
    // Six equal steps for 90 degrees mean at least 15 and less than 18 degrees a frame. A step
    // scaled by the 0.5 s frame time would give a count that changes with the frame rate.
    EXPECT_EQ(frames, 6);
    hinge->SetInActionObjectInfluence(false);
    EXPECT_FALSE(body->IsKinematic());
}

class Free2DFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("puck");
        go->transform()->SetPosition({1, 1, 0});
        object = go->AddComponent<game::ActionObject>();
        data = engine::MakeAsset<game::AnimatorMovableSimpleData>("tuning");
        // A constant curve of 0.5 gives the same loss at any speed, so the expected speeds can be
        // worked out by hand.
        data->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f), 1.0f, 1.0f));
        animator = engine::GameObject::Create("mover")->AddComponent<game::ActionAnimatorSimple2DMoving>();
        // Both links are needed: the animator moves the object it is assigned, and the object
        // passes grabs on to its list.
        animator->SetAnimatedActionObject(object);
        animator->AnimatorData_MovableSimple = data;
        // Spin is switched off so that position tests are free of it; the spin test switches it on
        // again.
        animator->rotationObject = false;
        object->RecieverAnimators().emplace_back(animator);
    }
    engine::Runtime rt;
    game::ActionObject* object = nullptr;
    std::shared_ptr<game::AnimatorMovableSimpleData> data;
    game::ActionAnimatorSimple2DMoving* animator = nullptr;
};

// The 0.5 is taken off whole in each frame and is not scaled by the 0.1 s frame time. It comes off
// before the move, so the path is (1.5 + 1.0 + 0.5) * 0.1 = 0.3, from x 1 to 1.3. Moving first
// would add the full 2.0 as well and end at 1.5.
TEST_F(Free2DFixture, ReleasedGlideLosesTheInertiaOncePerFrameAndStopsAtZero) {
    rt.Step(0.1f);
    animator->speed = 2.0f;
    animator->direction = {1, 0, 0};
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        rt.Step(0.1f);
        speeds.push_back(animator->speed);
    }
    // Exact comparison works here because multiples of 0.5 have no rounding error as floats.
    EXPECT_EQ(speeds, (std::vector<float>{1.5f, 1.0f, 0.5f, 0.0f, 0.0f}));
    EXPECT_NEAR(object->transform()->position().x, 1.3f, 1e-5f);
    // A last subtraction that would pass below zero leaves the speed at 0: no move backwards.
    animator->speed = 0.3f;
    rt.Step(0.1f);
    EXPECT_EQ(animator->speed, 0.0f);
    EXPECT_NEAR(object->transform()->position().x, 1.3f, 1e-5f);
}

TEST_F(Free2DFixture, WallPutsItBackBlocksTowardsItAndFreesOnTheFirstMoveAway) {
    auto* wall = engine::GameObject::Create("wall");
    wall->AddComponent<engine::BoxCollider>();
    // Colliders in this list block movement along their up direction.
    animator->upVector.emplace_back(wall->GetComponent<engine::Collider>());
    rt.Step(0.1f);
    // A contact before any move goes back to the pose at wake-up, not to the origin.
    animator->EnterCollider(object, wall->GetComponent<engine::Collider>());
    EXPECT_EQ(object->transform()->position(), engine::Vector3(1, 1, 0));
    EXPECT_TRUE(animator->isColision);
    object->InitActionAnimation({1, 1, 0}, -1);
    animator->SetInInputManagerInfluence(true);
    animator->SetUpdatedInputPlaneHit({1, 3, 0});  // up, towards the wall's up
    rt.Step(0.1f);
    // The target is two units up, towards the blocked side, so the object must not move at all.
    EXPECT_EQ(object->transform()->position(), engine::Vector3(1, 1, 0));
    // The first move away clears the collision flag and moves the object in the same frame, so it
    // does not stay stuck for an extra one.
    animator->SetUpdatedInputPlaneHit({1, -3, 0});
    rt.Step(0.1f);
    EXPECT_LT(object->transform()->position().y, 1.0f);
    EXPECT_FALSE(animator->isColision);
}

TEST_F(Free2DFixture, EachGrabDrawsASpinFactorAndSpinsOnlyWithSidewaysPointerMotion) {
    animator->rotationObject = true;
    rt.Step(0.1f);
    // The factor is drawn anew at each grab, so several grabs are checked against the range from 1
    // to 3.
    for (int i = 0; i < 5; ++i) {
        object->InitActionAnimation({1, 1, 0}, -1);
        EXPECT_GE(animator->rotationAngle, 1.0f);
        EXPECT_LE(animator->rotationAngle, 3.0f);
        object->FinishActionAnimation();
    }
    object->InitActionAnimation({1, 1, 0}, -1);
    // The target is two units to the side, so the object does move. The rotation staying equal
    // shows that spin comes from pointer motion and not from the object's own movement.
    animator->SetUpdatedInputPlaneHit({3, 1, 0});
    const engine::Quaternion before = object->transform()->rotation();
    rt.Step(0.1f);  // no input manager in this scene: no pointer motion
    EXPECT_NE(object->transform()->position(), engine::Vector3(1, 1, 0));
    EXPECT_EQ(object->transform()->rotation(), before);
}

TEST(SaveAnimatorStateAndValues, RestoresOnlyASnapshotItHasTaken) {
    engine::Runtime rt;
    auto controller = engine::MakeAsset<engine::AnimatorController>("c");
    // Level has a default of 2, which differs from the 5 and 7 set below, so a reset value can be
    // told from a kept one.
    controller->parameters = {{"Open", engine::AnimatorControllerParameterType::Bool, 0, 0, false},
                              {"Level", engine::AnimatorControllerParameterType::Int, 0, 2, false},
                              {"Kick", engine::AnimatorControllerParameterType::Trigger, 0, 0, false}};
    controller->layers = {{"Base", {{"Idle", 1.0f}, {"Opened", 1.0f}}, 0, {}}};
    auto* go = engine::GameObject::Create("panel");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* keeper = go->AddComponent<game::SaveAnimatorStateAndValues>();
    animator->SetInteger("Level", 5);
    // Switching the object off and on resets its animator, so the 5 falls back to 2. A keeper that
    // restored without a snapshot would write values that were not saved.
    go->SetActive(false);
    go->SetActive(true);  // no snapshot yet: the state machine keeps its reset values
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    // The bool and the int are kept; the trigger is left out, so a restore cannot fire it again.
    EXPECT_EQ(keeper->m_Parameters.size(), 2u);

    animator->SetBool("Open", true);
    animator->SetInteger("Level", 7);
    animator->Play("Opened", 0, 0.4f);
    // The snapshot is taken by this call, not by the deactivation that follows, so it has to come
    // after the values and the state are set.
    keeper->saveAnimatorStatesAndValues();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Level"), 7);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    // The position inside the state is restored too, so the animation carries on at 0.4 instead of
    // starting over.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
}

}  // namespace
