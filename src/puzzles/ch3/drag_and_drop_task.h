#pragma once
// What the drag-and-drop tasks share: a place to drop on, a resting place, the layers of a piece while
// dragged and at rest, the grab and put-back sounds, and a drop judged by the pointer's ray. Every
// successful drop sends the end signal: the tasks count as solved at any time.

#include <string>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "puzzles/contract/base_mg_action_animator.h"
#include "puzzles/contract/pointer_drop.h"

namespace game {

class DragAndDropTask : public Base_MG_ActionAnimator {
public:
    engine::Ref<engine::Collider> placeCollider;
    engine::Ref<engine::Transform> startPosition;
    const std::string LayerOnDrag = "InvObj3DDragObject";
    const std::string LayerOnDefault = "ActionObjects";
    std::string initSound;
    std::string finishSound;

protected:
    bool IsMGFinished() override { return true; }
    // The pointer is let go over the place.
    bool IsDropOnPlace() const { return IsPointerDropOn(placeCollider.get()); }
};

}  // namespace game
