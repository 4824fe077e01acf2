#pragma once
// Plays an AnimatorController: parameter values by name or name hash, and per layer the current state
// and its normalised time (passes completed plus the fraction of the current one), advanced each frame
// by the scaled frame time times speed.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/component.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool IsName(std::string_view name) const;
};

// Normal advances by the scaled frame time; UnscaledTime also while the game is paused.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator&) = default;
    std::unique_ptr<Component> Clone() const override {
        CatchUp();
        return std::make_unique<Animator>(*this);
    }

    // The hash by which states and parameters are named (CRC-32 of the text).
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Resets every parameter to its default and every layer to its default state at time 0.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Off by default: disabling the animator puts every parameter and layer back to its start.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool value) { keepStateOnDisable_ = value; }
    // Every parameter to its default, every layer to its default state at time 0.
    void Rebind();

    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode);

    float speed() const { return speed_; }
    void SetSpeed(float s);

    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetFloat(int hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    int GetInteger(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetInteger(int hash, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The hash of the current state's name on the layer (0 for none): GetCurrentAnimatorStateInfo's
    // shortNameHash without the time.
    int currentStateHash(int layer) const;
    // Jumps to the state on the layer at the normalised time. An unknown state or layer logs a warning
    // and changes nothing.
    void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    bool HasState(int layer, int stateHash) const;
    bool IsInTransition(int layer) const;
    // The state a running transition leads to (a default info when none runs).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    // Advances every layer by the frame's time times speed and takes the transitions whose conditions
    // hold. True when the animator then sleeps (see animation_system.h).
    bool Advance(AnimationSystem::FrameTimes times);
    // A sleeping animator's clocks are brought up to date (they are part of what it shows, so const).
    void CatchUp() const;
    // Brought up to date and back in the frame walk, before anything it reads changes.
    void Wake();
    // Back in the frame walk as it stands.
    void Rejoin();
    // No layer is blending and no transition can fire until a parameter changes.
    bool Idle() const;
    bool TransitionCanFire(int layer, const AnimatorStateTransition& t) const;
    float SecondsOf(AnimationSystem::FrameTimes times) const {
        return (updateMode_ == AnimatorUpdateMode::UnscaledTime ? times.unscaled : times.scaled) * speed_;
    }

    struct Value {
        int hash;
        AnimatorControllerParameterType type;
        float f;
        int i;
        bool b;
    };
    struct LayerState {
        int state;
        float normalizedTime;
        int nextState = -1;  // the target of a running transition
        float nextTime = 0.0f;
        float transitionLeft = 0.0f;  // seconds
    };
    Value* FindValue(int hash, AnimatorControllerParameterType type, const char* what);
    const Value* FindValue(int hash, AnimatorControllerParameterType type, const char* what) const;
    const AnimatorState* StateOf(int layer) const;
    const AnimatorState* StateAt(int layer, int state) const;
    bool ConditionHolds(const AnimatorCondition& condition) const;
    void TakeTransitions(int layer);
    AnimatorStateInfo InfoOf(int layer, int state, float normalizedTime) const;
    int StateHash(int layer, int state, const AnimatorState& s) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<std::vector<int>> stateHashes_;  // by layer and state, made at Rebind
    mutable std::vector<LayerState> layers_;  // caught up on reads while sleeping
    // Where the animator is walked; a copy starts outside any system.
    struct Walk {
        Walk() = default;
        Walk(const Walk&) {}
        Walk& operator=(const Walk&) { return *this; }
        AnimationSystem* system = nullptr;  // while enabled
        bool sleeping = false;
        std::uint64_t caughtUpTo = 0;  // the last frame a sleeping animator's clocks include
    };
    mutable Walk walk_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
};

}  // namespace engine
