#pragma once
// Base of the main and secondary cameras: holds the engine camera on the same object.

#include "engine/camera/camera.h"
#include "engine/component.h"

namespace game {

class CameraBase : public engine::Script {
public:
    engine::Camera* CameraComponent() const { return _cameraComponent.get(); }
    void SetCameraComponent(engine::Camera* camera) { _cameraComponent = camera; }

    void TurnCameraComponentOn();
    void TurnCameraComponentOff();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> _cameraComponent;
};

}  // namespace game
