/*
 * Turns a pointer press into a there-and-back tilt of the hit collider's parent. The press
 * handler, subscribed in Awake, checks the graph's switch, picks the angles and starts a routine.
 * That routine sends the start signal, turns camera manipulation off, plays both halves, then
 * gives the camera back and sends the end signals. The stage's handler is looked up again for each
 * signal, so a stage that goes away during a push just stops receiving them.
 */
#include "puzzles/props/controller_keys.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_manager.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "logic/scene/pointer_ray.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {
const engine::ClassRegistration<ControllerKeys, engine::Script> controllerKeysReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_inControlKeysStage", "enabled"), &ControllerKeys::REFLNODE_inControlKeysStage);
});

LogicHandler* CurrentStageHandler() {
    if (!StageManager::InstanceExists()) return nullptr;
    StageControl* stage = StageManager::Instance()->CurrentStageControl();
    return stage ? stage->LogicHandler() : nullptr;
}

void SetCameraManipulation(bool value) {
    if (InputActionManager::InstanceExists()) InputActionManager::Instance()->SetCanManipulteCamera(value);
}
}  // namespace

void ControllerKeys::Awake() {
    // The callback holds a bare this, so the subscription must be dropped before the component
    // goes; OnDestroy does that.
    _clickedDown = InputManagerAdvanced::Instance()->ClickedDown.Subscribe(
        [this](const InputInfoAdvanced& info) { Instance_ClickedDown(info); });
}

void ControllerKeys::OnDestroy() {
    _clickedDown.Reset();  // the input manager may outlive this component by a frame
}

void ControllerKeys::REFLNODE_inControlKeysStage(bool enabled) { _isInControlStageKeys = enabled; }

// Matches by address, not by name or layer, so the very collider that the ray hits must be in the
// list.
bool ControllerKeys::IsLongKey(const engine::Collider* collider) const {
    return std::any_of(_longKeys.begin(), _longKeys.end(),
                       [collider](const engine::Ref<engine::Collider>& key) { return key.get() == collider; });
}

void ControllerKeys::Instance_ClickedDown(const InputInfoAdvanced& /*info*/) {
    if (!_isInControlStageKeys) return;
    engine::Collider* collider = ColliderUnderPointer(PointerRayLayers::AllButBBT, RayLength);
    if (!collider) return;
    // The push reports to the current stage's graph: without one there is nobody to tell.
    if (!CurrentStageHandler()) {
        Logging::LogBugReport("ControllerKeys " + gameObject()->name() + ": no current stage or handler, the press is skipped",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        return;
    }
    // The sound comes before the parent check: a hit collider without a parent is heard, but
    // nothing turns and no signal is sent.
    if (!_initSound.empty()) AudioManager::Instance()->PlayAudioSound(_initSound);
    engine::Transform* key = collider->transform()->parent();
    if (!key) return;
    rotateViolaKey(key, IsLongKey(collider) ? _endLongKeyRotation : _endShortKeyRotation);
}

void ControllerKeys::rotateViolaKey(engine::Transform* key, engine::Vector3 anglesToAdd) {
    const engine::Quaternion start = key->localRotation();
    // The angles are added per axis: a key resting at (10, 0, 0) with the long-key angles (5, 0,
    // 0) ends at (15, 0, 0).
    const engine::Quaternion end = engine::Quaternion::Euler(start.EulerAngles() + anglesToAdd);
    StartRoutine(rotateViolaKeyRoutine(key, start, end));
}

// The parameters are held by value because the routine runs on after the press handler returns;
// the key is a reference that is tested before each use, as it may vanish between frames.
engine::Routine ControllerKeys::rotateViolaKeyRoutine(engine::Ref<engine::Transform> key, engine::Quaternion start,
                                                      engine::Quaternion end) {
    sendCustomSignal(START_CLICK_KEY);
    SetCameraManipulation(false);
    const std::array<std::pair<engine::Quaternion, engine::Quaternion>, 2> halves{{{start, end}, {end, start}}};
    for (const auto& [from, to] : halves) {
        // Each half counts from zero. With a duration of 0.5 and frames of 0.25, p is 0.5, then 1;
        // with a duration of 0 neither half takes a step.
        float elapsed = 0.0f;
        while (elapsed < _durationRotation) {
            elapsed += engine::Time::deltaTime();
            const float p = engine::Mathf::Clamp01(elapsed / _durationRotation);
            if (key) key->SetLocalRotation(engine::Quaternion::Slerp(from, to, _phaseCurveRotation.Evaluate(p)));
            co_await engine::WaitForEndOfFrame();
        }
    }
    // The first push to end gives the camera back, even while another key still moves.
    SetCameraManipulation(true);
    // Lands exactly on the starting rotation, even when the curve's value at 1 is not 1.
    if (key) key->SetLocalRotation(start);
    sendCustomSignal(END_CLICK_KEY);
    sendCustomSignal(CHECK_PEDAL_READY);
}

void ControllerKeys::sendCustomSignal(const std::string& signal) {
    LogicHandler* handler = CurrentStageHandler();
    if (!handler) return;
    // The payload lives on the stack, so the handler may use the pointer only during the call.
    CustomSignalEventData payload(signal);
    handler->NewEvent(&payload);
}

}  // namespace game
