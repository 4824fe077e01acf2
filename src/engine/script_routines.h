#pragma once
// What a script holds once it registers or runs a routine (internal to the engine). Most scripts never
// do, so a script keeps only a pointer to this, made on first use, and stays small for the frame walk.

#include <any>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/routine.h"

namespace engine::detail {

struct RoutineState;

// Makes a routine registered under a name from the argument it is started with.
using RoutineFactory = std::function<Routine(const std::any&)>;

struct ScriptRoutines {
    std::unordered_map<std::string, RoutineFactory> factories;
    RoutineState* first = nullptr;  // running routines in start order
    RoutineState* last = nullptr;
};

}  // namespace engine::detail
