#pragma once
// The liquid of the time-shift bottle on the HUD: an idle colour cycle that blends to pure blue while
// the symbol is drawn, with bubbles rising inside it.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/gradient.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "player/powers/player_powers_enum.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// One bubble: rises from its start to its final point with a sideways wobble, then destroys itself.
class TimeShiftBottleBubble : public engine::Script {
public:
    TimeShiftBottleBubble() = default;
    TimeShiftBottleBubble(const TimeShiftBottleBubble&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TimeShiftBottleBubble>(*this); }

    engine::Vector3 StartPosition;
    engine::Vector3 FinalPosition;
    float minSize = 5.0f, maxSize = 15.0f;
    float minDuration = 5.0f, MaxDuration = 10.0f;
    float minSinAmplitude = 0.1f, MaxSinAmplitude = 3.0f;
    float minSinWaveMod = 0.5f, MaxSinWaveMod = 3.0f;
    std::vector<std::string> PossibleSprites;

    float Duration() const { return _duration; }
    float SinAmplitude() const { return _sinAmplitude; }
    float SinWaveMod() const { return _sinWaveMod; }
    // The unit direction of the wobble; zero when start and final points are the same.
    engine::Vector3 CrossProd() const { return _crossProd; }
    // For a bubble placed by hand (tests, scripted content): the values its start would draw.
    void SetMotion(float duration, float sinAmplitude, float sinWaveMod);

protected:
    void Start() override;
    void Update() override;

private:
    float _duration = 5.0f;
    float _sinAmplitude = 5.0f;
    float _sinWaveMod = 5.0f;
    float elapsedTime = 0.0f;
    engine::Vector3 _crossProd;
    engine::Ref<engine::RectTransform> tr;
    engine::Ref<engine::Image> img;
};

class TimeShiftBottleInside : public engine::Script {
public:
    engine::Gradient IdleColor;
    float IdleAnimationDuration = 1.25f;
    float Transitions = 2.0f;
    float nextBubbleMin = 0.5f, nextBubbleMax = 1.0f;

    struct Wiring {
        engine::RectTransform* BaseLineStart = nullptr;
        engine::RectTransform* BaseLineEnd = nullptr;
        engine::RectTransform* TopLineStart = nullptr;
        engine::RectTransform* TopLineEnd = nullptr;
        TimeShiftBottleBubble* BubblePrefab = nullptr;
    };
    void SetWiring(const Wiring& wiring);

    // 1: idle colour, 0: pure blue.
    float CurrentIdleBlend() const { return _currentIdleBlend; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);
    engine::Routine BlendTo(float target);
    void SpawnBubble();
    engine::Vector3 PointOn(engine::RectTransform* a, engine::RectTransform* b) const;

    engine::Ref<engine::RectTransform> BaseLineStart, BaseLineEnd, TopLineStart, TopLineEnd;
    engine::Ref<TimeShiftBottleBubble> BubblePrefab;
    engine::Ref<engine::Image> BottleInside;
    float ElapsedTime = 0.0f;
    float ElapsedTimeBubble = 0.0f;
    float nextBubble = 0.0f;
    float _currentIdleBlend = 1.0f;
    engine::Subscription _powerChanged;
};

}  // namespace game
