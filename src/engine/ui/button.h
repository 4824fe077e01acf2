#pragma once
// An interface button: its click event runs when the player presses it (or code presses it).

#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/color.h"

namespace engine {

class Button : public Behaviour {
public:
    Button() = default;
    // A copy keeps the settings; its click event starts without listeners.
    Button(const Button& other) : Behaviour(other), interactable(other.interactable), normalColor(other.normalColor) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    Event<> onClick;
    bool interactable = true;
    Color normalColor = Color::White();
};

}  // namespace engine
