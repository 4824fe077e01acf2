#pragma once
// The navigable controls of the menus: a button, a left/right switcher, the chapter selector and a
// slider.

#include <memory>

#include "engine/object.h"
#include "engine/routine.h"
#include "player/input/nin_controllable.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace game::Orvik::Veltane::Core::UI {

class SliderEventExtension;

class NinControllableButton : public NinControllablePointed {
public:
    // Which of Left or Enter besides the controller confirm presses the button.
    enum class AddClickDownOptionType { None = 0, NpadButtonLeft = 1, NpadButtonRight = 2 };

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NinControllableButton>(*this); }
    void RemapReferences(const engine::CloneMap& copies) override;

    // Presses the button (resetting the director's position first when asked to).
    void Execute();
    void NpadButA_Down_CursorDisabled() override { Execute(); }
    void Enter_Down_CursorDisable() override;
    void NpadButLeft_Down_CursorDisable() override;

    engine::Ref<engine::Button> button;
    bool OnClickInitIndexInDirector = false;
    AddClickDownOptionType AdditionalClickDownOption = AddClickDownOptionType::NpadButtonRight;
};

class NinControllableSwitcher : public NinControllablePointed {
public:
    void NpadButLeft_Down_CursorDisable() override;
    void NpadButRight_Down_CursorDisable() override;

    engine::Ref<engine::Button> buttonLeft;
    engine::Ref<engine::Button> buttonRight;
};

class NinControllableSelectChapter : public NinControllable {
public:
    void Enter_Down_CursorDisable() override;
    void NpadButLeft_Down_CursorDisable() override;
    void NpadButRight_Down_CursorDisable() override;

    engine::Ref<engine::Button> buttonSelec;
    engine::Ref<engine::Button> buttonLeft;
    engine::Ref<engine::Button> buttonRight;
};

// A press of Left or Right steps the slider by 0.01 as a drag of its own; held for 0.5 s of real
// time it then slides at SliderHoldStepSpeed a second until released.
class NinControllableSlider : public NinControllablePointed {
public:
    enum class ButtonInput { Left = 0, Right = 1 };
    static constexpr float SLIDER_DOWN_STEP = 0.01f;
    static constexpr float ENABLE_SLIDING_AFTER_DURATION = 0.5f;

    void NpadButLeft_Down_CursorDisable() override { NpadButDownUpdateSlider(ButtonInput::Left); }
    void NpadButRight_Down_CursorDisable() override { NpadButDownUpdateSlider(ButtonInput::Right); }
    void NpadButLeft_Hold_CursorDisable() override { NpadButHoldUpdateSlider(ButtonInput::Left); }
    void NpadButRight_Hold_CursorDisable() override { NpadButHoldUpdateSlider(ButtonInput::Right); }
    void NpadButLeft_Release_CursorDisable() override { NpadButReleaseUpdateSlider(); }
    void NpadButRight_Release_CursorDisable() override { NpadButReleaseUpdateSlider(); }
    // Losing the highlight also ends a slide in progress.
    void Highlighting(bool highlighted, bool instant) override;

    engine::Ref<engine::Slider> slider;
    float SliderHoldStepSpeed = 0.1f;
    engine::Ref<SliderEventExtension> sliderEventExtensin;

private:
    void NpadButDownUpdateSlider(ButtonInput input);
    void NpadButHoldUpdateSlider(ButtonInput input);
    void NpadButReleaseUpdateSlider();
    void prolong();
    engine::Routine enableSlidingAfterWait();

    bool slidingEnabled = false;
    engine::RoutineHandle enableSlidingAfter;
    bool beginDragCaled = false;
};

}  // namespace game::Orvik::Veltane::Core::UI
