#pragma once
// Sets or clears bits of the current profile's flag word and saves the profile list.

#include <memory>

#include "logic/logic_node.h"
#include "progress/profiles/profile_data.h"

namespace game {

class SetProfileFlagLogicNode : public LogicNode<SetProfileFlagLogicNode> {
public:
    ProfileData::ProfileDataFlagsEnum Flag() const { return _flag; }
    void SetFlag(ProfileData::ProfileDataFlagsEnum value) { _flag = value; }
    bool Value() const { return _value; }
    void SetValue(bool value) { _value = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    ProfileData::ProfileDataFlagsEnum _flag = static_cast<ProfileData::ProfileDataFlagsEnum>(0);
    bool _value = false;
};

}  // namespace game
