/*
 * Writes transforms into a record and compares two records word by word.
 */
#include "player/camera/camera_rest_record.h"

#include <algorithm>

namespace game {

void CameraRestRecord::AddOther(const engine::Transform* transform) {
    if (!transform) {
        // A missing transform takes one word, a posed one four, so the sizes differ.
        Put(0u);
    } else if (_kind == Kind::Poses) {
        Add(transform->localPosition());
        const engine::Quaternion q = transform->localRotation();
        Put(Bits(q.x) | Bits(q.y) << 32);
        Put(Bits(q.z) | Bits(q.w) << 32);
    } else {
        transform->localToWorldMatrix();
        Put(transform->poseVersion());
    }
}

bool operator==(const CameraRestRecord& a, const CameraRestRecord& b) {
    // The size keeps counting past the wrap, so a 129-word record, its first word overwritten,
    // equals nothing.
    if (a._refused || b._refused || a._size > CameraRestRecord::Capacity || a._size != b._size) return false;
    return std::equal(a._words.begin(), a._words.begin() + static_cast<std::ptrdiff_t>(a._size), b._words.begin());
}

}  // namespace game
