// The double-tap target picker: a double tap on the layer "PhysicObject" moves the target to the hit
// point; taps on the interface, misses and an inactive observer move nothing.

#include <gtest/gtest.h>

#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "player/camera/observe_and_set_camera_target.h"
#include "player/input/input_info_advanced.h"
#include "powers_fixture.h"

namespace {

class CameraTarget : public powers_test::PowersTest {
protected:
    void SetUp() override {
        StartIn("Hall");
        engine::LayerMask::SetLayerName(12, "PhysicObject");
        rig.camera->gameObject()->SetTag("MainCamera");
        eye = rig.camera->transform();
        auto* go = engine::GameObject::Create("Floor");
        go->transform()->SetPosition(eye->position() + eye->forward() * 10.0f);
        collider = go->AddComponent<engine::BoxCollider>();
        collider->SetEnabled(false);
        go->SetActive(false);
        observer = go->AddComponent<game::ObserveAndSetCameraTarget>();
        observer->SetStartObserverOnStart(true);
        target = engine::GameObject::Create("Look-at");
        observer->SetCameraTargetToMove(target);
        go->SetActive(true);
        rt.Step(0.02f);
    }
    // A double tap at the screen point of world, with the given zone flags.
    void DoubleTap(engine::Vector3 world, int zoneFlags = 1) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        s.z = 0.0f;
        rig.input->SetCurrentScreenPosition(s);
        game::InputInfoAdvanced info;
        info.SetZoneFlags(zoneFlags);
        rig.input->DoubleClicked.Raise(info);
    }

    const engine::Transform* eye = nullptr;
    engine::BoxCollider* collider = nullptr;
    game::ObserveAndSetCameraTarget* observer = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(CameraTarget, DoubleTapOnTheLayerMovesTheTargetToTheHitPoint) {
    EXPECT_TRUE(observer->ObserverActive());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(collider->gameObject()->layer(), 12);
    const engine::Vector3 centre = collider->transform()->position();
    DoubleTap(centre);
    // On the box's surface, which lies within half a diagonal of its centre.
    EXPECT_LT((target->transform()->position() - centre).Magnitude(), 0.9f);
    EXPECT_GT((target->transform()->position() - centre).Magnitude(), 0.49f);
}

TEST_F(CameraTarget, InterfaceTapsMissesAndAnInactiveObserverMoveNothing) {
    const engine::Vector3 start = target->transform()->position();
    DoubleTap(collider->transform()->position(), 1 | 4);  // on the power button's zone
    DoubleTap(collider->transform()->position() + eye->right() * 3.0f);  // beside the collider
    camera_test::ExpectNear(target->transform()->position(), start);
    // Beyond 25 units the ray stops short.
    collider->transform()->SetPosition(eye->position() + eye->forward() * 30.0f);
    DoubleTap(collider->transform()->position());
    camera_test::ExpectNear(target->transform()->position(), start);
    collider->transform()->SetPosition(eye->position() + eye->forward() * 10.0f);
    observer->SetObserverActive(false);
    EXPECT_FALSE(collider->enabled());
    DoubleTap(collider->transform()->position());
    camera_test::ExpectNear(target->transform()->position(), start);
    observer->SetCameraTargetToMove(nullptr);
    observer->SetObserverActive(true);
    DoubleTap(collider->transform()->position());  // no target: nothing to move, nothing fails
}

TEST_F(CameraTarget, ObserverDestroyedThisFrameMovesNothing) {
    const engine::Vector3 start = target->transform()->position();
    const engine::Vector3 centre = collider->transform()->position();
    engine::DestroyImmediate(observer);  // the collider stays, so a tap would still hit it
    DoubleTap(centre);
    camera_test::ExpectNear(target->transform()->position(), start);
}

}  // namespace
