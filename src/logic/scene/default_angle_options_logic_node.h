/*
 * Holds the choice of direction, the item to change and the source of the angles. The work is done
 * once, when the node finishes, and an angle outside the chosen direction is left as it was on the
 * item.
 */
#pragma once
// Presets the angles at which an inventory item's stage is entered: given values, or the main camera's
// current angles.

#include <algorithm>
#include <memory>

#include "logic/logic_node.h"
#include "progress/inventory/inventory_object.h"

namespace game {

class DefaultAngleOptionsLogicNode : public LogicNode<DefaultAngleOptionsLogicNode> {
public:
    enum class DirectionOption : int { Horizontal = 0, Vertical = 1, Both = 2 };

    DirectionOption Direction() const { return _directionOption; }
    void SetDirection(DirectionOption value) { _directionOption = value; }
    const std::shared_ptr<InventoryObject>& ObjectToChange() const { return _objectToChange; }
    void SetObjectToChange(std::shared_ptr<InventoryObject> item) { _objectToChange = std::move(item); }
    bool CustomValue() const { return _customValue; }
    void SetCustomValue(bool value) { _customValue = value; }
    float HorizontalAngle() const { return _horizontalAngle; }
    // Angles are cut off at the limits, not wrapped round: -90 becomes 0, not 270.
    void SetHorizontalAngle(float degrees) { _horizontalAngle = std::clamp(degrees, 0.0f, InventoryObject::MaxAngle); }
    float VerticalAngle() const { return _verticalAngle; }
    void SetVerticalAngle(float degrees) { _verticalAngle = std::clamp(degrees, 0.0f, InventoryObject::MaxAngle); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    DirectionOption _directionOption = DirectionOption::Horizontal;
    std::shared_ptr<InventoryObject> _objectToChange;
    // While false, the stored angles are ignored and the camera's angles at finish time are used.
    bool _customValue = false;
    float _horizontalAngle = 0.0f;
    float _verticalAngle = 0.0f;
};

}  // namespace game
