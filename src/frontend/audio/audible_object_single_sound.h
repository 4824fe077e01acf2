#pragma once
// Plays a sound item when its object moves or turns, at most once per delay; silent until the stage
// manager has finished loading the scene.

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Transform;
}

namespace game {

class AudibleObjectSingleSound : public engine::Script {
public:
    bool AudioOnPositionChange = false;
    float MinDistance = 0.0001f;
    bool AudioOnRotationChange = false;
    float MinAngle = 1.0f;
    bool AudibleObjectEnabled = true;
    engine::Ref<engine::Transform> parentPosition;
    engine::Vector3 PositionBefore;
    engine::Vector3 PositionNow;
    engine::Quaternion RotationBefore;
    engine::Quaternion RotationNow;
    std::string itemName;
    float delay = 1.0f;
    bool readyToUse = false;
    bool readyForNextSound = true;

    void Instance_LoadingFinishedEvent();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { loadingFinished_.Reset(); }

private:
    engine::Routine GetReady();
    engine::Routine TimerForNextSound();
    void play();

    engine::Subscription loadingFinished_;
};

}  // namespace game
