#pragma once
// The size an interface element asks of its layout group.

#include <memory>

#include "engine/component.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

    float preferredWidth = -1.0f;  // -1: no preference
    float preferredHeight = -1.0f;
};

}  // namespace engine
