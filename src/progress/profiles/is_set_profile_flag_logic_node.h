#pragma once
// Branches on the current profile's flags: output 1 when every bit of the flag is set.

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "progress/profiles/profile_data.h"

namespace game {

class IsSetProfileFlagLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    bool SlotIn1() const override { return true; }

    ProfileData::ProfileDataFlagsEnum Flag() const { return _flag; }
    void SetFlag(ProfileData::ProfileDataFlagsEnum value) { _flag = value; }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<IsSetProfileFlagLogicNode>(*this);
    }

private:
    ProfileData::ProfileDataFlagsEnum _flag = static_cast<ProfileData::ProfileDataFlagsEnum>(0);
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
};

}  // namespace game
