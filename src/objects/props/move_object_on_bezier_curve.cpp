/*
 * Moves the model in a routine that each frame maps elapsed time through the curve to a share of
 * the path and applies the position and rotation found there. Starting again stops the flight
 * under way, so two flights do not compete for the model.
 */
#include "objects/props/move_object_on_bezier_curve.h"

#include "engine/game_object.h"
#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/bezier_curve.h"

namespace game {

namespace {
const engine::ClassRegistration<MoveObjectOnBezierCurve, engine::Script> moveObjectOnBezierCurveReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_StartModelAnimation"), &MoveObjectOnBezierCurve::REFLNODE_StartModelAnimation);
});
constexpr int PrecisionPoints = 10;
}  // namespace

void MoveObjectOnBezierCurve::REFLNODE_StartModelAnimation() {
    StopAllRoutines();
    StartRoutine(Flight());
}

engine::Routine MoveObjectOnBezierCurve::Flight() {
    // The negated test also turns away a NaN duration, and a zero one would be a divisor below.
    if (!BezCurve || !ModelRoot || !(AnimatonDuration > 0.0f)) co_return;
    ModelRoot->SetActive(true);
    float elapsed = 0.0f;
    while (elapsed <= AnimatonDuration) {
        // Time advances before the pose is set: with a duration of 5 and frames of 2 seconds the
        // shares are 0.4, 0.8 and 1.2, then the loop ends.
        elapsed += engine::Time::deltaTime();
        // The last step may pass a phase above 1; the path clamps it to its end.
        const float pathPhase = AnimationCurve.Evaluate(elapsed / AnimatonDuration);
        engine::Vector3 normal;
        engine::Quaternion rotation;
        const engine::Vector3 position = BezCurve->EvaluatePositionOnCurve(pathPhase, normal, rotation, PrecisionPoints);
        if (ModelRoot) ModelRoot->transform()->SetPositionAndRotation(position, rotation);
        co_await engine::WaitForNextFrame();
        // Either object may be gone after the wait, and both are used again without another test.
        if (!BezCurve || !ModelRoot) co_return;
    }
    if (TurnOffAthTheEnd) ModelRoot->SetActive(false);
}

}  // namespace game
