#pragma once
// Tests whether the eye camera man lies inside the world box of a collider found by identifier:
// output 1 inside, 2 otherwise. The collider is left disabled after the test.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class CameraInBoundsLogicNode : public LogicNode<CameraInBoundsLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<ObjectID>& BoundsObjectID() const { return _boundsObjectID; }
    void SetBoundsObjectID(std::shared_ptr<ObjectID> id) { _boundsObjectID = std::move(id); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _boundsObjectID;
};

}  // namespace game
