#pragma once
// A minigame whose pieces are ordinary animators that take their own drags: it forwards nothing, only
// records the grabbed piece as its animated object for the length of the grab, switches its pieces'
// colliders on when it is entered and off when it is left, and tests the solution at moments of its own.

#include <initializer_list>

#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class ActionAnimatorTriggerMovableAngular;

class ListeningMinigame : public Base_MG_ActionAnimator {
public:
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void MinigameEnter() override;
    void MinigameExit() override;

protected:
    // Switches the touchable colliders of the pieces.
    virtual void EnablePieceColliders(bool enabled) = 0;
    // The end test, run only while entered and when every present turning piece rests (speed exactly 0).
    void CheckEndMGWhenAtRest(std::initializer_list<const ActionAnimatorTriggerMovableAngular*> pieces);
};

}  // namespace game
