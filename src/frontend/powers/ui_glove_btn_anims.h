#pragma once
// Flies a copy of the echo button from the glove panel to a point in the world, then fades the real
// button in: the moment the story grants echo waves.

#include "engine/component.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UIGloveBtnAnims : public engine::Script {
public:
    struct Wiring {
        engine::Canvas* OurCanvas = nullptr;
        engine::Transform* WorldPositionForEcho = nullptr;
        engine::Transform* WorldPositionForTimeshift = nullptr;
        engine::RectTransform* AnimatedEchoBtn = nullptr;
        engine::RectTransform* AnimatedTimeshiftBtn = nullptr;
        engine::Image* EchoBtnImageSource = nullptr;
        engine::Image* TimeshiftBtnImageSource = nullptr;
    };
    void SetWiring(const Wiring& wiring);

    float PlacingDuration = 0.25f;
    engine::AnimationCurve PlacingCurve = engine::AnimationCurve::LinearZeroToOne();
    float ShowButtonDuration = 0.5f;
    engine::AnimationCurve ShowButtonCurve = engine::AnimationCurve::LinearZeroToOne();

    // Called by graphs. A second flight started during one does not stop the first.
    void REFLNODE_StartPlacingEchoBtn();

private:
    engine::Routine PlaceEchoBtnRoutine();
    // The echo point on screen in canvas units; false without a camera or canvas.
    bool EchoEndPoint(engine::Vector2& out) const;

    engine::Ref<engine::Canvas> OurCanvas;
    engine::Ref<engine::Transform> WorldPositionForEcho;
    engine::Ref<engine::Transform> WorldPositionForTimeshift;
    engine::Ref<engine::RectTransform> AnimatedEchoBtn;
    engine::Ref<engine::RectTransform> AnimatedTimeshiftBtn;
    engine::Ref<engine::Image> EchoBtnImageSource;
    engine::Ref<engine::Image> TimeshiftBtnImageSource;
};

}  // namespace game
