/*
 * Assembles the recurring pieces of puzzle stages from engine objects and the game's components,
 * and returns the part that the caller goes on to wire. Positions are given in world space, also
 * for pieces that end up under a parent. Pieces to be dragged get a trigger box on the
 * "ActionObjects" layer and an input plane of their own, while doors get a plain collider and an
 * id.
 */
#include "content/puzzle_parts.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "objects/phase_info.h"
#include "player/input/input_plane_marker.h"

namespace content {

// Each call makes a new asset, so changing one range leaves the others alone; to share a range,
// pass the same pointer around.
std::shared_ptr<game::PhaseInfo> PhaseRange(const char* name, float phase, float plus, float minus) {
    auto p = engine::MakeAsset<game::PhaseInfo>(name);
    p->SetPhase(phase);
    p->SetRangePlus(plus);
    p->SetRangeMinus(minus);
    return p;
}

game::ActionAnimatorTriggerMovableAngular* AddKnobDial(const char* name, engine::Vector3 pivot, float rim, float knob, float endAngle,
                                                       std::vector<std::shared_ptr<game::PhaseInfo>> snaps,
                                                       const std::shared_ptr<game::AnimatorMovableAngularData>& tuning) {
    // The turning object sits at the pivot itself, since it is also the dial's animation pivot.
    auto* turning = engine::GameObject::Create(name);
    turning->transform()->SetPosition(pivot);
    auto* dial = turning->AddComponent<game::ActionAnimatorTriggerMovableAngular>();

    // The knob starts straight above the pivot: a pivot at (0, 1, 3) with a rim of 0.5 puts it at
    // (0, 1.5, 3).
    const engine::Vector3 knobAt = pivot + engine::Vector3(0.0f, rim, 0.0f);
    auto* knobObject = engine::GameObject::Create(std::string(name) + " knob");
    knobObject->transform()->SetPosition(knobAt);
    // Parented after it is placed, keeping its world position; from then on the turning part
    // carries the knob round.
    knobObject->transform()->SetParent(turning->transform(), true);
    knobObject->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    auto* box = knobObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({knob, knob, knob});
    auto* piece = knobObject->AddComponent<game::ActionObject>();
    // The plane is left without a parent on purpose of the drag: it stays still while the knob
    // turns, so the surface that input is read on doesn't move with the part.
    auto* plane = engine::GameObject::Create(std::string(name) + " input plane");
    plane->transform()->SetPosition(knobAt);
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    piece->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());

    dial->SetAnimationPivot(turning->transform());
    dial->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
    dial->SetAnimatedActionObject(piece);
    dial->SetAnimatorData_MovableAngular(tuning);
    // One tuning asset serves both the angular and the simple settings, so a change to it reaches
    // both, and every other dial given the same asset.
    dial->SetAnimatorData_MovableSimple(tuning);
    dial->SetEndAngle(endAngle);
    dial->SetSnaps(std::move(snaps));
    // The link runs both ways: the dial knows the piece that drives it, and the piece lists the
    // dial as a receiver. A caller that adds more receivers should append them, as the dial is
    // expected first.
    piece->RecieverAnimators().emplace_back(dial);
    return dial;
}

engine::Animator* AddStateMachine(const char* name, engine::Vector3 at, std::initializer_list<const char*> states) {
    auto controller = engine::MakeAsset<engine::AnimatorController>(std::string(name) + " states");
    engine::AnimatorControllerLayer layer;
    // The layer is copied into the controller below, so its states have to be complete by then.
    // They keep the order of the list.
    for (const char* state : states) layer.states.push_back({state, 1.0f});
    controller->layers.push_back(layer);
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* machine = go->AddComponent<engine::Animator>();
    machine->SetRuntimeAnimatorController(controller);
    return machine;
}

// Graphs refer to scene objects by such ids, so pass the same id asset that the graph holds.
engine::GameObject* AddIdentified(const std::string& name, const std::shared_ptr<game::ObjectID>& id, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<game::IdentifiableComponent>()->SetCompID(id);
    return go;
}

game::ActionObject* AddTouchablePiece(const std::string& name, engine::Vector3 at, float size, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    // Placed first and parented second, so `at` stays a world position whatever the parent's own
    // place is.
    go->transform()->SetParent(parent, true);
    go->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({size, size, size});
    // Unlike a dial's knob, the piece can't be picked up at first. It also has no receivers yet;
    // the caller adds them to the returned piece.
    box->SetEnabled(false);
    auto* piece = go->AddComponent<game::ActionObject>();
    auto* plane = engine::GameObject::Create(name + "InputPlane");
    plane->transform()->SetPosition(at);
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    piece->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());
    return piece;
}

engine::GameObject* AddHallDoor(const std::string& name, const std::shared_ptr<game::ObjectID>& id, engine::Vector3 at,
                                engine::Vector3 size) {
    // The collider's trigger flag and the object's layer are left as created, unlike those of the
    // pieces above.
    auto* door = engine::GameObject::Create(name);
    door->transform()->SetPosition(at);
    door->AddComponent<game::IdentifiableComponent>()->SetCompID(id);
    door->AddComponent<engine::BoxCollider>()->SetSize(size);
    return door;
}

}  // namespace content
