#pragma once
// Deactivates its object at the first frame when the active scene has the given name.

#include <string>

#include "engine/component.h"

namespace game {

class DeactivateInSpecificScene : public engine::Script {
public:
    std::string SceneName = "Achievements";

protected:
    void Start() override;
};

}  // namespace game
