/*
 * Computes angles, projections, range mapping and colour packing from the arguments alone, with no
 * state between calls. The projections build on one another: the segment version projects on the
 * unbounded line, then classifies the result to clamp it. Hashing, paths and type lookup are
 * forwarded to other modules.
 */
#include "foundation/helper_functions.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/reflection/reflection_registry.h"
#include "foundation/general_extension_methods.h"
#include "platform/sha256.h"

namespace game {

using engine::Vector3;

// 365 becomes 5 and -30 becomes 330, but 725 only comes down to 365, so the input must lie within
// one turn of the range.
float HelperFunctions::SimpleAngleNormalizationDEG(float value) {
    if (value >= 360.0f) return value - 360.0f;
    if (value < 0.0f) return value + 360.0f;
    return value;
}

int HelperFunctions::MySign(float val) {
    if (val > 0.0f) return 1;
    if (val == 0.0f) return 0;
    return -1;
}

float HelperFunctions::SignedDistancePlanePoint(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
    return Vector3::Dot(planeNormal, point - planePoint);
}

Vector3 HelperFunctions::SetVectorLength(Vector3 vector, float size) { return vector.Normalized() * size; }

// Needs a unit normal: with a normal of length 2, a point 1 above the plane measures 2 and is
// moved down by 2.
Vector3 HelperFunctions::ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
    return point + SetVectorLength(planeNormal, -SignedDistancePlanePoint(planeNormal, planePoint, point));
}

// Normalizes the direction itself, so vA and vB may be any distance apart, unlike
// ProjectPointOnLine.
Vector3 HelperFunctions::ClosestPointOnLine(Vector3 vA, Vector3 vB, Vector3 vPoint) {
    const Vector3 d = (vB - vA).Normalized();
    return vA + d * Vector3::Dot(d, vPoint - vA);
}

Vector3 HelperFunctions::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    return linePoint + lineVec * Vector3::Dot(point - linePoint, lineVec);
}

Vector3 HelperFunctions::ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 p = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, p)) {
        case 0: return p;
        case 1: return linePoint1;
        default: return linePoint2;
    }
}

// A point exactly at linePoint1 has a dot product of 0 and returns 1; the segment projection still
// yields linePoint1. Coinciding end points also give 1.
int HelperFunctions::PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 v = linePoint2 - linePoint1;
    const Vector3 w = point - linePoint1;
    if (Vector3::Dot(w, v) > 0.0f) return w.Magnitude() <= v.Magnitude() ? 0 : 2;
    return 1;
}

// The range is widened to include 0 first: value 5 with Min 2 and Max 10 is placed in 0..10 and
// gives 0.5, not 0.375.
float HelperFunctions::TransformValueTo01(float value, float Min, float Max) {
    const float lo = engine::Mathf::Min(Min, 0.0f);
    const float hi = engine::Mathf::Max(Max, 0.0f);
    const float c = engine::Mathf::Clamp(value, lo, hi);
    if (hi - lo == 0.0f) return 0.5f;
    return (c - lo) / (hi - lo);
}

engine::Color HelperFunctions::EncodeFloatRGBA(float v) {
    const float factors[4] = {1.0f, 255.0f, 65025.0f, 16581375.0f};
    float e[4];
    for (int i = 0; i < 4; ++i) {
        const double a = static_cast<double>(factors[i] * v);
        e[i] = static_cast<float>(a - std::trunc(a));
    }
    // Takes from each channel the part the next one carries, leaving multiples of 1/255: for 0.5
    // all four fractions are 0.5 and each channel becomes 127/255.
    constexpr float kStep = 1.0f / 255.0f;
    return {e[0] - e[1] * kStep, e[1] - e[2] * kStep, e[2] - e[3] * kStep, e[3] - e[3] * kStep};
}

std::string HelperFunctions::SHA256stringToHash(std::string_view text) { return platform::Sha256Hex(text); }

std::string HelperFunctions::GetPath(const engine::GameObject& object) { return GeneralExtensionMethods::GetPath(object); }

const engine::ReflectedType* HelperFunctions::getTypeInAllAssemblies(std::string_view fullName) {
    return engine::ReflectionRegistry::Instance().FindType(fullName);
}

}  // namespace game
