#include "logic/scene/engine_event_system_logic_node.h"

#include "engine/objects.h"
#include "engine/ui/event_system.h"

namespace game {

NodeSlotEnum EngineEventSystemLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    engine::EventSystem* current = engine::EventSystem::current();
    switch (_operation) {
        case EngineEventSystemOperationEnum::Enable:
            // A disabled event system is not current: then take the first one in the scene.
            if (!current) current = engine::FindObjectOfType<engine::EventSystem>();
            if (current) current->SetEnabled(true);
            break;
        case EngineEventSystemOperationEnum::Disable:
            if (current) current->SetEnabled(false);
            break;
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
