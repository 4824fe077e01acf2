#pragma once
// Names the pose of an action object's input plane. It can move to the press point and turn its
// local up axis (the plane's normal) towards the camera; its child hit point serves the angular drag.

#include "engine/component.h"
#include "engine/math/vector3.h"

namespace game {

class InputPlaneMarker : public engine::Script {
public:
    bool FollowClickDown() const { return _followClickDown; }
    void SetFollowClickDown(bool value) { _followClickDown = value; }
    bool ParallelToView() const { return _parallelToView; }
    void SetParallelToView(bool value) { _parallelToView = value; }
    // Made first when missing.
    engine::GameObject* ActionHitPoint();
    void SetActionHitPoint(engine::GameObject* hitPoint) { _actionHitPoint = hitPoint; }

    // Gives target the marker's world position and rotation.
    void SetPositionAndOrientation(engine::GameObject* target) const;
    // Moves to the press point and faces the view, as the two options say.
    void ResolveInputPlaneMarkerOrientation(engine::Vector3 clickPosition);
    void InitActionHitPoint();
    void Reset2DHitPoint();

protected:
    void Start() override { InitActionHitPoint(); }

private:
    bool _followClickDown = true;
    bool _parallelToView = false;
    engine::Ref<engine::GameObject> _actionHitPoint;
};

}  // namespace game
