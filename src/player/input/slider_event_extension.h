#pragma once
// Drag events of a slider with its value: from the toolkit's drag and from the keyboard slider alike,
// so listeners cannot tell keys from dragging.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game::Orvik::Veltane::Core::UI {

// The event system sends it the slider's begin and end of a drag.
class SliderEventExtension : public engine::Script, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    using FloatEvent = engine::Event<float>;

    void OnBeginDrag(const engine::PointerEventData&) override { OnBeginDrag(); }
    void OnEndDrag(const engine::PointerEventData&) override { OnEndDrag(); }
    void OnBeginDrag();
    void OnEndDrag();

    engine::Ref<engine::Slider> slider;
    FloatEvent onBeginDrag;
    FloatEvent onEndDrag;
};

// Raises the value once at the end of a drag (or key slide), only when it ended elsewhere than it began.
class SliderDraggingChangedValue : public engine::Script {
public:
    using FloatEvent = engine::Event<float>;

    void OnBeginDrag(float startDragValue);
    void OnEndDrag(float endDragValue);

    FloatEvent onDraggingChangedValue;

private:
    bool valueInitialised = false;
    float value = 0.0f;
};

}  // namespace game::Orvik::Veltane::Core::UI
