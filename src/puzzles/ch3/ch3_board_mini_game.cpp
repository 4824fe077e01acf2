/*
 * Reacts to the triggers of the lines that pieces ride: the line before a finish opens or closes
 * that piece's finish line, and the finish line marks the piece done. Awake subscribes the
 * handlers and stores each switch's first parent, to which a dropped switch returns. The isFinish
 * flags are only ever set here, not cleared; they decide IsMGFinished and keep finished pieces out
 * of REFLNODE_setColliders.
 */
#include "puzzles/ch3/ch3_board_mini_game.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/reflection/class_binder.h"
#include "objects/action_object.h"
#include "player/input/input_action_manager.h"

namespace game {

namespace {
const engine::ClassRegistration<CH3_BoardMiniGame, engine::Script> ch3BoardMiniGameReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_setColliders"), &CH3_BoardMiniGame::REFLNODE_setColliders);
});

void EnablePiece(const ActionObject* piece, bool enabled) {
    if (engine::Collider* collider = piece ? piece->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
}
}  // namespace

void CH3_BoardMiniGame::Awake() {
    Base_MG_ActionAnimator::Awake();
    // One listener per line: a line shared by several pieces is handled for all of them at once.
    std::vector<const ActionAnimatorTriggerMovableLinear*> heard;
    // Both roles share the heard list, so a line should serve either as a finish or as a
    // before-finish: it keeps the handler it was first given.
    auto listen = [&](ActionAnimatorTriggerMovableLinear* line, void (CH3_BoardMiniGame::*handle)(const ActionAnimatorTriggerBase*)) {
        if (!line || std::find(heard.begin(), heard.end(), line) != heard.end()) return;
        heard.push_back(line);
        _subscriptions.Add(line->ImmediateTriggerEvent.Subscribe([this, handle](ActionAnimatorTriggerBase* l) { (this->*handle)(l); }));
    };
    for (SwitchComponent& piece : switchComp) {
        listen(piece.linearAnimatorFinish.get(), &CH3_BoardMiniGame::FinishTrigger);
        listen(piece.linearAnimatorBFinish.get(), &CH3_BoardMiniGame::BeforeFinishTrigger);
        // Stored before a trigger can hang the switch on its piece; afterwards the first parent
        // could no longer be read from the switch.
        piece.oldParent = piece.tSwitch ? piece.tSwitch->parent() : nullptr;
    }
}

void CH3_BoardMiniGame::OnDestroy() {
    _subscriptions.Clear();  // the lines may outlive this component
    Base_MG_ActionAnimator::OnDestroy();
}

void CH3_BoardMiniGame::SetAccessible(const std::string& lineID, bool accessible) {
    // The network's setter takes the negated sense, hence the inversion.
    if (ActionAnimatorMultiLinearMultiActionObject* network = multiLinearAnim.get()) network->SetNotAccessible(lineID, !accessible);
}

// Only the piece that the line carries now picks up or drops its switch.
void CH3_BoardMiniGame::BeforeFinishTrigger(const ActionAnimatorTriggerBase* line) {
    for (SwitchComponent& piece : switchComp) {
        const ActionAnimatorTriggerMovableLinear* before = piece.linearAnimatorBFinish.get();
        if (before != line || !piece.actionObject || piece.actionObject.get() != before->AnimatedActionObject()) continue;
        engine::Transform* sw = piece.tSwitch.get();
        // The trigger alone does not tell whether the piece has arrived or is leaving; the line's
        // phase does. Inside the range the switch is taken along, outside it is given back.
        if (PhaseInfo::IsInPhaseRange(beforeFinish_1.get(), before->CurrentPhase())) {
            if (sw) sw->SetParent(piece.actionObject->transform(), true);
            SetAccessible(piece.uniqueID, true);
        } else {
            if (sw) {
                sw->SetParent(piece.oldParent.get(), true);
                // Puts the switch at its old parent's origin, wherever the piece let go of it.
                sw->SetLocalPosition(engine::Vector3::Zero());
            }
            SetAccessible(piece.uniqueID, false);
        }
    }
}

void CH3_BoardMiniGame::FinishTrigger(const ActionAnimatorTriggerBase* line) {
    // Comes before the pieces are locked, so the drag that brought one here does not go on over a
    // disabled collider.
    InputActionManager::Instance()->CancelCurrentAll();
    for (SwitchComponent& piece : switchComp) {
        // Matches by line alone, without asking which piece is on it, so pieces that share a
        // finish line are marked done together.
        if (piece.linearAnimatorFinish.get() != line) continue;
        piece.isFinish = true;
        EnablePiece(piece.actionObject.get(), false);
        SetAccessible(piece.uniqueID, false);
    }
    CheckEndMG();
}

bool CH3_BoardMiniGame::IsMGFinished() {
    // With no pieces configured this is true.
    return std::all_of(switchComp.begin(), switchComp.end(), [](const SwitchComponent& piece) { return piece.isFinish; });
}

void CH3_BoardMiniGame::REFLNODE_setColliders() {
    for (const SwitchComponent& piece : switchComp)
        if (!piece.isFinish) EnablePiece(piece.actionObject.get(), true);
}

}  // namespace game
