/*
 * Supplies the 3D arithmetic that the quaternion code builds on, in the same pattern as Vector2.
 * Operations return new values, apart from Normalize, the compound assignments and the mutable
 * index operator, which change the vector in place. Members whose bodies use the free operators
 * are defined below those operators. Directions are compared through dot and cross products, with
 * tiny lengths handled before any division by them.
 */
#pragma once
// Three-component float vector; left-handed, Y up, Z forward.

#include <cmath>
#include <cstddef>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // z keeps its default of 0.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // Explicit, as is the conversion back, so a change of dimension has to be written out at the
    // call.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    // Drops z.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Index 0 is x, 1 is y and every other index is z; there is no range check.
    constexpr float& operator[](std::size_t i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](std::size_t i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Vectors shorter than 1e-5 normalise to zero.
    Vector3 Normalized() const {
        const float m = Magnitude();
        // Short input yields exact zeros, which lets callers detect a missing direction with ==
        // Zero(), as the quaternion functions do.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 b) { x += b.x; y += b.y; z += b.z; return *this; }
    constexpr Vector3& operator-=(Vector3 b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping a and b negates the result. Cross(Right(), Up()) is Forward().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Unclamped t extrapolates past either end. At t = 1 rounding can leave the result slightly
    // off b, since b is rebuilt from a + (b - a).
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns current towards target by at most maxRadiansDelta and moves its length towards target's
    // by at most maxMagnitudeDelta; a zero vector only changes length.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle signed by which side of axis the rotation from -> to turns.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
// Component by component; use Dot or Cross for the vector products.
constexpr Vector3 operator*(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }
constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
// Exact comparison without a tolerance, unlike operator== for quaternions.
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

constexpr Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // Twice the component along normal is removed, which flips it, so normal must be unit length.
    // Direction (1, -1, 0) against Up() gives (1, 1, 0).
    return -2.0f * Dot(normal, direction) * normal + direction;
}

inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqr = to.SqrMagnitude();
    // Returning target itself lands on it without rounding or overshoot. A negative delta skips
    // the distance test, since its square would look like a positive reach, and moves away
    // instead.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sqr) * maxDistanceDelta;
}

inline Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                      float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    // A vector this short has no reliable direction to turn, so the step becomes a straight move.
    if (currentLength <= 1e-5f || targetLength <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    // Length and direction are stepped independently and recombined at the end, so one may arrive
    // before the other.
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    // Within reach, the target's own direction is used, avoiding overshoot. The second test also
    // keeps nearly aligned vectors from reaching the perpendicular search below.
    if (angle <= maxRadiansDelta || angle < 1e-6f) return to * length;
    // The unit vector at maxRadiansDelta from 'from' in the plane of both; opposite vectors turn about
    // any perpendicular.
    Vector3 side = to - from * Dot(from, to);
    // side is the part of to at right angles to from, and its length is the sine of the angle.
    // Aligned vectors have already returned, so a vanishing side here means nearly opposite ones.
    if (side.SqrMagnitude() < 1e-12f) {
        // The helper axis must not be close to parallel with from, or this cross product would
        // vanish too. For from = (1, 0, 0) the Y axis is chosen and side becomes (0, 0, 1).
        side = Cross(from, Mathf::Abs(from.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f));
    }
    side = side.Normalized();
    // from and side are perpendicular unit vectors, so the bracket is a unit vector too. Turning
    // Right() towards Up() by 30 degrees gives (0.866, 0.5, 0) before scaling.
    return (from * std::cos(maxRadiansDelta) + side * std::sin(maxRadiansDelta)) * length;
}

inline Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    // Tests squared lengths, so the square root is taken only when v is actually too long.
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Dividing by both lengths leaves the cosine, so the inputs need not be unit vectors. The
    // clamp keeps rounding from feeding acos a value outside its domain.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the direction of axis counts, not its length. From Forward() to Right() about Up() the
    // cross product is (0, 1, 0), giving +90; reversing axis gives -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

inline Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < Mathf::Epsilon) return Zero();
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) on (2, 0, 0)
    // scales it by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

// Removes the part along the normal, leaving (0, 4, 0) in the example above. With a zero normal
// Project returns zero, so v comes back unchanged.
inline Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

}  // namespace engine
