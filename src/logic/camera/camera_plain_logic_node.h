/*
 * Stores the two clip distances until the node's finish, with negative values raised to 0 by the
 * setters.
 */
#pragma once
// Sets the main camera's near and far clip planes (the secondary cameras keep theirs).

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class CameraPlainLogicNode : public BaseGUILogicNode {
public:
    float NearPlain() const { return _nearPlain; }
    // NaN fails the comparison too and becomes 0. Each plane is limited on its own, so keeping
    // near below far is up to the caller.
    void SetNearPlain(float value) { _nearPlain = value > 0.0f ? value : 0.0f; }
    float FarPlain() const { return _farPlain; }
    void SetFarPlain(float value) { _farPlain = value > 0.0f ? value : 0.0f; }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    // Both distances have to be carried into the copy, which shares the output list.
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    float _nearPlain = 0.01f;
    float _farPlain = 25.0f;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
