#pragma once
// Matches one kind of movement (started by default) of a listed one-axis animator whose phase lies in
// a listed range.

#include "logic/events/animator_movement_event_data.h"
#include "logic/verifiers/animator_event_verifier.h"

namespace game {

class SimpleAnimatorMovementEventVerifier : public AnimatorEventVerifier<AnimatorMovementEventData> {
public:
    SimpleAnimatorMovementEventVerifier() = default;

    AnimatorMovementTypeEnum MovementType() const { return _movementType; }
    void SetMovementType(AnimatorMovementTypeEnum type) { _movementType = type; }

    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<SimpleAnimatorMovementEventVerifier>(*this);
    }

protected:
    bool Matches(const AnimatorMovementEventData& event) const override {
        return MatchesAnimator(event.ActionAnimator.get(), event.MovementType == _movementType);
    }

private:
    AnimatorMovementTypeEnum _movementType = AnimatorMovementTypeEnum::StartedMoving;
};

}  // namespace game
