/*
 * Runs one small state machine per layer of a bound controller. Rebind copies the controller's
 * parameters and default states into values_ and layers_; each frame Advance moves the clocks,
 * finishes or starts transitions, and reports whether the animator can sleep. While it sleeps, its
 * clocks lag behind and CatchUp replays the logged frames when they are read. Setters therefore
 * call Wake before they change anything, so that the slept frames are counted under the old
 * values.
 */
#include "engine/animation/animator.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "engine/animation/animation_system.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {
// One entry per byte value, built on the first call, so hashing costs one lookup per character.
// For example, 128 is shifted down to 1 in seven steps and the eighth yields 0xEDB88320, the
// reflected CRC-32 polynomial.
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

// Gives parameters() something lasting to refer to when no controller is set.
const std::vector<AnimatorControllerParameter>& NoParameters() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // The unsigned type keeps bytes above 127 from being sign-extended, which would change the
    // hash of non-ASCII names.
    for (unsigned char ch : name) crc = CrcTable()[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    Rejoin();  // everything starts again: nothing to catch up
    values_.clear();
    layers_.clear();
    stateHashes_.clear();
    if (!controller_) return;
    // The values are copies: changing a default in the controller, or adding a parameter, has no
    // effect here until the next Rebind.
    for (const auto& p : controller_->parameters)
        values_.push_back(Value{p.nameHash(), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : controller_->layers) {
        // A layer without states gets -1, for which StateOf returns null; Advance and Idle then
        // pass over the layer, while its index stays in step with the controller's.
        layers_.push_back(LayerState{l.states.empty() ? -1 : l.defaultState, 0.0f});
        auto& hashes = stateHashes_.emplace_back();
        for (const auto& state : l.states) hashes.push_back(StringToHash(state.name));
    }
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
            // The first value with the hash decides: if its type differs, the lookup fails with
            // the same warning as for an unknown parameter.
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
    // Wakes before the write because the new value may let a transition fire, and a sleeping
    // animator is not checked for transitions.
    Wake();
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Float, "float")) v->f = value;
}
int Animator::GetInteger(int hash) const {
    const Value* v = FindValue(hash, AnimatorControllerParameterType::Int, "integer");
    return v ? v->i : 0;
}
void Animator::SetInteger(int hash, int value) {
    Wake();
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Int, "integer")) v->i = value;
}
bool Animator::GetBool(int hash) const {
    const Value* v = FindValue(hash, AnimatorControllerParameterType::Bool, "bool");
    return v ? v->b : false;
}
void Animator::SetBool(int hash, bool value) {
    Wake();
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Bool, "bool")) v->b = value;
}
void Animator::SetTrigger(int hash) {
    Wake();
    // Stays set until a transition that reads it is taken, ResetTrigger clears it, or a Rebind
    // restores the default.
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Trigger, "trigger")) v->b = true;
}
void Animator::ResetTrigger(int hash) {
    Wake();
    if (Value* v = FindValue(hash, AnimatorControllerParameterType::Trigger, "trigger")) v->b = false;
}

const AnimatorState* Animator::StateAt(int layer, int state) const {
    // layerCount() counts the layers bound at Rebind, while the states are read from the
    // controller as it is now, so both indices are checked.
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
        info.shortNameHash = StateHash(layer, state, *s);
        info.normalizedTime = normalizedTime;
        info.length = s->length;
    }
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    // The lag has to be made up before the time is read; the reference taken below then shows the
    // current clock.
    CatchUp();
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    return InfoOf(layer, l.state, l.normalizedTime);
}

int Animator::currentStateHash(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    // Needs no CatchUp: sleeping delays only the clocks, since an animator falls asleep only when
    // no state change is possible.
    const int state = layers_[static_cast<std::size_t>(layer)].state;
    const AnimatorState* s = StateAt(layer, state);
    return s ? StateHash(layer, state, *s) : 0;
}

int Animator::StateHash(int layer, int state, const AnimatorState& s) const {
    // A state added to the controller after it was bound has no kept hash.
    const auto& hashes = stateHashes_[static_cast<std::size_t>(layer)];
    return static_cast<std::size_t>(state) < hashes.size() ? hashes[static_cast<std::size_t>(state)] : StringToHash(s.name);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    // Needs no CatchUp either, as an animator with a running transition does not sleep.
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
    // The new state may have transitions that can fire at once, so the animator has to be back in
    // the frame walk. This happens even if the state turns out to be unknown.
    Wake();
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
// Turns seconds into passes of the state: 0.5 seconds of a 2 second state add 0.25. A length of
// zero counts as one second, which avoids a division by zero. The state must not be null.
float PassesOf(const AnimatorState* s, float seconds) { return seconds / (s->length > 0.0f ? s->length : 1.0f); }
}  // namespace

void Animator::SetSpeed(float s) {
    // The speed it already has, bit for bit, changes nothing: a sleeping animator sleeps on.
    if (std::bit_cast<std::uint32_t>(s) == std::bit_cast<std::uint32_t>(speed_)) return;
    // Comes before the assignment because CatchUp multiplies by the current speed_: ten slept
    // frames of 0.1 seconds at speed 1 must add one second even if the speed now becomes 2.
    Wake();
    speed_ = s;
}

void Animator::SetUpdateMode(AnimatorUpdateMode mode) {
    // As with the speed, the slept frames must be replayed under the old mode, which picks the
    // scaled or the unscaled time.
    Wake();
    updateMode_ = mode;
}

bool Animator::Advance(AnimationSystem::FrameTimes times) {
    const float seconds = SecondsOf(times);
    for (int l = 0; l < layerCount(); ++l) {
        LayerState& layer = layers_[static_cast<std::size_t>(l)];
        const AnimatorState* s = StateOf(l);
        if (!s) continue;
        layer.normalizedTime += PassesOf(s, seconds);
        if (layer.nextState >= 0) {
            layer.nextTime += PassesOf(StateAt(l, layer.nextState), seconds);
            layer.transitionLeft -= seconds;
            // The target keeps the time it gathered while blending. With a duration of 0.25 and
            // frames of 0.1 seconds, the remainder goes 0.15, 0.05, -0.05, so the third frame
            // completes the change with the target 0.3 seconds in.
            if (layer.transitionLeft <= 0.0f) layer = LayerState{layer.nextState, layer.nextTime};
            // No other transition is considered during a blend, nor in the frame that ends it.
            continue;
        }
        TakeTransitions(l);
    }
    if (!Idle()) return false;
    walk_.sleeping = true;
    // The system counts the current frame before it calls Advance, so this number includes the
    // step just made and CatchUp will not add it twice.
    walk_.caughtUpTo = walk_.system->frame();
    return true;
}

void Animator::CatchUp() const {
    if (!walk_.sleeping) return;
    // Adds frame by frame instead of one summed time, so that rounding matches what Advance would
    // have produced. Only the current state's clock needs it, because no layer is blending during
    // sleep.
    walk_.system->ForEachFrameSince(walk_.caughtUpTo, [this](AnimationSystem::FrameTimes times) {
        const float seconds = SecondsOf(times);
        for (int l = 0; l < layerCount(); ++l)
            if (const AnimatorState* s = StateOf(l)) layers_[static_cast<std::size_t>(l)].normalizedTime += PassesOf(s, seconds);
    });
    walk_.caughtUpTo = walk_.system->frame();
}

void Animator::Wake() {
    // Must come first: Rejoin clears the sleeping flag, after which CatchUp would return without
    // doing anything.
    CatchUp();
    Rejoin();
}

void Animator::Rejoin() {
    if (!walk_.sleeping) return;
    walk_.sleeping = false;
    walk_.system->Wake(this);
}

bool Animator::Idle() const {
    for (int l = 0; l < layerCount(); ++l) {
        if (layers_[static_cast<std::size_t>(l)].nextState >= 0) return false;
        if (!StateOf(l)) continue;
        // A transition waiting only for its exit time counts as able to fire, so it keeps the
        // animator awake until the clock gets there.
        for (const auto& t : controller_->layers[static_cast<std::size_t>(l)].transitions)
            if (TransitionCanFire(l, t)) return false;
    }
    return true;
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    for (const auto& v : values_) {
        if (v.hash != c.parameterHash) continue;
        // Integers are compared as floats, so one threshold field serves both types; beyond 2^24
        // neighbouring integers can compare as equal.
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
    // A condition on a parameter that was not bound never holds, and so blocks its transition.
    return false;
}

// Everything but the exit time: the conditions read only parameters, so a transition that cannot fire
// now cannot fire before a parameter changes.
bool Animator::TransitionCanFire(int l, const AnimatorStateTransition& t) const {
    const int state = layers_[static_cast<std::size_t>(l)].state;
    // A negative fromState matches any current state.
    if (t.fromState >= 0 && t.fromState != state) return false;
    // Without this, an any-state transition would restart its own target for as long as its
    // conditions held. A transition that names its target as fromState may still re-enter it.
    if (t.fromState < 0 && t.toState == state) return false;
    if (!StateAt(l, t.toState)) return false;
    for (const auto& c : t.conditions)
        if (!ConditionHolds(c)) return false;
    return true;
}

void Animator::TakeTransitions(int l) {
    LayerState& layer = layers_[static_cast<std::size_t>(l)];
    // List order is priority: the first transition that can fire is taken and the rest wait for a
    // later frame.
    for (const auto& t : controller_->layers[static_cast<std::size_t>(l)].transitions) {
        // The clock is not wrapped at the end of a pass, so an exit time of 0.75 holds from three
        // quarters of the first pass onwards, later passes included.
        if (t.hasExitTime && layer.normalizedTime < t.exitTime) continue;
        if (!TransitionCanFire(l, t)) continue;
        // A trigger is used up by the transition that reads it.
        for (const auto& c : t.conditions)
            for (auto& v : values_)
                if (v.hash == c.parameterHash && v.type == AnimatorControllerParameterType::Trigger) v.b = false;
        // With a duration the old state stays current and keeps running beside the target until
        // Advance completes the blend; without one the layer switches at once.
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

void Animator::OnEnable() {
    walk_.system = &Runtime::Current().GetSystem<AnimationSystem>();
    walk_.sleeping = false;
    walk_.system->Add(this);
}

void Animator::OnDisable() {
    // Without the kept state the clocks start again, so catching them up would be wasted.
    if (keepStateOnDisable_) CatchUp();
    // Takes the animator off both of the system's lists, so no pointer to it stays there while it
    // is disabled.
    if (walk_.system) walk_.system->Remove(this);
    walk_.system = nullptr;
    // Cleared before Rebind, whose Rejoin would otherwise call into the system pointer just set to
    // null.
    walk_.sleeping = false;
    if (!keepStateOnDisable_) Rebind();
}

}  // namespace engine
