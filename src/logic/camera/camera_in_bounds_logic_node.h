#pragma once
// Tests whether the eye camera man lies inside the world box of a collider found by identifier:
// output 1 inside, 2 otherwise. The collider is left disabled after the test.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class ObjectID;

class CameraInBoundsLogicNode : public BaseGUILogicNode {
public:
    const std::shared_ptr<ObjectID>& BoundsObjectID() const { return _boundsObjectID; }
    void SetBoundsObjectID(std::shared_ptr<ObjectID> id) { _boundsObjectID = std::move(id); }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    std::shared_ptr<ObjectID> _boundsObjectID;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
};

}  // namespace game
