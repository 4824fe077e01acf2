#pragma once
// The updating component of the frame benchmarks. It is defined in its own file so that code calling
// it through engine::Script cannot see its type and its calls stay real virtual calls.

#include "engine/component.h"

namespace bench {

// Adds a component whose frame callbacks each add one to a counter, and returns it.
engine::Script* AddSpinner(engine::GameObject& object);

// Calls Update on each component through its virtual table, as many passes as a frame makes.
void CallUpdates(engine::Script* const* items, std::size_t count, int passes);

}  // namespace bench
