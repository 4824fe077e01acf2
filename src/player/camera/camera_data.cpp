/*
 * Turns drag steps into new yaw and pitch, and those angles into a looking direction. A step goes
 * through UnWrapValue, then GetFinalAngle when a constraint is given, then normalization, and last
 * the clamping setter. GetConstrainedAngle is the other route: it pulls an existing angle into the
 * allowed arc without a step.
 */
#include "player/camera/camera_data.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "foundation/helper_functions.h"
#include "player/camera/camera_data_constrain.h"

namespace game {

namespace {
float Normalized(float angle) { return HelperFunctions::SimpleAngleNormalizationDEG(angle); }
}  // namespace

void CameraData::SetDistance(float value) { _distance = engine::Mathf::Max(0.001f, value); }
// Out-of-range input is clamped, not wrapped: 370 becomes 359.9999, so callers that add angles
// normalize first.
void CameraData::SetHorizontalAngle(float value) {
    _horizontalAngle = engine::Mathf::Clamp(value, 0.0f, CameraDataConstrain::MaxAngle);
}
void CameraData::SetVerticalAngle(float value) {
    _verticalAngle = engine::Mathf::Clamp(value, 0.0f, CameraDataConstrain::MaxAngle);
}
void CameraData::SetAnglePerHeight(float value) { _anglePerHeight = engine::Mathf::Max(1.0f, value); }

// Yaw 0 and pitch 0 give (0, 0, 1); pitch 90 gives about (0, -1, 0), so a growing pitch looks
// down.
engine::Vector3 CameraData::GetDirection() const {
    const float h = _horizontalAngle * engine::Mathf::Deg2Rad;
    const float v = _verticalAngle * engine::Mathf::Deg2Rad;
    return {std::sin(h) * std::cos(v), -std::sin(v), std::cos(h) * std::cos(v)};
}

void CameraData::UpdateWithConstraint(float angleXAdd, float angleYAdd, const CameraDataConstrain* constraint) {
    if (!constraint) {
        UpdateWithoutConstraint(angleXAdd, angleYAdd);
        return;
    }
    // An arc of zero length locks the axis. UnWrapValue leaves a step whole when the wrap is 0, so
    // a looped arc from 30 to 30 would otherwise let a step of 20 reach 50.
    if (angleXAdd != 0.0f && constraint->HorizontalSpan() != 0.0f) {
        SetHorizontalAngle(Normalized(GetFinalAngle(UnWrapValue(angleXAdd, 360.0f), _horizontalAngle,
                                                    constraint->AngleHorizontalMin(), constraint->AngleHorizontalMax(),
                                                    constraint->AngleHorizontalLooped(),
                                                    constraint->AngleHorizontalOutside())));
    }
    if (angleYAdd != 0.0f && constraint->VerticalSpan() != 0.0f) {
        SetVerticalAngle(Normalized(GetFinalAngle(UnWrapValue(angleYAdd, 360.0f), _verticalAngle,
                                                  constraint->AngleVerticalMin(), constraint->AngleVerticalMax(),
                                                  constraint->AngleVerticalLooped(),
                                                  constraint->AngleVerticalOutside())));
    }
}

void CameraData::UpdateWithoutConstraint(float angleXAdd, float angleYAdd) {
    if (angleXAdd != 0.0f) SetHorizontalAngle(Normalized(UnWrapValue(angleXAdd, 360.0f) + _horizontalAngle));
    if (angleYAdd != 0.0f) SetVerticalAngle(Normalized(UnWrapValue(angleYAdd, 360.0f) + _verticalAngle));
}

// For an inside arc of 0 to 50, a step of 20 from 40 stops at 50, or comes out at 10 when looped.
// A looped step is first cut to at most one arc length, so one correction is enough, provided
// currentVal already lies in the arc.
float CameraData::GetFinalAngle(float value, float currentVal, float Min, float Max, bool looped, bool outside) {
    if (!outside) {
        if (!looped) return engine::Mathf::Clamp(currentVal + value, Min, Max);
        const float a = UnWrapValue(value, Max - Min) + currentVal;
        if (a > Max) return a - Max + Min;
        if (a < Min) return Max - (Min - a);
        return a;
    }
    // The allowed arc runs from Max up through 360 to B.
    const float B = Min + 360.0f;
    // With Min 50 and Max 300 the arc is 300 to 410, and a current 20 counts as 380. A step of 60
    // gives 440, which clamps to 410 or loops to 330; the caller normalizes results above 360.
    const float c = currentVal <= Min ? currentVal + 360.0f : currentVal;
    if (!looped) return engine::Mathf::Clamp(c + value, Max, B);
    const float moved = c + UnWrapValue(value, B - Max);
    if (moved > B) return moved - B + Max;
    if (moved < Max) return Min - (Max - moved);
    return moved;
}

// In an outside arc the middle of the gap goes to Min: for 50 and 300, 175 gives 50 and 200 gives
// 300.
float CameraData::GetConstrainedAngle(float value, float Min, float Max, bool outside) {
    if (outside) {
        if (Min < value && value < Max) return value <= (Min + Max) / 2.0f ? Min : Max;
        return value;
    }
    if (value < Min || value > Max) {
        // The gap runs from Max up to Min + 360, so low values are lifted a turn first. For 20 to
        // 50 its middle is 215: 100 gives 50, while 5 becomes 365 and gives 20.
        const float unwrapped = value <= Min ? value + 360.0f : value;
        return unwrapped <= (Min + 360.0f + Max) / 2.0f ? Max : Min;
    }
    return value;
}

float CameraData::UnWrapValue(float value, float wrap) {
    if (value == 0.0f || wrap == 0.0f) return value;
    const float w = std::fabs(wrap);
    // Whole turns are taken off at once; a value that lands on a multiple keeps a full turn.
    if (value / w > 1.0f) {
        const float rest = std::fmod(value, w);
        return rest == 0.0f ? w : rest;
    }
    if (value / w < -1.0f) {
        const float rest = std::fmod(value, w);
        return rest == 0.0f ? -w : rest;
    }
    return value;
}

void CameraData::SetConsistentWithConstraint(const CameraDataConstrain* constraint) {
    if (!constraint) return;
    SetHorizontalAngle(Normalized(GetConstrainedAngle(_horizontalAngle, constraint->AngleHorizontalMin(),
                                                      constraint->AngleHorizontalMax(),
                                                      constraint->AngleHorizontalOutside())));
    SetVerticalAngle(Normalized(GetConstrainedAngle(_verticalAngle, constraint->AngleVerticalMin(),
                                                    constraint->AngleVerticalMax(),
                                                    constraint->AngleVerticalOutside())));
}

// GetConstrainedAngle returns an allowed angle unchanged, so exact equality works as the test.
void CameraData::setAnglesIfPossibleRangeHorizontal(float value, const CameraDataConstrain* constraint) {
    if (!constraint) return;
    if (GetConstrainedAngle(value, constraint->AngleHorizontalMin(), constraint->AngleHorizontalMax(),
                            constraint->AngleHorizontalOutside()) == value)
        SetHorizontalAngle(value);
}

void CameraData::setAnglesIfPossibleRangeVertical(float value, const CameraDataConstrain* constraint) {
    if (!constraint) return;
    if (GetConstrainedAngle(value, constraint->AngleVerticalMin(), constraint->AngleVerticalMax(),
                            constraint->AngleVerticalOutside()) == value)
        SetVerticalAngle(value);
}

}  // namespace game
