/*
 * Connects components to the services behind them: storage comes from ComponentPool, enabling goes
 * through RuntimeAccess, and routines run in the current runtime's scheduler with the script as
 * their owner. A component without a GameObject still answers, with a null transform and the tag
 * "Untagged".
 */
#include "engine/component.h"

#include <cstddef>
#include <functional>
#include <new>

#include "engine/log.h"
#include "engine/runtime_access.h"
#include "engine/transform.h"

namespace engine {

void* Component::operator new(std::size_t bytes) {
    return detail::ComponentPool::OfSize(bytes, alignof(std::max_align_t)).Allocate();
}
void* Component::operator new(std::size_t bytes, std::align_val_t alignment) {
    return detail::ComponentPool::OfSize(bytes, static_cast<std::size_t>(alignment)).Allocate();
}
void* Component::operator new(std::size_t bytes, detail::ComponentPool& pool) {
    // The slots of a pool have a fixed size, so a larger object would run into the next one.
    if (bytes > pool.slotBytes()) throw std::bad_alloc();
    return pool.Allocate();
}
void Component::operator delete(void* p) noexcept { detail::ComponentPool::Free(p); }
void Component::operator delete(void* p, std::align_val_t) noexcept { detail::ComponentPool::Free(p); }
// The language calls this form when a constructor throws after the pool form of new; it gives the
// slot back.
void Component::operator delete(void* p, detail::ComponentPool&) noexcept { detail::ComponentPool::Free(p); }

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the checks, so a change made before waking or on an inactive object is kept
    // although no callback runs now.
    enabled_ = value;
    if (!awake_ || !gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) return;
    Runtime& rt = Runtime::Current();
    // callbacksEnabled_ keeps OnEnable and OnDisable paired: a change is passed on only when the
    // opposite callback was the last to run.
    if (value && !callbacksEnabled_) RuntimeAccess::EnableBehaviour(rt, this);
    else if (!value && callbacksEnabled_) RuntimeAccess::DisableBehaviour(rt, this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && IsAlive();
}

Script::~Script() {
    // A null name with id 0 selects all routines of this script, as in StopAllRoutines. A script
    // may outlive the runtime, and then there is no scheduler to ask.
    if (Runtime::HasCurrent()) RuntimeAccess::Routines(Runtime::Current()).Stop(this, nullptr, 0);
}

void Script::SkipFrameCallback(FrameCallback callback, bool skip) {
    // Skipping LateUpdate (4) when Update (2) is already skipped gives 6; taking Update back
    // leaves 4.
    const auto skipped = static_cast<std::uint8_t>(skip ? (skippedCallbacks_ | callback) : (skippedCallbacks_ & ~callback));
    if (skipped == skippedCallbacks_) return;
    // Once the script is listed, the change goes through the runtime, which walks the lists;
    // before that, storing the mask is enough.
    if (listedForUpdates_) RuntimeAccess::SkipFrameCallbacks(Runtime::Current(), this, skipped);
    else skippedCallbacks_ = skipped;
}

RoutineHandle Script::StartRoutine(Routine routine) {
    return RuntimeAccess::Routines(Runtime::Current()).Start(this, std::move(routine), std::string());
}

RoutineHandle Script::StartRoutine(std::string_view name, std::any argument) {
    const RoutineFactory* factory = nullptr;
    if (routines_) {
        const auto it = routines_->factories.find(std::string(name));
        if (it != routines_->factories.end()) factory = &it->second;
    }
    if (!factory) {
        Log::Error("Routine '" + std::string(name) + "' is not registered.");
        return {};
    }
    return RuntimeAccess::Routines(Runtime::Current()).Start(this, (*factory)(argument), std::string(name));
}

void Script::StopRoutine(std::string_view name) {
    const std::string n(name);
    RuntimeAccess::Routines(Runtime::Current()).Stop(this, &n, 0);
}

void Script::StopRoutine(RoutineHandle handle) {
    // Id 0 has to be filtered out here, because Stop would take it with a null name as a request
    // to stop everything.
    if (handle.id != 0) RuntimeAccess::Routines(Runtime::Current()).Stop(this, nullptr, handle.id);
}

void Script::StopAllRoutines() { RuntimeAccess::Routines(Runtime::Current()).Stop(this, nullptr, 0); }

bool Script::IsRoutineRunning(RoutineHandle handle) const {
    return handle.id != 0 && RuntimeAccess::Routines(Runtime::Current()).IsRunning(handle.id);
}

void Script::RegisterRoutine(std::string name, RoutineFactory factory) {
    // Registering a name again replaces its factory for later starts.
    routineBlock().factories[std::move(name)] = std::move(factory);
}

detail::ScriptRoutines& Script::routineBlock() {
    if (!routines_) routines_ = std::make_unique<detail::ScriptRoutines>();
    return *routines_;
}

}  // namespace engine
