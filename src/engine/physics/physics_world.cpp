/*
 * Each step first moves the rigid bodies and tells of their new solid contacts, then, if something
 * changed, sweeps for trigger overlaps and tells of those that began or ended. Changes between
 * steps are gathered in moved_ and sweepStale_, which TakeChanges turns into grid placement and
 * the decision to sweep. Both contact lists work by marking: seen is cleared, set again for the
 * pairs found touching, and the unmarked ones are erased. Listeners are called last, from copied
 * contacts, so a collider removed by a listener does not disturb the walk over them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"
#include "engine/time.h"

namespace engine {

namespace {
// Keeps 1u << layer defined: shifting a 32-bit value by a negative count or by 32 and more is
// undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// Half the length of the box's shadow on axis. The axis need not have unit length, because
// BoxesOverlap compares values that are all scaled by the same length.
float ProjectedRadius(const WorldShape& box, const Vector3& axis) {
    float r = 0.0f;
    for (int i = 0; i < 3; ++i) r += box.halfExtents[static_cast<std::size_t>(i)] * std::fabs(Vector3::Dot(box.axes[i], axis));
    return r;
}

// Clamps the offset of p along each box axis to the half extent there. With half extents of 1, an
// offset of (3, 0.5, 0) along the axes becomes (1, 0.5, 0); a point inside the box comes back as
// itself, apart from rounding.
Vector3 ClosestPointOnBox(const WorldShape& box, const Vector3& p) {
    const Vector3 rel = p - box.center;
    Vector3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[static_cast<std::size_t>(i)];
        q += box.axes[i] * Mathf::Clamp(Vector3::Dot(rel, box.axes[i]), -h, h);
    }
    return q;
}

// Separating axis test: two boxes are apart only if their shadows are apart on one of 15 axes, the
// 3 face normals of each and the 9 cross products of their edges. The comparison is strict, so
// boxes that just touch overlap.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const Vector3 d = b.center - a.center;
    auto separated = [&](const Vector3& axis) {
        if (axis.SqrMagnitude() < 1e-12f) return false;  // parallel edges give no axis
        return std::fabs(Vector3::Dot(d, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(a.axes[i], b.axes[j]))) return false;
    return true;
}
// The point of other's shape nearest to p.
Vector3 ClosestPointOn(const WorldShape& other, const Vector3& p) {
    if (other.kind == WorldShape::Kind::Box) return ClosestPointOnBox(other, p);
    const Vector3 away = p - other.center;
    // At the centre there is no direction to go out along, so the centre itself is the answer.
    if (away.SqrMagnitude() < 1e-12f) return other.center;
    return other.center + away.Normalized() * other.radius;
}

// The first enabled solid collider on the body's own object.
Collider* SolidShapeOf(const Rigidbody* body) {
    for (const auto& component : body->gameObject()->components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && !collider->IsTrigger() && collider->IsActiveAndEnabled()) return collider;
    }
    return nullptr;
}
}  // namespace

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) { std::erase(bodies_, body); }

// Adding a collider twice changes nothing. One that was removed and comes back gets a new, higher
// sequence number, which places it after the others when the sweep has to break a tie. It enters
// the grid only when TakeChanges next runs, through moved_.
void PhysicsWorld::Add(Collider* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) != colliders_.end()) return;
    colliders_.push_back(collider);
    collider->worldSequence_ = nextSequence_++;
    if (collider->IsTrigger()) triggers_.push_back(collider);
    Moved(collider);
    sweepStale_ = true;
}

// Takes the pointer out of every list that outlasts a step, and out of the grid. Its trigger
// contacts are erased here rather than left unseen, so the next sweep reports no exit for them.
void PhysicsWorld::Remove(Collider* collider) {
    sweepStale_ = true;
    std::erase(colliders_, collider);
    std::erase(triggers_, collider);
    if (collider->moveListed_) std::erase(moved_, collider);
    collider->moveListed_ = false;
    grid_.Erase(collider);
    std::erase_if(contacts_, [collider](const Contact& c) { return c.trigger == collider || c.other == collider; });
    std::erase_if(bodyContacts_, [collider](const BodyContact& c) { return c.body == collider || c.other == collider; });
}

void PhysicsWorld::Moved(Collider* collider) {
    // The flag keeps a collider in moved_ at most once however often it moves between steps,
    // without searching the list.
    if (collider->moveListed_) return;
    collider->moveListed_ = true;
    moved_.push_back(collider);
}

void PhysicsWorld::TriggerChanged(Collider* collider) {
    // Erased first in either case, so repeated calls cannot list a trigger twice.
    std::erase(triggers_, collider);
    if (collider->IsTrigger()) triggers_.push_back(collider);
    sweepStale_ = true;
}

// Each accepted hit shortens the reach given to the next colliders. At equal distances the
// collider added first wins, since a later one must be strictly nearer; the found flag lets a
// first hit at exactly maxDistance count.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) const {
    bool found = false;
    float nearest = maxDistance;
    RaycastHit candidate;
    for (Collider* c : colliders_) {
        const int layer = c->gameObject()->layer();
        if (!ValidLayer(layer) || (layerMask & (1u << layer)) == 0) continue;
        if (c->Raycast(ray, nearest, candidate) && (!found || candidate.distance < nearest)) {
            hit = candidate;
            nearest = candidate.distance;
            found = true;
        }
    }
    return found;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layer numbers must be between 0 and 31");
        return;
    }
    sweepStale_ = true;
    // Both rows are written so that the lookup gives the same answer in either order: for layers 3
    // and 5, entry 3 gets bit 5 and entry 5 gets bit 3.
    const std::uint32_t bit1 = 1u << layer1;
    const std::uint32_t bit2 = 1u << layer2;
    if (ignore) {
        ignored_[static_cast<std::size_t>(layer1)] |= bit2;
        ignored_[static_cast<std::size_t>(layer2)] |= bit1;
    } else {
        ignored_[static_cast<std::size_t>(layer1)] &= ~bit2;
        ignored_[static_cast<std::size_t>(layer2)] &= ~bit1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // A layer out of range is never ignored.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (ignored_[static_cast<std::size_t>(layer1)] & (1u << layer2)) != 0;
}

bool PhysicsWorld::Ignored(const Collider* a, const Collider* b) const {
    return GetIgnoreLayerCollision(a->gameObject()->layer(), b->gameObject()->layer());
}

bool PhysicsWorld::Overlap(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    // The radius bounds the whole shape, so this cheap distance check rejects far pairs of any
    // kind and already settles two spheres.
    const float reach = a.radius + b.radius;
    // Written so that a shape at no place (a coordinate not a number) touches nothing.
    if (!((a.center - b.center).SqrMagnitude() <= reach * reach)) return false;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return true;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    const WorldShape& box = a.kind == Kind::Box ? a : b;
    const WorldShape& sphere = a.kind == Kind::Box ? b : a;
    return (ClosestPointOnBox(box, sphere.center) - sphere.center).SqrMagnitude() <= sphere.radius * sphere.radius;
}

// Matches the pair both ways round. Two triggers are stored in sweep order, which flips when one
// passes the other on x; matching one way only would then report an exit and a new enter.
PhysicsWorld::Contact* PhysicsWorld::FindContact(const Collider* a, const Collider* b) {
    for (auto& c : contacts_)
        if ((c.trigger == a && c.other == b) || (c.trigger == b && c.other == a)) return &c;
    return nullptr;
}

void PhysicsWorld::Notify(const Contact& contact, bool triggerSide, bool enter) {
    if (!contact.Alive()) return;
    Collider* self = triggerSide ? contact.trigger : contact.other;
    Collider* other = triggerSide ? contact.other : contact.trigger;
    const auto& components = self->gameObject()->components();
    // Walked by index with the size read again each round, since a listener may add components and
    // reallocate the list. The life check stops the remaining calls once either side is gone, and
    // the catch inside the loop keeps one failing listener from silencing the rest.
    for (std::size_t i = 0; i < components.size() && contact.Alive(); ++i) {
        auto* listener = dynamic_cast<TriggerListener*>(components[i].get());
        if (!listener) continue;
        try {
            if (enter) listener->OnTriggerEnter(other);
            else listener->OnTriggerExit(other);
        } catch (const std::exception& e) {
            Log::Exception(e, enter ? "OnTriggerEnter" : "OnTriggerExit");
        } catch (...) {
            Log::UnknownException(enter ? "OnTriggerEnter" : "OnTriggerExit");
        }
    }
}

bool PhysicsWorld::Solid(const Collider* c, const Collider* body) const {
    return !c->IsTrigger() && c->gameObject() != body->gameObject() && !Ignored(c, body);
}

// A known pair is only marked as seen and keeps its first point. This also lets the path cast and
// the overlap pass in MoveBody both report one collider without recording it twice.
void PhysicsWorld::TouchBody(Collider* body, Collider* other, const Vector3& point) {
    for (BodyContact& c : bodyContacts_) {
        if (c.body == body && c.other == other) {
            c.seen = true;
            return;
        }
    }
    bodyContacts_.push_back(BodyContact{body, other, body->life(), other->life(), point, true, true});
}

void PhysicsWorld::MoveBody(Rigidbody* body, Collider* shape, float dt) {
    Transform* t = body->transform();
    const Vector3 before = t->position();
    // Integrate updates the velocity and moves the transform freely; the code below then measures
    // that move, takes it back and repeats it as far as the way is open.
    body->Integrate(dt, gravity_);
    if (!shape) return;
    const Vector3 step = t->position() - before;
    const float length = step.Magnitude();
    if (length > 0.0f) {
        // The centre's path from where it was, reaching ahead by the shape's radius, so that a fast body
        // does not pass through a thin collider in one step.
        t->SetPosition(before);
        const WorldShape from = shape->worldShape();
        const Ray path(from.center, step);
        // With a radius of 0.5 and a step of 2 the ray reaches 2.5. A hit at 1.7 lets the centre
        // advance 1.2; a hit at 0.3 would give -0.2, which is raised to 0 so that the body is not
        // pushed back.
        float nearest = length + from.radius;
        RaycastHit hit;
        RaycastHit candidate;
        Collider* blocking = nullptr;
        for (Collider* c : colliders_) {
            if (Solid(c, shape) && c->Raycast(path, nearest, candidate) && candidate.distance < nearest) {
                nearest = candidate.distance;
                hit = candidate;
                blocking = c;
            }
        }
        if (blocking) {
            t->SetPosition(before + path.direction * std::fmax(0.0f, hit.distance - from.radius));
            TouchBody(shape, blocking, hit.point);
        } else {
            t->SetPosition(before + step);
        }
    }
    // Finds contacts the centre's ray cannot, such as a collider grazed at the side. It also runs
    // for a body that did not move, whose contacts would otherwise stay unseen and be dropped.
    const WorldShape here = shape->worldShape();
    for (Collider* c : colliders_) {
        if (!Solid(c, shape)) continue;
        const WorldShape& other = c->worldShape();
        if (Overlap(here, other)) TouchBody(shape, c, ClosestPointOn(other, here.center));
    }
}

void PhysicsWorld::NotifyCollision(const BodyContact& contact, bool bodySide) {
    if (!contact.Alive()) return;
    Collider* self = bodySide ? contact.body : contact.other;
    Collision collision{bodySide ? contact.other : contact.body, contact.point};
    const auto& components = self->gameObject()->components();
    for (std::size_t i = 0; i < components.size() && contact.Alive(); ++i) {
        auto* listener = dynamic_cast<CollisionListener*>(components[i].get());
        if (!listener) continue;
        try {
            listener->OnCollisionEnter(collision);
        } catch (const std::exception& e) {
            Log::Exception(e, "OnCollisionEnter");
        } catch (...) {
            Log::UnknownException("OnCollisionEnter");
        }
    }
}

void PhysicsWorld::MoveBodies() {
    // With no bodies left, old contacts still need one more pass to be erased.
    if (bodies_.empty() && bodyContacts_.empty()) return;
    for (BodyContact& c : bodyContacts_) c.seen = false;
    const float dt = Time::fixedDeltaTime();
    bodyScratch_.assign(bodies_.begin(), bodies_.end());
    for (Rigidbody* body : bodyScratch_) {
        if (!body->IsActiveAndEnabled()) continue;
        // A kinematic body stays; its step only clears the forces given to it.
        MoveBody(body, body->IsKinematic() ? nullptr : SolidShapeOf(body), dt);
    }
    bodyBegan_.clear();
    for (BodyContact& c : bodyContacts_) {
        // Copied with fresh already cleared, so the pair is not told again while it lasts. If it
        // parts for a step it is erased, and the next touch counts as new.
        if (c.seen && c.fresh) {
            c.fresh = false;
            bodyBegan_.push_back(c);
        }
    }
    std::erase_if(bodyContacts_, [](const BodyContact& c) { return !c.seen; });
    for (const BodyContact& c : bodyBegan_) {
        NotifyCollision(c, true);
        NotifyCollision(c, false);
    }
}

bool PhysicsWorld::TakeChanges() {
    if (layerChanges_ != GameObject::layerChanges()) {
        layerChanges_ = GameObject::layerChanges();
        sweepStale_ = true;
    }
    if (!moved_.empty()) {
        for (Collider* c : moved_) {
            // Cleared so that a later move can list the collider again.
            c->moveListed_ = false;
            grid_.Place(c, c->worldShape());
        }
        moved_.clear();
        sweepStale_ = true;
    }
    // Stays true until SweepTriggers clears it, so changes flagged directly by Add, Remove or
    // TriggerChanged count as well.
    return sweepStale_;
}

void PhysicsWorld::PhysicsStep() {
    // Bodies go first, so that colliders reported as moved during their step are placed and swept
    // in the same step.
    MoveBodies();
    // Nothing the sweep reads changed: every contact stays, none begins or ends.
    if (TakeChanges()) SweepTriggers();
}

namespace {
// A start that is not a number, the only value unequal to itself, becomes infinity and sorts last;
// std::sort needs a consistent order, which such a value would break.
float SweepStart(const WorldShape& s) {
    const float start = s.center.x - s.radius;
    return start == start ? start : std::numeric_limits<float>::infinity();
}
}  // namespace

bool PhysicsWorld::SweepsBefore(const Collider* a, const WorldShape& as, const Collider* b, const WorldShape& bs) {
    const float sa = SweepStart(as);
    const float sb = SweepStart(bs);
    // A sphere at x 2 with radius 4 starts at -2 and so comes before one at x 0 with radius 1,
    // which starts at -1. Equal starts fall back to the sequence number, so the order never
    // depends on chance.
    if (sa != sb) return sa < sb;
    return a->worldSequence_ < b->worldSequence_;
}

void PhysicsWorld::SweepTriggers() {
    // Cleared before the listeners run, so that a change they make flags the next step for a sweep
    // instead of being lost.
    sweepStale_ = false;
    for (auto& c : contacts_) c.seen = false;
    // Only pairs with a trigger can touch, and only near it: each trigger meets the colliders that share
    // a cell with it. A pair is tested where a sweep along x would meet it (the second starts before the
    // first ends), and the pairs are taken in the order that sweep meets them.
    touching_.clear();
    for (Collider* trigger : triggers_) {
        const WorldShape triggerShape = trigger->worldShape();
        grid_.ForEachNear(triggerShape, [&](Collider* other) {
            if (other == trigger) return;
            const WorldShape& otherShape = other->worldShape();
            const bool triggerFirst = SweepsBefore(trigger, triggerShape, other, otherShape);
            if (other->IsTrigger() && !triggerFirst) return;  // two triggers: met from the first
            Touching pair = triggerFirst ? Touching{trigger, other, triggerShape, otherShape}
                                         : Touching{other, trigger, otherShape, triggerShape};
            // If the first ends at x 1 and the second starts at 1.5, they cannot touch, and the
            // costlier tests are skipped.
            if (pair.secondShape.center.x - pair.secondShape.radius > pair.firstShape.center.x + pair.firstShape.radius) return;
            if (trigger->gameObject() == other->gameObject() || Ignored(trigger, other)) return;
            if (!Overlap(pair.firstShape, pair.secondShape)) return;
            touching_.push_back(pair);
        });
    }
    // Makes the order in which new contacts are recorded, and so told, independent of the order of
    // triggers_ and of the grid's cells.
    std::sort(touching_.begin(), touching_.end(), [](const Touching& l, const Touching& r) {
        if (l.first != r.first) return SweepsBefore(l.first, l.firstShape, r.first, r.firstShape);
        return SweepsBefore(l.second, l.secondShape, r.second, r.secondShape);
    });
    for (const Touching& pair : touching_) {
        Collider* a = pair.first;
        Collider* b = pair.second;
        // A contact keeps a trigger in its first place. When both are triggers, the one the sweep
        // meets first stays there.
        if (!a->IsTrigger()) std::swap(a, b);
        if (Contact* existing = FindContact(a, b)) existing->seen = true;
        else contacts_.push_back(Contact{a, b, a->life(), b->life(), true, true});
    }
    // The lists change before anyone hears of them, so listeners see the new state.
    ended_.clear();
    began_.clear();
    for (auto& c : contacts_) {
        if (!c.seen) ended_.push_back(c);
        else if (c.fresh) {
            c.fresh = false;
            began_.push_back(c);
        }
    }
    std::erase_if(contacts_, [](const Contact& c) { return !c.seen; });
    // Exits are told before enters, and for each contact the trigger's side hears first.
    for (const Contact& c : ended_) {
        Notify(c, true, false);
        Notify(c, false, false);
    }
    for (const Contact& c : began_) {
        Notify(c, true, true);
        Notify(c, false, true);
    }
}

}  // namespace engine
