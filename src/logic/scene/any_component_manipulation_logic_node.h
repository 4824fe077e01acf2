#pragma once
// Enables or disables, on each listed object, the first component whose type is named like the script
// asset, when that component is one of the game's scripts (engine components are left alone).

#include <memory>

#include "engine/data_asset.h"
#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

enum class AnyComponentManipulationOperationEnum : int { Activate = 0, Deactivate = 1 };

class AnyComponentManipulationLogicNode : public LogicNode<AnyComponentManipulationLogicNode> {
public:
    AnyComponentManipulationOperationEnum Operation() const { return _operation; }
    void SetOperation(AnyComponentManipulationOperationEnum value) { _operation = value; }
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfIDObjects() const { return _listOfIDObjects; }
    void SetListOfIDObjects(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_listOfIDObjects, std::move(list)); }
    const std::shared_ptr<engine::DataAsset>& ScriptAsset() const { return _scriptAsset; }
    void SetScriptAsset(std::shared_ptr<engine::DataAsset> asset) { _scriptAsset = std::move(asset); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    AnyComponentManipulationOperationEnum _operation = AnyComponentManipulationOperationEnum::Activate;
    std::shared_ptr<ObjectIDListForLogicNode> _listOfIDObjects = std::make_shared<ObjectIDListForLogicNode>();
    std::shared_ptr<engine::DataAsset> _scriptAsset;
};

}  // namespace game
