#pragma once
// The keys of a string instrument as buttons of one stage. While a graph has switched it on, every
// press whose ray hits a collider within 50 units tilts that collider's parent about its local X axis
// and back, and tells the current stage's graph when the push starts and ends. Long keys tilt by 5
// degrees, every other hit object by 3.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"

namespace game {

class InputInfoAdvanced;

class ControllerKeys : public engine::Script {
public:
    static constexpr float RayLength = 50.0f;
    static constexpr const char* CHECK_PEDAL_READY = "CheckPedalReady";
    static constexpr const char* START_CLICK_KEY = "StartPushKey";
    static constexpr const char* END_CLICK_KEY = "EndPushKey";

    using ColliderList = std::vector<engine::Ref<engine::Collider>>;

    const ColliderList& longKeys() const { return _longKeys; }
    void SetLongKeys(ColliderList colliders) { _longKeys = std::move(colliders); }
    const ColliderList& shortKeys() const { return _shortKeys; }
    void SetShortKeys(ColliderList colliders) { _shortKeys = std::move(colliders); }
    const engine::AnimationCurve& phaseCurveRotation() const { return _phaseCurveRotation; }
    void SetPhaseCurveRotation(engine::AnimationCurve curve) { _phaseCurveRotation = std::move(curve); }
    // Seconds of each half of a push; 0 or less pushes within the press.
    float DurationRotation() const { return _durationRotation; }
    void SetDurationRotation(float seconds) { _durationRotation = seconds; }
    engine::Vector3 endLongKeyRotation() const { return _endLongKeyRotation; }
    engine::Vector3 endShortKeyRotation() const { return _endShortKeyRotation; }
    bool isInControlStageKeys() const { return _isInControlStageKeys; }
    const std::string& initSound() const { return _initSound; }
    void SetInitSound(std::string name) { _initSound = std::move(name); }

    // Switches the taking of presses on or off.
    void REFLNODE_inControlKeysStage(bool enabled);

    void Instance_ClickedDown(const InputInfoAdvanced& info);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsLongKey(const engine::Collider* collider) const;
    void rotateViolaKey(engine::Transform* key, engine::Vector3 anglesToAdd);
    engine::Routine rotateViolaKeyRoutine(engine::Ref<engine::Transform> key, engine::Quaternion start, engine::Quaternion end);
    // To the current stage's graph; nothing when there is no current stage or handler.
    void sendCustomSignal(const std::string& signal);

    ColliderList _longKeys;
    ColliderList _shortKeys;
    engine::AnimationCurve _phaseCurveRotation = engine::AnimationCurve::LinearZeroToOne();
    float _durationRotation = 0.0f;
    engine::Vector3 _endLongKeyRotation{5.0f, 0.0f, 0.0f};
    engine::Vector3 _endShortKeyRotation{3.0f, 0.0f, 0.0f};
    bool _isInControlStageKeys = false;
    std::string _initSound;
    engine::Subscription _clickedDown;
};

}  // namespace game
