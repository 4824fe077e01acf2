#pragma once
// A time anomaly: while its progress window is open, switching the time shift on (or entering one of
// its stages in the anomaly phase) goes on to the symbol-drawing spheres phase with the anomaly's
// windows; leaving its stages in that phase goes back to the anomaly phase.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "foundation/identifiable_component.h"
#include "player/powers/player_powers_enum.h"

namespace game {

class Stage;
class ValueNode;

class TimeAnomalyObject : public IdentifiableComponent {
public:
    int NumberOfTimeWindows() const { return _numberOfTimeWindows; }
    void SetNumberOfTimeWindows(int value) { _numberOfTimeWindows = value < 1 ? 1 : value; }
    float DefaultTimePosition() const { return _defaultTimePosition; }
    void SetDefaultTimePosition(float value);
    const std::shared_ptr<ValueNode>& AnomalyStartNode() const { return _anomalyStartNode; }
    void SetAnomalyStartNode(std::shared_ptr<ValueNode> node) { _anomalyStartNode = std::move(node); }
    const std::shared_ptr<ValueNode>& AnomalyEndNode() const { return _anomalyEndNode; }
    void SetAnomalyEndNode(std::shared_ptr<ValueNode> node) { _anomalyEndNode = std::move(node); }
    std::vector<std::shared_ptr<Stage>>& AnomalyStages() { return _anomalyStages; }

    // The anomaly that started the current spheres phase; null once it is destroyed.
    static TimeAnomalyObject* LastStartedTimeAnomalyObject() { return s_lastStarted.get(); }

    // True when a progress node is missing, else when the start node is set and the end node is not.
    bool InCorrectProgress() const;
    bool IsStageInMyList(const Stage* stage) const;
    void CheckStartingSyncingPhase();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);
    void Instance_NewStageEnter(const std::shared_ptr<Stage>& oldStage, const std::shared_ptr<Stage>& stage);

    int _numberOfTimeWindows = 1;
    float _defaultTimePosition = 0.5f;
    std::shared_ptr<ValueNode> _anomalyStartNode;
    std::shared_ptr<ValueNode> _anomalyEndNode;
    std::vector<std::shared_ptr<Stage>> _anomalyStages;
    engine::SubscriptionSet _subscriptions;

    inline static engine::Ref<TimeAnomalyObject> s_lastStarted;
};

}  // namespace game
