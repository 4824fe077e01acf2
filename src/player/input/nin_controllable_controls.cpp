/*
 * Turns forwarded keys into button clicks and slider changes. Buttons, switchers and the chapter
 * selector raise the click event of an engine button; the slider wraps its changes in a begin and
 * end of drag, so its extension sees a key press as a drag. The switcher and slider also renew the
 * director's selection countdown, which the director does not do when it forwards Left and Right.
 */
#include "player/input/nin_controllable_controls.h"

#include "engine/clone_map.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "player/input/nin_controllable_director.h"
#include "player/input/slider_event_extension.h"

namespace game::Orvik::Veltane::Core::UI {

namespace {
void Press(const engine::Ref<engine::Button>& button) {
    // Raises the event directly, so its listeners run without a pointer click; an unassigned
    // button is skipped.
    if (engine::Button* b = button.get()) b->onClick.Raise();
}
}  // namespace

void NinControllableButton::RemapReferences(const engine::CloneMap& copies) {
    NinControllable::RemapReferences(copies);
    copies.Remap(button);
}

void NinControllableButton::Execute() {
    // Reset before the click, so listeners that read the director's position already find 0.
    if (OnClickInitIndexInDirector)
        if (NinControllableDirector* director = ninControllableDirector.get()) director->InitIndexInDirector();
    Press(button);
}

void NinControllableButton::Enter_Down_CursorDisable() {
    // The option named NpadButtonRight is the one that lets Enter press the button. It is the
    // default; with None, neither Enter nor Left does.
    if (AdditionalClickDownOption == AddClickDownOptionType::NpadButtonRight) Execute();
}

void NinControllableButton::NpadButLeft_Down_CursorDisable() {
    if (AdditionalClickDownOption == AddClickDownOptionType::NpadButtonLeft) Execute();
}

void NinControllableSwitcher::NpadButLeft_Down_CursorDisable() {
    if (NinControllableDirector* director = ninControllableDirector.get()) director->ProlongSelection();
    Press(buttonLeft);
}

void NinControllableSwitcher::NpadButRight_Down_CursorDisable() {
    if (NinControllableDirector* director = ninControllableDirector.get()) director->ProlongSelection();
    Press(buttonRight);
}

void NinControllableSelectChapter::Enter_Down_CursorDisable() { Press(buttonSelec); }
void NinControllableSelectChapter::NpadButLeft_Down_CursorDisable() { Press(buttonLeft); }
void NinControllableSelectChapter::NpadButRight_Down_CursorDisable() { Press(buttonRight); }

void NinControllableSlider::prolong() {
    if (NinControllableDirector* director = ninControllableDirector.get()) director->ProlongSelection();
}

void NinControllableSlider::NpadButDownUpdateSlider(ButtonInput input) {
    prolong();
    if (SliderEventExtension* extension = sliderEventExtensin.get()) extension->OnBeginDrag();
    beginDragCaled = true;
    // From 0.50, Left gives 0.49 and Right gives 0.51.
    if (engine::Slider* s = slider.get())
        s->SetValue(s->value() + (input == ButtonInput::Left ? -SLIDER_DOWN_STEP : SLIDER_DOWN_STEP));
    // One wait at a time: pressing the second arrow while the first is held neither restarts the
    // delay nor adds another.
    if (!slidingEnabled && !enableSlidingAfter) enableSlidingAfter = StartRoutine(enableSlidingAfterWait());
}

engine::Routine NinControllableSlider::enableSlidingAfterWait() {
    co_await engine::WaitForSecondsRealtime(ENABLE_SLIDING_AFTER_DURATION);
    slidingEnabled = true;
    // The emptied handle lets a later press start a new wait, and keeps the release from stopping
    // a routine that has ended.
    enableSlidingAfter = {};
}

void NinControllableSlider::NpadButHoldUpdateSlider(ButtonInput input) {
    prolong();
    // Until the wait is over a held key only keeps the selection alive, so a short press moves the
    // slider by one step.
    if (!slidingEnabled) return;
    if (engine::Slider* s = slider.get()) {
        // At the default speed of 0.1 a frame of 0.02 s moves the slider by 0.002, whatever the
        // time scale.
        const float step = engine::Time::unscaledDeltaTime() * SliderHoldStepSpeed;
        s->SetValue(s->value() + (input == ButtonInput::Left ? -step : step));
    }
}

void NinControllableSlider::NpadButReleaseUpdateSlider() {
    slidingEnabled = false;
    // A release before the delay is over must cancel it, or sliding would be enabled with no key
    // held.
    if (enableSlidingAfter) StopRoutine(enableSlidingAfter);
    enableSlidingAfter = {};
    // Highlighting also calls this for sliders that were never pressed; the flag keeps an end of
    // drag from being sent without a begin.
    if (!beginDragCaled) return;
    // Cleared before the call, so a listener that takes the highlight away does not cause a second
    // end of drag.
    beginDragCaled = false;
    if (SliderEventExtension* extension = sliderEventExtensin.get()) extension->OnEndDrag();
}

void NinControllableSlider::Highlighting(bool highlighted, bool instant) {
    NinControllable::Highlighting(highlighted, instant);
    // The director forwards releases only while something is selected, so once the selection is
    // gone the key's release may not arrive here.
    if (!highlighted) NpadButReleaseUpdateSlider();
}

}  // namespace game::Orvik::Veltane::Core::UI
