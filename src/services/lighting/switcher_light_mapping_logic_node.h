#pragma once
// Swaps the scene's light maps and light-probe data for another baked set, then switches the objects
// that belong to the new lighting on or off.

#include <memory>

#include "logic/logic_node.h"
#include "services/lighting/light_info_holder.h"

namespace game {

class SwitcherLightMappingLogicNode : public LogicNode<SwitcherLightMappingLogicNode> {
public:
    const std::shared_ptr<tools::LightInfoHolder>& LightInfoHolder() const { return lighInfoHolder; }
    void SetLightInfoHolder(std::shared_ptr<tools::LightInfoHolder> holder) { lighInfoHolder = std::move(holder); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<tools::LightInfoHolder> lighInfoHolder;
};

}  // namespace game
