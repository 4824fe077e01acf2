#pragma once
// Advances the enabled animators of a runtime once per frame, after the late updates.

#include <vector>

#include "engine/engine_module.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineModule {
public:
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Render() override;

private:
    std::vector<Animator*> animators_;
    std::vector<Animator*> scratch_;
};

}  // namespace engine
