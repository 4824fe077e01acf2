#pragma once
// A figure dragged along a network of lines until it reaches a finish line: the drag goes on to the
// network, every immediate trigger of the finish line checks the end (always solved, so each one sends
// the end signal again), and each hand-over to another line is passed to the subclass.

#include <string>

#include "engine/event.h"
#include "engine/object.h"
#include "objects/action_animator_multi_linear.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class PathNetworkMiniGame : public Base_MG_ActionAnimator {
public:
    ActionAnimatorMultiLinear* MultiLinear() const { return multiLinear.get(); }
    void SetMultiLinear(ActionAnimatorMultiLinear* network) { multiLinear = network; }
    ActionAnimatorTriggerMovableLinear* FinishAnimator() const { return finishAnimator.get(); }
    void SetFinishAnimator(ActionAnimatorTriggerMovableLinear* finish) { finishAnimator = finish; }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override { return true; }
    // The figure was handed to the line lineID.
    virtual void OnNextLine(const std::string& lineID) = 0;

    engine::SubscriptionSet _subscriptions;

private:
    engine::Ref<ActionAnimatorMultiLinear> multiLinear;
    engine::Ref<ActionAnimatorTriggerMovableLinear> finishAnimator;
    bool _networkTookGrab = false;
};

}  // namespace game
