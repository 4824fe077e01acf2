#pragma once
// Sends its own handler the signal listed beside the object the pointer points at. It has no outputs:
// the graph goes on only through verifiers that the signal starts.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

class SignalRaycastingLogicNode : public LogicNode<SignalRaycastingLogicNode, NodeOutputs<0>> {
public:
    const std::shared_ptr<ObjectIDListForLogicNode>& RaycastedObjectsIDs() const { return _raycastedObjectsIDs; }
    void SetRaycastedObjectsIDs(std::shared_ptr<ObjectIDListForLogicNode> list) {
        SetListHolder(_raycastedObjectsIDs, std::move(list));
    }
    const std::shared_ptr<StringListForLogicNode>& SignalsIDs() const { return _signalsIDs; }
    void SetSignalsIDs(std::shared_ptr<StringListForLogicNode> list) { SetListHolder(_signalsIDs, std::move(list)); }
    bool IncludePhysicObjectLayer() const { return _includePhysicObjectLayer; }
    void SetIncludePhysicObjectLayer(bool value) { _includePhysicObjectLayer = value; }

    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;

private:
    std::shared_ptr<ObjectIDListForLogicNode> _raycastedObjectsIDs = std::make_shared<ObjectIDListForLogicNode>();
    std::shared_ptr<StringListForLogicNode> _signalsIDs = std::make_shared<StringListForLogicNode>();
    bool _includePhysicObjectLayer = false;
};

}  // namespace game
