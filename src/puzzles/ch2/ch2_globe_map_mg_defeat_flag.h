#pragma once
// The defeat flag of a country of the globe game: pops up along a curve and sinks again. A new
// defeat while it sinks turns it back up from the height it has reached.

#include "engine/component.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/rendering/renderer.h"
#include "engine/transform.h"

namespace game {

class CH2_GlobeMap_MG_DefeatFlag : public engine::Script {
public:
    engine::Ref<engine::Transform> defeatFlag;

    engine::Vector3 HiddenPosition() const { return _hiddenPosition; }
    void SetHiddenPosition(engine::Vector3 p) { _hiddenPosition = p; }
    engine::Vector3 VisiblePosition() const { return _visiblePosition; }
    void SetVisiblePosition(engine::Vector3 p) { _visiblePosition = p; }
    float AnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds < 0.0f ? 0.0f : seconds; }
    const engine::AnimationCurve& Curve() const { return _curve; }
    void SetCurve(engine::AnimationCurve curve) { _curve = std::move(curve); }

    bool CurrentlyAnimating = false;
    float ElapsedTime = 0.0f;
    engine::Ref<engine::Renderer> defeatFlagRenderer;

    void ShowDefeatFlag();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowRenderer(bool visible);

    engine::Vector3 _hiddenPosition{0.0001374912f, 0.0003501081f, 0.05365303f};
    engine::Vector3 _visiblePosition{0.0001374912f, 0.0003501081f, 0.1042f};
    float _animationDuration = 1.5f;
    // Rises quickly, holds near the top and falls, symmetric about the middle.
    engine::AnimationCurve _curve{{0.0f, 0.0f, 0.0f, 0.0f},
                                  {0.15f, 0.75f, 2.5f, 2.5f},
                                  {0.5f, 1.0f, 0.0f, 0.0f},
                                  {0.85f, 0.75f, -2.5f, -2.5f},
                                  {1.0f, 0.0f, 0.0f, 0.0f}};
};

}  // namespace game
