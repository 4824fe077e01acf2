/*
 * Keeps a slider's value within its range and turns a drag position into a value.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetValue(float v) {
    // The limits may be given in either order; std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    const float old = value_;
    value_ = std::clamp(v, lo, hi);
    if (value_ != old) onValueChanged.Raise(value_);
}

}  // namespace engine

namespace engine {

void Slider::OnDrag(const PointerEventData& eventData) {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect || !(rect->rect().width > 0.0f)) return;
    const Vector2 local = rect->ScreenPointToLocalPoint(Vector3(eventData.position.x, eventData.position.y, 0.0f));
    const float t = std::clamp((local.x - rect->rect().xMin()) / rect->rect().width, 0.0f, 1.0f);
    // With minValue 10 and maxValue 0, a pointer a quarter of the way along gives 7.5.
    SetValue(minValue + (maxValue - minValue) * t);
}

}  // namespace engine
