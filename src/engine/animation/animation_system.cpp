#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/time.h"

namespace engine {

void AnimationSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) { std::erase(animators_, animator); }

void AnimationSystem::Render() {
    scratch_.assign(animators_.begin(), animators_.end());
    const float dt = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (Animator* a : scratch_)
        if (std::find(animators_.begin(), animators_.end(), a) != animators_.end())
            a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
}

}  // namespace engine
