/*
 * Stores the observer's identifier and two alternative phase sources, a plain number and a shared
 * PhaseInfo; a flag picks one when the node finishes.
 */
#pragma once
// Forces an observer to a phase.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;
class PhaseInfo;

class InitObserverByCustomPhaseLogicNode : public LogicNode<InitObserverByCustomPhaseLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ObserverID() const { return _observerID; }
    void SetObserverID(std::shared_ptr<ObjectID> id) { _observerID = std::move(id); }
    float NewPhase() const { return _newPhase; }
    void SetNewPhase(float v);
    bool UsePhaseInfo() const { return _usePhaseInfo; }
    void SetUsePhaseInfo(bool v) { _usePhaseInfo = v; }
    const std::shared_ptr<PhaseInfo>& NewPhaseByInfo() const { return _newPhaseByInfo; }
    // The pointer is kept and its phase is read only when the node finishes, so later changes to
    // the info still count.
    void SetNewPhaseByInfo(std::shared_ptr<PhaseInfo> info) { _newPhaseByInfo = std::move(info); }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _observerID;
    float _newPhase = 0.5f;
    // While false, _newPhaseByInfo is ignored even if set.
    bool _usePhaseInfo = false;
    std::shared_ptr<PhaseInfo> _newPhaseByInfo;
};

}  // namespace game
