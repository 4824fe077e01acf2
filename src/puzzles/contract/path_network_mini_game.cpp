/*
 * Passes drags on to the line network and turns two animator events into an end check and an
 * OnNextLine call. Awake makes both subscriptions, OnDestroy drops them, and a flag set at the
 * grab governs the later drag calls.
 */
#include "puzzles/contract/path_network_mini_game.h"

namespace game {

void PathNetworkMiniGame::Awake() {
    Base_MG_ActionAnimator::Awake();
    if (ActionAnimatorTriggerMovableLinear* finish = finishAnimator.get())
        _subscriptions.Add(finish->ImmediateTriggerEvent.Subscribe([this](ActionAnimatorTriggerBase*) { CheckEndMG(); }));
    if (ActionAnimatorMultiLinear* network = multiLinear.get())
        _subscriptions.Add(network->eventNextLine.Subscribe([this](const std::string& lineID) { OnNextLine(lineID); }));
}

void PathNetworkMiniGame::OnDestroy() {
    _subscriptions.Clear();  // the animators may outlive this component
    Base_MG_ActionAnimator::OnDestroy();
}

void PathNetworkMiniGame::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // Remembers that the network got the start of this drag; one assigned after a grab that found
    // none gets no update or finish without a start.
    _networkTookGrab = static_cast<bool>(multiLinear);
    if (_networkTookGrab) multiLinear->InitActionAnimation(firstPointOnInputPlane, from);
}

void PathNetworkMiniGame::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    // Tested again because the reference may have become empty since the grab.
    if (_networkTookGrab && multiLinear) multiLinear->UpdateActionAnimation(newInputPlanePoint, from);
}

void PathNetworkMiniGame::FinishingActionAnimation(ActionObject* from) {
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    if (_networkTookGrab && multiLinear) multiLinear->FinishingActionAnimation(from);
    // Reset even when the network is gone, so an update before the next grab is not forwarded.
    _networkTookGrab = false;
}

}  // namespace game
