#pragma once
// Marks an object for the editor's renderer-optimisation tools; it does nothing while the game runs.

#include "engine/component.h"

namespace game {

class RendOptimisationIgnore : public engine::Script {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RendOptimisationIgnore>(*this); }
};

}  // namespace game
