#pragma once
// The two input planes and their records. A plane is a 50 x 50 square collider of zero thickness on
// the "InputPlane" layer, inactive except during its own hold ray cast.

#include <memory>

#include "foundation/object_pool.h"
#include "player/input/current_action_object_info.h"

namespace game {

class InputPlanePool final : public ObjectPool<CurrentActionObjectInfo> {
protected:
    // Null when no layer is named "InputPlane".
    std::shared_ptr<CurrentActionObjectInfo> CreateNewPoolObject() override;
    void CleanUp(CurrentActionObjectInfo& po) override;
};

}  // namespace game
