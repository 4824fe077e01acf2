/*
 * The slider's value is passed on at the begin and end of a drag, and a second script compares two
 * such values.
 */
#include "player/input/slider_event_extension.h"

#include "engine/ui/graphic.h"

namespace game::Orvik::Veltane::Core::UI {

void SliderEventExtension::OnBeginDrag() {
    if (engine::Slider* s = slider.get()) onBeginDrag.Raise(s->value());
}

void SliderEventExtension::OnEndDrag() {
    if (engine::Slider* s = slider.get()) onEndDrag.Raise(s->value());
}

void SliderDraggingChangedValue::OnBeginDrag(float startDragValue) {
    value = startDragValue;
    valueInitialised = true;
}

void SliderDraggingChangedValue::OnEndDrag(float endDragValue) {
    // An end before any begin is ignored, and a drag from 0.2 to 0.7 and back to 0.2 raises
    // nothing.
    if (valueInitialised && endDragValue != value) onDraggingChangedValue.Raise(endDragValue);
}

}  // namespace game::Orvik::Veltane::Core::UI
