#pragma once
// Matches one kind of movement (started by default) of a listed one-axis animator whose phase lies in
// a listed range.

#include "logic/logic_node.h"
#include "logic/events/animator_movement_event_data.h"
#include "logic/verifiers/animator_event_verifier.h"

namespace game {

class SimpleAnimatorMovementEventVerifier : public LogicNode<SimpleAnimatorMovementEventVerifier, AnimatorEventVerifier<AnimatorMovementEventData>> {
public:
    SimpleAnimatorMovementEventVerifier() = default;

    AnimatorMovementTypeEnum MovementType() const { return _movementType; }
    void SetMovementType(AnimatorMovementTypeEnum type) { _movementType = type; }

protected:
    bool Matches(const AnimatorMovementEventData& event) const override {
        return MatchesAnimator(event.ActionAnimator.get(), event.MovementType == _movementType);
    }

private:
    AnimatorMovementTypeEnum _movementType = AnimatorMovementTypeEnum::StartedMoving;
};

}  // namespace game
