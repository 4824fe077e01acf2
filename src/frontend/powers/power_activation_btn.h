#pragma once
// A power button of the glove panel: while the panel rests open it glows, and turns its two wheels,
// the nearer the pointer comes to its half of the screen; a release on it asks for its power.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Image;
}

namespace game {

class BaseAnimationUI;

class PowerActivationBtn : public engine::Script {
public:
    BaseAnimationUI* MainPanel() const { return mainPanel.get(); }
    void SetMainPanel(BaseAnimationUI* panel);
    engine::Image* GlowImage() const { return GLOWIMG.get(); }
    void SetGlowImage(engine::Image* image);
    engine::AnimationCurve& GlowMod() { return _glowMod; }
    void SetWheel1(engine::Image* wheel, float degreesPerSecond);
    void SetWheel2(engine::Image* wheel, float degreesPerSecond);
    engine::Color StartGlowColor() const { return _startGlowColor; }
    engine::Color StartGlowColorHidden() const { return _startGlowColorHidden; }

    // The pointer was released on this button: hide the glow a frame later, then ask for the power.
    void ClickUp();
    virtual void PowerButton() = 0;

    // Half the screen height in whole pixels (0 on a screen of no height).
    static int ScreenHalf();

protected:
    void Awake() override;
    void Update() override;
    // 0..1: how near the pointer at height y is, with h half the screen height (h > 0).
    virtual float Closeness(float y, float h) const = 0;
    virtual bool Glows() const;

private:
    engine::Routine OffGlowAfterFrame();
    void TurnWheel(engine::Image* wheel, float speed, float g) const;

    engine::Ref<BaseAnimationUI> mainPanel;
    engine::Ref<engine::Image> GLOWIMG;
    engine::Color _startGlowColor;
    engine::Color _startGlowColorHidden;
    engine::AnimationCurve _glowMod = engine::AnimationCurve::LinearZeroToOne();
    engine::Ref<engine::Image> Wheel1;
    float Wheel1Speed = 50.0f;
    engine::Ref<engine::Image> Wheel2;
    float Wheel2Speed = -25.0f;
};

// Upper half: echo waves on, or off when they are on.
class EchoWavesActivationBtn : public PowerActivationBtn {
public:
    void PowerButton() override;

protected:
    float Closeness(float y, float h) const override;
};

// Lower half: the time shift on, or off when any of its phases is on. Its own panel opens while the
// time shift may be used.
class TimeShiftActivationBtn : public PowerActivationBtn {
public:
    void PowerButton() override;

protected:
    void Awake() override;
    float Closeness(float y, float h) const override;
    bool Glows() const override;

private:
    void Instance_timeShiftPowerChanged(bool enabled);

    engine::Ref<BaseAnimationUI> baseAnimationUI;
    engine::Subscription _timeShiftPowerChanged;
};

}  // namespace game
