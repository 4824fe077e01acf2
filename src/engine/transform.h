#pragma once
// Position, rotation and scale in a parent-child hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { World, Self };

// Told when the world pose of the transform it watches may have changed: at every change of that
// transform's own pose, and at a parent's change when the transform's localToWorldMatrix() was asked for
// since the last change that reached it.
class PoseWatcher {
public:
    virtual void PoseMoved() = 0;

protected:
    ~PoseWatcher() = default;
};

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        PoseChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        PoseChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        PoseChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    // Both are kept until this transform's pose or one of its parents' changes.
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    // Changes with every change of the world pose made after localToWorldMatrix() was last asked for:
    // a value worked out from the pose then stays right while this number stays the same.
    std::uint64_t poseVersion() const { return poseVersion_; }
    // A watcher stays until removed; it must be removed before it is destroyed.
    void AddPoseWatcher(PoseWatcher* watcher) { poseWatchers_.push_back(watcher); }
    void RemovePoseWatcher(PoseWatcher* watcher);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

    void Translate(const Vector3& v, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) { LookAt(target.position(), worldUp); }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeps the world pose when worldPositionStays, else the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const {
        CloseChildGaps();
        return static_cast<int>(children_.size());
    }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path such as "a/b/c".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

private:
    friend class GameObject;
    friend class Runtime;
    friend class Scene;
    friend class detail::ComponentIndex;
    void AddChild(Transform* child, int index);
    void RemoveChild(Transform* child);
    void CloseChildGaps() const {
        if (childGaps_ != 0) CloseChildGapsNow();
    }
    void CloseChildGapsNow() const;
    // Drops the kept matrices here and below.
    void PoseChanged();

    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    // Each child knows its index here, so taking one out costs no search: it leaves a gap (null),
    // closed when the children are next read by index or when gaps make up half the list.
    mutable std::vector<Transform*> children_;
    mutable std::size_t childGaps_ = 0;
    mutable std::int32_t siblingIndex_ = -1;  // in the parent's children_ while it has a parent
    // A transform's world matrix is only ever kept when its parent's is, so a change stops descending
    // at the first transform that keeps none.
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable bool localToWorldKept_ = false;
    mutable bool worldToLocalKept_ = false;
    std::uint64_t poseVersion_ = 0;
    std::vector<PoseWatcher*> poseWatchers_;
};

}  // namespace engine
