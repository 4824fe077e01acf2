#pragma once
// Registers its own interface rectangle with the input manager as a zone of the given kind.

#include "engine/component.h"
#include "player/input/zone_flags_wrap.h"

namespace game {

class RegisterUIGameZone : public engine::Script {
public:
    GameZoneType ZoneType = GameZoneType::Game;

protected:
    // A scene object that is not an interface element passes no rectangle and is refused.
    void Start() override;
};

}  // namespace game
