#include "engine/ui/event_system.h"

#include "engine/game_object.h"
#include "engine/objects.h"

namespace engine {

EventSystem* EventSystem::current() {
    for (EventSystem* e : FindObjectsOfType<EventSystem>())
        if (e->IsActiveAndEnabled()) return e;
    return nullptr;
}

BaseInputModule* EventSystem::currentInputModule() const {
    if (!gameObject()) return nullptr;
    for (const auto& c : gameObject()->components())
        if (auto* module = dynamic_cast<BaseInputModule*>(c.get()); module && module->enabled()) return module;
    return nullptr;
}

}  // namespace engine
