/*
 * Connects co_await to the routines of the current runtime, using the state stored in the awaiting
 * promise. The result of StartChild decides whether the parent stays suspended: false resumes it
 * at once.
 */
#include "engine/routine.h"

#include "engine/routine_state.h"
#include "engine/runtime_access.h"

namespace engine {

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    return RuntimeAccess::Routines(Runtime::Current()).StartChild(parent.promise().state, std::move(*this));
}

namespace detail {
void SetRoutineWait(std::coroutine_handle<Routine::promise_type> h, RoutineWaitKind kind, float seconds) {
    RuntimeAccess::Routines(Runtime::Current()).SetWait(h.promise().state, kind, seconds);
}
}  // namespace detail

}  // namespace engine
