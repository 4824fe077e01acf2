#pragma once
// Lets the player pick a point by double-tapping it: while active, its own collider is on the layer
// "PhysicObject" and switched on, and a double tap whose ray meets that layer moves the target object
// (typically one a camera view follows) to the hit point.

#include "engine/event.h"
#include "engine/object.h"
#include "objects/observers/base_observer.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class InputInfoAdvanced;

class ObserveAndSetCameraTarget : public BaseObserver {
public:
    static constexpr float MaxRayLength = 25.0f;
    static constexpr const char* TargetLayer = "PhysicObject";

    engine::GameObject* CameraTargetToMove() const { return _cameraTargetToMove.get(); }
    void SetCameraTargetToMove(engine::GameObject* target) { _cameraTargetToMove = target; }

    bool ObserverActive() const override { return BaseObserver::ObserverActive(); }
    void SetObserverActive(bool value) override;

protected:
    void Start() override;

private:
    void Instance_DoubleClicked(const InputInfoAdvanced& info);

    engine::Ref<engine::GameObject> _cameraTargetToMove;
    engine::Ref<engine::Collider> UsedCollider;
    engine::Subscription _doubleClicked;
};

}  // namespace game
