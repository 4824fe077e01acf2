/*
 * Feeds an animator's current phase to targets such as a state's time, object angles, a pose or a
 * material parameter. The frame updates here do nothing unless the observer is active and its
 * animators are set, while setObserverByCustomPhase pushes a given phase without asking whether
 * the observer is active. Angle observers also share a count per animator, kept by
 * SetSimpleAnimator and the destructor and read by TracePoses.
 */
#include "objects/observers/phase_observers.h"

#include <cstdio>
#include <unordered_map>

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/rendering/material.h"
#include "engine/transform.h"
#include "foundation/game_trace.h"

namespace game {

void ObserveAndAnimateState::SetObserverActive(bool value) {
    BaseObserver::SetObserverActive(value);
    HoldWhileDriven(value);
}

void ObserveAndAnimateState::Apply(float p) const {
    // Here the inversion comes before the curve, unlike in MapAfterCurve. With C(x) = x * x and an
    // inverted p of 0.25, x is 0.75 and the state is played at C(C(0.75)), about 0.32.
    const float x = _invertSourcePhase ? 1.0f - p : p;
    PlayAt(_modificationCurve.Evaluate(_modificationCurve.Evaluate(x)));
}

void ObserveAndAnimateState::setObserverByCustomPhase(float customPhase) {
    if (!ObservingAnimator()) return;
    // The hold is released before the phase is applied, so the state can run on from there.
    HoldWhileDriven(false);
    Apply(customPhase);
}

void ObserveAndAnimateState::Update() {
    if (ObserverActive() && _simpleAnimator) Apply(_simpleAnimator->CurrentPhase());
}

void ObserveAndSetAngleValueLinear::Update() {
    if (ObserverActive() && _simpleAnimator) ApplyAngles(_simpleAnimator->CurrentPhase());
}

namespace {
// How many live angle observers were given each animator: a snap of an animator none of them was
// given has no poses to trace, and needs no look through the scene. An animator gone since only
// costs a look that finds nothing.
std::unordered_map<const ActionAnimatorTriggerMovableSimpleBase*, int>& AngleObserversOf() {
    // Never destroyed: observers may outlive the statics of this file at exit.
    static auto* counts = new std::unordered_map<const ActionAnimatorTriggerMovableSimpleBase*, int>();
    return *counts;
}

void CountAngleObserver(const ActionAnimatorTriggerMovableSimpleBase* animator, int change) {
    if (!animator) return;
    auto& counts = AngleObserversOf();
    // The index operator starts a new animator at 0, and an entry that returns to 0 is erased. So
    // contains() alone tells whether a live observer was given this animator.
    if ((counts[animator] += change) == 0) counts.erase(animator);
}
}  // namespace

ObserveAndSetAngleValueLinear::~ObserveAndSetAngleValueLinear() { CountAngleObserver(_countedFor, -1); }

void ObserveAndSetAngleValueLinear::SetSimpleAnimator(ActionAnimatorTriggerMovableSimpleBase* a) {
    // The old animator is uncounted first, so setting the same one again goes 1, 0, 1. _countedFor
    // serves purely as a map key and is not dereferenced here.
    CountAngleObserver(_countedFor, -1);
    _simpleAnimator = a;
    _countedFor = a;
    CountAngleObserver(a, +1);
}

void ObserveAndSetAngleValueLinear::TracePoses(const ActionAnimatorTriggerMovableSimpleBase& snapped) {
    if (!GameTrace::Listening() || !AngleObserversOf().contains(&snapped)) return;
    for (auto* observer : engine::FindObjectsOfType<ObserveAndSetAngleValueLinear>(true)) {
        if (observer->SimpleAnimator() != &snapped) continue;
        for (const auto& object : observer->ObjectsToSet()) {
            if (!object) continue;
            GameTrace::Write(GameTrace::Kind::Mechanism, [&] {
                const engine::Vector3 e = object->localEulerAngles();
                char pose[96];
                std::snprintf(pose, sizeof pose, " %.1f %.1f %.1f", static_cast<double>(e.x), static_cast<double>(e.y),
                              static_cast<double>(e.z));
                return "pose " + object->gameObject()->name() + pose;
            });
        }
    }
}

void RenderParamPhaseObserver::LateUpdate() {
    if (ObserverActive() && SimpleAnimator) Write(Map(SimpleAnimator->CurrentPhase()));
}

void ObserveAndSetColorRenderParam::Write(float t) {
    if (engine::Material* material = MaterialToWrite()) material->SetColor(CashedParam, engine::Color::Lerp(MinColor, MaxColor, t));
}

void ObserveAndSetFloatRenderParam::Write(float t) {
    if (engine::Material* material = MaterialToWrite()) material->SetFloat(CashedParam, MinValue + t * (MaxValue - MinValue));
}

void ObserveAndSetPositionObjectLinear::LateUpdate() {
    if (ObserverActive() && _simpleAnimator) ApplyPose(MapAfterCurve(_simpleAnimator->CurrentPhase()));
}

void ObserveTwoAnimAndSetColorRenderParam::LateUpdate() {
    if (!ObserverActive() || !FirstSimpleAnimator || !SecondSimpleAnimator) return;
    engine::Material* material = MaterialToWrite();
    if (!material) return;
    const float p1 = FirstSimpleAnimator->CurrentPhase();
    const float p2 = SecondSimpleAnimator->CurrentPhase();
    const float c1 = FirstModificationCurve.Evaluate(p1);
    const float c2 = SecondModificationCurve.Evaluate(p2);
    const float a = InvertFirstSourcePhase ? 1.0f - c1 : c1;
    const float b = InvertSecondSourcePhase ? 1.0f - c2 : c2;
    // The gate stays 0 when no modifier matches, or when the list is empty, and the colour is then
    // MinColor. With a = 0.8, b = 0.5 and an open gate the blend is 0.4.
    float g = 0.0f;
    for (const GOModifikator& m : GOModificatorsForSecondCurve) {
        // Tested against the raw p2, before curve and inversion. The lower end is included and the
        // upper is not, so of the ranges 0..0.5 and 0.5..1 the second owns 0.5.
        if (m.min <= p2 && p2 < m.max && m.go && m.go->activeInHierarchy()) {
            g = 1.0f;
            break;
        }
    }
    material->SetColor(CashedParam, engine::Color::Lerp(MinColor, MaxColor, a * b * g));
}

}  // namespace game
