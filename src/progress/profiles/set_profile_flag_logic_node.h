#pragma once
// Sets or clears bits of the current profile's flag word and saves the profile list.

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "progress/profiles/profile_data.h"

namespace game {

class SetProfileFlagLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    ProfileData::ProfileDataFlagsEnum Flag() const { return _flag; }
    void SetFlag(ProfileData::ProfileDataFlagsEnum value) { _flag = value; }
    bool Value() const { return _value; }
    void SetValue(bool value) { _value = value; }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<SetProfileFlagLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    ProfileData::ProfileDataFlagsEnum _flag = static_cast<ProfileData::ProfileDataFlagsEnum>(0);
    bool _value = false;
};

}  // namespace game
