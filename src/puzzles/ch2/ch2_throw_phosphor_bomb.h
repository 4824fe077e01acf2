#pragma once
// Chapter 2, the launcher a graph calls to throw the phosphor bomb from its spawn point.

#include "engine/object.h"
#include "puzzles/ch2/ch2_phosphor_bomb.h"

namespace game {

class CH2_ThrowPhosphorBomb : public engine::Script {
public:
    // Defined with the reflection entry, so that every program holding the class registers it.
    ~CH2_ThrowPhosphorBomb() override;

    // Launch position and, by its forward axis, direction.
    engine::Ref<engine::GameObject> SpawnPointAndDirection;
    float ForceValue = 1.0f;  // the launch speed along that axis
    engine::Ref<CH2_PhosphorBomb> InstantiatedBomb;

    // Nothing without a spawn point or a bomb.
    void REFLNODE_FireBomb();
};

}  // namespace game
