/*
 * Keeps an object's renderers and window signal in step with the active power and the time handle.
 * Both event handlers end in RendererRefresh, which takes power and window from the manager and
 * not from the event arguments, so it can be called at any moment after the manager exists.
 */
#include "player/powers/objects/time_shift_object_base.h"

#include "logic/logic_handler.h"
#include "player/powers/objects/time_anomaly_object.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void TimeShiftObjectBase::SetTimeAnomalyObject(TimeAnomalyObject* anomaly) { _timeAnomalyObject = anomaly; }

void TimeShiftObjectBase::Awake() {
    IdentifiableComponent::Awake();
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    _subscriptions.Add(powers->TimeHandleChanged.Subscribe(
        [this](int window, float handle) { Instance_TimeHandleChanged(window, handle); }));
    _subscriptions.Add(powers->PlayerPowerChanged.Subscribe([this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); }));
    // Changes raised before this object woke did not reach it, so its first state is read from the
    // manager.
    RendererRefresh();
}

bool TimeShiftObjectBase::InCorrectProgress() const {
    const TimeAnomalyObject* anomaly = _timeAnomalyObject.get();
    // An object without an anomaly is not limited by progress.
    return !anomaly || anomaly->InCorrectProgress();
}

const TimeWindowInterval* TimeShiftObjectBase::In_CorrectTimeWindow() const {
    const int window = PlayerPowersManager::Instance()->CurrentTimeWindow();
    // Ranges may overlap; the earlier entry then decides which signal is sent.
    for (const auto& interval : _timeWindows)
        if (interval && interval->IsInInterval(window)) return interval.get();
    return nullptr;
}

void TimeShiftObjectBase::RendererRefresh() {
    if (PlayerPowersManager::Instance()->CurrentPower() != PlayerPowersEnum::TimeShiftTimeWindowPhase ||
        !InCorrectProgress()) {
        SetRenderersEnabled(false);
        return;
    }
    const TimeWindowInterval* interval = In_CorrectTimeWindow();
    if (!interval) {
        SetRenderersEnabled(false);
        return;
    }
    SetRenderersEnabled(true);
    // Entering the window phase refreshes through TimeHandleChanged and again through
    // PlayerPowerChanged, so a receiver can get the same signal twice.
    SendSignal(interval->WindowSignal(), interval->SinalLogicReciever());
}

void TimeShiftObjectBase::SetRenderersEnabled(bool enabled) {
    for (const auto& renderer : _anomalyRenderers)
        if (engine::Renderer* r = renderer.get()) r->SetEnabled(enabled);
}

void TimeShiftObjectBase::SendSignal(const std::string& singal, const std::shared_ptr<ObjectID>& logicReciever) {
    // The one event object is reused, so it holds just the latest signal.
    SignalData.CustomSignal = singal;
    LogicHandler::SendSignalToLogicHandler(logicReciever, &SignalData);
}

void TimeShiftObjectBase::Instance_PlayerPowerChanged(PlayerPowersEnum /*newPower*/) { RendererRefresh(); }

void TimeShiftObjectBase::Instance_TimeHandleChanged(int /*newTimeWindow*/, float /*timeHandlePosition*/) {
    RendererRefresh();
}

}  // namespace game
