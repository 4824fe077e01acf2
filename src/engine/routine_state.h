#pragma once
// Book-keeping of one running routine (internal to the engine).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine::detail {

struct RoutineState {
    std::uint64_t id = 0;
    class engine::Script* owner = nullptr;
    Routine::Handle handle;
    std::string name;
    RoutineWaitKind wait = RoutineWaitKind::None;
    float wakeTime = 0.0f;
    int waitFrame = 0;
    bool running = false;
    bool finished = false;  // ended or stopped; the frame is destroyed
    bool detached = false;  // out of the schedule and the owner's list, waiting to be freed
    RoutineState* parent = nullptr;
    RoutineState* child = nullptr;  // the routine this one awaits
    // The owner's routines in start order.
    RoutineState* ownerPrev = nullptr;
    RoutineState* ownerNext = nullptr;
    // Where it waits in the runtime's schedule (index in a list or heap), or -1.
    RoutineWaitKind scheduled = RoutineWaitKind::None;
    std::int32_t slot = -1;
};

}  // namespace engine::detail
