/*
 * Builds, converts, measures and blends rotations, each as a pure function with no shared state.
 * Axis, direction and basis inputs are normalised first, and those too short to have a direction
 * fall back to the identity. LookRotation goes through FromBasis, or through FromToRotation when
 * up gives no usable side axis. RotateTowards measures with Angle and steps with SlerpUnclamped,
 * which hands nearly equal rotations to LerpUnclamped.
 */
#include "engine/math/quaternion.h"

#include <numbers>

namespace engine {
namespace {

// Rotation from an orthonormal basis given as its three columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves for a component that is well away from zero, since the others are divided
    // by s, four times that component. A half turn about Y has trace -1 and m11 = 1, so the third
    // branch gets s = 4 and q = (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), v);
    // The cross product with Right() vanishes when v lies along X; Up() is then far from parallel.
    // For v = (1, 0, 0) the result is (0, 0, -1).
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), v);
    return axis.Normalized();
}

float WrapDegrees(float radians) {
    const float deg = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
    // Keeps the range half-open: a tiny negative angle plus 360 can round to exactly 360 in float.
    return deg >= 360.0f ? 0.0f : deg;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor acts on a vector first. EulerAngles reads its matrix entries for this
    // same order, so the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalize(*this);
    // Entries of the rotation matrix Ry * Rx * Rz that the angles are read from.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    // m02 and m22 are sin(y) and cos(y) times cos(x), so this is |cos(x)|. Being non-negative, it
    // confines x to -90..90 before wrapping: Euler(100, 0, 0) reads back as (80, 180, 180).
    const float cosX = std::sqrt(m02 * m02 + m22 * m22);
    const float ax = std::atan2(-m12, cosX);
    float ay;
    float az;
    // Nearer to the pole than about 0.006 degrees, the arguments of both arc tangents are almost
    // zero and their ratio is mostly rounding noise.
    if (cosX > 1e-4f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal pole: only y - z (x = 90) or y + z (x = -90) is defined.
        az = 0.0f;
        // At x = 90, m01 and m00 are the sine and cosine of y - z, so Euler(90, 50, 20) reads back
        // as (90, 30, 0). At x = -90, m01 is minus the sine of y + z, hence the negation.
        ay = m12 < 0.0f ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return {WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // Normalized() returns exact zeros for an axis shorter than 1e-5, so the exact comparison
    // catches those too.
    if (n == Vector3::Zero()) return Identity();
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    // Rounding can leave w just outside [-1, 1], where acos gives NaN. The sign of w is kept, so w
    // = -0.7071 reports 270 degrees rather than 90 about the opposite axis.
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDeg = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the sine of the half angle and also the length of the vector part; near 0 there is no
    // axis to recover.
    axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::Right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    // up is parallel to forward or zero, so it cannot fix the roll; the shortest turn from
    // Forward() is used instead.
    if (r == Vector3::Zero()) return FromToRotation(Vector3::Forward(), f);
    // f and r are perpendicular unit vectors, so their cross product needs no normalising. The
    // order right, up, forward is what FromBasis expects.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    // For opposite vectors both the cross product and 1 + d vanish, leaving nothing to normalise.
    // A half turn about any perpendicular does the job; its w is cos(90) = 0.
    if (d <= -1.0f + 1e-6f) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // With angle A between a and b, the vector part has length sin(A) and w is 1 + cos(A). These
    // stand in the ratio of sin(A/2) to cos(A/2), so normalising gives the half-angle form without
    // trigonometry.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

// Half the angle is the angle of the relative rotation conj(a) * b between its scalar and the length
// of its vector part. The arc cosine of the dot product loses most digits near 1 (a 1 degree turn read
// as 1.000137); the arc tangent keeps them. Products of two floats are exact in double, so equal
// rotations give exactly 0.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    const double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    const double w = aw * bw + ax * bx + ay * by + az * bz;
    const double x = aw * bx - ax * bw - ay * bz + az * by;
    const double y = aw * by - ay * bw - az * bx + ax * bz;
    const double z = aw * bz - az * bw - ax * by + ay * bx;
    // The absolute value makes q and -q count as one rotation and caps half at 90 degrees. A
    // common scale cancels in atan2, so the inputs need not be exactly unit length.
    const double half = std::atan2(std::sqrt(x * x + y * y + z * z), std::abs(w));
    return static_cast<float>(half * (360.0 / std::numbers::pi));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing the conjugate by the squared length gives a true inverse for non-unit input as
    // well.
    const float sqr = Dot(q, q);
    if (sqr < Mathf::Epsilon) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float m = std::sqrt(Dot(q, q));
    if (m < Mathf::Epsilon) return Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // q and -q are the same rotation; flipping b's sign when the dot product is negative picks the
    // shorter arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    // The blend runs along a straight chord inside the unit sphere, so its length must be
    // restored.
    return Normalize({a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // The dot product is the cosine of the angle between a and b only when both are unit length.
    a = Normalize(a);
    b = Normalize(b);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Below roughly 3.6 degrees of rotation sinTheta gets close to zero, and the chord and the arc
    // are almost the same.
    if (cosTheta > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    if (from == to) return to;
    const float angle = Angle(from, to);
    // Avoids dividing by zero below. It also catches q against -q, which operator== treats as
    // different.
    if (angle == 0.0f) return to;
    // The fraction of the arc to cover: 30 of 90 degrees gives t = 1/3. A negative step gives a
    // negative t, which extrapolates away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
