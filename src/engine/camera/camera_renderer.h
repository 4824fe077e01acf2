#pragma once
// The engine module that renders every enabled camera once per frame, in depth order, after the
// late updates. Cameras add it to the running runtime when they are enabled.

#include <vector>

#include "engine/engine_module.h"

namespace engine {

class Camera;

class CameraRenderer final : public EngineModule {
public:
    static CameraRenderer& Instance();

    void Render() override;

private:
    std::vector<Camera*> order_;
};

}  // namespace engine
