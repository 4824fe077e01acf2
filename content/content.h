#pragma once
// The sample game data: scenes built in code, registered by scene name.

namespace content {

// Registers every sample scene and data asset with the current runtime.
void RegisterAll();

// The scene the headless player starts with when no --scene is given.
const char* FirstScene();

}  // namespace content
