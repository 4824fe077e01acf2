#pragma once
// Moves its interface element under another rectangle at its first frame and makes it fill that
// rectangle's anchors: scale 1, anchored position and size difference 0.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIReparentOnStart : public engine::Script {
public:
    engine::Ref<engine::RectTransform> NewParentOnStart;

protected:
    void Start() override;
};

}  // namespace game
