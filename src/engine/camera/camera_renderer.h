#pragma once
// The engine system that renders every enabled camera once per frame, in depth order, after the
// late updates. The first enabled camera makes it in its runtime.

#include <vector>

#include "engine/engine_module.h"

namespace engine {

class Camera;

class CameraRenderer final : public EngineModule {
public:
    void Render() override;

private:
    std::vector<Camera*> order_;
};

}  // namespace engine
