/*
 * Turns a phase from 0 to 1 into a position, up direction and rotation on a path through scene
 * points. MeasureCurveLength stores the sampled length; EvaluatePositionOnCurve scales the phase
 * by it and walks the segments until the summed distance reaches that target. With three or more
 * points the length must be measured or set first: while it is 0, every phase answers the path's
 * start.
 */
#include "foundation/bezier_curve.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "foundation/general_math.h"
#include "foundation/logging.h"

namespace game {

using engine::Mathf::Clamp01;
using engine::Quaternion;
using engine::Vector3;

// At least 2, because the sampling divides by this count minus 1.
void BezierCurve::SetSegmentPoints(int value) { _pathPoints = engine::Mathf::Clamp(value, 2, 50); }

Vector3 BezierCurve::BezierLinear(Vector3 P0, Vector3 P1, float t) {
    t = Clamp01(t);
    return (1.0f - t) * P0 + t * P1;
}

// Blends both legs, then the two results. At t = 0.5 the weights are 1/4, 1/2 and 1/4, so P1 pulls
// the curve without lying on it, unless the points line up that way.
Vector3 BezierCurve::BezierQuadratic(Vector3 P0, Vector3 P1, Vector3 P2, float t) {
    t = Clamp01(t);
    const float s = 1.0f - t;
    return s * (s * P0 + t * P1) + t * (s * P1 + t * P2);
}

// Neither the index nor the reference is checked here or in Position, so callers drop lost points
// first.
BezierCurve::PointPose BezierCurve::Pose(int index) const {
    const engine::Transform* t = _points[static_cast<std::size_t>(index)]->transform();
    const Quaternion rotation = t->rotation();
    return {t->position(), rotation, rotation * GeneralMath::VECTOR3_UP};
}

Vector3 BezierCurve::Position(int index) const { return _points[static_cast<std::size_t>(index)]->transform()->position(); }

bool BezierCurve::AllPointsAlive() const {
    return std::all_of(_points.begin(), _points.end(), [](const auto& p) { return static_cast<bool>(p); });
}

Vector3 BezierCurve::EvaluatePositionOnCurve(float animationPhase, Vector3& normal, Quaternion& quater, int precisionPoints) {
    if (!AllPointsAlive()) {
        engine::Log::Warning("Bezier curve:" + gameObject()->name() + ", lost point objects; they are dropped from the path.");
        // Later points move up into other roles: when point 1 of five is lost, point 2 becomes the
        // first segment's control point. The stored length stays as it was.
        CheckNullsInPoints();
    }
    const int n = std::max(5, precisionPoints);
    const int count = static_cast<int>(_points.size());
    if (count < 2) {
        Logging::LogWarning("EvaluatePositionOnCurve was called on uncomplete curve:" + gameObject()->name() + " !");
        normal = GeneralMath::VECTOR3_UP;
        quater = Quaternion::Identity();
        return GeneralMath::VECTOR3_ZERO;
    }
    const float phase = Clamp01(animationPhase);
    // A line needs no stored length, since the phase is already the share of the way.
    if (count == 2) {
        const PointPose a = Pose(0), b = Pose(1);
        normal = Vector3::Lerp(a.up, b.up, phase).Normalized();
        quater = Quaternion::Lerp(a.rotation, b.rotation, phase);
        return BezierLinear(a.position, b.position, phase);
    }
    // With a length of 10 and segments of 4 and 6, phase 0.7 gives target 7. The first segment
    // ends at 4, short of it; the second reaches 10, so u = (7 - 4) / 6 = 0.5.
    const double target = static_cast<double>(phase * _curveLength);
    double sum = 0.0;
    Vector3 previous = Position(0);
    for (int s = 0; s < count - 2; s += 2) {
        const Vector3 p0 = Position(s), p1 = Position(s + 1), p2 = Position(s + 2);
        const double segmentStart = sum;
        // The first sample repeats the previous segment's end and adds no distance.
        for (int i = 0; i < n; ++i) {
            const float t = Clamp01(static_cast<float>(i) / static_cast<float>(n - 1));
            const Vector3 sample = BezierQuadratic(p0, p1, p2, t);
            sum += static_cast<double>(Vector3::Distance(previous, sample));
            previous = sample;
        }
        if (sum < target) continue;
        // A segment of zero length reached at its start answers its start.
        const double span = sum - segmentStart;
        const float u = span > 0.0 ? Clamp01(static_cast<float>((target - segmentStart) / span)) : 0.0f;
        const PointPose a = Pose(s), c = Pose(s + 1), b = Pose(s + 2);
        normal = Vector3::Lerp(a.up, b.up, u).Normalized();
        // The rotation passes through the control point's own at u = 0.5, while the normal blends
        // only the two end points.
        quater = u <= 0.5f ? Quaternion::Lerp(a.rotation, c.rotation, 2.0f * u)
                           : Quaternion::Lerp(c.rotation, b.rotation, 2.0f * (u - 0.5f));
        return BezierQuadratic(p0, p1, p2, u);
    }
    // Reached when these samples sum to less than the target, as near phase 1 when the length was
    // measured more finely. An even count leaves its last point out of the segments, so four
    // points end at index 2.
    const PointPose last = Pose(count % 2 == 1 ? count - 1 : count - 2);
    normal = last.up.Normalized();
    quater = last.rotation;
    return last.position;
}

// Fewer than two points store a length of 0.
void BezierCurve::MeasureCurveLength() {
    CheckNullsInPoints();
    const int m = _pathPoints;
    const int count = static_cast<int>(_points.size());
    float sum = 0.0f;
    if (count >= 2 && m > 1) {
        Vector3 previous = Position(0);
        auto add = [&](Vector3 sample) {
            sum += Vector3::Distance(previous, sample);
            previous = sample;
        };
        if (count == 2) {
            for (int i = 0; i < m; ++i)
                add(BezierLinear(Position(0), Position(1), Clamp01(static_cast<float>(i) / static_cast<float>(m - 1))));
        } else {
            for (int s = 0; s < count - 2; s += 2)
                for (int i = 0; i < m; ++i)
                    add(BezierQuadratic(Position(s), Position(s + 1), Position(s + 2),
                                        Clamp01(static_cast<float>(i) / static_cast<float>(m - 1))));
        }
    }
    _curveLength = sum;
}

void BezierCurve::CheckNullsInPoints() {
    std::erase_if(_points, [](const engine::Ref<engine::GameObject>& p) { return !p; });
}

// Three points become "Start P:0", "P:1" and "End P:2"; a single one is a start.
void BezierCurve::CheckFixNaming() {
    const int count = static_cast<int>(_points.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* point = _points[static_cast<std::size_t>(i)].get();
        if (!point) continue;
        const char* prefix = i == 0 ? "Start P:" : (i == count - 1 ? "End P:" : "P:");
        point->SetName(prefix + std::to_string(i));
    }
}

void BezierCurve::Start() {
    // Lost points go first, so that the names and the count checks see the final indexes.
    CheckNullsInPoints();
    CheckFixNaming();
    const std::size_t count = _points.size();
    if (count <= 1) Logging::LogWarning("Bezier curve:" + gameObject()->name() + ", has less than 2 points!");
    if (count > 2 && count % 2 == 0)
        Logging::LogWarning("Bezier curve:" + gameObject()->name() + ", has not complete number of points!");
}

}  // namespace game
