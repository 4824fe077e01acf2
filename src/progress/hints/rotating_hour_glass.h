#pragma once
// The hourglass of a level button: its sand and arrow follow the hint manager's running hourglass.

#include <memory>

#include "engine/clone_map.h"
#include "engine/component.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"

namespace engine {
class Transform;
}

namespace game {

class RotatingHourGlass : public engine::Script {
public:
    static constexpr float sandTopStart = 1.0f;
    static constexpr float sandTopEnd = 0.0f;
    static constexpr float sandBottomStart = 0.2f;
    static constexpr float sandBottomEnd = 1.0f;
    static constexpr float sandMiddleStart = 1.56f;
    static constexpr float sandMiddleEnd = 1.0f;
    static constexpr float sandMiddleStartX = 1.0f;
    static constexpr float sandMiddleEndX = 0.2f;
    static constexpr float helpArrowRotationStart = 0.0f;
    static constexpr float helpArrowRotationEnd = -360.0f;

    RotatingHourGlass();

    // Draws the state of the manager's hourglass now.
    void UpdateHourGlass();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RotatingHourGlass>(*this); }
    // A copy's parts are the copies of the template's.
    void RemapReferences(const engine::CloneMap& copies) override {
        copies.Remap(sandTop);
        copies.Remap(sandMiddle);
        copies.Remap(sandBottom);
        copies.Remap(helpArrow);
    }

    engine::Ref<engine::Transform> sandTop;
    engine::Ref<engine::Transform> sandMiddle;
    engine::Ref<engine::Transform> sandBottom;
    engine::Ref<engine::Transform> helpArrow;
    engine::AnimationCurve animationCurve;

protected:
    void Update() override { UpdateHourGlass(); }
};

}  // namespace game
