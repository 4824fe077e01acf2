#pragma once
// Drag events of a slider with its value: from the toolkit's drag and from the keyboard slider alike,
// so listeners cannot tell keys from dragging.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class Slider;
struct PointerEventData;
}  // namespace engine

namespace game::Orvik::Veltane::Core::UI {

class SliderEventExtension : public engine::Script {
public:
    using FloatEvent = engine::Event<float>;

    void OnBeginDrag(const engine::PointerEventData&) { OnBeginDrag(); }
    void OnEndDrag(const engine::PointerEventData&) { OnEndDrag(); }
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
