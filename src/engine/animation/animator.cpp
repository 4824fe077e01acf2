#include "engine/animation/animator.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/animation/animation_system.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

const std::vector<AnimatorControllerParameter>& NoParameters() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) crc = CrcTable()[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        values_.push_back(Value{p.nameHash(), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : controller_->layers) layers_.push_back(LayerState{l.states.empty() ? -1 : l.defaultState, 0.0f});
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    return controller_ ? controller_->parameters : NoParameters();
}

Animator::Value* Animator::FindValue(int hash, AnimatorControllerParameterType type, const char* what) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->FindValue(hash, type, what));
}

const Animator::Value* Animator::FindValue(int hash, AnimatorControllerParameterType type, const char* what) const {
    for (const auto& v : values_)
        if (v.hash == hash) {
            if (v.type == type) return &v;
            break;
        }
    std::string text = "Animator: no ";
    text += what;
    text += " parameter with hash ";
    text += std::to_string(hash);
    Log::Warning(text);
    return nullptr;
}

float Animator::GetFloat(int hash) const {
    const Value* v = FindValue(hash, AnimatorControllerParameterType::Float, "float");
    return v ? v->f : 0.0f;
}
void Animator::SetFloat(int hash, float value) {
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Float, "float")) v->f = value;
}
int Animator::GetInteger(int hash) const {
    const Value* v = FindValue(hash, AnimatorControllerParameterType::Int, "integer");
    return v ? v->i : 0;
}
void Animator::SetInteger(int hash, int value) {
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Int, "integer")) v->i = value;
}
bool Animator::GetBool(int hash) const {
    const Value* v = FindValue(hash, AnimatorControllerParameterType::Bool, "bool");
    return v ? v->b : false;
}
void Animator::SetBool(int hash, bool value) {
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Bool, "bool")) v->b = value;
}
void Animator::SetTrigger(int hash) {
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Trigger, "trigger")) v->b = true;
}
void Animator::ResetTrigger(int hash) {
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Trigger, "trigger")) v->b = false;
}

const AnimatorState* Animator::StateAt(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
    const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(state)] : nullptr;
}

const AnimatorState* Animator::StateOf(int layer) const {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    return StateAt(layer, layers_[static_cast<std::size_t>(layer)].state);
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, float normalizedTime) const {
    AnimatorStateInfo info;
    if (const AnimatorState* s = StateAt(layer, state)) {
        info.shortNameHash = StringToHash(s->name);
        info.normalizedTime = normalizedTime;
        info.length = s->length;
    }
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    return InfoOf(layer, l.state, l.normalizedTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    return InfoOf(layer, l.nextState, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].nextState >= 0;
}

bool Animator::HasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return false;
    for (const auto& s : controller_->layers[static_cast<std::size_t>(layer)].states)
        if (StringToHash(s.name) == stateHash) return true;
    return false;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (controller_ && layer >= 0 && layer < layerCount()) {
        const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (StringToHash(states[i].name) != stateHash) continue;
            layers_[static_cast<std::size_t>(layer)] = LayerState{static_cast<int>(i), normalizedTime};  // ends a transition
            return;
        }
    }
    Log::Warning("Animator.Play: state " + std::to_string(stateHash) + " not found on layer " + std::to_string(layer));
}

namespace {
float PassesOf(const AnimatorState* s, float seconds) { return seconds / (s->length > 0.0f ? s->length : 1.0f); }
}  // namespace

void Animator::Advance(float dt) {
    const float seconds = dt * speed_;
    for (int l = 0; l < layerCount(); ++l) {
        LayerState& layer = layers_[static_cast<std::size_t>(l)];
        const AnimatorState* s = StateOf(l);
        if (!s) continue;
        layer.normalizedTime += PassesOf(s, seconds);
        if (layer.nextState >= 0) {
            layer.nextTime += PassesOf(StateAt(l, layer.nextState), seconds);
            layer.transitionLeft -= seconds;
            if (layer.transitionLeft <= 0.0f) layer = LayerState{layer.nextState, layer.nextTime};
            continue;
        }
        TakeTransitions(l);
    }
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    for (const auto& v : values_) {
        if (v.hash != c.parameterHash) continue;
        const float number = v.type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        switch (c.mode) {
            case AnimatorConditionMode::If: return v.b;
            case AnimatorConditionMode::IfNot: return !v.b;
            case AnimatorConditionMode::Greater: return number > c.threshold;
            case AnimatorConditionMode::Less: return number < c.threshold;
            case AnimatorConditionMode::Equals: return number == c.threshold;
            case AnimatorConditionMode::NotEqual: return number != c.threshold;
        }
    }
    return false;
}

void Animator::TakeTransitions(int l) {
    LayerState& layer = layers_[static_cast<std::size_t>(l)];
    for (const auto& t : controller_->layers[static_cast<std::size_t>(l)].transitions) {
        if (t.fromState >= 0 && t.fromState != layer.state) continue;
        if (t.fromState < 0 && t.toState == layer.state) continue;
        if (!StateAt(l, t.toState)) continue;
        if (t.hasExitTime && layer.normalizedTime < t.exitTime) continue;
        bool holds = true;
        for (const auto& c : t.conditions) holds = holds && ConditionHolds(c);
        if (!holds) continue;
        // A trigger is used up by the transition that reads it.
        for (const auto& c : t.conditions)
            for (auto& v : values_)
                if (v.hash == c.parameterHash && v.type == AnimatorControllerParameterType::Trigger) v.b = false;
        if (t.duration > 0.0f) {
            layer.nextState = t.toState;
            layer.nextTime = 0.0f;
            layer.transitionLeft = t.duration;
        } else {
            layer = LayerState{t.toState, 0.0f};
        }
        return;
    }
}

void Animator::OnEnable() { Runtime::Current().GetSystem<AnimationSystem>().Add(this); }
void Animator::OnDisable() {
    Runtime::Current().GetSystem<AnimationSystem>().Remove(this);
    if (!keepStateOnDisable_) Rebind();
}

}  // namespace engine
