#pragma once
// Pieces the sample's puzzle stages are made of: phase ranges, dials turned by a knob on their rim,
// state machines, and the doors in the hall that lead to the puzzles.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class ActionAnimatorTriggerMovableAngular;
class ActionObject;
class AnimatorMovableAngularData;
class ObjectID;
class PhaseInfo;
}  // namespace game

namespace content {

std::shared_ptr<game::PhaseInfo> PhaseRange(const char* name, float phase, float plus, float minus);

// A part turning about the view axis at `pivot` through `endAngle` degrees, counter-clockwise as
// seen, by a knob of size `knob` on top of its rim; the knob's first receiver is the part.
game::ActionAnimatorTriggerMovableAngular* AddKnobDial(const char* name, engine::Vector3 pivot, float rim, float knob, float endAngle,
                                                       std::vector<std::shared_ptr<game::PhaseInfo>> snaps,
                                                       const std::shared_ptr<game::AnimatorMovableAngularData>& tuning);

// A state machine on its own object at `at`, with one layer of the named states.
engine::Animator* AddStateMachine(const char* name, engine::Vector3 at, std::initializer_list<const char*> states);

// An object at `at`, registered under id at wake-up.
engine::GameObject* AddIdentified(const std::string& name, const std::shared_ptr<game::ObjectID>& id, engine::Vector3 at);

// A touchable cube of side `size` under parent, with its input plane facing the view; its collider stays
// off until a minigame or a graph switches it on.
game::ActionObject* AddTouchablePiece(const std::string& name, engine::Vector3 at, float size, engine::Transform* parent);

// A door in the hall, registered under id, that a tap finds by ray on its collider of `size`.
engine::GameObject* AddHallDoor(const std::string& name, const std::shared_ptr<game::ObjectID>& id, engine::Vector3 at,
                                engine::Vector3 size);

}  // namespace content
