#pragma once
// Sliding pieces on a small board with one free cell: a piece next to the free cell is slid into it
// by one shared linear animator, set up at each grab from the piece's cell to the free cell. A slide
// that snaps home past 0.9 books the move. Solved when every entry, the free cell's included, is in
// its final cell. The boards differ only in which cells neighbour which.

#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

// One piece, or the free cell when actionObject is unset.
template <typename GridPosition>
struct SlidingPiecesGridField {
    engine::Ref<ActionObject> actionObject;
    engine::Ref<engine::Transform> startAnimatorPosition;
    GridPosition startGridPosition{};
    GridPosition finalPosition{};
    GridPosition lastGridPosition{};
    engine::Ref<engine::Transform> lastAnimatorPosition;
    engine::Ref<engine::Collider> collider;
};

template <typename GridPosition>
class SlidingPiecesMiniGame : public Base_MG_ActionAnimator {
public:
    using GridField = SlidingPiecesGridField<GridPosition>;

    ActionAnimatorTriggerMovableLinear* MainLinearAnimator() const { return mainLinearAnimator.get(); }
    void SetMainLinearAnimator(ActionAnimatorTriggerMovableLinear* slide) { mainLinearAnimator = slide; }
    std::vector<GridField>& GridFields() { return gridField; }
    void SetGridFields(std::vector<GridField> fields) { gridField = std::move(fields); }
    ActionObject* CurrentActionObject() const { return currentActionObject.get(); }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override {
        SetAnimatedActionObject(from);
        Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
        ActionAnimatorTriggerMovableLinear* slide = mainLinearAnimator.get();
        GridField* piece = EntryOf(from);
        GridField* empty = EmptyEntry();
        if (!slide || !piece || !empty || !MayMove(piece->lastGridPosition, empty->lastGridPosition)) {
            SetAnimatedActionObject(nullptr);
            return;
        }
        currentActionObject = from;
        slide->SetCurrentDistanceByPhase(0.0f);
        slide->SetAnimatedActionObject(from);
        slide->SetStartObject(piece->lastAnimatorPosition.get());
        slide->SetEndObject(empty->lastAnimatorPosition.get());
        // New ends, new length: a stale length would make the piece lag the finger on unequal spacing.
        slide->UpdateTotalDistance();
        slide->InitActionAnimation(firstPointOnInputPlane, from);
    }

    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override {
        Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
        ActionAnimatorTriggerMovableLinear* slide = mainLinearAnimator.get();
        if (slide && AnimatedActionObject() && AnimatedActionObject() == from) slide->UpdateActionAnimation(newInputPlanePoint, from);
    }

    void FinishingActionAnimation(ActionObject* from) override {
        Base_MG_ActionAnimator::FinishingActionAnimation(from);
        if (!AnimatedActionObject() || AnimatedActionObject() != from) return;
        if (ActionAnimatorTriggerMovableLinear* slide = mainLinearAnimator.get()) slide->FinishingActionAnimation(from);
        SetAnimatedActionObject(nullptr);
    }

protected:
    // Whether a piece in cell `piece` may slide into the free cell `empty`.
    virtual bool MayMove(GridPosition piece, GridPosition empty) const = 0;

    void Awake() override {
        Base_MG_ActionAnimator::Awake();
        for (GridField& entry : gridField) {
            entry.lastGridPosition = entry.startGridPosition;
            entry.lastAnimatorPosition = entry.startAnimatorPosition;
            if (ActionObject* object = entry.actionObject.get()) entry.collider = object->gameObject()->template GetComponent<engine::Collider>();
        }
        if (ActionAnimatorTriggerMovableLinear* slide = mainLinearAnimator.get()) {
            _snapStart = slide->AnimatorSnapStart.Subscribe([this](ActionAnimatorTriggerMovableSimpleBase*, bool) { SetColliders(false); });
            _snapEnd = slide->AnimatorSnapEnd.Subscribe(
                [this](ActionAnimatorTriggerMovableSimpleBase*, bool stoppedByUser) { SlideSnapEnd(stoppedByUser); });
        }
    }

    void OnDestroy() override {
        _snapStart.Reset();  // the slide may outlive this component
        _snapEnd.Reset();
        Base_MG_ActionAnimator::OnDestroy();
    }

    // The first entry off its final cell makes the pieces touchable again.
    bool IsMGFinished() override {
        for (const GridField& entry : gridField) {
            if (entry.lastGridPosition != entry.finalPosition) {
                SetColliders(true);
                return false;
            }
        }
        return true;
    }

private:
    GridField* EntryOf(const ActionObject* object) {
        if (!object) return nullptr;
        for (GridField& entry : gridField)
            if (entry.actionObject.get() == object) return &entry;
        return nullptr;
    }
    GridField* EmptyEntry() {
        for (GridField& entry : gridField)
            if (!entry.actionObject) return &entry;
        return nullptr;
    }
    void SetColliders(bool enabled) {
        for (GridField& entry : gridField)
            if (engine::Collider* c = entry.collider.get()) c->SetEnabled(enabled);
    }
    void SlideSnapEnd(bool stoppedByUser) {
        if (!stoppedByUser) {
            const ActionAnimatorTriggerMovableLinear* slide = mainLinearAnimator.get();
            GridField* piece = EntryOf(currentActionObject.get());
            GridField* empty = EmptyEntry();
            if (slide && piece && empty && slide->CurrentPhase() > 0.9f) {
                std::swap(piece->lastAnimatorPosition, empty->lastAnimatorPosition);
                std::swap(piece->lastGridPosition, empty->lastGridPosition);
            }
            currentActionObject = nullptr;
        }
        CheckEndMG();
    }

    engine::Ref<ActionAnimatorTriggerMovableLinear> mainLinearAnimator;
    std::vector<GridField> gridField;
    engine::Ref<ActionObject> currentActionObject;
    engine::Subscription _snapStart;
    engine::Subscription _snapEnd;
};

}  // namespace game
