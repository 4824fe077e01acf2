#pragma once
// The looping movement sound of a mechanism, switched by its action object and by the audio nodes.

#include "engine/component.h"

namespace game {

class AudibleObject : public engine::MonoBehaviour {
public:
    // While true the sound follows the object's movement; while false it fades out and stops.
    bool AudibleObjectEnabled = false;
};

}  // namespace game
