#pragma once
// Material controllers of time-shifted objects: while the time-window phase is on, each frame they
// write "_Intensity" and "_Opacity" (and, for a material list, "_Color") from the time handle. On
// leaving the phase the last values stay.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/object.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// What both controllers share: the two curves and the phase flag that follows the power.
class TimeShiftPhaseControler : public engine::Script {
public:
    static constexpr const char* PARAM_OPACITY = "_Opacity";
    static constexpr const char* PARAM_INTENSITY = "_Intensity";

    engine::AnimationCurve& IntensityCurve() { return _intensityCurve; }
    engine::AnimationCurve& OpacityCurve() { return _opacityCurve; }
    bool InTimeWindowPhase() const { return _InTimeWindowPhase; }
    // For scene bindings.
    void EnterTimeWindowPhase() { _InTimeWindowPhase = true; }
    void LeaveTimeWindowPhase() { _InTimeWindowPhase = false; }

protected:
    void Start() override;
    void Update() override;
    // Writes the values for handle position h.
    virtual void Apply(float h) = 0;

    engine::AnimationCurve _intensityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    engine::AnimationCurve _opacityCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    int _opacityId = 0;
    int _intensityId = 0;

private:
    bool _InTimeWindowPhase = false;
    engine::Subscription _powerChanged;
};

// Drives the renderer on its own object: its shared material, or its own copy.
class TimeShiftObjectControler : public TimeShiftPhaseControler {
public:
    bool UseSharedMaterial() const { return _useSharedMaterial; }
    void SetUseSharedMaterial(bool value) { _useSharedMaterial = value; }
    // Writes a value the renderer's shared material has, to the shared material or the own copy.
    void SetFloatVal(int id, float value);

protected:
    void Awake() override;
    void Apply(float h) override;

private:
    bool _useSharedMaterial = true;
    engine::Ref<engine::Renderer> _TimeShiftObjectRenderer;
};

// Drives a list of materials; the colour comes from a gradient over the handle.
class TimeShiftObjectControlerToMaterial : public TimeShiftPhaseControler {
public:
    static constexpr const char* PARAM_COLOR = "_Color";

    engine::Gradient ColorGradient;
    std::vector<std::shared_ptr<engine::Material>> SharedMaterials;

    void SetFloatVal(int id, float value);
    void SetColorVal(int id, engine::Color value);

protected:
    void Awake() override;
    void Apply(float h) override;

private:
    int _colorId = 0;
};

}  // namespace game
