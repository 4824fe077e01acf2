#pragma once
// Puts one object (and, by default, the active objects of its hierarchy) on a layer. The stored value
// is the layer number itself, not a bit set.

#include <cstdint>
#include <memory>

#include "logic/logic_node.h"

namespace engine { class GameObject; }

namespace game {

class ObjectID;

// Sets go's layer and, with includeChildren, that of every active descendant; an invalid layer number
// is logged and changes nothing.
void ChangeObjectLayer(engine::GameObject& go, std::uint32_t layer, bool includeChildren);

class GameObjectLayerChange : public LogicNode<GameObjectLayerChange> {
public:
    const std::shared_ptr<ObjectID>& ObjectToChange() const { return _objectToChange; }
    void SetObjectToChange(std::shared_ptr<ObjectID> id) { _objectToChange = std::move(id); }
    std::uint32_t Layer() const { return _layer; }
    void SetLayer(std::uint32_t layer) { _layer = layer; }
    bool IncludeChildren() const { return _includeChildren; }
    void SetIncludeChildren(bool value) { _includeChildren = value; }

    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _objectToChange;
    std::uint32_t _layer = 0;
    bool _includeChildren = true;
};

}  // namespace game
