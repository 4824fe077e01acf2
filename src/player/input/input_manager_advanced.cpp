/*
 * Turns the frame's raw keys, pointer buttons and touches into events. Pointer and touches follow
 * the same path: find the record, move it and the manager to the new point, recompute the zone
 * flags from the manager's position, then raise the event. A valid first click or tap is held back
 * by a timed routine, and a second press stops that routine so that its release can become a
 * double click. Pointer and touches share the waiting flag and the manager's positions. Two
 * fingers moving together or apart are turned into a right click or a double click.
 */
#include "player/input/input_manager_advanced.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "foundation/game_trace.h"
#include "player/input/input_action_manager.h"

namespace game {

namespace {
engine::Vector3 ToScreen(engine::Vector2 p) { return engine::Vector3(p.x, p.y, 0.0f); }

// False when there is no action manager, so callers may use its instance after a true answer.
bool ActionObjectsHeld() {
    return InputActionManager::InstanceExists() && InputActionManager::Instance()->InActionObjectManipulation();
}
}  // namespace

int InputManagerAdvanced::TouchCount() { return engine::Input::touchCount(); }

void InputManagerAdvanced::RegisterNewGameZone(GameZoneType zoneType, engine::RectTransform* element) {
    // Game needs no rectangle, because the zone lookup starts with that flag set.
    if (zoneType == GameZoneType::Game || !element) return;
    _gameZones.emplace_back(zoneType, element);
}

InputManagerAdvanced::ZoneFlagsWrap InputManagerAdvanced::ReturnZoneFlagsOnCurrentMousePosition() const {
    int flags = static_cast<int>(GameZoneType::Game);
    for (const auto& zone : _gameZones) {
        const engine::RectTransform* element = zone.Element.get();
        // A destroyed element is skipped, as is one whose object is inactive.
        if (!element || !element->gameObject()->activeInHierarchy()) continue;
        // Overlapping zones all add their flags; registration order makes no difference here.
        if (element->ContainsScreenPoint(_currentScreenPosition)) flags |= static_cast<int>(zone.Zone);
    }
    return ZoneFlagsWrap(flags);
}

void InputManagerAdvanced::TracePressedZone() const {
    GameTrace::Write(GameTrace::Kind::Press, [this] {
        // Unlike the flag lookup, this stops at the first registered zone that contains the point
        // and yields an empty name when there is none. It reads the manager's position, which must
        // be set before the call.
        for (const auto& zone : _gameZones) {
            const engine::RectTransform* element = zone.Element.get();
            if (element && element->gameObject()->activeInHierarchy() && element->ContainsScreenPoint(_currentScreenPosition))
                return element->gameObject()->name();
        }
        return std::string();
    });
}

void InputManagerAdvanced::TraceClick(const char* what, const InputInfoAdvanced& record) {
    GameTrace::Write(GameTrace::Kind::Input, [&] {
        const engine::Vector3 p = record.CurrentScreenPosition();
        // Coordinates are rounded to whole numbers: a double click at 639.6, 360.2 is written as
        // "double click at 640 360".
        return std::string(what) + " at " + std::to_string(static_cast<int>(std::lround(p.x))) + " " +
               std::to_string(static_cast<int>(std::lround(p.y)));
    });
}

// The result is a bare pointer into a shared record; once the entry is removed, the record goes
// back to the pool and may serve another finger.
InputInfoAdvanced* InputManagerAdvanced::FindInputInfo(int id) const {
    for (const auto& [key, record] : _inputInfos)
        if (key == id) return record.get();
    return nullptr;
}

engine::Vector3 InputManagerAdvanced::GetPositionOfFirstInputInfo() const {
    if (_inputInfos.empty()) return engine::Vector3::Zero();
    // While a finger is down the pointer record is not consulted, so a first finger without a
    // record gives zero.
    const int id = TouchCount() > 0 ? engine::Input::GetTouch(0).fingerId : InputInfoAdvanced::DefaultID;
    const InputInfoAdvanced* record = FindInputInfo(id);
    return record ? record->CurrentScreenPosition() : engine::Vector3::Zero();
}

void InputManagerAdvanced::Start() {
    engine::Input::SetMultiTouchEnabled(true);
    // Keeps a finger from also arriving as the left button, which would raise its press and
    // release twice.
    engine::Input::SetSimulateMouseWithTouches(false);
    _inputInfos.clear();
    // Room for the pointer record and the two fingers that are followed.
    _inputInfos.reserve(3);
    std::shared_ptr<InputInfoAdvanced> pointer = _inputInfoPool->GetObject();
    // Set explicitly because a recycled record comes back with the unused id. This entry stays in
    // the list between clicks, whereas a finger's entry is removed on release.
    pointer->SetInputID(InputInfoAdvanced::DefaultID);
    _inputInfos.emplace_back(InputInfoAdvanced::DefaultID, std::move(pointer));
}

void InputManagerAdvanced::Update() {
    KeyStep();
    PointerStep();
    TouchStep();
}

void InputManagerAdvanced::KeyStep() {
    using engine::KeyCode;
    // The answers hold for the whole frame, so one look at the input serves.
    const engine::InputSystem& input = engine::Input::System();
    if (!input.anyKeyActivity()) return;
    if (input.GetKeyDown(KeyCode::UpArrow)) ArrowUPDown.Raise();
    if (input.GetKeyDown(KeyCode::DownArrow)) ArrowDownDown.Raise();
    if (input.GetKeyDown(KeyCode::LeftArrow)) LeftArrowDown.Raise();
    if (input.GetKeyDown(KeyCode::RightArrow)) RightArrowDown.Raise();
    if (input.GetKey(KeyCode::LeftArrow)) LeftArrowHold.Raise();
    if (input.GetKey(KeyCode::RightArrow)) RightArrowHold.Raise();
    if (input.GetKeyUp(KeyCode::LeftArrow)) LeftArrowUp.Raise();
    if (input.GetKeyUp(KeyCode::RightArrow)) RightArrowUp.Raise();
    // The three keys share one test, so two of them going down in the same frame raise a single
    // event.
    if (input.GetKeyDown(KeyCode::KeypadEnter) || input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(ChromeBookReturn))
        EnterDown.Raise();
    if (input.GetKeyUp(KeyCode::KeypadEnter) || input.GetKeyUp(KeyCode::Return) || input.GetKeyUp(ChromeBookReturn))
        EnterUP.Raise();
    if (input.GetKeyDown(KeyCode::Tab)) TabDown.Raise();
}

void InputManagerAdvanced::SetManagerPositions(engine::Vector3 p) {
    _currentScreenPosition = p;
    _lastScreenPosition = p;
}

void InputManagerAdvanced::MoveRecord(InputInfoAdvanced& record, engine::Vector3 p) {
    record.UpdateLastAndCurrentScreenPosition(p);
    // The manager must move before the flags are computed, since the zone lookup tests the
    // manager's position and not the record's.
    _currentScreenPosition = record.CurrentScreenPosition();
    _lastScreenPosition = record.LastScreenPosition();
    record.SetZoneFlags(ReturnZoneFlagsOnCurrentMousePosition().ZoneFlags);
}

void InputManagerAdvanced::StopWaiting() {
    // Either kind of wait; the flag stays, so the coming release decides.
    if (_waitingForDoubleClickOrTap) StopAllRoutines();
}

void InputManagerAdvanced::PointerStep() {
    const engine::InputSystem& input = engine::Input::System();
    const engine::Vector3 p = input.mousePosition();
    // Held as a shared record: listeners may change the record map while it is in use.
    std::shared_ptr<InputInfoAdvanced> pointer;
    for (const auto& [key, record] : _inputInfos)
        if (key == InputInfoAdvanced::DefaultID) pointer = record;

    if (input.GetMouseButtonDown(0)) {
        if (pointer) {
            pointer->InitLastAndCurrentScreenPosition(p);
            SetManagerPositions(p);
            // Marks the left button as busy, which blocks right clicks until this click has been
            // decided.
            _currentMouseUpdate = MouseCurrentUpdate::Left;
            pointer->SetDownInfo(p, engine::Time::timeSinceLevelLoad());
            pointer->SetZoneFlags(ReturnZoneFlagsOnCurrentMousePosition().ZoneFlags);
            TracePressedZone();
            ClickedDown.Raise(*pointer);
            // Stops a pending single click before its time runs out, so this press and the earlier
            // one do not also yield Clicked.
            StopWaiting();
        }
    } else if (input.GetMouseButton(0)) {
        if (pointer) {
            MoveRecord(*pointer, p);
            ClickedHold.Raise(*pointer);
        }
    } else if (input.GetMouseButtonUp(0)) {
        if (pointer) {
            MoveRecord(*pointer, p);
            pointer->SetUpInfo(p, engine::Time::timeSinceLevelLoad());
            pointer->SetZoneFlags(ReturnZoneFlagsOnCurrentMousePosition().ZoneFlags);
            ClickedUp.Raise(*pointer);
            const bool valid = pointer->IsValidClick();
            // Release at 0.10 starts a wait until 0.30; a press at 0.20 stops it, and the release
            // at 0.28 finds the flag still set and raises DoubleClicked. If that second press is
            // held longer than MaxClickTime, neither click event is raised.
            if (_waitingForDoubleClickOrTap) {
                if (valid) TraceClick("double click", *pointer);
                if (valid) DoubleClicked.Raise(*pointer);
                _waitingForDoubleClickOrTap = false;
                _currentMouseUpdate = MouseCurrentUpdate::None;
            } else if (!valid) {
                _currentMouseUpdate = MouseCurrentUpdate::None;
            } else {
                // The left button stays marked as busy during the wait; the routine clears the
                // mark when it ends.
                StartRoutine(SingleClickWait(pointer));
            }
        }
    }

    // A right click is accepted only when no left click is in progress or waiting to be decided.
    if (_currentMouseUpdate == MouseCurrentUpdate::None && input.GetMouseButtonDown(1)) {
        SetManagerPositions(p);
        RightClicked.Raise(ReturnZoneFlagsOnCurrentMousePosition());
    }

    // One press of Escape (the Android back button) reaches the subscribers once.
    if (input.GetKeyDown(engine::KeyCode::Escape)) BackButtonClicked.Raise();
}

// Raises Clicked once the time for a second click has passed. Sharing the live record works
// because PointerStep moves it only while the button is in use, and a new press stops this wait;
// the listeners therefore see the release position.
engine::Routine InputManagerAdvanced::SingleClickWait(std::shared_ptr<InputInfoAdvanced> record) {
    _waitingForDoubleClickOrTap = true;
    co_await engine::WaitForSeconds(WaitingTimeForDoubleClick);
    // Cleared before the event, so a listener that asks finds the wait over.
    _waitingForDoubleClickOrTap = false;
    _currentMouseUpdate = MouseCurrentUpdate::None;
    TraceClick("click decided", *record);
    Clicked.Raise(*record);
}

// The touch counterpart takes a copy, because the finger's record returns to the pool in the same
// frame as the release. It leaves the left button's mark alone.
engine::Routine InputManagerAdvanced::SingleTapWait(InputInfoAdvanced copy) {
    _waitingForDoubleClickOrTap = true;
    co_await engine::WaitForSeconds(WaitingTimeForDoubleTap);
    _waitingForDoubleClickOrTap = false;
    TraceClick("tap decided", copy);
    Clicked.Raise(copy);
}

void InputManagerAdvanced::TouchStep() {
    const int n = std::min(TouchCount(), 2);
    // Lifting a finger re-arms the gestures; until then a pinch or spread that has fired does not
    // fire again.
    if (n < 2) _doubleTouchingBlocked = false;
    if (n == 0) return;
    // Touches are resolved before gestures, so a second finger's ClickedDown comes ahead of
    // StartedDoubleTouching.
    for (int i = 0; i < n; ++i) ResolveTouch(engine::Input::GetTouch(i));
    if (n == 2 && !_doubleTouchingBlocked) TwoFingerGestures();
}

void InputManagerAdvanced::RemoveInputInfo(int id) {
    for (auto it = _inputInfos.begin(); it != _inputInfos.end(); ++it) {
        if (it->first != id) continue;
        // Taken out of the entry before the erase, which would otherwise drop the list's reference
        // before the pool receives the record. The return below matters too: the erase invalidates
        // the iterator.
        std::shared_ptr<InputInfoAdvanced> record = std::move(it->second);
        _inputInfos.erase(it);
        _inputInfoPool->ReleaseObject(std::move(record));
        return;
    }
}

void InputManagerAdvanced::ResolveTouch(const engine::Touch& touch) {
    const engine::Vector3 p = ToScreen(touch.position);
    std::shared_ptr<InputInfoAdvanced> record;
    for (const auto& [key, r] : _inputInfos)
        if (key == touch.fingerId) record = r;

    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            // A record already listed under this finger id is reused, so the id is not entered
            // twice.
            if (!record) {
                record = _inputInfoPool->GetObject();
                record->SetInputID(touch.fingerId);
                _inputInfos.emplace_back(touch.fingerId, record);
            }
            record->InitLastAndCurrentScreenPosition(p);
            SetManagerPositions(p);
            record->SetDownInfo(p, engine::Time::timeSinceLevelLoad());
            record->SetZoneFlags(ReturnZoneFlagsOnCurrentMousePosition().ZoneFlags);
            TracePressedZone();
            ClickedDown.Raise(*record);
            StopWaiting();
            break;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // A finger whose start was not seen here, such as a third one that moves up when
            // another lifts, has no record and is ignored.
            if (!record) return;
            MoveRecord(*record, p);
            ClickedHold.Raise(*record);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: {
            if (!record) return;
            MoveRecord(*record, p);
            record->SetUpInfo(p, engine::Time::timeSinceLevelLoad());
            record->SetZoneFlags(ReturnZoneFlagsOnCurrentMousePosition().ZoneFlags);
            ClickedUp.Raise(*record);
            // The device's own tap count must agree with the waiting flag before two taps count as
            // a double tap.
            if (_waitingForDoubleClickOrTap && touch.tapCount == 2) {
                if (record->IsValidClick()) TraceClick("double tap", *record);
                if (record->IsValidClick()) DoubleClicked.Raise(*record);
                _waitingForDoubleClickOrTap = false;
            } else if (record->IsValidClick() && touch.tapCount == 1) {
                StartRoutine(SingleTapWait(record->Clone()));
            }
            // Must come after the events and the clone above, because the pool clears the record's
            // id and zone flags.
            RemoveInputInfo(touch.fingerId);
            break;
        }
    }
}

void InputManagerAdvanced::TwoFingerGestures() {
    const engine::Touch t0 = engine::Input::GetTouch(0);
    const engine::Touch t1 = engine::Input::GetTouch(1);
    const engine::Vector3 p0 = ToScreen(t0.position);
    const engine::Vector3 p1 = ToScreen(t1.position);
    // The frame in which a finger lands only sets the starting points; there is no earlier
    // distance to compare with yet.
    if (t0.phase == engine::TouchPhase::Began || t1.phase == engine::TouchPhase::Began) {
        _pinch1Pos = p0;
        _pinch2Pos = p1;
        StartedDoubleTouching.Raise();
        return;
    }
    auto live = [](engine::TouchPhase ph) { return ph == engine::TouchPhase::Moved || ph == engine::TouchPhase::Stationary; };
    // An object that is handled with several fingers keeps both touches for itself, so no pinch or
    // spread is read from them.
    const bool multiFingerHeld =
        InputActionManager::InstanceExists() && InputActionManager::Instance()->ExistsActionObjectWithMultiFingerControl();
    if (multiFingerHeld || !live(t0.phase) || !live(t1.phase)) return;

    // The distance is compared with the stored one, normally from the previous frame. From 300 to
    // 270 is a pinch, since 30 exceeds 25; from 300 to 330 is a spread; from 300 to 280 does
    // nothing, and 280 becomes the next base.
    const float oldDistance = engine::Vector3::Distance(_pinch1Pos, _pinch2Pos);
    const float newDistance = engine::Vector3::Distance(p0, p1);
    const engine::Vector3 middle = (p0 + p1) * 0.5f;
    // Without a subscriber the gesture is not used up: held objects stay held and the block is not
    // set.
    if (oldDistance - newDistance > MinPinchDistance && RightClicked.subscriberCount() > 0) {
        // Held objects are let go before the event, so its listeners run after the release.
        if (ActionObjectsHeld()) InputActionManager::Instance()->CancelCurrentAll();
        SetManagerPositions(middle);
        RightClicked.Raise(ReturnZoneFlagsOnCurrentMousePosition());
        _doubleTouchingBlocked = true;
    } else if (oldDistance - newDistance < -MinPinchDistance && DoubleClicked.subscriberCount() > 0) {
        // A temporary record stands in for a double click at the midpoint and is never added to
        // the list. Press and release share one point and time, so it passes the click test.
        std::shared_ptr<InputInfoAdvanced> record = _inputInfoPool->GetObject();
        const float now = engine::Time::timeSinceLevelLoad();
        record->SetInputID(t0.fingerId);
        record->InitLastAndCurrentScreenPosition(middle);
        record->SetDownInfo(middle, now);
        record->SetUpInfo(middle, now);
        SetManagerPositions(middle);
        record->SetZoneFlags(ReturnZoneFlagsOnCurrentMousePosition().ZoneFlags);
        if (ActionObjectsHeld()) InputActionManager::Instance()->CancelCurrentAll();
        DoubleClicked.Raise(*record);
        // Raising is synchronous, so the listeners have finished with the record by now.
        _inputInfoPool->ReleaseObject(std::move(record));
        _doubleTouchingBlocked = true;
    }
    // Moving the base each time makes the threshold a matter of speed: a slow pinch of 10 per
    // frame does not fire, however far it goes.
    _pinch1Pos = p0;
    _pinch2Pos = p1;
}

}  // namespace game
