/*
 * Init builds blank records for the animator's parameters and layers, saveAnimatorStatesAndValues
 * fills them, and OnEnable writes them back. Parameters are matched by name hash and layers by
 * index. The snapshot has to be requested by a caller, and it stays in force for later enables
 * until another one or a new Init replaces it.
 */
#include "objects/save_animator_state_and_values.h"

namespace game {

using engine::AnimatorControllerParameterType;

void SaveAnimatorStateAndValues::Init() {
    m_Animator = GetComponent<engine::Animator>();
    m_Parameters.clear();
    m_LayerStates.clear();
    // The new records hold only defaults; with the flag still set, OnEnable would write zeros and
    // state hash 0 to the animator.
    _hasSnapshot = false;
    engine::Animator* animator = m_Animator.get();
    if (!animator) return;
    for (const auto& p : animator->parameters()) {
        // Triggers get no record, so the Trigger cases in the switches below have nothing to do.
        if (p.type == AnimatorControllerParameterType::Trigger) continue;
        AnimatorParameterValue value;
        value.m_Type = p.type;
        m_Parameters[p.nameHash()] = value;
    }
    m_LayerStates.resize(static_cast<std::size_t>(animator->layerCount()));
}

void SaveAnimatorStateAndValues::OnEnable() {
    if (!m_Animator) Init();
    engine::Animator* animator = m_Animator.get();
    if (!animator || !_hasSnapshot) return;
    for (const auto& [hash, value] : m_Parameters) {
        switch (value.m_Type) {
            case AnimatorControllerParameterType::Float: animator->SetFloat(hash, value.m_Float); break;
            case AnimatorControllerParameterType::Int: animator->SetInteger(hash, value.m_Int); break;
            case AnimatorControllerParameterType::Bool: animator->SetBool(hash, value.m_Bool); break;
            case AnimatorControllerParameterType::Trigger: break;
        }
    }
    // Each layer goes straight to its stored state and time: a layer saved at 0.4 resumes at 0.4.
    for (std::size_t layer = 0; layer < m_LayerStates.size(); ++layer)
        animator->Play(m_LayerStates[layer].m_ShortNameHash, static_cast<int>(layer), m_LayerStates[layer].m_NormalizedTime);
}

void SaveAnimatorStateAndValues::saveAnimatorStatesAndValues() {
    // Looks for the animator again if none was found at enabling, so one added later is picked up
    // here.
    if (!m_Animator) Init();
    engine::Animator* animator = m_Animator.get();
    if (!animator) return;
    for (auto& [hash, value] : m_Parameters) {
        switch (value.m_Type) {
            case AnimatorControllerParameterType::Float: value.m_Float = animator->GetFloat(hash); break;
            case AnimatorControllerParameterType::Int: value.m_Int = animator->GetInteger(hash); break;
            case AnimatorControllerParameterType::Bool: value.m_Bool = animator->GetBool(hash); break;
            case AnimatorControllerParameterType::Trigger: break;
        }
    }
    for (std::size_t layer = 0; layer < m_LayerStates.size(); ++layer) {
        // Reads just the layer's current state; a transition under way is not recorded.
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(static_cast<int>(layer));
        m_LayerStates[layer] = AnimatorLayerState{info.shortNameHash, info.normalizedTime};
    }
    // Set once the records are filled, this allows OnEnable to use them.
    _hasSnapshot = true;
}

}  // namespace game
