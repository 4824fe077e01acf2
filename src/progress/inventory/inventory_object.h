/*
 * Holds the data that describes one item: its model, picture, name key, IDs and opening angles.
 * The setters only store and notify nobody, so a view that has already copied a value keeps the
 * old one until it reads the item again. The two opening angles are the only values checked on the
 * way in; the rest are stored as given, and the shared pointers are null until set.
 */
#pragma once
// One inventory item.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/data_asset.h"
#include "engine/math/vector3.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

namespace game {

class LocalisationKey;
class ObjectID;

class InventoryObject : public engine::DataAsset {
public:
    // Upper bound of the opening angles, kept just under a full turn so that 360 is never stored
    // beside its equal, 0.
    static constexpr float MaxAngle = 359.9999f;

    const std::string& InvObjectName() const { return _InvObjectName; }
    void SetInvObjectName(std::string value) { _InvObjectName = std::move(value); }
    // The 3D model shown in the item view; it carries the item's own stage control.
    engine::GameObject* ObjectPrefab() const { return _objectPrefab.get(); }
    void SetObjectPrefab(engine::GameObject* value);
    engine::Vector3 StartRotation() const { return _startRotation; }
    void SetStartRotation(engine::Vector3 value) { _startRotation = value; }
    const std::shared_ptr<LocalisationKey>& LocalizationKey() const { return localKey; }
    // The name label reads the key when the item view opens. A key changed while the view is open
    // reaches the label only through InventoryNewItemName.
    void SetLocalizationKey(std::shared_ptr<LocalisationKey> value) { localKey = std::move(value); }
    const std::shared_ptr<ObjectID>& InitStageControlID() const { return _initStageControlID; }
    void SetInitStageControlID(std::shared_ptr<ObjectID> value) { _initStageControlID = std::move(value); }
    // The item's picture in a slot, in the announcement panel and under the finger.
    const std::string& SlotTexture() const { return _slotTexture; }
    // A slot copies this into its image on refresh, so a new picture appears at the slot's next
    // refresh.
    void SetSlotTexture(std::string value) { _slotTexture = std::move(value); }
    const std::shared_ptr<ObjectID>& CorrectUseLogicHandlerID() const { return _correctUseLogicHandlerID; }
    void SetCorrectUseLogicHandlerID(std::shared_ptr<ObjectID> value) { _correctUseLogicHandlerID = std::move(value); }
    const std::string& CorrectUseCustomSignalValue() const { return _correctUseCustomSignalValue; }
    void SetCorrectUseCustomSignalValue(std::string value) { _correctUseCustomSignalValue = std::move(value); }
    bool NotCompleteFlag() const { return _notCompleteFlag; }
    // While true, the slot holding the item shows its plus sign, again from its next refresh on.
    void SetNotCompleteFlag(bool value) { _notCompleteFlag = value; }

    // The angles the item view opens with.
    float TempDefaultHorizontalAngle() const { return _tempDefaultHorizontal; }
    // Out-of-range angles are cut off, not wrapped: 370 becomes 359.9999 rather than 10, and -90
    // becomes 0 rather than 270. Callers with such angles must wrap them first.
    void SetTempDefaultHorizontalAngle(float value) { _tempDefaultHorizontal = std::clamp(value, 0.0f, MaxAngle); }
    float TempDefaultVerticalAngle() const { return _tempDefaultVertical; }
    void SetTempDefaultVerticalAngle(float value) { _tempDefaultVertical = std::clamp(value, 0.0f, MaxAngle); }

private:
    std::string _InvObjectName = "InvObject";
    engine::Ref<engine::GameObject> _objectPrefab;
    engine::Vector3 _startRotation;
    std::shared_ptr<LocalisationKey> localKey;
    std::shared_ptr<ObjectID> _initStageControlID;
    std::string _slotTexture;
    std::shared_ptr<ObjectID> _correctUseLogicHandlerID;
    std::string _correctUseCustomSignalValue;
    bool _notCompleteFlag = false;
    float _tempDefaultHorizontal = 0.0f;
    float _tempDefaultVertical = 0.0f;
};

}  // namespace game
