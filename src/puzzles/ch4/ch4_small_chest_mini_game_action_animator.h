#pragma once
// Chapter 4, the small chest: every lock must stand in any one of a shared list of correct ranges.
// Tested at every immediate trigger of a lock while entered, so a lock swept through a correct range
// can finish the puzzle during the drag.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/phase_info.h"
#include "puzzles/contract/listening_minigame.h"

namespace game {

class CH4_SmallChestMiniGameActionAnimator : public ListeningMinigame {
public:
    // Scene data, set before the object wakes.
    std::vector<engine::Ref<engine::Collider>> AllColliders;
    std::vector<engine::Ref<ActionAnimatorTriggerMovableAngular>> AllLocks;
    // The chest's sliders; not read by the puzzle.
    std::vector<engine::Ref<ActionAnimatorTriggerMovableLinear>> AllSliders;
    std::vector<std::shared_ptr<PhaseInfo>> CorrectLockSolution;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;
    void EnablePieceColliders(bool enabled) override;

private:
    void CH4_SmallChestMiniGameActionAnimator_ImmediateTriggerEvent(ActionAnimatorTriggerBase* animator);

    engine::SubscriptionSet _lockTriggers;
};

}  // namespace game
