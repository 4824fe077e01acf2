#pragma once
// What observers write, each written once and shared by the observers that write it: the Euler
// angles of a list of objects, a pose between two markers, a state of an animation state machine,
// and a colour or float parameter of a renderer's material.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/rendering/renderer.h"
#include "engine/transform.h"

namespace game {

// Turns a list of objects to the clamped blend of two sets of Euler angles; axes whose use flag is
// off keep each object's present angle. Nothing is written while the curve's output is unchanged.
class ObjectsAngleTarget {
public:
    std::vector<engine::Ref<engine::Transform>>& ObjectsToSet() { return _objectsToSet; }
    void SetObjectsToSet(std::vector<engine::Ref<engine::Transform>> list) { _objectsToSet = std::move(list); }
    engine::Vector3 StartingAngles() const { return _startingAngles; }
    void SetStartingAngles(engine::Vector3 v) { _startingAngles = v; }
    engine::Vector3 EndingAngles() const { return _endingAngles; }
    void SetEndingAngles(engine::Vector3 v) { _endingAngles = v; }
    bool UseX() const { return _useX; }
    void SetUseX(bool v) { _useX = v; }
    bool UseY() const { return _useY; }
    void SetUseY(bool v) { _useY = v; }
    bool UseZ() const { return _useZ; }
    void SetUseZ(bool v) { _useZ = v; }
    bool UseLocalSpace() const { return _useLocalSpace; }
    void SetUseLocalSpace(bool v) { _useLocalSpace = v; }
    const engine::AnimationCurve& ModificationCurve() const { return _modificationCurve; }
    void SetModificationCurve(engine::AnimationCurve c) { _modificationCurve = std::move(c); }
    bool InvertShourcePhase() const { return _invertSourcePhase; }
    void SetInvertShourcePhase(bool v) { _invertSourcePhase = v; }
    float LastPhase() const { return _LastPhase; }

    // a = C(1 - x) when inverted, else C(x).
    void ApplyAngles(float x);

private:
    std::vector<engine::Ref<engine::Transform>> _objectsToSet;
    engine::Vector3 _startingAngles;
    engine::Vector3 _endingAngles;
    bool _useX = true;
    bool _useY = true;
    bool _useZ = true;
    bool _useLocalSpace = true;
    engine::AnimationCurve _modificationCurve = engine::AnimationCurve::LinearZeroToOne();
    bool _invertSourcePhase = false;
    float _LastPhase = -1.0f;
};

// Puts an object between a start and an end marker: world position and, when asked, rotation.
class MarkersPoseTarget {
public:
    engine::Transform* ObjectToSet() const { return _objectToSet.get(); }
    void SetObjectToSet(engine::Transform* t) { _objectToSet = t; }
    engine::Transform* StartTransform() const { return _start.get(); }
    void SetStartTransform(engine::Transform* t) { _start = t; }
    engine::Transform* EndTransform() const { return _end.get(); }
    void SetEndTransform(engine::Transform* t) { _end = t; }
    bool Position() const { return _position; }
    void SetPosition(bool v) { _position = v; }
    bool Angle() const { return _angle; }
    void SetAngle(bool v) { _angle = v; }

    // Needs the object and both markers.
    void ApplyPose(float t) const;

private:
    engine::Ref<engine::Transform> _objectToSet;
    engine::Ref<engine::Transform> _start;
    engine::Ref<engine::Transform> _end;
    bool _position = true;
    bool _angle = false;
};

// A state of an animation state machine scrubbed by normalised time on the first layer. The state
// machine stands still while its observer drives it and plays freely otherwise.
class AnimatorStateTarget {
public:
    engine::Animator* ObservingAnimator() const { return _observingAnimator.get(); }
    void SetObservingAnimator(engine::Animator* a) { _observingAnimator = a; }
    const std::string& StateName() const { return _stateName; }
    // A null or empty name is ignored.
    void SetStateName(std::string name) {
        if (!name.empty()) _stateName = std::move(name);
    }
    int IDStateName = 0;

    // Done at wake-up only.
    void HashStateName() { IDStateName = engine::Animator::StringToHash(_stateName); }
    void PlayAt(float normalizedTime) const {
        if (engine::Animator* a = _observingAnimator.get()) a->Play(IDStateName, 0, normalizedTime);
    }
    void HoldWhileDriven(bool driven) const {
        if (engine::Animator* a = _observingAnimator.get()) a->SetSpeed(driven ? 0.0f : 1.0f);
    }

private:
    engine::Ref<engine::Animator> _observingAnimator;
    std::string _stateName = "anim";
};

// A material parameter of a renderer, named once at first-frame start.
struct RenderParamTarget {
    explicit RenderParamTarget(std::string paramName) : ParamName(std::move(paramName)) {}

    engine::Ref<engine::Renderer> RendererToSet;
    std::string ParamName;
    // Write the shared material (every renderer using it changes), else the renderer's own copy.
    bool UseSharedMaterial = true;
    int CashedParam = 0;

    void ResolveParam();
    // The material to write, or null without a renderer or material.
    engine::Material* MaterialToWrite() const;
};

}  // namespace game
