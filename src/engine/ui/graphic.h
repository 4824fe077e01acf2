#pragma once
// Interface widgets as data: what a screen would show, for the game to set and tests to read.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

// A widget with a colour and a screen rectangle (pixels, origin bottom left).
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    Rect screenRect() const { return screenRect_; }
    void SetScreenRect(const Rect& r) { screenRect_ = r; }
    bool raycastTarget = true;

private:
    Color color_ = Color::White();
    Rect screenRect_{};
};

class Image : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    std::string sprite;
    float fillAmount = 1.0f;
};

class Text : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

private:
    std::string text_;
};

// A horizontal slider: dragging it sets the value where the pointer stands along its rectangle (its
// left edge the minimum, its right edge the maximum).
class Slider : public Behaviour, public IDragHandler {
public:
    void OnDrag(const PointerEventData& eventData) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value() const { return value_; }
    // Clamped to the slider's range; a change raises onValueChanged.
    void SetValue(float v);
    Event<float> onValueChanged;

private:
    float value_ = 0.0f;
};

}  // namespace engine
