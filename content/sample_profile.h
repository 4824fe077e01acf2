#pragma once

#include <string>

#include "engine/component.h"

namespace content {

// Stands in for the profile menus of the main menu: makes sure a player profile exists and is active,
// so that "play" has a profile to record the next scene in.
class SampleProfileSetup : public engine::Script {
public:
    std::string profileName = "Player";

protected:
    void Start() override;
};

}  // namespace content
