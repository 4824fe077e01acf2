#pragma once
// Keeps the parameters and layer states of the animation state machine on its object across
// disabling and enabling: a snapshot taken before the object is disabled is put back when it is
// enabled again. Nothing of this is saved to disk.

#include <unordered_map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/component.h"

namespace game {

class SaveAnimatorStateAndValues : public engine::Script {
public:
    struct AnimatorParameterValue {
        engine::AnimatorControllerParameterType m_Type = engine::AnimatorControllerParameterType::Float;
        float m_Float = 0.0f;
        bool m_Bool = false;
        int m_Int = 0;
    };
    struct AnimatorLayerState {
        int m_ShortNameHash = 0;
        float m_NormalizedTime = 0.0f;
    };

    engine::Ref<engine::Animator> m_Animator;
    std::unordered_map<int, AnimatorParameterValue> m_Parameters;
    std::vector<AnimatorLayerState> m_LayerStates;

    // Takes the state machine of the object and makes one record per parameter (triggers aside) and layer.
    void Init();
    // Reads every stored parameter and every layer's current state and time.
    void saveAnimatorStatesAndValues();

protected:
    // Writes the snapshot back; nothing before the first snapshot.
    void OnEnable() override;

private:
    bool _hasSnapshot = false;
};

}  // namespace game
