#include "engine/ui/rect_transform.h"

#include "engine/transform.h"

namespace engine {

Vector2 RectTransform::ScreenPointToLocalPoint(Vector3 screenPoint) const {
    const Vector3 local = transform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, transform()->position().z));
    return Vector2(local.x, local.y);
}

}  // namespace engine
