#pragma once
// One inventory item.

#include <algorithm>
#include <string>

#include "engine/data_asset.h"

namespace game {

class InventoryObject : public engine::DataAsset {
public:
    static constexpr float MaxAngle = 359.9999f;

    const std::string& InvObjectName() const { return _InvObjectName; }
    void SetInvObjectName(std::string value) { _InvObjectName = std::move(value); }

    // The angles the item view opens with.
    float TempDefaultHorizontalAngle() const { return _tempDefaultHorizontal; }
    void SetTempDefaultHorizontalAngle(float value) { _tempDefaultHorizontal = std::clamp(value, 0.0f, MaxAngle); }
    float TempDefaultVerticalAngle() const { return _tempDefaultVertical; }
    void SetTempDefaultVerticalAngle(float value) { _tempDefaultVertical = std::clamp(value, 0.0f, MaxAngle); }

private:
    std::string _InvObjectName = "InvObject";
    float _tempDefaultHorizontal = 0.0f;
    float _tempDefaultVertical = 0.0f;
};

}  // namespace game
