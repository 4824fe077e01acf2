#pragma once
// Flies a model once along a Bezier path over a set duration and can hide it at the end. Graphs
// start the flight through reflection; a new start begins again from the path's start.

#include "engine/component.h"
#include "engine/math/animation_curve.h"
#include "engine/routine.h"

namespace game {

class BezierCurve;

class MoveObjectOnBezierCurve : public engine::Script {
public:
    engine::Ref<BezierCurve> BezCurve;
    engine::Ref<engine::GameObject> ModelRoot;
    float AnimatonDuration = 5.0f;
    // Time share to path share.
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::LinearZeroToOne();
    bool TurnOffAthTheEnd = true;

    void REFLNODE_StartModelAnimation();

private:
    engine::Routine Flight();
};

}  // namespace game
