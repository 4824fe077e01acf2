#pragma once
// The kind of view: which camera man follows what. Even values are the local kinds, odd values the
// world kinds.

namespace game {

enum class CameraTypeEnum : int {
    AroundTargetLocal = 0,
    AroundTargetWorld = 1,
    FromSourceToTargetLocal = 2,
    FromSourceToTargetWorld = 3,
    AroundSourceLocal = 4,
    AroundSourceWorld = 5,
};

constexpr bool IsLocalCameraType(CameraTypeEnum type) { return static_cast<int>(type) % 2 == 0; }
// True for the views that travel from the source to the target, whose camera men follow curves.
constexpr bool IsCurvedCameraType(CameraTypeEnum type) {
    return type == CameraTypeEnum::FromSourceToTargetLocal || type == CameraTypeEnum::FromSourceToTargetWorld;
}

}  // namespace game
