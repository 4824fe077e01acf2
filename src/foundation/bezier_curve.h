#pragma once
// A path of chained quadratic Bezier segments through scene points, walked by a phase along its length.
// Points 2k, 2k+1 and 2k+2 are segment k's start, control point and end; two points make a line.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

class BezierCurve : public engine::Script {
public:
    std::vector<engine::Ref<engine::GameObject>>& Points() { return _points; }
    void SetPoints(std::vector<engine::Ref<engine::GameObject>> points) { _points = std::move(points); }

    int SegmentPoints() const { return _pathPoints; }
    void SetSegmentPoints(int value);
    float CurveLength() const { return _curveLength; }
    void SetCurveLength(float value) { _curveLength = value; }
    bool Looped() const { return _looped; }
    void SetLooped(bool value) { _looped = value; }

    static engine::Vector3 BezierLinear(engine::Vector3 P0, engine::Vector3 P1, float t);
    static engine::Vector3 BezierQuadratic(engine::Vector3 P0, engine::Vector3 P1, engine::Vector3 P2, float t);

    // Position at the phase; normal and quater receive the up direction and rotation there.
    engine::Vector3 EvaluatePositionOnCurve(float animationPhase, engine::Vector3& normal, engine::Quaternion& quater,
                                            int precisionPoints);

    // Measures the path with SegmentPoints samples per segment and stores it as the curve length,
    // as authoring does; evaluation never remeasures.
    void MeasureCurveLength();

    void CheckNullsInPoints();
    void CheckFixNaming();

protected:
    void Start() override;

private:
    struct PointPose {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 up;
    };
    PointPose Pose(int index) const;
    engine::Vector3 Position(int index) const;
    bool AllPointsAlive() const;

    std::vector<engine::Ref<engine::GameObject>> _points;
    int _pathPoints = 15;
    float _curveLength = 0.0f;
    bool _looped = false;
};

}  // namespace game
