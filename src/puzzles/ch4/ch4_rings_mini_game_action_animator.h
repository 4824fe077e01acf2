#pragma once
// Chapter 4, the rings: five rings turned by their own drags must each rest in their own correct
// phase range. The minigame only listens: when the last ring stops while it is entered, it tests the
// solution (the end signal goes out at every such test that finds it solved).

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/listening_minigame.h"

namespace game {

class CH4_RingsMiniGameActionAnimator : public ListeningMinigame {
public:
    // Scene data, set before the object wakes.
    std::vector<engine::Ref<engine::Collider>> AllRingsColliders;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Ring1AngularAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Ring2AngularAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Ring3AngularAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Ring4AngularAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> Ring5AngularAnimator;
    std::shared_ptr<PhaseInfo> Ring1CorrectSolution;
    std::shared_ptr<PhaseInfo> Ring2CorrectSolution;
    std::shared_ptr<PhaseInfo> Ring3CorrectSolution;
    std::shared_ptr<PhaseInfo> Ring4CorrectSolution;
    std::shared_ptr<PhaseInfo> Ring5CorrectSolution;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;
    void EnablePieceColliders(bool enabled) override;

private:
    void RibgAngularAnimatorStoppedMovingEvent(ActionAnimatorTriggerBase* animator);

    engine::SubscriptionSet _ringsStopped;
};

}  // namespace game
