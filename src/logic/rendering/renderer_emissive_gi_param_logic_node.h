/*
 * Stores the fade's settings and the hooks called by the tween base. A run remembers the renderer
 * found at its start and the emission colour it began with, and each write blends from that colour
 * to the current end value. With no renderer the writes do nothing.
 */
#pragma once
// Fades the light an object's renderer emits into the real-time global illumination toward a colour
// times an intensity. The material's own emission property is read at the start, never written.

#include <algorithm>
#include <memory>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/object.h"
#include "engine/rendering/renderer.h"
#include "logic/tween_logic_node.h"

namespace game {

// A declaration is enough here, as the node only holds and passes on a shared pointer to it.
class ObjectID;

class RendererEmissiveGIParamLogicNode : public TweenLogicNode<RendererEmissiveGIParamLogicNode> {
public:
    const std::shared_ptr<ObjectID>& RendererObject() const { return _rendererObject; }
    void SetRendererObject(std::shared_ptr<ObjectID> id) { _rendererObject = std::move(id); }
    float ChangeDuration() const { return _changeDuration; }
    void SetChangeDuration(float seconds) { _changeDuration = std::max(0.0f, seconds); }
    engine::Color FinalColor() const { return _finalColor; }
    void SetFinalColor(engine::Color color) { _finalColor = color; }
    float FinalIntensity() const { return _finalIntensity; }
    // Limited from below alone: -1 becomes 0, which fades toward a zero colour, while values above
    // 1 are kept for brighter light.
    void SetFinalIntensity(float value) { _finalIntensity = std::max(0.0f, value); }
    const engine::AnimationCurve& ModificationCurve() const { return _modificationCurve; }
    void SetModificationCurve(engine::AnimationCurve curve) { _modificationCurve = std::move(curve); }

private:
    friend class TweenLogicNode<RendererEmissiveGIParamLogicNode>;
    float TweenDuration() const { return _changeDuration; }
    void TweenStart();
    void TweenWrite(float t);
    void TweenFinish();

    struct Run {
        engine::Color StartEmissionColor = engine::Color::Clear();
        // Checked again at every write, because the run spans time in which the renderer may go
        // away.
        engine::Ref<engine::Renderer> CurrentRenderer;
    };

    engine::Color EndValue() const { return _finalColor * _finalIntensity; }

    std::shared_ptr<ObjectID> _rendererObject;
    float _changeDuration = 0.0f;
    engine::Color _finalColor = engine::Color::White();
    float _finalIntensity = 1.0f;
    engine::AnimationCurve _modificationCurve = engine::AnimationCurve::LinearZeroToOne();
    RunTimeState<Run> _run;
};

}  // namespace game
