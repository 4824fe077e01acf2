/*
 * Moves each coroutine through one cycle. New makes its state and links it into the owner's list,
 * Resume runs one step, and SetWait, called when the routine suspends for a time or a frame, files
 * it in the schedule until Run finds it due. Ending or being stopped leads to Detach, which
 * unlinks the state and queues it in finished_. The memory goes later, in FreeFinished: pass_
 * counts the Start, StartChild and Run calls now resuming routines, and while it is above zero no
 * state is freed, so pointers held further up the stack stay valid.
 */
#include "engine/routine_scheduler.h"

#include "engine/callback_guard.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine_state.h"
#include "engine/runtime.h"

namespace engine::detail {

RoutineScheduler::RoutineScheduler(const Runtime& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() { DestroyAll(); }

// Destroys the frames without unlinking states from their owners or the schedule, so nothing may
// be resumed or stopped afterwards. A second call finds an empty map and does nothing.
void RoutineScheduler::DestroyAll() {
    for (auto& [id, r] : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    finished_.clear();
}

RoutineState* RoutineScheduler::New(Script* owner, Routine routine, std::string name, RoutineState* parent) {
    auto state = std::make_unique<RoutineState>();
    RoutineState* st = state.get();
    // Ids start at 1, which leaves 0 free to mean "no id" in Stop.
    st->id = nextId_++;
    st->owner = owner;
    st->name = std::move(name);
    st->parent = parent;
    st->handle = routine.Release();
    // The state sits behind a unique_ptr, so this pointer survives a rehash of routines_.
    st->handle.promise().state = st;
    // The owner's routines in start order: a child always comes after its parent.
    ScriptRoutines& list = owner->routineBlock();
    st->ownerPrev = list.last;
    if (list.last) list.last->ownerNext = st;
    else list.first = st;
    list.last = st;
    routines_.emplace(st->id, std::move(state));
    return st;
}

RoutineHandle RoutineScheduler::Start(Script* owner, Routine routine, std::string name) {
    if (!routine.IsValid()) return {};
    if (!owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Routine not started: the object '" +
                     (owner->gameObject() ? owner->gameObject()->name() : std::string()) + "' is inactive!");
        return {};
    }
    RoutineState* st = New(owner, std::move(routine), std::move(name), nullptr);
    // Copied now because FreeFinished below may erase st when the routine ends in its first step;
    // the caller then gets an id that IsRunning reports as false.
    const std::uint64_t id = st->id;
    ++pass_;
    Resume(st);
    --pass_;
    FreeFinished();
    return RoutineHandle{id};
}

bool RoutineScheduler::StartChild(RoutineState* parent, Routine child) {
    if (!child.IsValid()) return false;
    RoutineState* st = New(parent->owner, std::move(child), parent->name, parent);
    // Set before the child's first step: Resume looks for this wait when the child ends, and finds
    // the parent still running, so it leaves it to go on from here.
    parent->wait = RoutineWaitKind::Child;
    parent->child = st;
    ++pass_;
    Resume(st);
    --pass_;
    if (st->finished) {
        // The child ended in its first step: the parent goes on without suspending.
        parent->wait = RoutineWaitKind::None;
        // Resume has already cleared this link if the child ended by itself, but not if the child
        // was stopped during its step.
        if (parent->child == st) parent->child = nullptr;
        return false;
    }
    return true;
}

void RoutineScheduler::Resume(RoutineState* st) {
    if (st->finished || !st->handle) return;
    st->wait = RoutineWaitKind::None;
    // While this is set, Stop marks the routine finished but leaves its frame alone; the frame is
    // destroyed below, once the step has returned.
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
        // A routine that throws counts as ended, so a parent waiting on it is resumed as after a
        // normal end.
        ended = true;
    }
    if (ended || st->finished) {
        Detach(st);
        if (st->handle) {
            st->handle.destroy();
            // The empty handle tells FreeFinished that the state can go, and keeps the frame from
            // being destroyed twice.
            st->handle = nullptr;
        }
        if (ended && st->parent && !st->parent->finished && st->parent->wait == RoutineWaitKind::Child) {
            RoutineState* parent = st->parent;
            st->parent = nullptr;
            if (parent->child == st) parent->child = nullptr;
            // A parent still inside its await_suspend goes on by itself.
            if (!parent->running) Resume(parent);
        }
    }
}

// Records the wait and files the routine. A wait of 0.5 begun at time 2.0 gets wakeTime 2.5;
// waitFrame lets the schedule hold back waits begun in this frame.
void RoutineScheduler::SetWait(RoutineState* st, RoutineWaitKind kind, float seconds) {
    if (!st) return;
    st->wait = kind;
    st->waitFrame = clock_.frameCount();
    switch (kind) {
        case RoutineWaitKind::Seconds: st->wakeTime = clock_.time() + seconds; break;
        case RoutineWaitKind::RealtimeSeconds: st->wakeTime = clock_.realtimeSinceStartup() + seconds; break;
        default: break;
    }
    // A routine may stop itself and then reach a wait. Detach has already run for it, so filing it
    // again would leave the schedule with a pointer to a freed state.
    if (!st->finished) schedule_.Add(st);
}

// Marks a routine finished and takes it out of the schedule and its owner's list; the state itself is
// freed later, once no routine runs.
void RoutineScheduler::Detach(RoutineState* st) {
    // Tests detached and not finished, because Stop sets finished on a whole group before it
    // detaches them.
    if (st->detached) return;
    st->detached = true;
    st->finished = true;
    schedule_.Remove(st);
    // A routine in its owner's list means the owner has its block.
    ScriptRoutines& list = *st->owner->routines_;
    if (st->ownerPrev) st->ownerPrev->ownerNext = st->ownerNext;
    else list.first = st->ownerNext;
    if (st->ownerNext) st->ownerNext->ownerPrev = st->ownerPrev;
    else list.last = st->ownerPrev;
    st->ownerPrev = st->ownerNext = nullptr;
    finished_.push_back(st);
}

void RoutineScheduler::Stop(Script* owner, const std::string* name, std::uint64_t id) {
    const std::size_t first = finished_.size();
    if (id != 0) {
        const auto it = routines_.find(id);
        if (it == routines_.end() || it->second->finished || it->second->owner != owner) return;
        // The routine and the chain of children it waits on.
        for (RoutineState* st = it->second.get(); st;) {
            RoutineState* child = st->child;
            Detach(st);
            st = child;
        }
    } else {
        // Children start after their parents, so one pass in start order stops them with their parents.
        for (RoutineState* st = owner->firstRoutine(); st; st = st->ownerNext)
            if (!name || st->name == *name || (st->parent && st->parent->finished)) st->finished = true;
        for (RoutineState* st = owner->firstRoutine(); st;) {
            // Read first, since Detach clears ownerNext.
            RoutineState* next = st->ownerNext;
            if (st->finished) Detach(st);
            st = next;
        }
    }
    // Destroying a frame runs the destructors of its locals, which may stop or start routines in turn.
    for (std::size_t i = first; i < finished_.size(); ++i) {
        RoutineState* st = finished_[i];
        if (!st->running && st->handle) {
            st->handle.destroy();
            st->handle = nullptr;
        }
    }
    FreeFinished();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const auto it = routines_.find(id);
    return it != routines_.end() && !it->second->finished;
}

// Compacts finished_ in place: states whose step or frame is still live move to the front and wait
// for a later call.
void RoutineScheduler::FreeFinished() {
    if (pass_ > 0 || finished_.empty()) return;
    std::size_t kept = 0;
    for (RoutineState* st : finished_) {
        if (st->running || st->handle) finished_[kept++] = st;  // still on the stack
        else routines_.erase(st->id);
    }
    finished_.resize(kept);
}

void RoutineScheduler::Run(bool endOfFrame) {
    std::vector<RoutineState*> due;
    due.swap(due_);
    schedule_.TakeDue(endOfFrame, clock_.frameCount(), clock_.time(), clock_.realtimeSinceStartup(), due);
    if (!due.empty()) {
        ++pass_;
        // An earlier routine in this batch may have stopped a later one. Its state is still
        // readable because pass_ is raised, and the check skips it.
        for (RoutineState* st : due)
            if (!st->finished && !st->running) Resume(st);
        --pass_;
        due.clear();
    }
    due.swap(due_);
    FreeFinished();
}

}  // namespace engine::detail
