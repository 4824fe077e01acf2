/*
 * Drives the life of objects and the order of a frame. Step advances the clocks, then runs fixed
 * steps, starts, updates, routines, late updates, rendering, destroys and scene changes in a set
 * order. Behaviours wake at once or, inside BeginBuild and EndBuild, as a sorted batch; enabling a
 * script queues its Start, and after that it joins the update lists. Destroying runs the callbacks
 * and marks objects dead at once, but their memory moves to graveyard_ and is freed by
 * FreeGraveyard, at the end of the frame or when scenes unload. Code that runs in between can
 * therefore still test IsAlive on a pointer it holds.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/callback_guard.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {

namespace {
using detail::Guard;
using detail::Where;

// Lower execution order first, then lower sequence: (0, 5) comes before (0, 7), and both come
// before (10, 1).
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

// The runtime that was current is remembered and put back by the destructor, so nested runtimes
// must be destroyed in reverse order of construction.
Runtime::Runtime() : persistent_(std::make_unique<Scene>("Persistent")), previous_(current_) {
    current_ = this;
    persistent_->loaded_ = true;
    auto first = std::make_unique<Scene>("Untitled");
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
    Random::Global().SetSeed(0);
}

// Objects go first, while routines, modules and current_ still work, because their OnDisable and
// OnDestroy callbacks may use them. The raw pointers in modules_ are dropped before systems_ frees
// what some of them point to.
Runtime::~Runtime() {
    for (auto& s : scenes_) DestroySceneObjects(*s);
    DestroySceneObjects(*persistent_);
    routines_.DestroyAll();
    graveyard_.clear();
    scenes_.clear();
    persistent_.reset();
    modules_.clear();
    systems_.clear();
    systemSlots_.clear();
    current_ = previous_;
}

// The counter is shared by the whole process, so a slot number means the same system in every
// runtime.
std::size_t detail::NewSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

void Runtime::NoCurrent() {
    // Objects, scenes, routines and time all live in a runtime; there is nothing sound to go on with.
    std::fputs("engine: no engine::Runtime exists; a runtime is needed before objects, scenes, routines or "
               "time are used (construct one first)\n",
               stderr);
    std::abort();
}

// Looks up by the address of the type record first and by type_index only on a miss, since one
// type can have several records. Types without an entry get 0. The answer is kept per record, so a
// change to executionOrders_ must also drop the kept entries.
int Runtime::ExecutionOrderOf(const std::type_info& type) const {
    if (const auto kept = executionOrderByRecord_.find(&type); kept != executionOrderByRecord_.end()) return kept->second;
    const auto it = executionOrders_.find(std::type_index(type));
    const int order = it == executionOrders_.end() ? 0 : it->second;
    executionOrderByRecord_.emplace(&type, order);
    return order;
}

// Adding a module twice has no effect, so it is called once per phase.
void Runtime::AddModule(EngineModule* module) {
    if (std::find(modules_.begin(), modules_.end(), module) == modules_.end()) modules_.push_back(module);
}
void Runtime::RemoveModule(EngineModule* module) { std::erase(modules_, module); }

EngineModule& Runtime::AddSystem(std::size_t slot, std::unique_ptr<EngineModule> system) {
    EngineModule& ref = *system;
    // Slots are handed out process-wide, so the table may grow by several entries at once; null
    // marks a system this runtime has not made.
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

// Null after UnloadScenes until AddScene supplies an active scene, unless a build target is set.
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
    // Inner scopes only lower the count: after two BeginBuild calls the first EndBuild leaves
    // depth 1 and wakes nothing, and the second wakes the whole queue.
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
    std::vector<Behaviour*> queued;
    // Taken out first, so that an Awake which opens its own build scope fills a fresh queue and
    // not the one being read.
    queued.swap(wakeQueue_);
    // Each one's order looked up once, not at every comparison of the sort.
    std::vector<std::pair<int, Behaviour*>> batch;
    batch.reserve(queued.size());
    for (Behaviour* b : queued) batch.emplace_back(ExecutionOrderOf(typeid(*b)), b);
    // Stable, so behaviours of equal order wake in the order they were queued.
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, b] : batch) {
        if (!b->IsAlive()) continue;
        // Cleared before the tests below, so that a behaviour skipped because its object is
        // inactive can be queued again later.
        b->wakeQueued_ = false;
        if (b->awake_ || !b->gameObject()->activeInHierarchy()) continue;
        WakeBehaviour(b);
    }
}

void Runtime::WakeBehaviour(Behaviour* b) {
    if (b->awake_) return;
    // Set before the callback, so an Awake that leads back here does not wake the behaviour twice.
    b->awake_ = true;
    if (auto* m = b->AsScript()) {
        m->executionOrder_ = ExecutionOrderOf(typeid(*m));
        // Wake order breaks ties between equal execution orders. Together the two values form the
        // key in the update lists, so they must not change while the script is listed.
        m->sequence_ = nextSequence_++;
    }
    Guard(b, "Awake", [&] { CallbackAccess::Awake(b); });
    // Awake may have destroyed, disabled or deactivated the behaviour, or already caused it to be
    // enabled, so everything is tested again.
    if (b->IsAlive() && b->enabled_ && !b->callbacksEnabled_ && b->gameObject()->activeInHierarchy()) EnableBehaviour(b);
}

// A script enabled for the first time waits in startQueue_ and gets no frame callbacks before its
// Start; one that has started is listed at once. Disabling and enabling again before Start queues
// it twice, which RunStarts sorts out by testing started_.
void Runtime::EnableBehaviour(Behaviour* b) {
    b->callbacksEnabled_ = true;
    if (auto* m = b->AsScript()) {
        if (!m->started_) {
            startQueue_.push_back(m);
        } else {
            ListForUpdates(m);
        }
    }
    Guard(b, "OnEnable", [&] { CallbackAccess::OnEnable(b); });
}

// Leaves any entry in startQueue_ alone; RunStarts passes over scripts whose callbacks are off.
void Runtime::DisableBehaviour(Behaviour* b) {
    b->callbacksEnabled_ = false;
    if (auto* m = b->AsScript()) {
        UnlistForUpdates(m);
    }
    Guard(b, "OnDisable", [&] { CallbackAccess::OnDisable(b); });
}

// ---- destroy ----------------------------------------------------------------------------------

void Runtime::DestroyLater(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    // The delay runs on scaled time: asked for at 3.0 with a delay of 2, it is due at 5.0, and it
    // does not elapse while the time scale is 0. A negative delay counts as 0. The life record is
    // kept so that RunDestroys need not touch an object that may be freed by then.
    destroys_.push_back({obj->life(), obj, time_ + std::max(delay, 0.0f)});
}

// Picks the path by dynamic type. The transform test must stay ahead of the component test, which
// would otherwise remove the transform from its object. Other objects are only marked destroyed.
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
// Parents come before their children, so the callbacks in DestroyGameObjectNow run from the top
// down.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}
}  // namespace

// The subtree and its components sit at the top of two buffers kept from destroy to
// destroy (a destroy inside one stacks above it and leaves them as it found them), read by index.
void Runtime::DestroyGameObjectNow(GameObject* go) {
    // A callback may ask to destroy an object already on its way out; the flag makes that second
    // request do nothing.
    if (!go->IsAlive() || go->destroying_) return;
    // Marks this call's part of the shared buffer. If an outer destroy holds entries 0 to 2, a
    // nested one starts at 3 and cuts the buffer back to 3 when done.
    const std::size_t first = destroyedObjects_.size();
    CollectSubtree(go, destroyedObjects_);
    const std::size_t last = destroyedObjects_.size();
    auto subtree = [&](auto&& visit) {
        for (std::size_t k = first; k < last; ++k) visit(destroyedObjects_[k]);
    };
    // The whole subtree is flagged before any callback runs, so a callback in one object cannot
    // start a separate destroy of another.
    subtree([](GameObject* g) { g->destroying_ = true; });
    // Every enabled behaviour of the subtree gets OnDisable, and its routines stop, before the
    // first OnDestroy. Components are read by index because a callback may add some.
    subtree([&](GameObject* g) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = g->components_[i]->AsBehaviour();
            if (!b) continue;
            if (b->callbacksEnabled_) DisableBehaviour(b);
            if (auto* m = b->AsScript()) routines_.Stop(m, nullptr, 0);
        }
    });
    subtree([&](GameObject* g) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = g->components_[i]->AsBehaviour();
            // Behaviours that never woke get no OnDestroy.
            if (b && b->awake_) Guard(b, "OnDestroy", [&] { CallbackAccess::OnDestroy(b); });
        }
    });
    // Components added by OnDestroy are stopped too. A destroyed object's memory lives on until the end
    // of the frame: the tokens its components hold are cut at once, so that no event raised meanwhile
    // reaches them.
    const std::size_t firstComponent = destroyedComponents_.size();
    subtree([&](GameObject* g) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (auto* m = c->AsScript()) routines_.Stop(m, nullptr, 0);
            c->MarkDestroyed();
            destroyedComponents_.push_back(c);
        }
        g->MarkDestroyed();
    });
    detail::CutTokensInside(destroyedComponents_.data() + firstComponent, destroyedComponents_.size() - firstComponent);
    destroyedComponents_.resize(firstComponent);
    Transform* t = go->transform();
    Scene* scene = go->scene();
    // Only the top object is unlinked; links inside the subtree stay. A root of an unloading scene
    // is left in place, as DestroySceneObjects empties that scene in one go.
    if (t->parent()) t->parent()->RemoveChild(t);
    else if (scene && !scene->unloading_) scene->RemoveRoot(go);
    t->parent_ = nullptr;
    t->PoseChanged();
    subtree([&](GameObject* g) {
        if (g->scene_ && !g->scene_->unloading_) {
            if (auto owned = g->scene_->Release(g)) graveyard_.push_back(std::move(owned));
        }
    });
    destroyedObjects_.resize(first);
}

// While unloading_ is set, single objects are not released from the scene; ReleaseAll moves them
// to the graveyard together at the end.
void Runtime::DestroySceneObjects(Scene& scene) {
    scene.unloading_ = true;
    // A copy, so callbacks that change the scene's roots do not disturb the loop.
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    for (GameObject* go : roots) DestroyGameObjectNow(go);
    for (auto& owned : scene.ReleaseAll()) graveyard_.push_back(std::move(owned));
    scene.unloading_ = false;
}

void Runtime::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (auto* b = c->AsBehaviour()) {
        if (b->callbacksEnabled_) DisableBehaviour(b);
        if (auto* m = b->AsScript()) routines_.Stop(m, nullptr, 0);
        if (b->awake_) Guard(b, "OnDestroy", [&] { CallbackAccess::OnDestroy(b); });
        // Routines started by OnDestroy stop too.
        if (auto* m = b->AsScript()) routines_.Stop(m, nullptr, 0);
    }
    c->MarkDestroyed();
    const void* held = c;
    detail::CutTokensInside(&held, 1);
    if (!go) return;
    auto& list = go->components_;
    // Searched for only now, because the callbacks above may have added or removed components and
    // shifted positions.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
        ++go->componentsVersion_;
    }
}

void Runtime::FreeGraveyard() {
    if (graveyard_.empty()) return;
    // Both queues hold plain pointers, so dead entries must leave before the memory behind them is
    // freed.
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
    // The remaining destroys are put back before any due one runs, so new requests join destroys_
    // and never the batch being walked.
    destroys_.swap(later);
    for (auto& d : due) {
        auto life = std::static_pointer_cast<detail::ObjectLife>(d.life);
        // An earlier destroy in the batch may have taken this object with it, for example a child
        // whose parent was also due.
        if (life->alive) DestroyNow(d.object);
    }
}

// ---- frame ------------------------------------------------------------------------------------

void Runtime::ListForUpdates(Script* m) {
    if (m->listedForUpdates_) return;
    m->listedForUpdates_ = true;
    const UpdateList::Key key{m->executionOrder_, m->sequence_};
    ForEachList(m->frameCallbacks_, [&](Script::FrameCallback callback, UpdateList& list) {
        list.Add(m, key);
        // Listed even when the callback is being skipped, but parked, so SkipFrameCallbacks can
        // later unpark it without listing it anew.
        if (m->skippedCallbacks_ & callback) list.Park(m, key);
    });
}

void Runtime::UnlistForUpdates(Script* m) {
    if (!m->listedForUpdates_) return;
    m->listedForUpdates_ = false;
    const UpdateList::Key key{m->executionOrder_, m->sequence_};
    ForEachList(m->frameCallbacks_, [&](Script::FrameCallback, UpdateList& list) { list.Remove(m, key); });
}

void Runtime::SkipFrameCallbacks(Script* m, std::uint8_t skipped) {
    // Only bits that differ need work: going from 011 to 110 gives 101, so the lowest bit is
    // unparked, the highest parked and the middle one left alone. For an unlisted script the mask
    // is just stored, and ListForUpdates applies it.
    const auto changed = static_cast<std::uint8_t>(m->skippedCallbacks_ ^ skipped);
    m->skippedCallbacks_ = skipped;
    if (!m->listedForUpdates_) return;
    const UpdateList::Key key{m->executionOrder_, m->sequence_};
    ForEachList(static_cast<std::uint8_t>(m->frameCallbacks_ & changed), [&](Script::FrameCallback callback, UpdateList& list) {
        if (skipped & callback) list.Park(m, key);
        else list.Unpark(m, key);
    });
}

template <typename F> void Runtime::ForEachList(std::uint8_t callbacks, F&& f) {
    if (callbacks & Script::FixedUpdateCallback) f(Script::FixedUpdateCallback, fixedUpdateList_);
    if (callbacks & Script::UpdateCallback) f(Script::UpdateCallback, updateList_);
    if (callbacks & Script::LateUpdateCallback) f(Script::LateUpdateCallback, lateUpdateList_);
}

// Flush first lets in the scripts added since the last run; one added during the walk is called
// the next time this list runs. The try sits inside the loop so that one script's exception does
// not cost the others their call.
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
            // Set before the callback: a Start that disables and enables its own script then has
            // it listed directly instead of queued for a second Start.
            m->started_ = true;
            Guard(m, "Start", [&] { CallbackAccess::Start(m); });
            // A Start that destroyed or disabled its script must not put it in the update lists.
            // If it was already listed, the call does nothing.
            if (m->IsAlive() && m->callbacksEnabled_) ListForUpdates(m);
        }
    }
    startBatch_.clear();
}

void Runtime::Step(float dt) {
    // Written as a negation so that NaN becomes 0 as well as negative values.
    if (!(dt >= 0.0f)) dt = 0.0f;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    realtime_ += dt;
    // Only the scaled clock is capped. With a maximum of 0.25, a scale of 0.5 and dt 0.5,
    // deltaTime_ is 0.125 while the unscaled clocks advance by 0.5.
    deltaTime_ = std::min(dt, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;

    ForEachModule([](EngineModule* m) { m->BeginFrame(); });

    // Physics steps catch the fixed clock up with the scaled clock.
    int steps = 0;
    // With a maximum of 0.25 and a fixed step of 0.1, the quotient 2.5 is cut to 2, which allows 3
    // steps.
    const int maxSteps = static_cast<int>(maximumDeltaTime_ / fixedDeltaTime_) + 1;
    // The small tolerance keeps rounding from pushing a step that is due exactly now into the next
    // frame.
    while (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-6f && steps < maxSteps) {
        fixedTime_ += fixedDeltaTime_;
        ++steps;
        inFixedStep_ = true;
        RunUpdateList(fixedUpdateList_, [](Script* m) { CallbackAccess::FixedUpdate(m); }, "FixedUpdate");
        ForEachModule([](EngineModule* m) { m->PhysicsStep(); });
        inFixedStep_ = false;
    }
    // At the cap the remaining backlog is dropped, so a slow frame does not pile more steps onto
    // the next ones.
    if (steps == maxSteps) fixedTime_ = time_;

    // Comes before the update pass, so scripts started here get their first Update in the same
    // frame.
    RunStarts();
    RunUpdateList(updateList_, [](Script* m) { CallbackAccess::Update(m); }, "Update");
    routines_.Run(false);
    RunUpdateList(lateUpdateList_, [](Script* m) { CallbackAccess::LateUpdate(m); }, "LateUpdate");
    ForEachModule([](EngineModule* m) { m->Render(); });
    routines_.Run(true);
    // Runs after all script callbacks and routines of the frame, so a destroy without delay
    // requested by any of them happens in this frame.
    RunDestroys();
    loader_.RunSceneChanges();
    ForEachModule([](EngineModule* m) { m->EndFrame(); });
    // Comes last because callbacks and modules earlier in the frame may still hold pointers to
    // destroyed objects.
    FreeGraveyard();
}

// Reaches inactive objects too, but only scripts that have woken. It then just raises a flag;
// nothing is torn down here.
void Runtime::Quit() {
    ForEachObject(
        [](GameObject* go) {
            for (std::size_t i = 0; i < go->components_.size(); ++i)
                if (auto* m = go->components_[i]->AsScript(); m && m->awake_)
                    Guard(m, "OnApplicationQuit", [&] { CallbackAccess::Quit(m); });
            return true;
        },
        true);
    quitRequested_ = true;
}

// Tells enabled scripts on active objects; it does not itself stop the clocks or Step.
void Runtime::SetApplicationPaused(bool paused) {
    ForEachObject(
        [paused](GameObject* go) {
            for (std::size_t i = 0; i < go->components_.size(); ++i)
                if (auto* m = go->components_[i]->AsScript(); m && m->callbacksEnabled_)
                    Guard(m, "OnApplicationPause", [&] { CallbackAccess::Pause(m, paused); });
            return true;
        },
        false);
}

namespace {
// False means the callback wants the whole walk to end. A dead or skipped object returns true, so
// its subtree is left out but its siblings are still visited.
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

// Visits the persistent scene last. Roots are copied per scene, so f may change them, but scenes_
// is walked in place, so f must not add or unload scenes.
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

// ---- scenes ----------------------------------------------------------------------------------

bool Runtime::LoadSceneNow(std::string_view name, LoadSceneMode mode) { return loader_.LoadNow(name, mode); }

void Runtime::UnloadScenes() {
    std::vector<std::unique_ptr<Scene>> old;
    // Emptied first, so a scene added by a callback during the unload is not part of this batch.
    // The persistent scene is not touched.
    old.swap(scenes_);
    for (auto& s : old) {
        DestroySceneObjects(*s);
        s->loaded_ = false;
        // Raised after the objects are destroyed, while the Scene itself is still alive in old.
        sceneUnloaded.Raise(*s);
    }
    activeScene_ = nullptr;
    // The dead objects are freed here, before old goes out of scope and takes their scenes with
    // it.
    FreeGraveyard();
    levelLoadTime_ = time_;
}

// The new scene becomes active only when there is none, and counts as loaded once SceneLoaded is
// called.
Scene& Runtime::AddScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (!activeScene_) activeScene_ = raw;
    return *raw;
}

void Runtime::SceneLoaded(Scene& scene, LoadSceneMode mode) {
    // Set before the event, so its handlers already see the scene as loaded.
    scene.loaded_ = true;
    sceneLoaded.Raise(scene, mode);
}

}  // namespace engine
