/*
 * Steps an image through SpriteList in a routine and hides it at the end; starting again first
 * stops the running routine, so two never drive the same image.
 */
#include "frontend/tutorial/tutorial_ring_animation.h"

#include "engine/time.h"
#include "engine/ui/graphic.h"

namespace game {

void TutorialRingAnimation::Awake() {
    CashedImage = GetComponent<engine::Image>();
    if (engine::Image* image = CashedImage.get()) image->SetEnabled(false);
}

void TutorialRingAnimation::StartAnimation() {
    StopAllRoutines();
    StartRoutine(frames());
}

// At most one sprite step a frame; the image's own sprite shows until the first step.
engine::Routine TutorialRingAnimation::frames() {
    int index = 0;
    const float frameTime = 1.0f / FPS;
    if (engine::Image* image = CashedImage.get()) image->SetEnabled(true);
    float elapsed = 0.0f;
    for (;;) {
        // The cast comes before the subtraction, so an empty list gives -1 and ends at once. With
        // four sprites, entries 1, 2 and 3 are set in turn.
        if (index >= static_cast<int>(SpriteList.size()) - 1) {
            if (engine::Image* image = CashedImage.get()) image->SetEnabled(false);
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        if (elapsed > frameTime) {
            ++index;
            // The remainder carries over: at 30 FPS, two frames of 0.02 s make one step and leave
            // about 0.007 s.
            elapsed -= frameTime;
            if (engine::Image* image = CashedImage.get()) image->sprite = SpriteList[static_cast<std::size_t>(index)];
        }
        co_await engine::WaitForNextFrame();
    }
}

void TutorialRingAnimation::StopRing() {
    if (!CashedImage) return;
    StopAllRoutines();
    CashedImage->SetEnabled(false);
}

}  // namespace game
