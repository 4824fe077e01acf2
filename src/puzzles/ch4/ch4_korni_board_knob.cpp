/*
 * Keeps a two-state knob whose logical orientation changes at once while its rotation follows in a
 * routine. Awake builds the trigger sphere and the body, and OpenLine reads Orientation alone, so
 * callers see the new line before the turn ends. Flip and the instant restart both stop running
 * routines first, so that an older turn can't go on writing the local rotation.
 */
#include "puzzles/ch4/ch4_korni_board_knob.h"

#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_manager.h"

namespace game {

void CH4_KorniBoardKnob::Awake() {
    auto* sphere = gameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // The board's SetColliders switches it on when the minigame is entered.
    sphere->SetEnabled(false);
    _knobCollider = sphere;
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    _rigidBdy = body;
}

ActionAnimatorTriggerMovableLinear* CH4_KorniBoardKnob::OpenLine() const {
    return Orientation == CH4_KorniBoardKnobOrientationEnum::Horizontal ? HorizontalOrientationLine.get()
                                                                       : VerticalOrientationLine.get();
}

engine::Vector3 CH4_KorniBoardKnob::AngleOf(CH4_KorniBoardKnobOrientationEnum orientation) const {
    return orientation == CH4_KorniBoardKnobOrientationEnum::Horizontal ? HorizontalAngle : VerticalAngle;
}

void CH4_KorniBoardKnob::Flip() {
    Orientation = Orientation == CH4_KorniBoardKnobOrientationEnum::Vertical ? CH4_KorniBoardKnobOrientationEnum::Horizontal
                                                                              : CH4_KorniBoardKnobOrientationEnum::Vertical;
    StopAllRoutines();
    StartRoutine(FlipRoutine(AngleOf(Orientation)));
}

engine::Routine CH4_KorniBoardKnob::FlipRoutine(engine::Vector3 newAngle) {
    engine::Transform* t = transform();
    const engine::Quaternion start = t->localRotation();
    const engine::Quaternion end = engine::Quaternion::Euler(newAngle);
    AudioManager::Instance()->PlayAudioSound(KnobRotationSound);
    if (FlipAnimationTime <= 0.0f)
        Logging::LogBugReport("CH4_KorniBoardKnob " + gameObject()->name() + ": flip time is 0, the knob turns at once",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    float elapsed = 0.0f;
    // Time is added before the first step: with a flip time of 1 and frames of 0.25 the factors
    // are 0.25, 0.5, 0.75 and 1. A time of 0 or less skips the loop, so the division never sees 0.
    while (elapsed < FlipAnimationTime) {
        elapsed += engine::Time::deltaTime();
        t->SetLocalRotation(engine::Quaternion::Lerp(start, end, elapsed / FlipAnimationTime));
        co_await engine::WaitForNextFrame{};
    }
    // Lands on the exact target whatever the last factor was, and does the whole turn when the
    // loop was skipped.
    t->SetLocalRotation(end);
}

void CH4_KorniBoardKnob::InstantRestartToStartingPosition() {
    StopAllRoutines();
    Orientation = StartingOrientation;
    transform()->SetLocalRotation(engine::Quaternion::Euler(AngleOf(Orientation)));
}

}  // namespace game
