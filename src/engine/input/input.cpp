/*
 * Asks for the current runtime's input module on each call.
 */
#include "engine/input/input.h"

#include "engine/runtime.h"

namespace engine {

InputSystem& Input::System() { return Runtime::Current().GetSystem<InputSystem>(); }

}  // namespace engine
