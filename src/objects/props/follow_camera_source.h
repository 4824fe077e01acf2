#pragma once
// Turns an object (a head, an eye, a lamp) to look at the camera's eye, blending in and out of the
// look over a transition time. Graphs start and end the look through reflection.

#include "engine/component.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine.h"

namespace game {

class FollowCameraSource : public engine::Script {
public:
    // Applied to the object after it looks at the aim point; maps the model's facing axis on the look.
    engine::Vector3 AngleCorrectionsForObject{0.0f, -90.0f, -90.0f};
    // The rest direction relative to the object.
    engine::Vector3 AngleCorrectionsForTemp{-90.0f, 0.0f, 90.0f};
    float TransitionDuration = 1.0f;
    engine::AnimationCurve TransitionCurve = engine::AnimationCurve::LinearZeroToOne();
    bool FollowActive = false;
    // 0 looks along the rest direction, 1 at the camera.
    float FollowWeight = 0.0f;
    engine::Ref<engine::GameObject> FollowCameraSourceTempObject;

    void REFLNODE_StartFollowing();
    void REFLNODE_EndFollowing();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine Fade(float target);
};

}  // namespace game
