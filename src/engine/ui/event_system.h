#pragma once
// The interface's event system: routes presses and keyboard navigation to widgets. The current one is
// the first that is enabled on an active object.

#include "engine/component.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    static EventSystem* current();
};

}  // namespace engine
