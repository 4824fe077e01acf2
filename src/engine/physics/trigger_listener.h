#pragma once
// Implemented by components that want to hear when another collider starts or stops overlapping a
// trigger collider of their object (or when their object's collider enters another's trigger).

namespace engine {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider* other) = 0;
    virtual void OnTriggerExit(Collider* other) = 0;
};

}  // namespace engine
