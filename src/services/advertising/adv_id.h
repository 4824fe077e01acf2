#pragma once
// Posts the device's advertising identifier to the support server once per start of its scene, and
// only when the player allows tracking.

#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace game {

class AdvID : public engine::Script {
public:
    // The setting that holds the address of the support server's "/advertisementid.php" page.
    static constexpr const char* PostUrlSetting = "ECHOES_ADVERTISEMENT_URL";

protected:
    void Start() override;

private:
    void onAnswer(const std::string& identifier, bool trackingEnabled, const std::string& error);
    engine::Routine SendAdvID(std::string identifier);
};

}  // namespace game
