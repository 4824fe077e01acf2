/*
 * Keeps a percentage label and two wheels in step with a slider. Every change event goes through
 * changeTextByValue, while Start fills in the label alone from the slider's present value.
 */
#include "frontend/menus/ui_slider_text_changer.h"

#include <cmath>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"

namespace game {

void UISliderTextChanger::SetComponentSlider(engine::Slider* value) {
    componentSlider = value;
    // The old slider is released even when the new one is null, so two sliders never drive the
    // label together.
    valueChanged_.Reset();
    if (value) valueChanged_ = value->onValueChanged.Subscribe([this](float v) { changeTextByValue(v); });
}

void UISliderTextChanger::Awake() { componentText = GetComponent<engine::Text>(); }

// The wheels keep their scene rotation until the first change.
void UISliderTextChanger::Start() {
    if (engine::Slider* slider = componentSlider.get()) showPercent(slider->value());
}

void UISliderTextChanger::showPercent(float value) {
    // The fraction is cut, not rounded: 0.996 shows 99.
    if (engine::Text* text = componentText.get())
        text->SetText(std::to_string(static_cast<int>(std::trunc(value * 100.0f))));
}

void UISliderTextChanger::changeTextByValue(float value) {
    // With direction 1 a value of 0.25 gives 90 degrees; with -1 it gives -90.
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, value * 360.0f * direction);
    if (engine::Transform* wheel = wheelLeft.get()) wheel->SetRotation(turn);
    if (engine::Transform* wheel = wheelRight.get()) wheel->SetRotation(turn);
    showPercent(value);
}

}  // namespace game
