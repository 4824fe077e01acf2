#pragma once
// The physics of one runtime: the enabled colliders and rigid bodies, the ignored layer pairs, ray casts,
// and at each physics step the moves of the free bodies, their new contacts and the trigger overlaps.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/engine_module.h"
#include "engine/math/ray.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_grid.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld final : public EngineModule {
public:
    void Add(Collider* collider);
    void Remove(Collider* collider);
    std::size_t colliderCount() const { return colliders_.size(); }
    // An enabled collider's shape may have moved or changed; it is looked at again at the next step.
    void Moved(Collider* collider);
    // An enabled collider became a trigger or stopped being one.
    void TriggerChanged(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& value) { gravity_ = value; }

    // The nearest hit within maxDistance on a collider whose layer is in layerMask.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) const;

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Moves the bodies by one fixed step and tells of the contacts they begin, then finds the trigger
    // overlaps that began or ended since the previous step and tells the listeners.
    void PhysicsStep() override;

    static bool Overlap(const WorldShape& a, const WorldShape& b);

private:
    struct Contact {
        Collider* trigger;
        Collider* other;
        std::shared_ptr<detail::ObjectLife> triggerLife;
        std::shared_ptr<detail::ObjectLife> otherLife;
        bool seen;
        bool fresh;
        bool Alive() const { return triggerLife->alive && otherLife->alive; }
    };
    bool Ignored(const Collider* a, const Collider* b) const;
    // Puts the moved colliders where they now are; true when anything the trigger sweep reads changed
    // since the last sweep.
    bool TakeChanges();
    void SweepTriggers();
    // The order in which the sweep meets colliders: by the start of their bounding spheres on x, then
    // by the order they were taken in.
    static bool SweepsBefore(const Collider* a, const WorldShape& as, const Collider* b, const WorldShape& bs);
    Contact* FindContact(const Collider* a, const Collider* b);
    // Tells the listeners on one side of the contact (the trigger's object, or the other's).
    static void Notify(const Contact& contact, bool triggerSide, bool enter);
    // A body's contact with a solid collider: seen in this step, told once when it began.
    struct BodyContact {
        Collider* body;
        Collider* other;
        std::shared_ptr<detail::ObjectLife> bodyLife;
        std::shared_ptr<detail::ObjectLife> otherLife;
        Vector3 point;
        bool seen;
        bool fresh;
        bool Alive() const { return bodyLife->alive && otherLife->alive; }
    };
    void MoveBodies();
    // Moves one body by its step, but not past the first solid collider its collider would pass into;
    // records the contacts it then has.
    void MoveBody(Rigidbody* body, Collider* shape, float dt);
    bool Solid(const Collider* c, const Collider* body) const;
    void TouchBody(Collider* body, Collider* other, const Vector3& point);
    static void NotifyCollision(const BodyContact& contact, bool bodySide);

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody*> bodyScratch_;
    std::vector<BodyContact> bodyContacts_;
    std::vector<BodyContact> bodyBegan_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<Contact> contacts_;
    // A pair that touches, first and second in the order the sweep meets them.
    struct Touching {
        Collider* first;
        Collider* second;
        WorldShape firstShape;
        WorldShape secondShape;
    };
    std::vector<Touching> touching_;
    std::vector<Contact> ended_;
    std::vector<Contact> began_;
    // Contacts change only when a collider moves, comes, goes or changes its trigger flag or layer, or
    // the ignored layer pairs change: without any of these, a sweep finds what is there and no more.
    ColliderGrid grid_;
    std::vector<Collider*> triggers_;
    std::vector<Collider*> moved_;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t layerChanges_ = 0;
    bool sweepStale_ = true;
    std::array<std::uint32_t, 32> ignored_{};  // bit j of entry i: layers i and j do not interact
};

}  // namespace engine
