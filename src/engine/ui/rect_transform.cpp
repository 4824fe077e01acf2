/*
 * Reads and writes the element's 2D position through its transform, and brings screen points into
 * the element's local space.
 */
#include "engine/ui/rect_transform.h"

#include "engine/transform.h"

namespace engine {

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform()->localPosition();
    return Vector2(p.x, p.y);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(position.x, position.y, p.z));
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector3 screenPoint) const {
    // The element's own world z replaces the point's, so the z passed in has no effect.
    const Vector3 local = transform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, transform()->position().z));
    return Vector2(local.x, local.y);
}

}  // namespace engine
