#pragma once
// Where fingers, pointer and keys enter the game. Once per frame it reads the keys, the left and right
// pointer buttons and at most two touches, keeps one record per live pointer and raises synchronous
// events: press, hold, release, click, double click, right click, pinch and spread, back and the keys
// of menu navigation. Every pointer event carries the interface zones under the pointer.

#include <memory>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/rect_transform.h"
#include "foundation/mono_singleton.h"
#include "player/input/input_info_advanced.h"
#include "player/input/input_info_advanced_pool.h"
#include "player/input/zone_flags_wrap.h"

namespace game {

class InputManagerAdvanced : public MonoSingleton<InputManagerAdvanced> {
public:
    using GameZoneType = game::GameZoneType;
    using ZoneFlagsWrap = game::ZoneFlagsWrap;

    enum class MouseCurrentUpdate { None = 0, Left = 1 };

    // One registered interface rectangle.
    struct ManagerGameZone {
        ManagerGameZone(GameZoneType zone, engine::RectTransform* element) : Zone(zone), Element(element) {}
        GameZoneType Zone;
        engine::Ref<engine::RectTransform> Element;
    };

    // The record belongs to the manager: read it during the call, copy it to keep it.
    using InputEvent = engine::Event<const InputInfoAdvanced&>;
    using InputFlagsOnlyEvent = engine::Event<ZoneFlagsWrap>;
    using InputSimpleEvent = engine::Event<>;

    static constexpr float WaitingTimeForDoubleClick = 0.2f;
    static constexpr float WaitingTimeForDoubleTap = 0.25f;
    static constexpr float MaxClickTime = 0.2f;
    static constexpr float MaxClickRadius = 150.0f;
    static constexpr float MinPinchDistance = 25.0f;

    // An extra key accepted as Return.
    engine::KeyCode ChromeBookReturn = static_cast<engine::KeyCode>(10);

    InputEvent ClickedDown;
    InputEvent ClickedHold;
    InputEvent ClickedUp;
    InputEvent Clicked;
    InputEvent DoubleClicked;
    InputFlagsOnlyEvent RightClicked;
    InputSimpleEvent BackButtonClicked;
    // Declared for controller confirm; never raised.
    InputSimpleEvent NpadButA_Down_CursorDisabled;
    InputSimpleEvent ArrowUPDown;
    InputSimpleEvent ArrowDownDown;
    InputSimpleEvent LeftArrowDown;
    InputSimpleEvent RightArrowDown;
    InputSimpleEvent LeftArrowHold;
    InputSimpleEvent RightArrowHold;
    InputSimpleEvent LeftArrowUp;
    InputSimpleEvent RightArrowUp;
    InputSimpleEvent EnterDown;
    InputSimpleEvent EnterUP;
    InputSimpleEvent TabDown;
    InputSimpleEvent StartedDoubleTouching;

    // The device's touches, not capped at two.
    static int TouchCount();

    // Appends a zone; the Game zone and a missing element are refused. No removal, no duplicate test.
    void RegisterNewGameZone(GameZoneType zoneType, engine::RectTransform* element);
    // The zones under CurrentScreenPosition: Game, ORed with each live, active zone that contains it.
    ZoneFlagsWrap ReturnZoneFlagsOnCurrentMousePosition() const;
    // The current position of the first finger's record, else of the pointer record, else zero.
    engine::Vector3 GetPositionOfFirstInputInfo() const;

    const std::vector<ManagerGameZone>& GameZones() const { return _gameZones; }
    std::vector<ManagerGameZone>& GameZones() { return _gameZones; }
    bool WaitingForDoubleClickOrTap() const { return _waitingForDoubleClickOrTap; }
    void SetWaitingForDoubleClickOrTap(bool value) { _waitingForDoubleClickOrTap = value; }
    using InfoEntry = std::pair<int, std::shared_ptr<InputInfoAdvanced>>;
    const std::vector<InfoEntry>& InputInfos() const { return _inputInfos; }
    std::vector<InfoEntry>& InputInfos() { return _inputInfos; }
    // The live record of a pointer id, or null.
    InputInfoAdvanced* FindInputInfo(int id) const;
    InputInfoAdvancedPool& InputInfoPool() { return *_inputInfoPool; }
    engine::Vector3 Pinch1Pos() const { return _pinch1Pos; }
    void SetPinch1Pos(engine::Vector3 p) { _pinch1Pos = p; }
    engine::Vector3 Pinch2Pos() const { return _pinch2Pos; }
    void SetPinch2Pos(engine::Vector3 p) { _pinch2Pos = p; }
    MouseCurrentUpdate CurrentMouseUpdate() const { return _currentMouseUpdate; }
    void SetCurrentMouseUpdate(MouseCurrentUpdate value) { _currentMouseUpdate = value; }
    bool DoubleTouchingBlocked() const { return _doubleTouchingBlocked; }
    void SetDoubleTouchingBlocked(bool value) { _doubleTouchingBlocked = value; }
    engine::Vector3 CurrentScreenPosition() const { return _currentScreenPosition; }
    void SetCurrentScreenPosition(engine::Vector3 p) { _currentScreenPosition = p; }
    engine::Vector3 LastScreenPosition() const { return _lastScreenPosition; }
    void SetLastScreenPosition(engine::Vector3 p) { _lastScreenPosition = p; }
    engine::Vector3 DeltaScreenPosition() const { return _currentScreenPosition - _lastScreenPosition; }

protected:
    void Start() override;
    void Update() override;

private:
    // The game's trace: the interface element a press lands on, and a click once it is decided.
    void TracePressedZone() const;
    static void TraceClick(const char* what, const InputInfoAdvanced& record);
    void KeyStep();
    void PointerStep();
    void TouchStep();
    void ResolveTouch(const engine::Touch& touch);
    void TwoFingerGestures();
    // Moves the record and the manager to p and recomputes the record's zone flags.
    void MoveRecord(InputInfoAdvanced& record, engine::Vector3 p);
    void SetManagerPositions(engine::Vector3 p);
    void StopWaiting();
    void RemoveInputInfo(int id);
    engine::Routine SingleClickWait(std::shared_ptr<InputInfoAdvanced> record);
    engine::Routine SingleTapWait(InputInfoAdvanced copy);

    std::vector<ManagerGameZone> _gameZones;
    bool _waitingForDoubleClickOrTap = false;
    std::vector<InfoEntry> _inputInfos;
    std::unique_ptr<InputInfoAdvancedPool> _inputInfoPool = ObjectPool<InputInfoAdvanced>::Make<InputInfoAdvancedPool>(0);
    engine::Vector3 _pinch1Pos;
    engine::Vector3 _pinch2Pos;
    MouseCurrentUpdate _currentMouseUpdate = MouseCurrentUpdate::None;
    bool _doubleTouchingBlocked = false;
    engine::Vector3 _currentScreenPosition;
    engine::Vector3 _lastScreenPosition;
};

}  // namespace game
