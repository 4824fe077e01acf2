/*
 * Routes keys to one current control among those registered, and drops the selection after a time
 * without use. Controls sit in a list sorted by order, and curSelectedIndex is a position in it
 * that outlives the selection; isControllableSelected says whether keys act on that position or
 * first have to show it. OnEnable subscribes to the keys and OnDisable lets go of them. Moves,
 * Enter and hover prune destroyed controls first, so that positions count live ones. The time of
 * last activity is shared by all directors, which lets a newly enabled screen carry on a
 * selection.
 */
#include "player/input/nin_controllable_director.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "foundation/game_trace.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/panels/ui_panels_manager.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/nin_controllable.h"
#include "progress/inventory/inventory_manager.h"

namespace game::Orvik::Veltane::Core::UI {

namespace {

// The control by its object's name; one of a list's entries also by the entry's text ("Choose "Bea"").
void TraceSelected(const NinControllable* control, const NinControllableDirector& director) {
    if (!control) return;
    GameTrace::Write(GameTrace::Kind::Selection, [&] {
        std::string line = "selected " + control->gameObject()->name();
        const engine::Transform* parent = control->transform()->parent();
        // Directly under the director's object, the first text found could belong to another
        // control, so no label is added.
        if (parent && parent->gameObject() != director.gameObject())
            if (const auto* label = parent->GetComponentInChildren<engine::Text>()) line += " \"" + label->text() + "\"";
        return line;
    });
}

}  // namespace

// The list, position, selection state, countdown and key subscriptions are left out and start at
// their defaults. Taken over, the list would point at the template's controls.
NinControllableDirector::NinControllableDirector(const NinControllableDirector& other)
    : engine::Script(other),
      SelectCurrentInOnEnable(other.SelectCurrentInOnEnable),
      DISABLE_SELECTION_AFTER(other.DISABLE_SELECTION_AFTER),
      ConfirmOnlyWhenCursorDisabled(other.ConfirmOnlyWhenCursorDisabled),
      WorksInPause(other.WorksInPause),
      SpecialCaseInventoryControllable(other.SpecialCaseInventoryControllable) {}

void NinControllableDirector::pruneDestroyed() {
    // Read before the list shrinks, since the position means something else afterwards. With the
    // third of three controls current and the second destroyed, the position goes from 2 to 1. If
    // the current control itself is gone, it falls back to 0.
    const NinControllable* selected = current();
    if (std::none_of(allControllables.begin(), allControllables.end(), [](const auto& c) { return !c; })) return;
    std::erase_if(allControllables, [](const engine::Ref<NinControllable>& c) { return !c; });
    const int kept = PositionOf(selected);
    curSelectedIndex = kept >= 0 ? kept : 0;
}

// While the menu's panels change, the closing panel's director is still enabled: a second Enter would
// press the button that started the change again. Key presses wait for the change; releases still
// end what a press began.
bool NinControllableDirector::panelsChanging() {
    return UIPanelsManager::InstanceExists() && UIPanelsManager::Instance()->IsChangingPanels();
}

void NinControllableDirector::OnEnable() {
    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    // Wraps an operation so that the panel check runs at each key press, not once at subscription.
    const auto press = [this](void (NinControllableDirector::*operation)()) {
        return [this, operation] {
            if (!panelsChanging()) (this->*operation)();
        };
    };
    keys_.Add(input->ArrowUPDown.Subscribe(press(&NinControllableDirector::SelectUp)));
    keys_.Add(input->ArrowDownDown.Subscribe(press(&NinControllableDirector::SelectDown)));
    keys_.Add(input->TabDown.Subscribe(press(&NinControllableDirector::SelectDown)));
    keys_.Add(input->EnterDown.Subscribe(press(&NinControllableDirector::Enter_Down_CursorDisable)));
    // Releases skip the wrapper, so they get through while panels change.
    keys_.Add(input->EnterUP.Subscribe([this] { Enter_Up_CursorDisable(); }));
    keys_.Add(input->LeftArrowDown.Subscribe(press(&NinControllableDirector::NpadButLeft_Down_CursorDisable)));
    keys_.Add(input->LeftArrowHold.Subscribe(press(&NinControllableDirector::NpadButLeft_Hold_CursorDisable)));
    keys_.Add(input->RightArrowDown.Subscribe(press(&NinControllableDirector::NpadButRight_Down_CursorDisable)));
    keys_.Add(input->RightArrowHold.Subscribe(press(&NinControllableDirector::NpadButRight_Hold_CursorDisable)));
    keys_.Add(input->LeftArrowUp.Subscribe([this] { NpadButLeft_Release_CursorDisable(); }));
    keys_.Add(input->RightArrowUp.Subscribe([this] { NpadButRight_Release_CursorDisable(); }));
    // Takes the selection up again only after recent activity on any director. With 4 s and a last
    // activity at 10 s, enabling at 13 s shows it (10 >= 9) and at 15 s does not (10 < 11).
    // NoActivityYet is the lowest float, so it fails this test.
    if (SelectCurrentInOnEnable && IsValidControllableIndex(curSelectedIndex) &&
        lastActiveControllableTime >= engine::Time::realtimeSinceStartup() - DISABLE_SELECTION_AFTER)
        showCurrent();
}

void NinControllableDirector::OnDisable() {
    // The subscribed handlers capture this, so they must not stay in place while the director is
    // disabled.
    keys_.Clear();
    // Also ends a slider's drag through its Highlighting, as the key's release no longer arrives.
    // The position is kept for the next OnEnable.
    DisableInstantAll();
}

void NinControllableDirector::InsertControllableAtCorrectPosition(NinControllable* controllable) {
    // Adding order 2 to orders 1 and 3 puts it before the 3; when no entry has an equal or greater
    // order, it goes to the end.
    const auto at = std::find_if(allControllables.begin(), allControllables.end(), [&](const engine::Ref<NinControllable>& c) {
        return c && c->Order() >= controllable->Order();
    });
    allControllables.insert(at, engine::Ref<NinControllable>(controllable));
}

void NinControllableDirector::RegisterControllable(NinControllable* controllable) {
    pruneDestroyed();
    // A control listed twice would take up two positions, and moving between them would seem to do
    // nothing.
    if (!controllable || PositionOf(controllable) >= 0) return;
    InsertControllableAtCorrectPosition(controllable);
}

void NinControllableDirector::UnRegisterControllable(NinControllable* controllable) {
    std::erase_if(allControllables, [&](const engine::Ref<NinControllable>& c) { return c.get() == controllable; });
}

int NinControllableDirector::PositionOf(const NinControllable* controllable) const {
    for (std::size_t i = 0; i < allControllables.size(); ++i)
        if (allControllables[i].get() == controllable) return static_cast<int>(i);
    return -1;
}

// Positions index the registered controls, so the inventory bar never counts beyond them.
int NinControllableDirector::navigableCount() const {
    const int registered = static_cast<int>(allControllables.size());
    if (!SpecialCaseInventoryControllable) return registered;
    const int held = static_cast<int>(InventoryManager::Instance()->CurrentItems().size());
    // With 5 controls registered, 3 items held give 3 positions and 8 items give 5.
    return std::min(held, registered);
}

bool NinControllableDirector::IsValidControllableIndex(int index) const { return index >= 0 && index < navigableCount(); }

bool NinControllableDirector::navigationAllowed() const {
    if (WorksInPause) return true;
    // Existence is tested before Instance is called; with no pause menu at all, navigation is
    // allowed.
    const bool pauseShown = (PauseMenuManager::InstanceExists() || PauseMenuManager::InstanceExistsInScene()) &&
                            PauseMenuManager::Instance()->PauseMenuShowed();
    return !pauseShown;
}

NinControllable* NinControllableDirector::at(int index) const {
    // Checked against the whole list, not navigableCount, so a current control beyond the items
    // held can still be reached to turn its highlight off. The result is also null for a destroyed
    // control, so callers test it.
    if (index < 0 || index >= static_cast<int>(allControllables.size())) return nullptr;
    return allControllables[static_cast<std::size_t>(index)].get();
}

NinControllable* NinControllableDirector::current() const { return at(curSelectedIndex); }

void NinControllableDirector::SetControllableAndMarkTime() {
    lastActiveControllableTime = engine::Time::realtimeSinceStartup();
    isControllableSelected = true;
}

void NinControllableDirector::showCurrent() {
    // Has to come before ProlongSelection, which does nothing while no control is selected.
    SetControllableAndMarkTime();
    if (NinControllable* c = current()) c->Highlighting(true, false);
    TraceSelected(current(), *this);
    ProlongSelection();
}

void NinControllableDirector::SelectNextControllableInDirection(SelectionDirection direction) {
    pruneDestroyed();
    const int count = navigableCount();
    // The inventory may have shrunk since the last selection, leaving the position past its end.
    if (!isControllableSelected && curSelectedIndex >= count) curSelectedIndex = 0;
    if (!navigationAllowed() || count <= 0) return;
    // With nothing selected, the first key shows the current position and does not move.
    if (!isControllableSelected) {
        if (!IsValidControllableIndex(curSelectedIndex)) curSelectedIndex = 0;
        showCurrent();
        return;
    }
    // While selected, the position can also lie past a shrunken count: with position 4 and 3
    // items, old is 2 and Down wraps to 0.
    const int old = std::clamp(curSelectedIndex, 0, count - 1);
    // With 3 positions, Down from 2 gives 0, and Up from 0 gives 3 - 1 = 2.
    const int next = direction == SelectionDirection::Down ? (old + 1 < count ? old + 1 : 0) : (old <= 0 ? count : old) - 1;
    SetControllableAndMarkTime();
    // With a single control, next equals the current position; its highlight is left alone and
    // only the countdown is renewed.
    if (next != curSelectedIndex) {
        // The position has not changed yet, so this reaches the control that is lit, even where
        // old was clamped.
        if (NinControllable* c = current()) c->Highlighting(false, false);
        curSelectedIndex = next;
        if (NinControllable* c = current()) c->Highlighting(true, false);
        TraceSelected(current(), *this);
    }
    ProlongSelection();
}

void NinControllableDirector::Enter_Down_CursorDisable() {
    pruneDestroyed();
    // Enter confirms only a selection that is already showing; otherwise it just brings the
    // selection up, and a second Enter confirms.
    if (isControllableSelected) {
        if (NinControllable* c = current()) c->Enter_Down_CursorDisable();
        return;
    }
    if (navigationAllowed() && IsValidControllableIndex(curSelectedIndex)) showCurrent();
}

// Defines a handler that passes the key to the current control's method of the same name, and
// drops it while nothing is selected or the control is gone. It does not renew the countdown;
// controls that want that call ProlongSelection themselves.
#define FORWARD_WHILE_SELECTED(Operation)                          \
    void NinControllableDirector::Operation() {                    \
        if (!isControllableSelected) return;                       \
        if (NinControllable* c = current()) c->Operation();        \
    }
FORWARD_WHILE_SELECTED(Enter_Up_CursorDisable)
FORWARD_WHILE_SELECTED(NpadButLeft_Down_CursorDisable)
FORWARD_WHILE_SELECTED(NpadButRight_Down_CursorDisable)
FORWARD_WHILE_SELECTED(NpadButLeft_Hold_CursorDisable)
FORWARD_WHILE_SELECTED(NpadButRight_Hold_CursorDisable)
FORWARD_WHILE_SELECTED(NpadButLeft_Release_CursorDisable)
FORWARD_WHILE_SELECTED(NpadButRight_Release_CursorDisable)
#undef FORWARD_WHILE_SELECTED

void NinControllableDirector::NpadButAorZR_Down_CursorDisabled() {
    if (!isControllableSelected) return;
    if (NinControllable* c = current()) c->NpadButA_Down_CursorDisabled();
    if (ConfirmOnlyWhenCursorDisabled && SpecialCaseInventoryControllable) curSelectedIndex = 0;
}

void NinControllableDirector::NpadButAorZR_Released_CursorDisabled() {
    if (ConfirmOnlyWhenCursorDisabled) {
        if (!isControllableSelected) return;
        if (NinControllable* c = current()) c->NpadButA_Released_CursorDisabled();
        return;
    }
    // Without ConfirmOnlyWhenCursorDisabled a valid position is enough and nothing needs to be
    // selected. The reset to 0 comes after the call, so the release still goes to the control at
    // the old position.
    if (IsValidControllableIndex(curSelectedIndex))
        if (NinControllable* c = current()) c->NpadButA_Released_CursorDisabled();
    if (SpecialCaseInventoryControllable) curSelectedIndex = 0;
}

void NinControllableDirector::ProlongSelection() {
    if (!isControllableSelected) return;
    // The old countdown is stopped first, or it would end the selection early. With 4 s, a
    // selection shown at 0 s and prolonged at 3 s drops at 7 s.
    if (selectionDisableCoroutine) StopRoutine(selectionDisableCoroutine);
    selectionDisableCoroutine = StartRoutine(selectionDisableWait());
}

engine::Routine NinControllableDirector::selectionDisableWait() {
    co_await engine::WaitForSecondsRealtime(DISABLE_SELECTION_AFTER);
    // Cleared first, so that DisableSelection does not try to stop the routine it is being called
    // from.
    selectionDisableCoroutine = {};
    DisableSelection(false);
    // After DisableSelection, which needs the old position to turn off the right highlight. Other
    // screens keep their position, so the next key shows the same control again.
    if (SpecialCaseInventoryControllable) curSelectedIndex = 0;
}

void NinControllableDirector::DisableSelection(bool instant) {
    if (selectionDisableCoroutine) StopRoutine(selectionDisableCoroutine);
    selectionDisableCoroutine = {};
    // Traced only when a selection really ends; the highlight below is turned off in either case.
    if (isControllableSelected) GameTrace::Write(GameTrace::Kind::Selection, [] { return "selection off"; });
    isControllableSelected = false;
    if (NinControllable* c = current()) c->Highlighting(false, instant);
}

void NinControllableDirector::DisableInstantAll() {
    if (selectionDisableCoroutine) StopRoutine(selectionDisableCoroutine);
    selectionDisableCoroutine = {};
    isControllableSelected = false;
    // Goes through the whole list rather than just the current control, so a highlight left on
    // elsewhere goes out too.
    for (auto& c : allControllables)
        if (c) c->Highlighting(false, true);
}

void NinControllableDirector::highlightUIElement(int index, bool enable) {
    pruneDestroyed();
    DisableInstantAll();
    // The highlights are already off here, so an index of -1 or a shown pause menu ends with
    // nothing selected.
    if (!navigationAllowed() || allControllables.empty() || !at(index)) return;
    curSelectedIndex = index;
    // No countdown is started for a hover, so the control stays selected until a key renews the
    // countdown or something else ends the selection.
    SetControllableAndMarkTime();
    // With enable false the control stays unlit but counts as selected, so the next arrow key
    // moves on from it.
    at(index)->Highlighting(enable, false);
    if (enable) TraceSelected(at(index), *this);
}

}  // namespace game::Orvik::Veltane::Core::UI
