#pragma once
// Grabs touchable objects. A press on an action object takes one of two input planes, posed by the
// object's marker; each held frame the pointer is cast onto that plane alone and the point goes to the
// object; the release lets it go. A press that grabs nothing starts the camera drag instead.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "foundation/mono_singleton.h"
#include "player/input/current_action_object_info.h"
#include "player/input/input_plane_pool.h"
#include "player/input/zone_flags_wrap.h"

namespace game {

class ActionObject;
class InputInfoAdvanced;
class InputPlaneMarker;

class InputActionManager : public MonoSingleton<InputActionManager> {
public:
    static constexpr const char* InputPlaneLayerName = "InputPlane";
    static constexpr float InputPlaneSize = 50.0f;
    static constexpr float RaycastDistance = 50.0f;

    bool RotatingCamera() const { return _rotatingCamera; }
    void SetRotatingCamera(bool value) { _rotatingCamera = value; }
    bool CanManipulateActionObject() const { return _canManipulateActionObject; }
    // false also releases every held object.
    void SetCanManipulateActionObject(bool value);
    bool CanManipulteCamera() const { return _canManipulateCamera; }
    // false also ends the camera drag.
    void SetCanManipulteCamera(bool value);

    using HeldEntry = std::pair<int, std::shared_ptr<CurrentActionObjectInfo>>;
    // Held objects by pointer id, in grab order.
    const std::vector<HeldEntry>& CurrentActionObjects() const { return _currentActionObjects; }
    std::vector<HeldEntry>& CurrentActionObjects() { return _currentActionObjects; }
    // Null when the input plane layer is missing.
    InputPlanePool* ActObjInfoPool() const { return _actObjInfoPool.get(); }
    int CurrentActionObjectsCount() const { return static_cast<int>(_currentActionObjects.size()); }
    bool InActionObjectManipulation() const { return !_currentActionObjects.empty(); }

    void Input_ClickedDown(const InputInfoAdvanced& record);
    void Input_ClickedHold(const InputInfoAdvanced& record);
    void Input_ClickedUp(const InputInfoAdvanced& record);
    void Instance_RightClicked(ZoneFlagsWrap zoneFlags);
    void Instance_StartedDoubleTouching();

    // Only with at most one touch, camera manipulation allowed and nothing held; the id is not used.
    void StartRotatingCamera(int id);
    void StopRotatingCamera() { _rotatingCamera = false; }
    // Releases the object held by pointer id; false when it holds nothing.
    bool CancelCurrent(int id);
    void CancelCurrentAll();
    bool ExistsActionObjectWithMultiFingerControl() const;
    // Gives the record's plane the marker's position and rotation.
    void ShowInputPlane(CurrentActionObjectInfo* record, InputPlaneMarker* marker) const;

protected:
    void Init() override;

private:
    const HeldEntry* FindHeld(int id) const;
    // The nearest hit of the main camera's ray through a screen point, within RaycastDistance.
    static bool CastFromMainCamera(engine::Vector3 screenPoint, std::uint32_t mask, engine::RaycastHit& hit);
    static ActionObject* ActionObjectOf(const engine::RaycastHit& hit);

    bool _rotatingCamera = false;
    bool _canManipulateActionObject = true;
    bool _canManipulateCamera = true;
    std::vector<HeldEntry> _currentActionObjects;
    std::unique_ptr<InputPlanePool> _actObjInfoPool;
    std::uint32_t _touchableMask = 0;
    std::uint32_t _planeMask = 0;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
