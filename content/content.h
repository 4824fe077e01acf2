#pragma once
// The sample game data: scenes built in code, registered by scene name.

namespace engine {
class Runtime;
}

namespace content {

// Registers every sample scene and data asset with the current runtime.
void RegisterAll(engine::Runtime& runtime);

// The scene the headless player starts with when no --scene is given.
const char* FirstScene();

}  // namespace content
