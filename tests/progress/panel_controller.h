#pragma once
// A panel's state machine: "Closed" <-> "Opened" on a bool parameter, each change blending for 0.1 s.

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"

namespace progress_test {

inline std::shared_ptr<engine::AnimatorController> PanelController(const char* parameter = "ChangeState") {
    auto c = engine::MakeAsset<engine::AnimatorController>("panel");
    c->parameters.push_back({parameter, engine::AnimatorControllerParameterType::Bool});
    engine::AnimatorControllerLayer layer;
    layer.states = {{"Closed", 1.0f}, {"Opened", 1.0f}};
    engine::AnimatorStateTransition open{0, 1, {}, false, 1.0f, 0.1f};
    open.conditions.emplace_back(parameter, engine::AnimatorConditionMode::If);
    engine::AnimatorStateTransition close{1, 0, {}, false, 1.0f, 0.1f};
    close.conditions.emplace_back(parameter, engine::AnimatorConditionMode::IfNot);
    layer.transitions = {open, close};
    c->layers.push_back(layer);
    return c;
}

// An inactive object with such a state machine, animating on unscaled time.
inline engine::Animator* PanelObject(const char* name, const char* parameter = "ChangeState",
                                     engine::Transform* parent = nullptr) {
    auto* go = parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
    auto* a = go->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(PanelController(parameter));
    a->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    go->SetActive(false);
    return a;
}

}  // namespace progress_test
