#pragma once
// Branches on the current profile's flags: output 1 when every bit of the flag is set.

#include <memory>

#include "logic/logic_node.h"
#include "progress/profiles/profile_data.h"

namespace game {

class IsSetProfileFlagLogicNode : public LogicNode<IsSetProfileFlagLogicNode, NodeOutputs<2>> {
public:
    ProfileData::ProfileDataFlagsEnum Flag() const { return _flag; }
    void SetFlag(ProfileData::ProfileDataFlagsEnum value) { _flag = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    ProfileData::ProfileDataFlagsEnum _flag = static_cast<ProfileData::ProfileDataFlagsEnum>(0);
};

}  // namespace game
