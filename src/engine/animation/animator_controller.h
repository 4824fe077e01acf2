#pragma once
// The designers' state machine of an Animator: named parameters and layers of named states.

#include <string>
#include <vector>

#include "engine/data_asset.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one pass
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A test of one parameter: If and IfNot read a bool or trigger, the others compare a number.
struct AnimatorCondition {
    AnimatorCondition(std::string parameterName, AnimatorConditionMode conditionMode, float value = 0.0f);
    std::string parameter;
    int parameterHash;
    AnimatorConditionMode mode;
    float threshold;
};

// From one state (or from any state, -1) to another when every condition holds and, with an exit
// time, once the source has played that far (normalised). The blend lasts duration seconds, during
// which the source stays the current state.
struct AnimatorStateTransition {
    int fromState = -1;
    int toState = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // index into states
    std::vector<AnimatorStateTransition> transitions;  // tried in list order
};

class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

}  // namespace engine
