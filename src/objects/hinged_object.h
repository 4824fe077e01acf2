#pragma once
// A physically hinged object that follows the hand while its action object is held: its rigid body
// turns kinematic and it turns towards a set local rotation; at release physics takes it back.

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace game {

class HingedObject : public engine::Script {
public:
    engine::Vector3 InInfluenceLocalRotation() const { return _inInfluenceLocalRotation; }
    void SetInInfluenceLocalRotation(engine::Vector3 euler) { _inInfluenceLocalRotation = euler; }
    float MaxDegreesDelta() const { return _maxDegreesDelta; }
    void SetMaxDegreesDelta(float value) { _maxDegreesDelta = value; }
    engine::Rigidbody* HingeObjRigidBody() const { return _hingeObjRigidBody.get(); }
    void SetHingeObjRigidBody(engine::Rigidbody* body) { _hingeObjRigidBody = body; }
    bool InActionObjectInfluence() const { return _inActionObjectInfluence; }
    // Also makes the rigid body kinematic while held.
    void SetInActionObjectInfluence(bool value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _inInfluenceLocalRotation;
    float _maxDegreesDelta = 15.0f;
    engine::Ref<engine::Rigidbody> _hingeObjRigidBody;
    bool _inActionObjectInfluence = false;
};

}  // namespace game
