/*
 * Keeps the tree of poses: a transform stores position, rotation and scale relative to its parent,
 * and world values are worked out through the parent chain. World matrices are computed when read
 * and kept until PoseChanged drops them, for this transform and those below it. SetParent and
 * SetSiblingIndex edit the parent's child list or, without a parent, the scene's root list. Child
 * lists can hold null gaps, so a walk over them must skip nulls or close the gaps first.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

namespace detail {
int ChildCount(const Transform* t) { return t->childCount(); }
// The index must be in range, since GetChild gives null for any other.
GameObject* ChildObject(const Transform* t, int index) { return t->GetChild(index)->gameObject(); }
const Transform* ParentOf(const Transform* t) { return t->parent(); }
GameObject* ObjectOf(const Transform* t) { return t->gameObject(); }
}  // namespace detail

namespace {
// A destroyed object (or one whose destroy is under way) keeps its place: moving it would put an object
// about to be freed back into a scene's or a parent's list.
bool Refused(const Transform* t, const char* operation) {
    const GameObject* go = t->gameObject();
    if (!go->IsBeingDestroyed()) return false;
    Log::Warning(std::string("Transform.") + operation + ": the object '" + go->name() + "' is destroyed.");
    return true;
}
}  // namespace

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    // Stored relative to the parent: under an unrotated parent at (10, 0, 0) with scale 2, world
    // (14, 0, 0) becomes local (2, 0, 0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    PoseChanged();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor's rotation goes on the left, so the product runs from the root down to this
    // transform. Scale plays no part.
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    // Undoes the parent's world rotation, so that parent times local gives q again.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    PoseChanged();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies the scales axis by axis and ignores rotations, so it is only approximate when a
// rotated transform sits under a non-uniformly scaled one.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (!localToWorldKept_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // Reading a matrix also computes and keeps those of all ancestors. A kept matrix therefore
        // implies kept ones above it, which PoseChanged relies on.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        localToWorldKept_ = true;
    }
    return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // The inverse is only good as long as the matrix it was made from is kept.
    if (!worldToLocalKept_ || !localToWorldKept_) {
        worldToLocal_ = localToWorldMatrix().Inverse();
        worldToLocalKept_ = true;
    }
    return worldToLocal_;
}

void Transform::RemovePoseWatcher(PoseWatcher* watcher) { std::erase(poseWatchers_, watcher); }

// Must follow every change of the local pose or the parent, or stale matrices stay in use. If this
// matrix was not kept, no descendant's is either, so the walk stops here. Descendants past that
// point get no version step and no watcher call: their watchers hear of a move only if the matrix
// was read since the last one.
void Transform::PoseChanged() {
    ++poseVersion_;
    for (PoseWatcher* watcher : poseWatchers_) watcher->PoseMoved();
    worldToLocalKept_ = false;
    if (!localToWorldKept_) return;
    localToWorldKept_ = false;
    for (Transform* child : children_)
        if (child) child->PoseChanged();
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& v, Space space) {
    if (space == Space::World) SetPosition(position() + v);
    else SetPosition(position() + TransformDirection(v));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    const Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Swings the offset from the point and turns the object by the same rotation: half a turn about
// the y axis through the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // A target closer than about 0.000001 units gives no usable direction, so the rotation is
    // kept.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which also makes SetParent refuse to parent one to
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Takes the object out of its old list, links it to the new parent or the scene's roots, then
// restores the world pose if asked and refreshes the active state. Without worldPositionStays the
// local values are kept, so the object may jump in the world.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (Refused(this, "SetParent") || (newParent && Refused(newParent, "SetParent"))) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot set the parent of a transform to one of its own children.");
        return;
    }
    // Read before the parent changes, since all three depend on the old parent chain.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    GameObject* go = gameObject();
    // Has to come before parent_ is overwritten, which tells which list holds the object.
    if (parent_) parent_->RemoveChild(this);
    else if (go->scene()) go->scene()->RemoveRoot(go);
    parent_ = newParent;
    PoseChanged();
    if (parent_) {
        parent_->AddChild(this, -1);
        // A child always lives in its parent's scene.
        Scene* target = parent_->gameObject()->scene();
        if (target && target != go->scene()) GameObject::MoveSubtreeToScene(go, target);
    } else if (go->scene()) {
        // An object that loses its parent stays in its scene and becomes the last root.
        go->scene()->AddRoot(go);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // World scale 2 under a parent of scale 4 gives local 0.5. On an axis where the parent's
        // scale is 0 no local value can restore the world scale, so the world value itself is
        // used.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale(Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)));
    }
    const bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
    go->UpdateActiveInHierarchy(parentActive);
}

Transform* Transform::GetChild(int index) const {
    // With the gaps closed, the index is also the slot in children_.
    CloseChildGaps();
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Follows names separated by slashes, one level each, and takes the first child that matches
// without going back: for "a/b", a second "a" is not tried if the first has no "b". An empty path
// gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c && c->gameObject()->name() == part) { next = c; break; }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        parent_->CloseChildGaps();
        return siblingIndex_;
    }
    if (Scene* s = gameObject()->scene()) {
        // This call closes the root gaps and renumbers, so rootIndex_ is read only after it. An
        // object that is not in the list reports the number of roots.
        const auto& roots = s->GetRootGameObjects();
        const std::int32_t index = gameObject()->rootIndex_;
        return index >= 0 ? index : static_cast<int>(roots.size());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (Refused(this, "SetSiblingIndex")) return;
    if (parent_) {
        Transform* parent = parent_;
        // The index counts places among the others, after this child is taken out: moving A in [A,
        // B, C] to 5 clamps to 2 and gives [B, C, A].
        parent->RemoveChild(this);
        parent->CloseChildGaps();
        parent->AddChild(this, std::clamp(index, 0, static_cast<int>(parent->children_.size())));
    } else if (Scene* s = gameObject()->scene()) {
        s->RemoveRoot(gameObject());
        // A negative index would mean append to AddRoot, so it is raised to 0; one past the end
        // appends.
        s->AddRoot(gameObject(), std::max(index, 0));
    }
}

// Far above any real child count; SetSiblingIndex brings it down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    if (Refused(this, "DetachChildren")) return;
    // From the last child on; a child whose destroy is under way stays.
    std::size_t kept = 0;
    while (childCount() > static_cast<int>(kept)) {
        Transform* child = children_[children_.size() - 1 - kept];
        child->SetParent(nullptr, true);
        if (child->parent_ == this) ++kept;
    }
}

void Transform::AddChild(Transform* child, int index) {
    // Appended past any gaps: the order stays the same without closing them.
    if (index < 0 || static_cast<std::size_t>(index) >= children_.size() - childGaps_) {
        child->siblingIndex_ = static_cast<std::int32_t>(children_.size());
        children_.push_back(child);
        return;
    }
    CloseChildGaps();
    children_.insert(children_.begin() + index, child);
    for (std::size_t i = static_cast<std::size_t>(index); i < children_.size(); ++i)
        children_[i]->siblingIndex_ = static_cast<std::int32_t>(i);
}

void Transform::RemoveChild(Transform* child) {
    const std::int32_t index = child->siblingIndex_;
    // A child that is not in this list is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= children_.size() ||
        children_[static_cast<std::size_t>(index)] != child)
        return;
    child->siblingIndex_ = -1;
    // The last slot can simply be dropped: no other child's index changes and no gap is left.
    if (static_cast<std::size_t>(index) + 1 == children_.size()) {
        children_.pop_back();
        return;
    }
    children_[static_cast<std::size_t>(index)] = nullptr;
    // Other removals leave a gap, which keeps the siblings' indices valid; compacting waits until
    // gaps fill more than half the slots.
    if (++childGaps_ * 2 > children_.size()) CloseChildGapsNow();
}

// Const, so that reads such as GetChild can compact the list; the order of the children stays the
// same.
void Transform::CloseChildGapsNow() const {
    std::erase(children_, nullptr);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->siblingIndex_ = static_cast<std::int32_t>(i);
    childGaps_ = 0;
}

}  // namespace engine
