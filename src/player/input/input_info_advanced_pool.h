#pragma once
// Recycles pointer records; unlimited.

#include <memory>

#include "foundation/object_pool.h"
#include "player/input/input_info_advanced.h"

namespace game {

class InputInfoAdvancedPool final : public ObjectPool<InputInfoAdvanced> {
protected:
    std::shared_ptr<InputInfoAdvanced> CreateNewPoolObject() override { return std::make_shared<InputInfoAdvanced>(); }
    // A released record keeps its positions and times.
    void CleanUp(InputInfoAdvanced& po) override {
        po.ClearZoneFlags();
        po.SetInputID(InputInfoAdvanced::DefaultIDNotUsed);
    }
};

}  // namespace game
