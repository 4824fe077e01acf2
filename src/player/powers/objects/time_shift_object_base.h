#pragma once
// An object seen in another time: its anomaly renderers show only in the time-window phase, inside
// its anomaly's progress window, while the handle is in one of its windows; the matching window's
// signal is sent on every refresh (each entry into the phase and each handle change).

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/rendering/renderer.h"
#include "foundation/identifiable_component.h"
#include "logic/events/custom_signal_event_data.h"
#include "player/powers/objects/time_window_interval.h"
#include "player/powers/player_powers_enum.h"

namespace game {

class TimeAnomalyObject;

class TimeShiftObjectBase : public IdentifiableComponent {
public:
    TimeAnomalyObject* GetTimeAnomalyObject() const { return _timeAnomalyObject.get(); }
    void SetTimeAnomalyObject(TimeAnomalyObject* anomaly);
    std::vector<engine::Ref<engine::Renderer>>& AnomalyRenderers() { return _anomalyRenderers; }
    // Null entries are skipped in every search.
    std::vector<std::shared_ptr<TimeWindowInterval>>& TimeWindows() { return _timeWindows; }

    void RendererRefresh();
    // The first interval that holds the current window, or null.
    const TimeWindowInterval* In_CorrectTimeWindow() const;
    bool InCorrectProgress() const;
    void SendSignal(const std::string& singal, const std::shared_ptr<ObjectID>& logicReciever);

protected:
    void Awake() override;
    virtual void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);
    virtual void Instance_TimeHandleChanged(int newTimeWindow, float timeHandlePosition);

private:
    void SetRenderersEnabled(bool enabled);

    engine::Ref<TimeAnomalyObject> _timeAnomalyObject;
    std::vector<engine::Ref<engine::Renderer>> _anomalyRenderers;
    std::vector<std::shared_ptr<TimeWindowInterval>> _timeWindows;
    CustomSignalEventData SignalData;
    engine::SubscriptionSet _subscriptions;
};

// Behaves as the base.
class TimeShiftObjectDiscrete : public TimeShiftObjectBase {};

}  // namespace game
