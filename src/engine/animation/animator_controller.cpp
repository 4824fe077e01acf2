#include "engine/animation/animator_controller.h"

#include "engine/animation/animator.h"

namespace engine {

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

}  // namespace engine
