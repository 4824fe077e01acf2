#pragma once
// The label of a 0..1 slider: the value as a whole percentage, and two decorative wheels turned with it.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UISliderTextChanger : public engine::Script {
public:
    // Bound to the slider's value change: turns both wheels to value x 360 x direction degrees about
    // Z and shows value x 100 with the fraction dropped.
    void changeTextByValue(float value);

    void SetComponentSlider(engine::Slider* value);
    float direction = 1.0f;
    engine::Ref<engine::Transform> wheelLeft;
    engine::Ref<engine::Transform> wheelRight;

protected:
    void Awake() override;
    void Start() override;

private:
    void showPercent(float value);

    engine::Ref<engine::Text> componentText;
    engine::Ref<engine::Slider> componentSlider;
    engine::Subscription valueChanged_;
};

}  // namespace game
