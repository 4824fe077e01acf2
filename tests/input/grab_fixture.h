/*
 * Sets up a camera, layer names and an input action manager, and builds boxes that can be grabbed.
 * Each box gets its own recording animator, and all of them write to one log, so a test can check
 * which object received which call and in what order. Screen turns a world point into the pixel at
 * which a test has to press.
 */
#pragma once
// A camera at the origin looking along +z, named layers, and helpers that build touchable objects
// whose input plane faces the camera.

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/layer_mask.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "objects/action_animator_base.h"
#include "objects/action_object.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_plane_marker.h"
#include "tests/input/input_fixture.h"

namespace input_test {

inline constexpr int PlaneLayer = 8;
inline constexpr int ActionLayer = 9;
inline constexpr int BlockingLayer = 10;

// Records what an action object passes to it.
class RecordingAnimator : public game::ActionAnimatorBase {
public:
    // Without a log the calls still reach the base class but leave no entry.
    std::vector<std::string>* log = nullptr;
    int controlledDuringInit = 0;
    bool influenceDuringInit = true;
    void InitActionAnimation(engine::Vector3 p, game::ActionObject* from) override {
        // In each override the base class runs first, so what is read or logged afterwards
        // reflects the state it left behind.
        ActionAnimatorBase::InitActionAnimation(p, from);
        // Read inside the call, since a test that looks only after the frame could not tell what
        // the object reported while the grab was starting.
        controlledDuringInit = from->ControlledByInput();
        influenceDuringInit = from->InInputManagerInfluence();
        Write("init", p);
    }
    void UpdateActionAnimation(engine::Vector3 p, game::ActionObject* from) override {
        ActionAnimatorBase::UpdateActionAnimation(p, from);
        Write("update", p);
    }
    void FinishingActionAnimation(game::ActionObject* from) override {
        ActionAnimatorBase::FinishingActionAnimation(from);
        // This entry has no position and so does not pass through Write, which is why the null
        // check is repeated here.
        if (log) log->push_back(gameObject()->name() + " finish");
    }
    void EnterCollider(game::ActionObject* from, engine::Collider* other) override {
        ActionAnimatorBase::EnterCollider(from, other);
        if (log) log->push_back(gameObject()->name() + " enter " + other->gameObject()->name());
    }
    void ResetCollisions() override {
        ActionAnimatorBase::ResetCollisions();
        if (log) log->push_back(gameObject()->name() + " reset");
    }

private:
    void Write(const char* what, engine::Vector3 p) {
        if (!log) return;
        char text[96];
        // The text starts with a space because the object's name goes in front, as in "boxAnimator
        // init 0.00,0.00,5.00". Two decimals hide small float differences from comparisons.
        std::snprintf(text, sizeof text, " %s %.2f,%.2f,%.2f", what, p.x, p.y, p.z);
        log->push_back(gameObject()->name() + text);
    }
};

class GrabFixture : public InputFixture {
protected:
    void SetUp() override {
        // The names are in place before the base SetUp runs and before the camera and manager are
        // created, so a lookup by name in any of them can succeed.
        engine::LayerMask::SetLayerName(PlaneLayer, "InputPlane");
        engine::LayerMask::SetLayerName(ActionLayer, "ActionObjects");
        engine::LayerMask::SetLayerName(BlockingLayer, "BlockingColliders");
        engine::LayerMask::SetLayerName(11, "InventoryActionObjects");
        engine::LayerMask::SetLayerName(12, "InventoryBlockingColliders");
        engine::LayerMask::SetLayerName(13, "SpecialObject");
        engine::LayerMask::SetLayerName(14, "SpecialInventoryObjects");
        InputFixture::SetUp();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        actions = engine::GameObject::Create("InputActions")->AddComponent<game::InputActionManager>();
    }
    // Layer names are static and would otherwise live on into the next test.
    void TearDown() override { engine::LayerMask::ResetNames(); }

    // Plain pointers that own nothing. The marker is null when the object was built without one.
    struct Touchable {
        game::ActionObject* object;
        game::InputPlaneMarker* marker;
        RecordingAnimator* animator;
    };
    // A unit box at pos with a receiver; its marker sits at the box, facing the camera.
    Touchable MakeTouchable(const std::string& name, engine::Vector3 pos, bool withMarker = true) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->SetLayer(ActionLayer);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* object = go->AddComponent<game::ActionObject>();
        game::InputPlaneMarker* marker = nullptr;
        if (withMarker) {
            auto* markerObject = engine::GameObject::Create(name + "Marker");
            markerObject->transform()->SetPosition(pos);
            // Turning by -90 degrees about x swings the marker's up axis from +y to -z, which
            // points back at a camera that looks along +z.
            markerObject->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
            marker = markerObject->AddComponent<game::InputPlaneMarker>();
            // Skipped without a marker, so such an object has no input plane defined by this
            // fixture.
            object->SetDefinedInputPlane(marker);
        }
        auto* animator = engine::GameObject::Create(name + "Animator")->AddComponent<RecordingAnimator>();
        // All touchables share the fixture's log. Their entries stay in call order and are told
        // apart by the animator's name.
        animator->log = &log;
        animator->SetAnimatedActionObject(object);
        // Both directions are linked: the animator knows its object, and the object passes its
        // input on to the animator.
        object->RecieverAnimators().emplace_back(animator);
        return {object, marker, animator};
    }
    // Pixel of a world point (all test objects lie in front of the camera).
    engine::Vector3 Screen(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        // The depth is cleared because pointer positions are flat pixels with z = 0.
        s.z = 0;
        return s;
    }

    engine::Camera* camera = nullptr;
    game::InputActionManager* actions = nullptr;
};

}  // namespace input_test
