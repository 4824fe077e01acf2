#pragma once
// The tutorial's animated hand: graphs play its clips by name; events in the clips start its two
// rings and make the rings or the fingerprints follow a scene object on screen.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class TutorialRingAnimation;

class TutorialHandControll : public engine::Script {
public:
    // Shows the hand and plays its clip of that name.
    void REFLNODE_PlayAnimation(const std::string& name);
    // Stops the rings, the following and the clip, and hides the hand.
    void REFLNODE_StopAnimation();

    void StartRing1Anim();
    void StartRing2Anim();
    // The rings, or the fingerprints, follow the object at index of GameobjectList from now on.
    void MoveRingsOnGameObject(int index);
    void MoveFingerPrintOnGameObject(int index);

    engine::Ref<engine::Canvas> OurCanvas;
    engine::Ref<TutorialRingAnimation> RingAnim1;
    engine::Ref<TutorialRingAnimation> RingAnim2;
    engine::Ref<engine::RectTransform> FingerPrint;
    engine::Ref<engine::RectTransform> FingerPrint2;
    std::vector<engine::Ref<engine::Transform>> GameobjectList;

protected:
    void Update() override;

private:
    // Where the object at index shows on the canvas; false (logged once) without such an object.
    bool canvasPointOf(int index, engine::Vector2& point);
    static void place(engine::Component* element, const engine::Vector2& point);

    bool moveRingsOnGO = false;
    int moveRingsOnGOIndex = 0;
    bool movePrintOnGO = false;
    int movePrintOnGOIndex = 0;
};

}  // namespace game
