/*
 * Plays the hand's clips and keeps its rings and fingerprints over scene objects. Clip events call
 * the registered methods: two start a ring, and two merely store an index and raise a follow flag.
 * Update then does the following each frame, turning the object's world position into a canvas
 * point and moving the elements there. Stopping clears both flags, so a later clip has to ask for
 * following again.
 */
#include "frontend/tutorial/tutorial_hand_controll.h"

#include "engine/animation/animation.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/reflection/class_binder.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frontend/tutorial/tutorial_ring_animation.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

namespace {
// Clip events find these methods by the registered text, so a renamed entry must be renamed in the
// clips as well.
const engine::ClassRegistration<TutorialHandControll, engine::Script> tutorialHandControllReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_PlayAnimation", "name"), &TutorialHandControll::REFLNODE_PlayAnimation);
    c.Method(engine::Signature("REFLNODE_StopAnimation"), &TutorialHandControll::REFLNODE_StopAnimation);
    // Called by the events of the hand's clips.
    c.Method(engine::Signature("StartRing1Anim"), &TutorialHandControll::StartRing1Anim);
    c.Method(engine::Signature("StartRing2Anim"), &TutorialHandControll::StartRing2Anim);
    c.Method(engine::Signature("MoveRingsOnGameObject", "index"), &TutorialHandControll::MoveRingsOnGameObject);
    c.Method(engine::Signature("MoveFingerPrintOnGameObject", "index"), &TutorialHandControll::MoveFingerPrintOnGameObject);
});
}  // namespace

void TutorialHandControll::REFLNODE_PlayAnimation(const std::string& name) {
    // The object has to be active before its clip can play; REFLNODE_StopAnimation leaves it
    // inactive.
    gameObject()->SetActive(true);
    if (auto* clips = GetComponent<engine::Animation>()) clips->Play(name);
}

void TutorialHandControll::REFLNODE_StopAnimation() {
    // Rings, flags and clip are reset while the object is still active; hiding it comes last.
    if (TutorialRingAnimation* ring = RingAnim1.get()) ring->StopRing();
    if (TutorialRingAnimation* ring = RingAnim2.get()) ring->StopRing();
    movePrintOnGO = false;
    moveRingsOnGO = false;
    if (auto* clips = GetComponent<engine::Animation>()) clips->Stop();
    gameObject()->SetActive(false);
}

void TutorialHandControll::StartRing1Anim() {
    if (TutorialRingAnimation* ring = RingAnim1.get()) ring->StartAnimation();
}

void TutorialHandControll::StartRing2Anim() {
    if (TutorialRingAnimation* ring = RingAnim2.get()) ring->StartAnimation();
}

void TutorialHandControll::MoveRingsOnGameObject(int index) {
    moveRingsOnGO = true;
    // The index is not checked here but in canvasPointOf on the next Update; a new call replaces
    // the object followed so far.
    moveRingsOnGOIndex = index;
}

void TutorialHandControll::MoveFingerPrintOnGameObject(int index) {
    movePrintOnGO = true;
    movePrintOnGOIndex = index;
}

// Leaves point untouched when it returns false, so callers use it on success only.
bool TutorialHandControll::canvasPointOf(int index, engine::Vector2& point) {
    engine::Transform* target =
        index >= 0 && index < static_cast<int>(GameobjectList.size()) ? GameobjectList[static_cast<std::size_t>(index)].get() : nullptr;
    // Asked for on each call, so the following keeps up when the current camera changes.
    CameraPrimary* primary = CameraManager::Instance()->CurrentPrimaryCamera();
    engine::Camera* camera = primary ? primary->GetComponent<engine::Camera>() : nullptr;
    if (!target || !camera) {
        engine::Log::Warning("The tutorial hand has no object " + std::to_string(index) + " to follow, or no camera; it stops following.");
        return false;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    const engine::Canvas* canvas = OurCanvas.get();
    // Screen pixels are divided by the canvas scale to get canvas units: pixel (960, 540) at scale
    // 1.5 becomes (640, 360). Without a canvas, or with a scale of zero or less, pixels are used
    // as they are.
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    point = engine::Vector2(screen.x / scale, screen.y / scale);
    return true;
}

void TutorialHandControll::place(engine::Component* element, const engine::Vector2& point) {
    // Either ring or fingerprint may be left unassigned; the other one is still moved.
    if (!element) return;
    if (auto* rect = element->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(point);
}

void TutorialHandControll::Update() {
    engine::Vector2 point;
    if (moveRingsOnGO) {
        if (canvasPointOf(moveRingsOnGOIndex, point)) {
            place(RingAnim1.get(), point);
            place(RingAnim2.get(), point);
        } else {
            // Dropping the flag keeps the warning from being logged again each frame; following
            // resumes with the next MoveRingsOnGameObject.
            moveRingsOnGO = false;
        }
    }
    // Independent of the rings: both can follow different objects at once, and losing one target
    // does not stop the other.
    if (movePrintOnGO) {
        if (canvasPointOf(movePrintOnGOIndex, point)) {
            place(FingerPrint.get(), point);
            place(FingerPrint2.get(), point);
        } else {
            movePrintOnGO = false;
        }
    }
}

}  // namespace game
