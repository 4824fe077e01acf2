#pragma once
// Makes its object copy the world position of another object every frame, from a start call until
// it is stopped. Graphs start and stop it through reflection.

#include "engine/component.h"
#include "engine/routine.h"

namespace game {

class UpdateMyPosition : public engine::Script {
public:
    engine::Ref<engine::Transform> FollowingTransform;

    // A running copier is not stopped first: a second start runs two, with the same result.
    void REFLNODE_StartFollowing();
    void REFLNODE_StopFollowing();

private:
    engine::Routine Follow();
};

}  // namespace game
