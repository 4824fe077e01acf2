#pragma once
// Marks a camera that draws lens flares. It holds no settings; only its enabled state matters.

#include <memory>

#include "engine/component.h"

namespace engine {

class FlareLayer : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FlareLayer>(*this); }
};

}  // namespace engine
