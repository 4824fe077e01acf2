#pragma once
// Chapter 3, the workbench circles: overlapping discs, each with four slots (top, right, bottom,
// left) holding one element; where two discs overlap one slot belongs to both. A disc turned by a
// quarter or half turn carries the elements of its slots along, and a shared slot's new element
// shows in the other disc too. Solved when every slot holds one of its accepted elements. The player
// turns the discs directly; this keeps the books from their snap events.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH3_WorkBench_CirclesMiniGame : public Base_MG_ActionAnimator {
public:
    using PhaseList = std::vector<std::shared_ptr<PhaseInfo>>;
    enum class Direction { Left = 0, Right = 1, Double = 2, Unknown = 3 };

    struct SlotMechanism {
        enum class SlotPosition { NONE = -1, TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

        SlotPosition position = SlotPosition::NONE;
        engine::Ref<engine::Transform> initElement;
        // The other disc that shares this slot, and the slot's place on it.
        engine::Ref<ActionAnimatorTriggerMovableAngular> sharedAngular;
        SlotPosition sharedPosition = SlotPosition::NONE;
        std::vector<engine::Ref<engine::Transform>> finalElements;
        engine::Ref<engine::Transform> lastElement;
    };

    // One disc. Its four positions follow each other a quarter turn apart: X, Y, C, D, then X again.
    class MovingMechanism {
    public:
        enum class Phase { X = 0, Y = 1, C = 2, D = 3 };

        PhaseList& PhasesX() { return phasesX; }
        void SetPhasesX(PhaseList list) { phasesX = std::move(list); }
        PhaseList& PhasesY() { return phasesY; }
        void SetPhasesY(PhaseList list) { phasesY = std::move(list); }
        PhaseList& PhasesC() { return phasesC; }
        void SetPhasesC(PhaseList list) { phasesC = std::move(list); }
        PhaseList& PhasesD() { return phasesD; }
        void SetPhasesD(PhaseList list) { phasesD = std::move(list); }
        Phase InitPhase() const { return initPhase; }
        void SetInitPhase(Phase phase) { initPhase = phase; }
        ActionAnimatorTriggerMovableAngular* AngularAnimator() const { return angularAnimator.get(); }
        void SetAngularAnimator(ActionAnimatorTriggerMovableAngular* animator) { angularAnimator = animator; }
        // The position the disc was last recorded at.
        Phase lastUsedPhase = Phase::X;
        std::vector<SlotMechanism> slots;

        // The first position in the order X, Y, C, D other than lastUsedPhase whose ranges hold the phase.
        bool FindNewPhase(float phase, Phase& found) const;

    private:
        PhaseList phasesX, phasesY, phasesC, phasesD;
        Phase initPhase = Phase::X;
        engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimator;
    };

    std::vector<MovingMechanism>& MovingMechanisms() { return movingMechanisms; }
    void SetMovingMechanisms(std::vector<MovingMechanism> discs) { movingMechanisms = std::move(discs); }
    // The disc grabbed last, or null; do not store.
    const MovingMechanism* CurrentMovingMechanism() const;

    // The way a disc turned from one position to the next.
    static Direction DirectionOf(MovingMechanism::Phase last, MovingMechanism::Phase next);

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The first slot without an accepted element makes the grips touchable again.
    bool IsMGFinished() override;

private:
    void SetGripColliders(bool enabled);
    void DiscSnapEnd();
    void MoveElements(MovingMechanism& disc, Direction direction);

    std::vector<MovingMechanism> movingMechanisms;
    int currentMovingMechanism = -1;  // index into movingMechanisms
    engine::SubscriptionSet _snapSubscriptions;
};

}  // namespace game
