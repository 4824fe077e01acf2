#pragma once
// The keyboard navigation of one menu screen. Up, Down and Tab move the selection through the
// screen's controls (sorted by their designer order, with wrap-around), Enter confirms, Left and Right
// go to the selected control; the first key only shows where the selection is. The selection drops
// after 4 s of real time without key activity.

#include <limits>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace game::Orvik::Veltane::Core::UI {

class NinControllable;

class NinControllableDirector : public engine::Script {
public:
    enum class SelectionDirection { Up = 0, Down = 1 };

    NinControllableDirector() = default;
    // A copy (of a template) takes the settings; controls register with it anew.
    NinControllableDirector(const NinControllableDirector& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NinControllableDirector>(*this); }

    void SelectUp() { SelectNextControllableInDirection(SelectionDirection::Up); }
    void SelectDown() { SelectNextControllableInDirection(SelectionDirection::Down); }
    void SelectNextControllableInDirection(SelectionDirection direction);

    // Adds a control in order (before the first of an equal or greater order) unless it is listed.
    void RegisterControllable(NinControllable* controllable);
    void UnRegisterControllable(NinControllable* controllable);
    void InitIndexInDirector() { curSelectedIndex = 0; }

    void Enter_Down_CursorDisable();
    void Enter_Up_CursorDisable();
    void NpadButLeft_Down_CursorDisable();
    void NpadButRight_Down_CursorDisable();
    void NpadButLeft_Hold_CursorDisable();
    void NpadButRight_Hold_CursorDisable();
    void NpadButLeft_Release_CursorDisable();
    void NpadButRight_Release_CursorDisable();
    void NpadButAorZR_Down_CursorDisabled();
    void NpadButAorZR_Released_CursorDisabled();

    bool IsValidControllableIndex(int index) const;
    void SetControllableAndMarkTime();
    void ProlongSelection();
    void DisableSelection(bool instant);
    void DisableInstantAll();
    // Pointer hover: every highlight off, then the control at index becomes current and shows enable.
    void highlightUIElement(int index, bool enable);

    // The position of a registered control, or -1.
    int PositionOf(const NinControllable* controllable) const;
    int CurSelectedIndex() const { return curSelectedIndex; }
    bool IsControllableSelected() const { return isControllableSelected; }
    const std::vector<engine::Ref<NinControllable>>& AllControllables() const { return allControllables; }

    // The real time of the last key activity of any director, on the clock that runs on through
    // scene loads and pauses.
    static float LastActiveControllableTime() { return lastActiveControllableTime; }
    static void SetLastActiveControllableTime(float value) { lastActiveControllableTime = value; }
    static constexpr float NoActivityYet = std::numeric_limits<float>::lowest();

    bool SelectCurrentInOnEnable = false;
    float DISABLE_SELECTION_AFTER = 4.0f;
    bool ConfirmOnlyWhenCursorDisabled = false;
    bool WorksInPause = false;
    bool SpecialCaseInventoryControllable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InsertControllableAtCorrectPosition(NinControllable* controllable);
    // Forgets controls whose objects were destroyed (a rebuilt list), so positions count live ones.
    void pruneDestroyed();
    // The number of positions keys move over: the registered controls, and on the inventory bar no
    // more than the items held.
    int navigableCount() const;
    bool navigationAllowed() const;
    static bool panelsChanging();
    NinControllable* current() const;
    NinControllable* at(int index) const;
    void showCurrent();
    engine::Routine selectionDisableWait();

    std::vector<engine::Ref<NinControllable>> allControllables;
    int curSelectedIndex = 0;
    bool isControllableSelected = false;
    engine::RoutineHandle selectionDisableCoroutine;
    engine::SubscriptionSet keys_;

    static inline float lastActiveControllableTime = NoActivityYet;
};

}  // namespace game::Orvik::Veltane::Core::UI
