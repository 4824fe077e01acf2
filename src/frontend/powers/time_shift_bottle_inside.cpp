/*
 * The bottle's Update cycles the idle colour, mixes it with blue by the current blend and spawns
 * bubbles at random intervals. Power changes move that blend through named routines, or set it
 * directly while the object is inactive. Each spawned bubble gets a random start and end point
 * from the bottle, draws its own size and motion in Start and then moves by itself until it
 * destroys its object.
 */
#include "frontend/powers/time_shift_bottle_inside.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "player/powers/player_powers_manager.h"

namespace game {

// Start draws these three values again, so a call only lasts when made after it.
void TimeShiftBottleBubble::SetMotion(float duration, float sinAmplitude, float sinWaveMod) {
    _duration = duration;
    _sinAmplitude = sinAmplitude;
    _sinWaveMod = sinWaveMod;
}

void TimeShiftBottleBubble::Start() {
    img = GetComponent<engine::Image>();
    tr = GetComponent<engine::RectTransform>();
    engine::Random& random = engine::Random::Global();
    // A template without sprites keeps the image's own.
    if (engine::Image* image = img.get(); image && !PossibleSprites.empty())
        image->sprite = PossibleSprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(PossibleSprites.size())))];
    // The cross product with the forward axis is at right angles to the path: rising from (0, 0,
    // 0) to (0, 10, 0) gives (-1, 0, 0), a sideways wobble.
    _crossProd = engine::Vector3::Cross(StartPosition - FinalPosition, engine::Vector3::Forward()).Normalized();
    const float side = random.Range(minSize, maxSize);
    if (engine::RectTransform* rect = tr.get()) rect->SetSizeDelta({side, side});
    _duration = random.Range(minDuration, MaxDuration);
    _sinAmplitude = random.Range(minSinAmplitude, MaxSinAmplitude);
    _sinWaveMod = random.Range(minSinWaveMod, MaxSinWaveMod);
    // Puts the bubble on its path before the image is enabled, so a template with a disabled image
    // never shows at its old position.
    Update();
    if (engine::Image* image = img.get()) image->SetEnabled(true);
}

void TimeShiftBottleBubble::Update() {
    elapsedTime += engine::Time::deltaTime();
    // A duration of 0 counts as finished instead of dividing by zero.
    const float p = _duration > 0.0f ? engine::Mathf::Clamp01(elapsedTime / _duration) : 1.0f;
    const engine::Vector3 along = engine::Vector3::Lerp(StartPosition, FinalPosition, p);
    // The wave factor is the number of full swings over the whole path. At 1 the bubble is a full
    // amplitude aside at p = 0.25 and back on the line at the end; at 0.75 it ends one amplitude
    // off it.
    transform()->SetLocalPosition(along + _crossProd * (_sinAmplitude * std::sin(p * 2.0f * engine::Mathf::PI * _sinWaveMod)));
    if (p >= 1.0f) engine::Destroy(gameObject());
}

void TimeShiftBottleInside::SetWiring(const Wiring& w) {
    BaseLineStart = w.BaseLineStart;
    BaseLineEnd = w.BaseLineEnd;
    TopLineStart = w.TopLineStart;
    TopLineEnd = w.TopLineEnd;
    BubblePrefab = w.BubblePrefab;
}

void TimeShiftBottleInside::Awake() {
    BottleInside = GetComponent<engine::Image>();
    // The names must match those used in Instance_PlayerPowerChanged, which stops and starts the
    // blends by name.
    RegisterRoutine("ToFullTimeStreams", [this](const std::any&) { return BlendTo(0.0f); });
    RegisterRoutine("ToFullIdle", [this](const std::any&) { return BlendTo(1.0f); });
    _powerChanged = PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe(
        [this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); });
}

void TimeShiftBottleInside::Start() { Update(); }

void TimeShiftBottleInside::Instance_PlayerPowerChanged(PlayerPowersEnum newPower) {
    const bool streams = newPower == PlayerPowersEnum::TimeShiftSpheresPhase;
    // An inactive object gets no blend routine; the value jumps to its target so that the colour
    // is already right when the object is shown.
    if (!gameObject()->activeInHierarchy()) {
        _currentIdleBlend = streams ? 0.0f : 1.0f;
        return;
    }
    // Both are stopped first, since two blends running together would overwrite each other's
    // value.
    StopRoutine("ToFullTimeStreams");
    StopRoutine("ToFullIdle");
    StartRoutine(streams ? "ToFullTimeStreams" : "ToFullIdle");
}

engine::Routine TimeShiftBottleInside::BlendTo(float target) {
    // Starting from the current value avoids a colour jump when a blend is interrupted. From 1 to
    // 0 with Transitions at 2, the value after 0.5 seconds is 0.75.
    const float start = _currentIdleBlend;
    float elapsed = 0.0f;
    while (elapsed < Transitions) {
        _currentIdleBlend = start + (target - start) * elapsed / Transitions;
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame{};
    }
    // The loop ends short of the target, and with Transitions at 0 it never runs, so the exact
    // value is set here.
    _currentIdleBlend = target;
}

void TimeShiftBottleInside::Update() {
    const float dt = engine::Time::deltaTime();
    ElapsedTime += dt;
    // Subtracting instead of resetting keeps the overshoot and so the rhythm: 1.27 with a duration
    // of 1.25 goes on from 0.02.
    if (ElapsedTime >= IdleAnimationDuration) ElapsedTime -= IdleAnimationDuration;
    if (engine::Image* liquid = BottleInside.get()) {
        const float phase = IdleAnimationDuration > 0.0f ? ElapsedTime / IdleAnimationDuration : 0.0f;
        liquid->SetColor(engine::Color::Lerp(engine::Color(0.0f, 0.0f, 1.0f, 1.0f), IdleColor.Evaluate(phase), _currentIdleBlend));
    }
    ElapsedTimeBubble += dt;
    // nextBubble starts at 0, so the first update already spawns a bubble; later gaps are drawn
    // anew each time.
    if (ElapsedTimeBubble >= nextBubble) {
        ElapsedTimeBubble = 0.0f;
        nextBubble = engine::Random::Global().Range(nextBubbleMin, nextBubbleMax);
        SpawnBubble();
    }
}

engine::Vector3 TimeShiftBottleInside::PointOn(engine::RectTransform* a, engine::RectTransform* b) const {
    // A missing end counts as the local origin. Local positions are used unconverted as the
    // bubble's own, so the line ends should share its parent, this object.
    const engine::Vector3 from = a ? a->transform()->localPosition() : engine::Vector3::Zero();
    const engine::Vector3 to = b ? b->transform()->localPosition() : engine::Vector3::Zero();
    return engine::Vector3::Lerp(from, to, engine::Random::Global().Value());
}

void TimeShiftBottleInside::SpawnBubble() {
    const TimeShiftBottleBubble* prefab = BubblePrefab.get();
    if (!prefab) return;
    engine::GameObject* copy = engine::Instantiate(*prefab->gameObject(), transform(), true);
    auto* bubble = copy ? copy->GetComponent<TimeShiftBottleBubble>() : nullptr;
    if (!bubble) return;
    // The bubble's Start reads both points for its wobble direction and first position, so they
    // must be set before it runs.
    bubble->StartPosition = PointOn(BaseLineStart.get(), BaseLineEnd.get());
    bubble->FinalPosition = PointOn(TopLineStart.get(), TopLineEnd.get());
}

}  // namespace game
