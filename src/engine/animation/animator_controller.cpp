/*
 * Hashes parameter names with Animator::StringToHash, so a parameter and a condition on the same
 * name hold equal hashes.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animator.h"

namespace engine {

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

// The hash is taken from the member, as the argument has been moved from; parameter must stay
// declared before parameterHash.
AnimatorCondition::AnimatorCondition(std::string parameterName, AnimatorConditionMode conditionMode, float value)
    : parameter(std::move(parameterName)), parameterHash(Animator::StringToHash(parameter)), mode(conditionMode), threshold(value) {}

}  // namespace engine
