#pragma once
// Tester buttons: switch one named object's renderer or interface image, and the quality manager's
// low and default settings.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace game {

class UIRenderers : public engine::Script {
public:
    void TurnRendOn() { switchRenderer(true); }
    void TurnRendOff() { switchRenderer(false); }
    void TurnImgOn() { switchImage(true); }
    void TurnImgOff() { switchImage(false); }
    void SetLowQS();
    void SetDefQS();

    engine::Ref<engine::Text> rendName;

private:
    void switchRenderer(bool on);
    void switchImage(bool on);
};

}  // namespace game
