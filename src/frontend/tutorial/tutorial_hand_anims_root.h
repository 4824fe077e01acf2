#pragma once
// The root of the tutorial hand's interface objects: graphs anchor it to a side or the centre of
// the screen; while the pause menu is shown it is drawn beneath its siblings.

#include "engine/component.h"
#include "engine/event.h"

namespace game {

class TutorialHandAnimsRoot : public engine::Script {
public:
    // The offsets are accepted for the graphs' sake and not used.
    void REFLNODE_SetAnchorLeft(float offsetX, float offsetY);
    void REFLNODE_SetAnchorRight(float offsetX, float offsetY);
    void REFLNODE_SetAnchorCenter(float offsetX, float offsetY);
    void REFLNODE_SetAnchorCenterWhole(float offsetX, float offsetY);

protected:
    void Awake() override;

private:
    void setAnchors(float minX, float minY, float maxX, float maxY);
    void pauseMenuChanged(bool shown);

    engine::Subscription pauseChanged_;
};

}  // namespace game
