#pragma once
// The rectangle of an interface element. Interface space is screen space in pixels (origin bottom left),
// so the element's object sits at its pixel position; the rectangle is in the object's local space,
// placed around the pivot.

#include "engine/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform final : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

    Vector2 sizeDelta() const { return size_; }
    void SetSizeDelta(Vector2 size) { size_ = size; }
    // 0..1 of the parent's rectangle on each axis: where the element's corners are anchored.
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    // The pivot's offset from its anchor: the local position's x and y.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // 0..1 on each axis: where the object's origin lies in the rectangle.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }

    // The rectangle in local space.
    Rect rect() const { return Rect(-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y); }

    // A screen point brought into the element's local space (the plane z = 0 of the element).
    Vector2 ScreenPointToLocalPoint(Vector3 screenPoint) const;
    bool ContainsScreenPoint(Vector3 screenPoint) const { return rect().Contains(ScreenPointToLocalPoint(screenPoint)); }

private:
    Vector2 size_ = Vector2(100.0f, 100.0f);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
};

}  // namespace engine
