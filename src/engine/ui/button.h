#pragma once
// An interface button: its click event runs when the player presses it (or code presses it).

#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class Button : public Behaviour {
public:
    Event<> onClick;
    bool interactable = true;
};

}  // namespace engine
