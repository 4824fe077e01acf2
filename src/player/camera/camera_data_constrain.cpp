/*
 * Keeps each axis's limits in order and within 0 to MaxAngle, fits the default angle into the
 * allowed arc and measures that arc. An outside arc is unrolled past 360, so that it becomes one
 * plain interval.
 */
#include "player/camera/camera_data_constrain.h"

#include "engine/math/mathf.h"
#include "foundation/helper_functions.h"

namespace game {

using engine::Mathf::Clamp;
using engine::Mathf::Max;
using engine::Mathf::Min;

// A limit cannot cross its partner: to move 0 to 50 up to 60 to 100, set the maximum first, or the
// minimum stops at 50.
void CameraDataConstrain::SetAngleHorizontalMax(float value) {
    _angleHorizontalMax = Clamp(Max(value, _angleHorizontalMin), 0.0f, MaxAngle);
}
void CameraDataConstrain::SetAngleHorizontalMin(float value) {
    _angleHorizontalMin = Clamp(Min(value, _angleHorizontalMax), 0.0f, MaxAngle);
}
void CameraDataConstrain::SetAngleVerticalMax(float value) {
    _angleVerticalMax = Clamp(Max(value, _angleVerticalMin), 0.0f, MaxAngle);
}
void CameraDataConstrain::SetAngleVerticalMin(float value) {
    _angleVerticalMin = Clamp(Min(value, _angleVerticalMax), 0.0f, MaxAngle);
}

float CameraDataConstrain::DefaultInsideArc(float value, float min, float max, bool outside) {
    if (!outside) return Clamp(value, min, max);
    // For 50 and 300 the outside arc is 300 to 410: 100 becomes 300, and 20 is tested as 380.
    return HelperFunctions::SimpleAngleNormalizationDEG(
        Clamp(value <= min ? value + 360.0f : value, max, min + 360.0f));
}

void CameraDataConstrain::SetHorizontalDefault(float value) {
    _horizontalDefault = DefaultInsideArc(value, _angleHorizontalMin, _angleHorizontalMax, _angleHorizontalOutside);
}
void CameraDataConstrain::SetVerticalDefault(float value) {
    _verticalDefault = DefaultInsideArc(value, _angleVerticalMin, _angleVerticalMax, _angleVerticalOutside);
}

// An outside arc of 50 and 300 spans 110.
float CameraDataConstrain::Span(float min, float max, bool outside) { return outside ? min + 360.0f - max : max - min; }
float CameraDataConstrain::HorizontalSpan() const {
    return Span(_angleHorizontalMin, _angleHorizontalMax, _angleHorizontalOutside);
}
float CameraDataConstrain::VerticalSpan() const {
    return Span(_angleVerticalMin, _angleVerticalMax, _angleVerticalOutside);
}

}  // namespace game
