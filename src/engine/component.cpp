#include "engine/component.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!awake_ || !gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) return;
    Runtime& rt = Runtime::Current();
    if (value && !callbacksEnabled_) rt.EnableBehaviour(this);
    else if (!value && callbacksEnabled_) rt.DisableBehaviour(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && IsAlive();
}

Script::~Script() {
    if (Runtime::HasCurrent()) Runtime::Current().StopRoutines(this, nullptr, 0);
}

RoutineHandle Script::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine), std::string());
}

RoutineHandle Script::StartRoutine(std::string_view name, std::any argument) {
    auto it = routineFactories_.find(std::string(name));
    if (it == routineFactories_.end()) {
        Log::Error("Routine '" + std::string(name) + "' is not registered.");
        return {};
    }
    return Runtime::Current().StartRoutine(this, it->second(argument), std::string(name));
}

void Script::StopRoutine(std::string_view name) {
    const std::string n(name);
    Runtime::Current().StopRoutines(this, &n, 0);
}

void Script::StopRoutine(RoutineHandle handle) {
    if (handle.id != 0) Runtime::Current().StopRoutines(this, nullptr, handle.id);
}

void Script::StopAllRoutines() { Runtime::Current().StopRoutines(this, nullptr, 0); }

bool Script::IsRoutineRunning(RoutineHandle handle) const {
    return handle.id != 0 && Runtime::Current().IsRoutineRunning(handle.id);
}

void Script::RegisterRoutine(std::string name, RoutineFactory factory) {
    routineFactories_[std::move(name)] = std::move(factory);
}

}  // namespace engine
