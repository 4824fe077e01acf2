/*
 * Holds a list of object identifiers with one layer and one hierarchy switch shared by them all.
 * The change is made at the start of the node, and finishing merely leaves through S1.
 */
#pragma once
// Puts each listed object (and, by default, the active objects of its hierarchy) on a layer number.

#include <cstdint>
#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

class GameObjectLayersChange : public LogicNode<GameObjectLayersChange> {
public:
    const std::shared_ptr<ObjectIDListForLogicNode>& ObjectsToChange() const { return _objectsToChange; }
    void SetObjectsToChange(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_objectsToChange, std::move(list)); }
    std::uint32_t Layer() const { return _layer; }
    // Accepts numbers above 31 too; the range is checked when the layer is applied, where a bad
    // one is logged and skipped.
    void SetLayer(std::uint32_t layer) { _layer = layer; }
    bool IncludeChildren() const { return _includeChildren; }
    void SetIncludeChildren(bool value) { _includeChildren = value; }

    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectIDListForLogicNode> _objectsToChange = std::make_shared<ObjectIDListForLogicNode>();
    std::uint32_t _layer = 0;
    bool _includeChildren = true;
};

}  // namespace game
