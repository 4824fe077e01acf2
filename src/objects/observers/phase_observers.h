#pragma once
// Observers that read, once per frame while active, the phase of one simple animator, pass it
// through a designer's curve and write it to their target. The state and angle observers run in the
// frame update; the render and position observers in the late frame update, after the animators.

#include "engine/math/color.h"
#include "objects/action_animator_trigger_movable_simple_base.h"
#include "objects/observers/base_observer.h"
#include "objects/observers/observer_targets.h"

namespace game {

// The observed animator and the designer's mapping of its phase.
class PhaseSource {
public:
    ActionAnimatorTriggerMovableSimpleBase* SimpleAnimator() const { return _simpleAnimator.get(); }
    void SetSimpleAnimator(ActionAnimatorTriggerMovableSimpleBase* a) { _simpleAnimator = a; }
    const engine::AnimationCurve& ModificationCurve() const { return _modificationCurve; }
    void SetModificationCurve(engine::AnimationCurve c) { _modificationCurve = std::move(c); }
    bool InvertShourcePhase() const { return _invertSourcePhase; }
    void SetInvertShourcePhase(bool v) { _invertSourcePhase = v; }

protected:
    // 1 - C(p) when inverted, else C(p): the inversion acts after the curve.
    float MapAfterCurve(float p) const {
        const float c = _modificationCurve.Evaluate(p);
        return _invertSourcePhase ? 1.0f - c : c;
    }

    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _simpleAnimator;
    engine::AnimationCurve _modificationCurve = engine::AnimationCurve::LinearZeroToOne();
    bool _invertSourcePhase = false;
};

// Scrubs a state by the phase. The curve is applied twice (C(C(x))), which scene data relies on.
class ObserveAndAnimateState : public BaseObserver, public ObserverSimpleAnimator, public PhaseSource, public AnimatorStateTarget {
public:
    void SetObserverActive(bool value) override;
    // Without a state machine nothing; with one it plays on from that time at speed 1.
    void setObserverByCustomPhase(float customPhase) override;

protected:
    void Awake() override { HashStateName(); }
    void Update() override;

private:
    void Apply(float p) const;
};

class ObserveAndSetAngleValueLinear : public BaseObserver, public ObserverSimpleAnimator, public ObjectsAngleTarget {
public:
    ObserveAndSetAngleValueLinear() = default;
    ObserveAndSetAngleValueLinear(const ObserveAndSetAngleValueLinear&) = delete;
    ~ObserveAndSetAngleValueLinear() override;
    ActionAnimatorTriggerMovableSimpleBase* SimpleAnimator() const { return _simpleAnimator.get(); }
    void SetSimpleAnimator(ActionAnimatorTriggerMovableSimpleBase* a);
    void setObserverByCustomPhase(float customPhase) override { ApplyAngles(customPhase); }
    // Writes to the game's trace where the observers of a snapped animator have put their objects.
    static void TracePoses(const ActionAnimatorTriggerMovableSimpleBase& snapped);

protected:
    void Update() override;

private:
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _simpleAnimator;
    const ActionAnimatorTriggerMovableSimpleBase* _countedFor = nullptr;  // the animator it is counted for
};

// Shared shape of the colour and float observers.
class RenderParamPhaseObserver : public BaseObserver, public ObserverSimpleAnimator, public RenderParamTarget {
public:
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> SimpleAnimator;
    engine::AnimationCurve ModificationCurve = engine::AnimationCurve::LinearZeroToOne();
    bool InvertShourcePhase = false;

    void setObserverByCustomPhase(float customPhase) override { Write(Map(customPhase)); }

protected:
    explicit RenderParamPhaseObserver(std::string paramName) : RenderParamTarget(std::move(paramName)) {}
    void Start() override {
        BaseObserver::Start();
        ResolveParam();
    }
    void LateUpdate() override;
    float Map(float p) const {
        const float c = ModificationCurve.Evaluate(p);
        return InvertShourcePhase ? 1.0f - c : c;
    }
    virtual void Write(float t) = 0;
};

class ObserveAndSetColorRenderParam : public RenderParamPhaseObserver {
public:
    ObserveAndSetColorRenderParam() : RenderParamPhaseObserver("_Color") {}
    engine::Color MinColor = engine::Color::White();
    engine::Color MaxColor = engine::Color::White();

protected:
    void Write(float t) override;
};

class ObserveAndSetFloatRenderParam : public RenderParamPhaseObserver {
public:
    ObserveAndSetFloatRenderParam() : RenderParamPhaseObserver("_Boost") {}
    float MinValue = 0.0f;
    float MaxValue = 1.0f;

protected:
    // Not clamped: a curve output outside 0..1 extrapolates.
    void Write(float t) override;
};

class ObserveAndSetPositionObjectLinear : public BaseObserver, public ObserverSimpleAnimator, public PhaseSource, public MarkersPoseTarget {
public:
    void setObserverByCustomPhase(float customPhase) override { ApplyPose(MapAfterCurve(customPhase)); }

protected:
    void LateUpdate() override;
};

// A colour driven by two animators: A × B, and only where the second animator's raw phase lies in
// the range of a modifier whose object is active.
class ObserveTwoAnimAndSetColorRenderParam : public BaseObserver, public RenderParamTarget {
public:
    struct GOModifikator {
        float min = 0.0f;
        float max = 1.0f;
        engine::Ref<engine::GameObject> go;
    };

    ObserveTwoAnimAndSetColorRenderParam() : RenderParamTarget("_Color") {}

    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> FirstSimpleAnimator;
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> SecondSimpleAnimator;
    engine::Color MinColor = engine::Color::White();
    engine::Color MaxColor = engine::Color::White();
    engine::AnimationCurve FirstModificationCurve = engine::AnimationCurve::LinearZeroToOne();
    engine::AnimationCurve SecondModificationCurve = engine::AnimationCurve::LinearZeroToOne();
    bool InvertFirstSourcePhase = false;
    bool InvertSecondSourcePhase = false;
    std::vector<GOModifikator> GOModificatorsForSecondCurve;

protected:
    void Start() override {
        BaseObserver::Start();
        ResolveParam();
    }
    void LateUpdate() override;
};

}  // namespace game
