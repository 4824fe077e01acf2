/*
 * Keeps the two limits of the random size; the jolt itself belongs to the finish, as no start or
 * update is declared here.
 */
#pragma once
// Jolts the main camera's eye point once by a random size.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class CameraNudgeLogicNode : public BaseGUILogicNode {
public:
    float NudgeMin() const { return _nudgeMin; }
    void SetNudgeMin(float value);
    float NudgeMax() const { return _nudgeMax; }
    void SetNudgeMax(float value);

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    // A setting added to this class must be carried over here too, while the output list is
    // shared.
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    float _nudgeMin = 0.0f;
    float _nudgeMax = 0.25f;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
