#include "engine/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/build_scope.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/routine_state.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;

std::string Where(const Object* o, const char* callback) {
    std::string s = o->typeName();
    s += '.';
    s += callback;
    if (auto* c = dynamic_cast<const Component*>(o); c && c->gameObject()) {
        s += " (object '";
        s += c->gameObject()->name();
        s += "')";
    }
    return s;
}

// Runs one engine callback; an exception is logged and the frame goes on.
template <typename F> void Guard(const Object* o, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, Where(o, callback));
    } catch (...) {
        Log::UnknownException(Where(o, callback));
    }
}

bool EntryLess(int ao, std::int64_t as, int bo, std::int64_t bs) { return ao != bo ? ao < bo : as < bs; }
}  // namespace

// Lets the runtime call the protected callbacks.
struct CallbackAccess {
    static void Awake(Behaviour* b) { b->Awake(); }
    static void OnEnable(Behaviour* b) { b->OnEnable(); }
    static void OnDisable(Behaviour* b) { b->OnDisable(); }
    static void OnDestroy(Behaviour* b) { b->OnDestroy(); }
    static void Start(Script* m) { m->Start(); }
    static void Update(Script* m) { m->Update(); }
    static void FixedUpdate(Script* m) { m->FixedUpdate(); }
    static void LateUpdate(Script* m) { m->LateUpdate(); }
    static void Quit(Script* m) { m->OnApplicationQuit(); }
    static void Pause(Script* m, bool p) { m->OnApplicationPause(p); }
};

Runtime::Runtime() : persistent_(std::make_unique<Scene>("Persistent")), previous_(g_current) {
    g_current = this;
    persistent_->loaded_ = true;
    auto first = std::make_unique<Scene>("Untitled");
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
    Random::Global().SetSeed(0);
}

Runtime::~Runtime() {
    for (auto& s : scenes_) DestroySceneObjects(*s);
    DestroySceneObjects(*persistent_);
    for (auto& [id, r] : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    finishedRoutines_.clear();
    graveyard_.clear();
    scenes_.clear();
    persistent_.reset();
    modules_.clear();
    systems_.clear();
    systemSlots_.clear();
    g_current = previous_;
}

std::size_t detail::NewSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

Runtime& Runtime::Current() {
    if (!g_current) [[unlikely]] {
        // Objects, scenes, routines and time all live in a runtime; there is nothing sound to go on with.
        std::fputs("engine: no engine::Runtime exists; a runtime is needed before objects, scenes, routines or "
                   "time are used (construct one first)\n",
                   stderr);
        std::abort();
    }
    return *g_current;
}
bool Runtime::HasCurrent() { return g_current != nullptr; }

int Runtime::ExecutionOrderOf(const std::type_info& type) const {
    auto it = executionOrders_.find(std::type_index(type));
    return it == executionOrders_.end() ? 0 : it->second;
}

void Runtime::AddModule(EngineModule* module) {
    if (std::find(modules_.begin(), modules_.end(), module) == modules_.end()) modules_.push_back(module);
}
void Runtime::RemoveModule(EngineModule* module) { std::erase(modules_, module); }

EngineModule& Runtime::AddSystem(std::size_t slot, std::unique_ptr<EngineModule> system) {
    EngineModule& ref = *system;
    if (systemSlots_.size() <= slot) systemSlots_.resize(slot + 1, nullptr);
    systemSlots_[slot] = &ref;
    systems_.push_back(std::move(system));
    AddModule(&ref);
    return ref;
}

// By index: a module may be added while the modules run (a system made on first use).
template <typename F> void Runtime::ForEachModule(F&& call) {
    for (std::size_t i = 0; i < modules_.size(); ++i) call(modules_[i]);
}

Scene* Runtime::BuildTarget() { return buildScene_ ? buildScene_ : activeScene_; }

// ---- life cycle -------------------------------------------------------------------------------

Scene* Runtime::BeginBuild(Scene* target) {
    ++buildDepth_;
    Scene* previous = buildScene_;
    if (target) buildScene_ = target;
    return previous;
}

// Objects that wakes make go to the previous target: a scene's builder is done with its scene here.
void Runtime::EndBuild(Scene* previousTarget) {
    buildScene_ = previousTarget;
    if (--buildDepth_ > 0) return;
    WakeBuilt();
}

void Runtime::WakeWhenBuilt(Behaviour* b) {
    if (b->awake_) return;
    if (buildDepth_ == 0) {
        // Outside a scope even one still queued (by a batch now waking) wakes at once.
        if (b->gameObject()->activeInHierarchy()) WakeBehaviour(b);
    } else if (!b->wakeQueued_) {
        b->wakeQueued_ = true;
        wakeQueue_.push_back(b);
    }
}

void Runtime::WakeBuilt() {
    std::vector<Behaviour*> batch;
    batch.swap(wakeQueue_);
    std::stable_sort(batch.begin(), batch.end(), [this](Behaviour* a, Behaviour* b) {
        return ExecutionOrderOf(typeid(*a)) < ExecutionOrderOf(typeid(*b));
    });
    for (Behaviour* b : batch) {
        if (!b->IsAlive()) continue;
        b->wakeQueued_ = false;
        if (b->awake_ || !b->gameObject()->activeInHierarchy()) continue;
        WakeBehaviour(b);
    }
}

void Runtime::WakeBehaviour(Behaviour* b) {
    if (b->awake_) return;
    b->awake_ = true;
    if (auto* m = dynamic_cast<Script*>(b)) {
        m->executionOrder_ = ExecutionOrderOf(typeid(*m));
        m->sequence_ = nextSequence_++;
    }
    Guard(b, "Awake", [&] { CallbackAccess::Awake(b); });
    if (b->IsAlive() && b->enabled_ && !b->callbacksEnabled_ && b->gameObject()->activeInHierarchy()) EnableBehaviour(b);
}

void Runtime::EnableBehaviour(Behaviour* b) {
    b->callbacksEnabled_ = true;
    if (auto* m = dynamic_cast<Script*>(b)) {
        if (!m->started_) {
            startQueue_.push_back(m);
        } else {
            ListForUpdates(m);
        }
    }
    Guard(b, "OnEnable", [&] { CallbackAccess::OnEnable(b); });
}

void Runtime::DisableBehaviour(Behaviour* b) {
    b->callbacksEnabled_ = false;
    if (auto* m = dynamic_cast<Script*>(b)) {
        UnlistForUpdates(m);
    }
    Guard(b, "OnDisable", [&] { CallbackAccess::OnDisable(b); });
}

// ---- destroy ----------------------------------------------------------------------------------

void Runtime::DestroyLater(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    destroys_.push_back({obj->life(), obj, time_ + std::max(delay, 0.0f)});
}

void Runtime::DestroyNow(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* t = dynamic_cast<Transform*>(obj)) {
        (void)t;
        Log::Error("Destroying the transform component is not permitted. Destroy the game object instead.");
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    } else {
        obj->MarkDestroyed();
    }
}

namespace {
// A destroyed object's memory lives on until the end of the frame: the tokens its components hold are
// cut at once, so that no event raised meanwhile reaches them.
void CutHeldTokens(std::vector<detail::ByteRange>& held) {
    std::erase_if(held, [](const detail::ByteRange& r) { return r.begin == nullptr; });
    detail::CutTokensWithin(held.data(), held.size());
}

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}
}  // namespace

void Runtime::DestroyGameObjectNow(GameObject* go) {
    if (!go->IsAlive() || go->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) g->destroying_ = true;
    for (GameObject* g : subtree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (!b) continue;
            if (b->callbacksEnabled_) DisableBehaviour(b);
            if (auto* m = dynamic_cast<Script*>(b)) StopRoutines(m, nullptr, 0);
        }
    }
    for (GameObject* g : subtree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (b && b->awake_) Guard(b, "OnDestroy", [&] { CallbackAccess::OnDestroy(b); });
        }
    }
    // Components added by OnDestroy are stopped too.
    std::vector<detail::ByteRange> held;
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            if (auto* m = dynamic_cast<Script*>(c.get())) StopRoutines(m, nullptr, 0);
            c->MarkDestroyed();
            held.push_back(c->bytes());
        }
        g->MarkDestroyed();
    }
    CutHeldTokens(held);
    Transform* t = go->transform();
    Scene* scene = go->scene();
    if (t->parent()) t->parent()->RemoveChild(t);
    else if (scene && !scene->unloading_) scene->RemoveRoot(go);
    t->parent_ = nullptr;
    t->PoseChanged();
    for (GameObject* g : subtree) {
        if (g->scene_ && !g->scene_->unloading_) {
            if (auto owned = g->scene_->Release(g)) graveyard_.push_back(std::move(owned));
        }
    }
}

void Runtime::DestroySceneObjects(Scene& scene) {
    scene.unloading_ = true;
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    for (GameObject* go : roots) DestroyGameObjectNow(go);
    for (auto& owned : scene.ReleaseAll()) graveyard_.push_back(std::move(owned));
    scene.unloading_ = false;
}

void Runtime::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->callbacksEnabled_) DisableBehaviour(b);
        if (auto* m = dynamic_cast<Script*>(b)) StopRoutines(m, nullptr, 0);
        if (b->awake_) Guard(b, "OnDestroy", [&] { CallbackAccess::OnDestroy(b); });
        // Routines started by OnDestroy stop too.
        if (auto* m = dynamic_cast<Script*>(b)) StopRoutines(m, nullptr, 0);
    }
    c->MarkDestroyed();
    if (const detail::ByteRange held = c->bytes(); held.begin) detail::CutTokensWithin(&held, 1);
    if (!go) return;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
        ++go->componentsVersion_;
    }
}

void Runtime::FreeGraveyard() {
    if (graveyard_.empty()) return;
    std::erase_if(startQueue_, [](Script* m) { return !m->IsAlive(); });
    std::erase_if(wakeQueue_, [](Behaviour* b) { return !b->IsAlive(); });
    // Destructors may destroy further objects; free until nothing is left.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> batch;
        batch.swap(graveyard_);
        batch.clear();
    }
}

void Runtime::RunDestroys() {
    if (std::none_of(destroys_.begin(), destroys_.end(), [this](const PendingDestroy& d) { return d.dueTime <= time_; }))
        return;
    // Destroys asked for by the ones run here wait for the next frame.
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) (d.dueTime <= time_ ? due : later).push_back(std::move(d));
    destroys_.swap(later);
    for (auto& d : due) {
        auto life = std::static_pointer_cast<detail::ObjectLife>(d.life);
        if (life->alive) DestroyNow(d.object);
    }
}

// ---- routines ---------------------------------------------------------------------------------

detail::RoutineState* Runtime::NewRoutine(Script* owner, Routine routine, std::string name, detail::RoutineState* parent) {
    auto state = std::make_unique<detail::RoutineState>();
    detail::RoutineState* st = state.get();
    st->id = nextRoutineId_++;
    st->owner = owner;
    st->name = std::move(name);
    st->parent = parent;
    st->handle = routine.Release();
    st->handle.promise().state = st;
    // The owner's routines in start order: a child always comes after its parent.
    st->ownerPrev = owner->lastRoutine_;
    if (owner->lastRoutine_) owner->lastRoutine_->ownerNext = st;
    else owner->firstRoutine_ = st;
    owner->lastRoutine_ = st;
    routines_.emplace(st->id, std::move(state));
    return st;
}

RoutineHandle Runtime::StartRoutine(Script* owner, Routine routine, std::string name) {
    if (!routine.IsValid()) return {};
    if (!owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Routine not started: the object '" +
                     (owner->gameObject() ? owner->gameObject()->name() : std::string()) + "' is inactive!");
        return {};
    }
    detail::RoutineState* st = NewRoutine(owner, std::move(routine), std::move(name), nullptr);
    const std::uint64_t id = st->id;
    ++routinePass_;
    ResumeRoutine(st);
    --routinePass_;
    FreeFinishedRoutines();
    return RoutineHandle{id};
}

bool Runtime::StartChildRoutine(detail::RoutineState* parent, Routine child) {
    if (!child.IsValid()) return false;
    detail::RoutineState* st = NewRoutine(parent->owner, std::move(child), parent->name, parent);
    parent->wait = RoutineWaitKind::Child;
    parent->child = st;
    ++routinePass_;
    ResumeRoutine(st);
    --routinePass_;
    if (st->finished) {
        // The child ended in its first step: the parent goes on without suspending.
        parent->wait = RoutineWaitKind::None;
        if (parent->child == st) parent->child = nullptr;
        return false;
    }
    return true;
}

void Runtime::ResumeRoutine(detail::RoutineState* st) {
    if (st->finished || !st->handle) return;
    st->wait = RoutineWaitKind::None;
    st->running = true;
    st->handle.resume();
    st->running = false;
    auto& promise = st->handle.promise();
    bool ended = st->handle.done();
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& e) {
            Log::Exception(e, Where(st->owner, "Routine"));
        } catch (...) {
            Log::UnknownException(Where(st->owner, "Routine"));
        }
        ended = true;
    }
    if (ended || st->finished) {
        DetachRoutine(st);
        if (st->handle) {
            st->handle.destroy();
            st->handle = nullptr;
        }
        if (ended && st->parent && !st->parent->finished && st->parent->wait == RoutineWaitKind::Child) {
            detail::RoutineState* parent = st->parent;
            st->parent = nullptr;
            if (parent->child == st) parent->child = nullptr;
            // A parent still inside its await_suspend goes on by itself.
            if (!parent->running) ResumeRoutine(parent);
        }
    }
}

void Runtime::SetRoutineWait(detail::RoutineState* st, RoutineWaitKind kind, float seconds) {
    if (!st) return;
    st->wait = kind;
    st->waitFrame = frameCount_;
    switch (kind) {
        case RoutineWaitKind::Seconds: st->wakeTime = time_ + seconds; break;
        case RoutineWaitKind::RealtimeSeconds: st->wakeTime = realtime_ + seconds; break;
        default: break;
    }
    if (!st->finished) schedule_.Add(st);
}

// Marks a routine finished and takes it out of the schedule and its owner's list; the state itself is
// freed later, once no routine runs.
void Runtime::DetachRoutine(detail::RoutineState* st) {
    if (st->detached) return;
    st->detached = true;
    st->finished = true;
    schedule_.Remove(st);
    Script* owner = st->owner;
    if (st->ownerPrev) st->ownerPrev->ownerNext = st->ownerNext;
    else owner->firstRoutine_ = st->ownerNext;
    if (st->ownerNext) st->ownerNext->ownerPrev = st->ownerPrev;
    else owner->lastRoutine_ = st->ownerPrev;
    st->ownerPrev = st->ownerNext = nullptr;
    finishedRoutines_.push_back(st);
}

void Runtime::StopRoutines(Script* owner, const std::string* name, std::uint64_t id) {
    const std::size_t first = finishedRoutines_.size();
    if (id != 0) {
        const auto it = routines_.find(id);
        if (it == routines_.end() || it->second->finished || it->second->owner != owner) return;
        // The routine and the chain of children it waits on.
        for (detail::RoutineState* st = it->second.get(); st;) {
            detail::RoutineState* child = st->child;
            DetachRoutine(st);
            st = child;
        }
    } else {
        // Children start after their parents, so one pass in start order stops them with their parents.
        for (detail::RoutineState* st = owner->firstRoutine_; st; st = st->ownerNext)
            if (!name || st->name == *name || (st->parent && st->parent->finished)) st->finished = true;
        for (detail::RoutineState* st = owner->firstRoutine_; st;) {
            detail::RoutineState* next = st->ownerNext;
            if (st->finished) DetachRoutine(st);
            st = next;
        }
    }
    // Destroying a frame runs the destructors of its locals, which may stop or start routines in turn.
    for (std::size_t i = first; i < finishedRoutines_.size(); ++i) {
        detail::RoutineState* st = finishedRoutines_[i];
        if (!st->running && st->handle) {
            st->handle.destroy();
            st->handle = nullptr;
        }
    }
    FreeFinishedRoutines();
}

bool Runtime::IsRoutineRunning(std::uint64_t id) const {
    const auto it = routines_.find(id);
    return it != routines_.end() && !it->second->finished;
}

void Runtime::FreeFinishedRoutines() {
    if (routinePass_ > 0 || finishedRoutines_.empty()) return;
    std::size_t kept = 0;
    for (detail::RoutineState* st : finishedRoutines_) {
        if (st->running || st->handle) finishedRoutines_[kept++] = st;  // still on the stack
        else routines_.erase(st->id);
    }
    finishedRoutines_.resize(kept);
}

void Runtime::RunRoutines(bool endOfFrame) {
    std::vector<detail::RoutineState*> due;
    due.swap(dueRoutines_);
    schedule_.TakeDue(endOfFrame, frameCount_, time_, realtime_, due);
    if (!due.empty()) {
        ++routinePass_;
        for (detail::RoutineState* st : due)
            if (!st->finished && !st->running) ResumeRoutine(st);
        --routinePass_;
        due.clear();
    }
    due.swap(dueRoutines_);
    FreeFinishedRoutines();
}

// ---- frame ------------------------------------------------------------------------------------

void Runtime::ListForUpdates(Script* m) {
    if (m->listedForUpdates_) return;
    m->listedForUpdates_ = true;
    const UpdateList::Key key{m->executionOrder_, m->sequence_};
    if (m->frameCallbacks_ & Script::FixedUpdateCallback) fixedUpdateList_.Add(m, key);
    if (m->frameCallbacks_ & Script::UpdateCallback) updateList_.Add(m, key);
    if (m->frameCallbacks_ & Script::LateUpdateCallback) lateUpdateList_.Add(m, key);
}

void Runtime::UnlistForUpdates(Script* m) {
    if (!m->listedForUpdates_) return;
    m->listedForUpdates_ = false;
    const UpdateList::Key key{m->executionOrder_, m->sequence_};
    if (m->frameCallbacks_ & Script::FixedUpdateCallback) fixedUpdateList_.Remove(m, key);
    if (m->frameCallbacks_ & Script::UpdateCallback) updateList_.Remove(m, key);
    if (m->frameCallbacks_ & Script::LateUpdateCallback) lateUpdateList_.Remove(m, key);
}

template <typename F> void Runtime::RunUpdateList(UpdateList& list, F&& call, const char* what) {
    list.Flush();
    // The array stays in place while it is walked: removals only leave holes, additions wait.
    Script* const* scripts = list.data();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* m = scripts[i];
        if (!m) continue;
        try {
            call(m);
        } catch (const std::exception& e) {
            Log::Exception(e, Where(m, what));
        } catch (...) {
            Log::UnknownException(Where(m, what));
        }
    }
}

void Runtime::RunStarts() {
    // Behaviours enabled during a Start get theirs in the same pass.
    for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
        startBatch_.clear();
        startBatch_.swap(startQueue_);
        std::stable_sort(startBatch_.begin(), startBatch_.end(), [](Script* a, Script* b) {
            return EntryLess(a->executionOrder_, a->sequence_, b->executionOrder_, b->sequence_);
        });
        for (Script* m : startBatch_) {
            if (!m->IsAlive() || m->started_ || !m->callbacksEnabled_) continue;
            m->started_ = true;
            Guard(m, "Start", [&] { CallbackAccess::Start(m); });
            if (m->IsAlive() && m->callbacksEnabled_) ListForUpdates(m);
        }
    }
    startBatch_.clear();
}

void Runtime::Step(float dt) {
    if (!(dt >= 0.0f)) dt = 0.0f;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    realtime_ += dt;
    deltaTime_ = std::min(dt, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;

    ForEachModule([](EngineModule* m) { m->BeginFrame(); });

    // Physics steps catch the fixed clock up with the scaled clock.
    int steps = 0;
    const int maxSteps = static_cast<int>(maximumDeltaTime_ / fixedDeltaTime_) + 1;
    while (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-6f && steps < maxSteps) {
        fixedTime_ += fixedDeltaTime_;
        ++steps;
        inFixedStep_ = true;
        RunUpdateList(fixedUpdateList_, [](Script* m) { CallbackAccess::FixedUpdate(m); }, "FixedUpdate");
        ForEachModule([](EngineModule* m) { m->PhysicsStep(); });
        inFixedStep_ = false;
    }
    if (steps == maxSteps) fixedTime_ = time_;

    RunStarts();
    RunUpdateList(updateList_, [](Script* m) { CallbackAccess::Update(m); }, "Update");
    RunRoutines(false);
    RunUpdateList(lateUpdateList_, [](Script* m) { CallbackAccess::LateUpdate(m); }, "LateUpdate");
    ForEachModule([](EngineModule* m) { m->Render(); });
    RunRoutines(true);
    RunDestroys();
    RunSceneChanges();
    ForEachModule([](EngineModule* m) { m->EndFrame(); });
    FreeGraveyard();
}

void Runtime::Quit() {
    ForEachObject(
        [](GameObject* go) {
            for (std::size_t i = 0; i < go->components_.size(); ++i)
                if (auto* m = dynamic_cast<Script*>(go->components_[i].get()); m && m->awake_)
                    Guard(m, "OnApplicationQuit", [&] { CallbackAccess::Quit(m); });
            return true;
        },
        true);
    quitRequested_ = true;
}

void Runtime::SetApplicationPaused(bool paused) {
    ForEachObject(
        [paused](GameObject* go) {
            for (std::size_t i = 0; i < go->components_.size(); ++i)
                if (auto* m = dynamic_cast<Script*>(go->components_[i].get()); m && m->callbacksEnabled_)
                    Guard(m, "OnApplicationPause", [&] { CallbackAccess::Pause(m, paused); });
            return true;
        },
        false);
}

namespace {
bool VisitTree(GameObject* go, const std::function<bool(GameObject*)>& f, bool includeInactive) {
    if (!go->IsAlive()) return true;
    if (!includeInactive && !go->activeInHierarchy()) return true;
    if (!f(go)) return false;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (!VisitTree(t->GetChild(i)->gameObject(), f, includeInactive)) return false;
    return true;
}
}  // namespace

void Runtime::ForEachObject(const std::function<bool(GameObject*)>& f, bool includeInactive) const {
    auto visitScene = [&](const Scene& s) {
        const auto roots = s.GetRootGameObjects();
        for (GameObject* go : roots)
            if (!VisitTree(go, f, includeInactive)) return false;
        return true;
    };
    for (const auto& s : scenes_)
        if (!visitScene(*s)) return;
    visitScene(*persistent_);
}

void Runtime::MoveToPersistent(GameObject* go) {
    if (go->IsBeingDestroyed()) {
        Log::Warning("DontDestroyOnLoad: the object '" + go->name() + "' is destroyed.");
        return;
    }
    GameObject::MoveSubtreeToScene(go, persistent_.get());
    persistent_->AddRoot(go);
}

// ---- scenes -----------------------------------------------------------------------------------

void Runtime::RegisterScene(std::string name, SceneManager::Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool Runtime::IsRegistered(std::string_view name) const { return builders_.count(std::string(name)) != 0; }

void Runtime::LogNotRegistered(std::string_view name) { Log::Error("No scene registered as '" + std::string(name) + "'."); }

bool Runtime::RequestLoad(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogNotRegistered(name);
        return false;
    }
    pendingLoads_.push_back({std::string(name), mode});
    return true;
}

std::shared_ptr<AsyncOperation> Runtime::RequestLoadAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogNotRegistered(name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::string(name);
    op->mode_ = mode;
    asyncLoads_.push_back(op);
    return op;
}

bool Runtime::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogNotRegistered(name);
        return false;
    }
    LoadSceneInternal(std::string(name), mode);
    return true;
}

void Runtime::RunSceneChanges() {
    // Asynchronous loads take a few frames to reach 0.9, then wait for activation.
    constexpr int kLoadFrames = 2;
    std::vector<std::shared_ptr<AsyncOperation>> ready;
    for (auto& op : asyncLoads_) {
        if (op->framesLoaded_ < kLoadFrames) {
            ++op->framesLoaded_;
            op->progress_ = 0.9f * static_cast<float>(op->framesLoaded_) / kLoadFrames;
            if (op->framesLoaded_ == kLoadFrames) op->readyFrame_ = frameCount_;
        } else if (op->allowActivation_ && frameCount_ > op->readyFrame_) {
            ready.push_back(op);
        }
    }
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    for (auto& l : loads) LoadSceneInternal(l.name, l.mode);
    for (auto& op : ready) {
        std::erase(asyncLoads_, op);
        LoadSceneInternal(op->sceneName_, op->mode_);
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Raise(*op);
    }
}

void Runtime::LoadSceneInternal(const std::string& name, LoadSceneMode mode) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    if (mode == LoadSceneMode::Single) {
        std::vector<std::unique_ptr<Scene>> old;
        old.swap(scenes_);
        for (auto& s : old) {
            DestroySceneObjects(*s);
            s->loaded_ = false;
            sceneUnloaded.Raise(*s);
        }
        activeScene_ = nullptr;
        FreeGraveyard();
        levelLoadTime_ = time_;
    }
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (!activeScene_) activeScene_ = raw;
    {
        BuildScope scope(*raw);
        try {
            it->second(*raw);
        } catch (const std::exception& e) {
            Log::Exception(e, "SceneBuilder." + name);
        }
    }
    raw->loaded_ = true;
    sceneLoaded.Raise(*raw, mode);
}

}  // namespace engine
