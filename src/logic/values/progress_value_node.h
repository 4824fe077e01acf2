#pragma once
// A value of the story's progress; one marked as checkpoint decides what its graph saves.

#include "logic/values/value_node.h"

namespace game {

class ProgressValueNode : public ValueNode {
public:
    bool IsCheckPoint() const { return _isCheckPoint; }
    void SetIsCheckPoint(bool value) { _isCheckPoint = value; }

private:
    bool _isCheckPoint = false;
};

}  // namespace game
