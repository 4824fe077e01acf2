#include "engine/ui/event_system.h"

#include "engine/objects.h"

namespace engine {

EventSystem* EventSystem::current() {
    for (EventSystem* e : FindObjectsOfType<EventSystem>())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

}  // namespace engine
