#pragma once
// Engine systems (input, physics, rendering) hook into the frame loop through modules.

namespace engine {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Before any callback of the frame (input is read here).
    virtual void BeginFrame() {}
    // After the physics-step callbacks of one fixed step (contacts and triggers).
    virtual void PhysicsStep() {}
    // After the late updates (camera pre-render, image effects, post-render).
    virtual void Render() {}
    // After the end-of-frame routines and deferred destroys.
    virtual void EndFrame() {}
};

}  // namespace engine
