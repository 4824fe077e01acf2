#include "engine/component.h"

#include <functional>

#include "engine/log.h"
#include "engine/runtime_access.h"
#include "engine/transform.h"

namespace engine {

namespace {
// The block the last component new handed out; the constructor that runs next claims it.
detail::ByteRange g_lastBlock{nullptr, nullptr};

void* NoteBlock(void* p, std::size_t bytes) {
    const auto* begin = static_cast<const std::byte*>(p);
    g_lastBlock = {begin, begin + bytes};
    return p;
}
}  // namespace

void* Component::operator new(std::size_t bytes) { return NoteBlock(::operator new(bytes), bytes); }
void* Component::operator new(std::size_t bytes, std::align_val_t alignment) {
    return NoteBlock(::operator new(bytes, alignment), bytes);
}
void Component::operator delete(void* p) noexcept { ::operator delete(p); }
void Component::operator delete(void* p, std::align_val_t alignment) noexcept { ::operator delete(p, alignment); }

// A component's base part lies inside the block made for the whole object, wherever the base sits.
void Component::NoteBytes() {
    const auto* self = reinterpret_cast<const std::byte*>(this);
    const std::less<const std::byte*> less;
    if (g_lastBlock.begin && !less(self, g_lastBlock.begin) && less(self, g_lastBlock.end)) bytes_ = g_lastBlock;
    g_lastBlock = {nullptr, nullptr};
}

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
    if (value && !callbacksEnabled_) RuntimeAccess::EnableBehaviour(rt, this);
    else if (!value && callbacksEnabled_) RuntimeAccess::DisableBehaviour(rt, this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && IsAlive();
}

Script::~Script() {
    if (Runtime::HasCurrent()) RuntimeAccess::Routines(Runtime::Current()).Stop(this, nullptr, 0);
}

void Script::SkipFrameCallback(FrameCallback callback, bool skip) {
    const auto skipped = static_cast<std::uint8_t>(skip ? (skippedCallbacks_ | callback) : (skippedCallbacks_ & ~callback));
    if (skipped == skippedCallbacks_) return;
    if (listedForUpdates_) RuntimeAccess::SkipFrameCallbacks(Runtime::Current(), this, skipped);
    else skippedCallbacks_ = skipped;
}

RoutineHandle Script::StartRoutine(Routine routine) {
    return RuntimeAccess::Routines(Runtime::Current()).Start(this, std::move(routine), std::string());
}

RoutineHandle Script::StartRoutine(std::string_view name, std::any argument) {
    auto it = routineFactories_.find(std::string(name));
    if (it == routineFactories_.end()) {
        Log::Error("Routine '" + std::string(name) + "' is not registered.");
        return {};
    }
    return RuntimeAccess::Routines(Runtime::Current()).Start(this, it->second(argument), std::string(name));
}

void Script::StopRoutine(std::string_view name) {
    const std::string n(name);
    RuntimeAccess::Routines(Runtime::Current()).Stop(this, &n, 0);
}

void Script::StopRoutine(RoutineHandle handle) {
    if (handle.id != 0) RuntimeAccess::Routines(Runtime::Current()).Stop(this, nullptr, handle.id);
}

void Script::StopAllRoutines() { RuntimeAccess::Routines(Runtime::Current()).Stop(this, nullptr, 0); }

bool Script::IsRoutineRunning(RoutineHandle handle) const {
    return handle.id != 0 && RuntimeAccess::Routines(Runtime::Current()).IsRunning(handle.id);
}

void Script::RegisterRoutine(std::string name, RoutineFactory factory) {
    routineFactories_[std::move(name)] = std::move(factory);
}

}  // namespace engine
