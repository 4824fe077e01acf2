#pragma once
// An interface button: its click event runs when the player presses it (or code presses it).

#include <memory>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class Button : public Behaviour {
public:
    Button() = default;
    // A copy keeps the settings; its click event starts without listeners.
    Button(const Button& other) : Behaviour(other), interactable(other.interactable) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    Event<> onClick;
    bool interactable = true;
};

}  // namespace engine
