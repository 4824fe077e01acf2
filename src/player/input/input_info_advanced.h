/*
 * Carries one press from start to release: where and when it went down, its last two positions,
 * where and when it came up, and the zone flags under it. The input manager fills these in as the
 * pointer moves and hands the record to listeners; the click test compares the down and up values.
 */
#pragma once
// The record of one pointer: the pointer button (id -1) or one finger (its finger id).

#include "engine/math/vector3.h"
#include "player/input/zone_flags_wrap.h"

namespace game {

class InputInfoAdvanced {
public:
    static constexpr int DefaultID = -1;
    // Given to a record on its return to the pool, so that a parked one matches neither the
    // pointer's -1 nor a finger's id.
    static constexpr int DefaultIDNotUsed = -2;

    int InputID() const { return _inputID; }
    void SetInputID(int id) { _inputID = id; }
    engine::Vector3 CurrentScreenPosition() const { return _currentScreenPosition; }
    void SetCurrentScreenPosition(engine::Vector3 p) { _currentScreenPosition = p; }
    engine::Vector3 LastScreenPosition() const { return _lastScreenPosition; }
    void SetLastScreenPosition(engine::Vector3 p) { _lastScreenPosition = p; }
    engine::Vector3 DownScreenPos() const { return _downScreenPos; }
    void SetDownScreenPos(engine::Vector3 p) { _downScreenPos = p; }
    float DownTime() const { return _downTime; }
    void SetDownTime(float t) { _downTime = t; }
    engine::Vector3 UpScreenPos() const { return _upScreenPos; }
    void SetUpScreenPos(engine::Vector3 p) { _upScreenPos = p; }
    float UpTime() const { return _upTime; }
    void SetUpTime(float t) { _upTime = t; }
    ZoneFlagsWrap ZoneFlags() const { return _zoneFlags; }
    // Movement between the last two updates; zero right after a press, when both positions are set
    // to the same point.
    engine::Vector3 DeltaScreenPosition() const { return _currentScreenPosition - _lastScreenPosition; }

    // A copy by value, which stays intact when the pooled original is cleared and reused.
    InputInfoAdvanced Clone() const { return *this; }
    void SetZoneFlags(int flags) { _zoneFlags = ZoneFlagsWrap(flags); }
    void ClearZoneFlags() { _zoneFlags = ZoneFlagsWrap(0); }
    // Id -1, positions zero, times 0; the zone flags stay.
    void Clean();
    void InitLastAndCurrentScreenPosition(engine::Vector3 p);
    void UpdateLastAndCurrentScreenPosition(engine::Vector3 p);
    void SetDownInfo(engine::Vector3 p, float t);
    void SetUpInfo(engine::Vector3 p, float t);
    // Released within MaxClickTime and MaxClickRadius of the press, both bounds included.
    bool IsValidClick() const;

private:
    int _inputID = DefaultID;
    engine::Vector3 _lastScreenPosition;
    engine::Vector3 _currentScreenPosition;
    ZoneFlagsWrap _zoneFlags;
    engine::Vector3 _downScreenPos;
    float _downTime = 0.0f;
    engine::Vector3 _upScreenPos;
    float _upTime = 0.0f;
};

}  // namespace game
