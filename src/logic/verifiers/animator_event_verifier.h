#pragma once
// Entry node for the events of the one-axis animators: which animator sent it (by identifier asset),
// and whether its phase lies in one of the designer's ranges. The kind of trigger or movement is
// tested by each verifier.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/verifiers/event_verifier.h"
#include "objects/action_animator_trigger_movable_simple_base.h"

namespace game {

template <typename TData>
class AnimatorEventVerifier : public EventVerifier<TData> {
public:
    const std::shared_ptr<ObjectIDListForLogicNode>& IDList() const { return _idList; }
    void SetIDList(std::shared_ptr<ObjectIDListForLogicNode> list) {
        if (list) _idList = std::move(list);
    }
    const std::shared_ptr<PhaseInfoListForLogicNode>& PhaseList() const { return _phaseList; }
    void SetPhaseList(std::shared_ptr<PhaseInfoListForLogicNode> list) {
        if (list) _phaseList = std::move(list);
    }
    bool CheckPhase() const { return _checkPhase; }
    void SetCheckPhase(bool value) { _checkPhase = value; }
    bool CheckFrom() const { return _checkFrom; }
    void SetCheckFrom(bool value) { _checkFrom = value; }

protected:
    AnimatorEventVerifier() = default;
    AnimatorEventVerifier(const AnimatorEventVerifier&) = default;

    // The sender is a simple movable animator, listed by its identifier asset when the sender is
    // checked; kindMatches is the verifier's own test; its phase, read once, lies in a listed range
    // when the phase is checked.
    bool MatchesAnimator(const ActionAnimatorTriggerBase* sender, bool kindMatches) const {
        const auto* animator = dynamic_cast<const ActionAnimatorTriggerMovableSimpleBase*>(sender);
        if (!animator) return false;
        if (_checkFrom && !Listed(animator->CompID().get())) return false;
        if (!kindMatches) return false;
        if (!_checkPhase) return true;
        const float phase = animator->CurrentPhase();
        for (const auto& range : _phaseList->List())
            if (PhaseInfo::IsInPhaseRange(range.get(), phase)) return true;
        return false;
    }

private:
    bool Listed(const ObjectID* id) const {
        if (!id) return false;
        for (const auto& entry : _idList->List())
            if (entry.get() == id) return true;
        return false;
    }

    std::shared_ptr<ObjectIDListForLogicNode> _idList = std::make_shared<ObjectIDListForLogicNode>();
    std::shared_ptr<PhaseInfoListForLogicNode> _phaseList = std::make_shared<PhaseInfoListForLogicNode>();
    bool _checkPhase = true;
    bool _checkFrom = true;
};

}  // namespace game
