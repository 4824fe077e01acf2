#pragma once
// The routines of a runtime (internal to the engine): a routine's first step runs inside the call that
// starts it; the frame loop resumes it when its wait is over; its owner stops it by id, by name or all at
// once. A finished routine is detached at once and freed once no routine runs, so that a routine may stop
// itself or its parent from inside.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routine.h"
#include "engine/routine_schedule.h"

namespace engine {

class Runtime;
class Script;

namespace detail {

struct RoutineState;

class RoutineScheduler {
public:
    // Waits are measured on the runtime's clocks.
    explicit RoutineScheduler(const Runtime& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Refused (with a warning) when the owner's object is inactive.
    RoutineHandle Start(Script* owner, Routine routine, std::string name);
    // A routine awaiting another: false when the child ended in its first step (the parent goes on).
    bool StartChild(RoutineState* parent, Routine child);
    void SetWait(RoutineState* state, RoutineWaitKind kind, float seconds);
    // The owner's routine id (with the children it waits on), else its routines called *name, else all.
    void Stop(Script* owner, const std::string* name, std::uint64_t id);
    bool IsRunning(std::uint64_t id) const;
    // Resumes the routines that are due: those waiting for the end of the frame, or the others.
    void Run(bool endOfFrame);
    // Destroys every routine's frame (the runtime going away).
    void DestroyAll();

private:
    RoutineState* New(Script* owner, Routine routine, std::string name, RoutineState* parent);
    void Resume(RoutineState* state);
    void Detach(RoutineState* state);
    void FreeFinished();

    const Runtime& clock_;
    // Every routine not yet freed, by id; finished ones are freed once no routine runs.
    std::unordered_map<std::uint64_t, std::unique_ptr<RoutineState>> routines_;
    std::vector<RoutineState*> finished_;
    RoutineSchedule schedule_;
    std::vector<RoutineState*> due_;
    std::uint64_t nextId_ = 1;
    int pass_ = 0;
};

}  // namespace detail
}  // namespace engine
