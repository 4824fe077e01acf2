#pragma once
// The animation state machine an animator node drives: the first one on the identified object.

#include <memory>

#include "engine/animation/animator.h"
#include "logic/scene/scene_targets.h"

namespace game {

inline engine::Animator* EngineAnimatorOf(const std::shared_ptr<ObjectID>& object) {
    engine::GameObject* go = TargetObject(object);
    return go ? go->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace game
