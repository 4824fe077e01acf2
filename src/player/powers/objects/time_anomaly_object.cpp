/*
 * Moves the player from the anomaly phase into the spheres phase when an anomaly fits the current
 * stage and progress, and back when its stages are left. Power and stage events both lead to
 * CheckStartingSyncingPhase. All instances share s_lastStarted, which records the one that started
 * the phase, so only that one ends it on a stage change.
 */
#include "player/powers/objects/time_anomaly_object.h"

#include <cmath>

#include "logic/values/value_node.h"
#include "player/powers/objects/stage_list.h"
#include "player/powers/player_powers_manager.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

void TimeAnomalyObject::SetDefaultTimePosition(float value) {
    // NaN needs its own test because it would pass both range checks unchanged; 1.4 becomes 1.
    _defaultTimePosition = std::isnan(value) ? 0.0f : (value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
}

void TimeAnomalyObject::Awake() {
    IdentifiableComponent::Awake();
    _subscriptions.Add(PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe(
        [this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); }));
    _subscriptions.Add(StageManager::Instance()->NewStageEnter.Subscribe(
        [this](const std::shared_ptr<Stage>& from, const std::shared_ptr<Stage>& to) { Instance_NewStageEnter(from, to); }));
}

void TimeAnomalyObject::OnDestroy() {
    // Only the recorded object clears the record, so destroying another anomaly leaves it alone.
    if (s_lastStarted.get() == this) s_lastStarted.reset();
    IdentifiableComponent::OnDestroy();
}

bool TimeAnomalyObject::InCorrectProgress() const {
    // One missing node is enough to drop the progress condition altogether.
    if (!_anomalyStartNode || !_anomalyEndNode) return true;
    return _anomalyStartNode->GetValueAsBool() && !_anomalyEndNode->GetValueAsBool();
}

bool TimeAnomalyObject::IsStageInMyList(const Stage* stage) const { return IsStageInList(_anomalyStages, stage); }

// Null when there is no stage control or it has no stage; IsStageInMyList treats that as not
// listed.
static const Stage* CurrentControlledStage() {
    StageControl* control = StageManager::Instance()->CurrentStageControl();
    return control ? control->ControledStage().get() : nullptr;
}

void TimeAnomalyObject::CheckStartingSyncingPhase() {
    const Stage* stage = CurrentControlledStage();
    if (!stage) return;
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    // Once the power has moved on, other anomalies reacting to the same event stop here.
    if (powers->CurrentPower() != PlayerPowersEnum::TimeShiftAnomalyPhase) return;
    if (!IsStageInMyList(stage) || !InCorrectProgress()) return;
    // Recorded before the call, so power events raised inside it already find this object.
    s_lastStarted = this;
    powers->StartEnterTimeShiftSpherePhase(_numberOfTimeWindows, _defaultTimePosition);
}

void TimeAnomalyObject::Instance_PlayerPowerChanged(PlayerPowersEnum /*newPower*/) {
    // Reads the power current now, which a nested change may already have moved on.
    if (s_lastStarted.get() == this &&
        PlayerPowersManager::Instance()->CurrentPower() != PlayerPowersEnum::TimeShiftSpheresPhase)
        s_lastStarted.reset();
    // Comes after the clearing above, which would otherwise wipe a start recorded here.
    CheckStartingSyncingPhase();
}

void TimeAnomalyObject::Instance_NewStageEnter(const std::shared_ptr<Stage>& /*oldStage*/,
                                               const std::shared_ptr<Stage>& /*stage*/) {
    CheckStartingSyncingPhase();
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    if (s_lastStarted.get() == this && powers->CurrentPower() == PlayerPowersEnum::TimeShiftSpheresPhase &&
        !IsStageInMyList(CurrentControlledStage())) {
        // Cleared before ChangePower, whose event can lead back into CheckStartingSyncingPhase and
        // record a new start; clearing afterwards would lose it.
        s_lastStarted.reset();
        powers->ChangePower(PlayerPowersEnum::TimeShiftAnomalyPhase, true);
    }
}

}  // namespace game
