#pragma once
// Stateless geometry, angle and text helpers.

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/reflection/reflected_type.h"

namespace game {

struct HelperFunctions {
    // One step only: a value >= 360 loses 360, a negative one gains 360.
    static float SimpleAngleNormalizationDEG(float value);
    static int MySign(float val);

    // A true distance only for a unit normal.
    static float SignedDistancePlanePoint(engine::Vector3 planeNormal, engine::Vector3 planePoint, engine::Vector3 point);
    static engine::Vector3 SetVectorLength(engine::Vector3 vector, float size);
    static engine::Vector3 ProjectPointOnPlane(engine::Vector3 planeNormal, engine::Vector3 planePoint, engine::Vector3 point);
    // The line through vA and vB is unbounded.
    static engine::Vector3 ClosestPointOnLine(engine::Vector3 vA, engine::Vector3 vB, engine::Vector3 vPoint);
    // lineVec is expected to be of unit length.
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineVec, engine::Vector3 point);
    static engine::Vector3 ProjectPointOnLineSegment(engine::Vector3 linePoint1, engine::Vector3 linePoint2, engine::Vector3 point);
    // 0 on the segment, 1 before linePoint1, 2 beyond linePoint2.
    static int PointOnWhichSideOfLineSegment(engine::Vector3 linePoint1, engine::Vector3 linePoint2, engine::Vector3 point);

    // The value's place in [min(Min, 0), max(Max, 0)]; 0.5 for an empty range.
    static float TransformValueTo01(float value, float Min, float Max);
    // Packs a value in 0..1 into four colour channels of a data texture.
    static engine::Color EncodeFloatRGBA(float v);

    // SHA-256 of the UTF-8 text as 64 lower-case hexadecimal digits.
    static std::string SHA256stringToHash(std::string_view text);
    // "/Root/.../Name".
    static std::string GetPath(const engine::GameObject& object);
    // The reflected type registered under a full name, or null.
    static const engine::ReflectedType* getTypeInAllAssemblies(std::string_view fullName);
};

}  // namespace game
