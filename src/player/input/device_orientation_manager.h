#pragma once
// Reports when the screen turns to the other landscape side; portrait is never stored or reported.

#include "engine/device.h"
#include "engine/event.h"
#include "foundation/mono_singleton.h"

namespace game {

class DeviceOrientationManager : public MonoSingleton<DeviceOrientationManager> {
public:
    using VoidDelegate = engine::Event<engine::ScreenOrientation>;

    engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::Unknown;
    VoidDelegate landScapeOrientation;

protected:
    void Init() override;
    void Update() override;
};

}  // namespace game
