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
    RoutineState* parent = nullptr;
};

}  // namespace engine::detail
