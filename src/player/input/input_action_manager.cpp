/*
 * Turns presses into either a grabbed action object or a camera rotation. A press casts a ray at
 * the touchable layers; a hit object gets a pooled record under the press's input id, holding
 * casts onto that record's input plane to drag the object, and release returns the record and
 * finishes the object's animation. A press that grabs nothing may start rotating the camera, which
 * never starts while an object is held. The list of held records is the shared state, and
 * CancelCurrent is the one place that removes from it.
 */
#include "player/input/input_action_manager.h"

#include "engine/camera/camera.h"
#include "engine/layer_mask.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "objects/action_object.h"
#include "objects/action_object_collider_reference.h"
#include "player/input/input_info_advanced.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/input_plane_marker.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void InputActionManager::Init() {
    const int planeLayer = engine::LayerMask::NameToLayer(InputPlaneLayerName);
    // Keeps the input planes from colliding with ordinary objects; rays still hit them.
    if (planeLayer >= 0) engine::Physics::IgnoreLayerCollision(planeLayer, engine::LayerMask::NameToLayer("Default"));
    try {
        // The pool is made once, so a repeated Init keeps it. If making it throws, Init ends
        // before subscribing and no press reaches this manager.
        if (!_actObjInfoPool) _actObjInfoPool = ObjectPool<CurrentActionObjectInfo>::Make<InputPlanePool>(2);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("InputActionManager: no layer named \"InputPlane\", objects cannot be grabbed (") +
                           e.what() + ")");
        return;
    }
    _touchableMask = engine::LayerMask::GetMask({"ActionObjects", "BlockingColliders", "InventoryActionObjects",
                                                 "InventoryBlockingColliders", "SpecialObject", "SpecialInventoryObjects"});
    _planeMask = 1u << planeLayer;
    _currentActionObjects.reserve(2);  // one entry per plane: grabs allocate nothing

    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    if (!input) return;
    // Dropping the old subscriptions first keeps a second Init from handling each press twice.
    _subscriptions.Clear();
    _subscriptions.Add(input->ClickedDown.Subscribe([this](const InputInfoAdvanced& r) { Input_ClickedDown(r); }));
    _subscriptions.Add(input->ClickedUp.Subscribe([this](const InputInfoAdvanced& r) { Input_ClickedUp(r); }));
    _subscriptions.Add(input->ClickedHold.Subscribe([this](const InputInfoAdvanced& r) { Input_ClickedHold(r); }));
    _subscriptions.Add(input->RightClicked.Subscribe([this](ZoneFlagsWrap f) { Instance_RightClicked(f); }));
    _subscriptions.Add(input->StartedDoubleTouching.Subscribe([this] { Instance_StartedDoubleTouching(); }));
}

void InputActionManager::SetCanManipulateActionObject(bool value) {
    _canManipulateActionObject = value;
    // Objects in hand are let go at once, since Input_ClickedHold ignores them from now on.
    if (!value) CancelCurrentAll();
}

void InputActionManager::SetCanManipulteCamera(bool value) {
    _canManipulateCamera = value;
    if (!value) _rotatingCamera = false;
}

// The pointer leads into the list, so it is only good until an entry is added or removed.
const InputActionManager::HeldEntry* InputActionManager::FindHeld(int id) const {
    for (const auto& entry : _currentActionObjects)
        if (entry.first == id) return &entry;
    return nullptr;
}

bool InputActionManager::CastFromMainCamera(engine::Vector3 screenPoint, std::uint32_t mask, engine::RaycastHit& hit) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, RaycastDistance, mask);
}

ActionObject* InputActionManager::ActionObjectOf(const engine::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    // The object may sit on the collider itself or be named by a reference component, which lets
    // child colliders stand for it.
    if (auto* object = hit.collider->GetComponent<ActionObject>()) return object;
    if (auto* reference = hit.collider->GetComponent<ActionObjectColliderReference>()) return reference->ActionObjectReference();
    return nullptr;
}

void InputActionManager::Input_ClickedDown(const InputInfoAdvanced& record) {
    if (record.ZoneFlags().ZoneFlags > 1) return;
    // The symbol-drawing phase of the time shift takes every press.
    if (PlayerPowersManager::InstanceExists() &&
        PlayerPowersManager::Instance()->CurrentPower() == PlayerPowersEnum::TimeShiftSpheresPhase)
        return;
    const int id = record.InputID();
    if (_canManipulateActionObject && _actObjInfoPool) {
        // One input id holds at most one object, so a second press with a held id is ignored.
        if (FindHeld(id)) return;
        engine::RaycastHit hit;
        if (!engine::Camera::main()) engine::Log::Warning("InputActionManager: no main camera to cast the press from");
        if (CastFromMainCamera(record.CurrentScreenPosition(), _touchableMask, hit)) {
            if (ActionObject* object = ActionObjectOf(hit)) {
                // An object without multi-finger control can only be grabbed when nothing else is
                // held. This return and the next also leave the camera alone, as the press did hit
                // an object.
                if (!object->MultiFingerControl() && InActionObjectManipulation()) return;
                InputPlaneMarker* marker = object->DefinedInputPlane();
                if (object->ControlledByInput() != InputInfoAdvanced::DefaultIDNotUsed || !marker) return;
                std::shared_ptr<CurrentActionObjectInfo> info = _actObjInfoPool->GetObject();
                if (!info) return;
                // The orientation is settled from the hit point before ShowInputPlane places the
                // plane by it.
                marker->ResolveInputPlaneMarkerOrientation(hit.point);
                info->SetCurrentActionObject(object);
                // Listed before the object's animation starts, so a cancel made from within that
                // call finds the entry.
                _currentActionObjects.emplace_back(id, info);
                ShowInputPlane(info.get(), marker);
                object->SetActionHitPointPosition(hit.point);
                object->InitActionAnimation(hit.point, id);
                return;
            }
        }
    }
    StartRotatingCamera(id);
}

void InputActionManager::Input_ClickedHold(const InputInfoAdvanced& record) {
    if (!_canManipulateActionObject) return;
    const int id = record.InputID();
    const HeldEntry* entry = FindHeld(id);
    if (!entry) return;
    // This copy keeps the record alive even if the list changes during the calls below.
    std::shared_ptr<CurrentActionObjectInfo> info = entry->second;
    ActionObject* object = info->CurrentActionObject();
    InputPlaneMarker* marker = object ? object->DefinedInputPlane() : nullptr;
    engine::GameObject* plane = info->ActionObjectInputPlane();
    // The object, its marker (a node may clear it) or the plane is gone: let go instead of guessing.
    if (!marker || !plane) {
        CancelCurrent(id);
        return;
    }
    ShowInputPlane(info.get(), marker);
    // The plane is on only for this cast and off again before the object reacts, so it does not
    // catch the ray of another finger.
    plane->SetActive(true);
    engine::RaycastHit hit;
    const bool onPlane = CastFromMainCamera(record.CurrentScreenPosition(), _planeMask, hit);
    plane->SetActive(false);
    // When the ray misses the plane, the object simply stays at its last point.
    if (onPlane) object->UpdateActionAnimation(hit.point);
}

void InputActionManager::Input_ClickedUp(const InputInfoAdvanced& record) {
    // Any release ends the rotation, even one whose id holds no object.
    _rotatingCamera = false;
    CancelCurrent(record.InputID());
}

void InputActionManager::Instance_RightClicked(ZoneFlagsWrap) { _rotatingCamera = false; }
void InputActionManager::Instance_StartedDoubleTouching() { _rotatingCamera = false; }

void InputActionManager::StartRotatingCamera(int) {
    // A second finger prevents rotation, and so does a held object.
    if (InputManagerAdvanced::TouchCount() <= 1 && _canManipulateCamera && !InActionObjectManipulation())
        _rotatingCamera = true;
}

bool InputActionManager::CancelCurrent(int id) {
    for (auto it = _currentActionObjects.begin(); it != _currentActionObjects.end(); ++it) {
        if (it->first != id) continue;
        std::shared_ptr<CurrentActionObjectInfo> info = std::move(it->second);
        _currentActionObjects.erase(it);
        // Taken before the record goes back, because a pooled record no longer names its object.
        engine::Ref<ActionObject> object = info->CurrentActionObject();
        // Back in the pool and out of the map before the object's release runs.
        _actObjInfoPool->ReleaseObject(std::move(info));
        // Runs last, so code called from here may grab or cancel again without meeting a
        // half-removed entry.
        if (object) object->FinishActionAnimation();
        return true;
    }
    return false;
}

void InputActionManager::CancelCurrentAll() {
    std::size_t position = 0;
    while (position < _currentActionObjects.size()) {
        // A successful cancel moves the next entry into this position, so the index stays. With
        // ids 1 and 2 held, 1 goes, 2 slides to position 0 and goes next. The size is read anew
        // each round because finishing an object may change the list.
        if (!CancelCurrent(_currentActionObjects[position].first)) ++position;
    }
}

bool InputActionManager::ExistsActionObjectWithMultiFingerControl() const {
    for (const auto& [id, info] : _currentActionObjects) {
        // The object may have been destroyed while held, so null is skipped.
        const ActionObject* object = info->CurrentActionObject();
        if (object && object->MultiFingerControl()) return true;
    }
    return false;
}

void InputActionManager::ShowInputPlane(CurrentActionObjectInfo* record, InputPlaneMarker* marker) const {
    if (!record || !marker) return;
    marker->SetPositionAndOrientation(record->ActionObjectInputPlane());
}

}  // namespace game
