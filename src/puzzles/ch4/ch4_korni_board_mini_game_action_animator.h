#pragma once
// Chapter 4, the knob board: the player drags one main object along a network of lines. Knobs at some
// crossings are open along one of their two lines; the object passes a knob only along its open
// line, and once it has passed through, the knob flips and opens the other line. Entering a knob along
// its closed line stops the object there. Solved when the object rests in the final range of the
// final line.

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "objects/action_animator_multi_linear.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/ch4/ch4_korni_board_knob.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH4_KorniBoardKnobDesc {
    engine::Ref<CH4_KorniBoardKnob> Knob;
    // The main object's direction when it entered along the open line; 0 when along the closed one.
    float direction = 0.0f;
};

class Ch4_KorniBoardMiniGameActionAnimator : public Base_MG_ActionAnimator {
public:
    // Scene data.
    engine::Ref<engine::Collider> ResetBtnCollider;
    engine::Ref<engine::Transform> StartingMainObjectPosition;
    engine::Ref<ActionObject> MainActionObject;
    engine::Ref<engine::Collider> MainActionObjectColliderReference;
    engine::Ref<ActionAnimatorMultiLinear> BoardMultilinear;
    std::vector<CH4_KorniBoardKnobDesc> KnobDescriptors;
    engine::Ref<ActionAnimatorTriggerMovableLinear> FinalLinearAnimator;
    std::shared_ptr<PhaseInfo> FinalAnimatorPhase;

    // True for one frame after a reset, while the jump of the main object may end knob contacts.
    bool IgnoreUnwantedFlip() const { return _ignoreUnwantedFlip; }

    // Board, knobs and main object back to their start.
    void REFLNODE_RestartMinigame();

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override;
    void ExitCollider(ActionObject* fromActionObject, engine::Collider* other) override;
    void MinigameEnter() override;
    void MinigameExit() override;

    // The descriptor of the knob whose trigger sphere is col (the first in list order), or null.
    CH4_KorniBoardKnobDesc* FindKnobDesc(const engine::Collider* col);

protected:
    void Start() override;
    bool IsMGFinished() override;

private:
    engine::Routine IgnoreUnwantedFlipRoutine();
    ActionAnimatorTriggerMovableLinear* CurrentLinear() const;
    void SetColliders(bool enabled);

    bool _ignoreUnwantedFlip = false;
};

}  // namespace game
