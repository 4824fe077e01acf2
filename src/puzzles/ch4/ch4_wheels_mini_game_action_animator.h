#pragma once
// Chapter 4, the wheels: four wheels, turned by their own drags, turn shafts and shift the phases of
// five emblems; each wheel's step moves two emblems. Solved when all wheels have stopped and every
// emblem's phase lies in its correct range.

#include <memory>

#include "engine/event.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/ch4/ch4_wheels_erb.h"
#include "puzzles/contract/listening_minigame.h"

namespace game {

class CH4_WheelsMiniGameActionAnimator : public ListeningMinigame {
public:
    // Scene data, set before the object wakes.
    engine::Ref<ActionObject> Wheel1ActionObject;
    engine::Ref<ActionObject> Wheel2ActionObject;
    engine::Ref<ActionObject> Wheel3ActionObject;
    engine::Ref<ActionObject> Wheel4ActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Wheel1AngularAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Wheel2AngularAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Wheel3AngularAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Wheel4AngularAnimator;
    engine::Ref<CH4_WheelsErb> Erb1;
    engine::Ref<CH4_WheelsErb> Erb2;
    engine::Ref<CH4_WheelsErb> ErbMiddle;
    engine::Ref<CH4_WheelsErb> Erb3;
    engine::Ref<CH4_WheelsErb> Erb4;
    float ErbShaftMovementModificator = 1.0f;    // shaft degrees per wheel degree
    float ErbPhaseMovementModificator = 0.001f;  // emblem phase per wheel degree
    std::shared_ptr<PhaseInfo> Erb1Correct;
    std::shared_ptr<PhaseInfo> Erb2Correct;
    std::shared_ptr<PhaseInfo> ErbMiddleCorrect;
    std::shared_ptr<PhaseInfo> Erb3Correct;
    std::shared_ptr<PhaseInfo> Erb4Correct;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;
    void EnablePieceColliders(bool enabled) override;

private:
    void Wheel_StoppedMovingEvent(ActionAnimatorTriggerBase* animator);
    void Wheel1AngularAnimator_AnimatorMovementDelta(float movementDelta);
    void Wheel2AngularAnimator_AnimatorMovementDelta(float movementDelta);
    void Wheel3AngularAnimator_AnimatorMovementDelta(float movementDelta);
    void Wheel4AngularAnimator_AnimatorMovementDelta(float movementDelta);
    // The shaft of `shaft` turns with the wheel; `first`, then `second`, move by their phase steps.
    void MoveErbs(float movementDelta, CH4_WheelsErb* shaft, CH4_WheelsErb* first, float firstPerDegree, CH4_WheelsErb* second,
                  float secondPerDegree) const;

    engine::SubscriptionSet _wheelEvents;
};

}  // namespace game
