#pragma once
// A knob at a crossing of the knob board: open along one of its two lines. A flip opens the other line
// at once and turns the knob a quarter of a turn over FlipAnimationTime; a new flip cuts a running one
// short and starts from where the knob stands.

#include <string>

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/routine.h"
#include "objects/action_animator_trigger_movable_linear.h"

namespace game {

enum class CH4_KorniBoardKnobOrientationEnum { Horizontal = 0, Vertical = 1 };

class CH4_KorniBoardKnob : public engine::Script {
public:
    // Scene data.
    CH4_KorniBoardKnobOrientationEnum Orientation = CH4_KorniBoardKnobOrientationEnum::Horizontal;
    CH4_KorniBoardKnobOrientationEnum StartingOrientation = CH4_KorniBoardKnobOrientationEnum::Horizontal;
    engine::Vector3 HorizontalAngle{0.0f, 0.0f, 0.0f};
    engine::Vector3 VerticalAngle{90.0f, 0.0f, 0.0f};
    float FlipAnimationTime = 1.0f;
    engine::Ref<ActionAnimatorTriggerMovableLinear> HorizontalOrientationLine;
    engine::Ref<ActionAnimatorTriggerMovableLinear> VerticalOrientationLine;
    std::string KnobRotationSound = "boardCircleRotate_S";

    // The trigger sphere and the rigid body made at wake-up; the sphere starts switched off.
    engine::SphereCollider* KnobCollider() const { return _knobCollider.get(); }
    engine::Rigidbody* RigidBdy() const { return _rigidBdy.get(); }
    // The line along which the knob is open now.
    ActionAnimatorTriggerMovableLinear* OpenLine() const;

    void Flip();
    void InstantRestartToStartingPosition();

protected:
    void Awake() override;

private:
    engine::Routine FlipRoutine(engine::Vector3 newAngle);
    engine::Vector3 AngleOf(CH4_KorniBoardKnobOrientationEnum orientation) const;

    engine::Ref<engine::SphereCollider> _knobCollider;
    engine::Ref<engine::Rigidbody> _rigidBdy;
};

}  // namespace game
