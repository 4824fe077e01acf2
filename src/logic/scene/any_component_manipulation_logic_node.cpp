/*
 * Matches components by their run-time class name against the script asset's name, then switches
 * the match on or off when the node finishes.
 */
#include "logic/scene/any_component_manipulation_logic_node.h"

#include <typeinfo>

#include "engine/component.h"

namespace game {

namespace {

// The first component on go whose class name (without namespaces) is name.
engine::Component* FirstComponentNamed(const engine::GameObject& go, const std::string& name) {
    for (const auto& component : go.components()) {
        if (engine::DemangleTypeName(typeid(*component).name(), true) == name) return component.get();
    }
    return nullptr;
}

}  // namespace

NodeSlotEnum AnyComponentManipulationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (!_scriptAsset) return NodeSlotEnum::S1;
    // A stored number other than these two changes nothing, rather than counting as Deactivate.
    if (_operation != AnyComponentManipulationOperationEnum::Activate &&
        _operation != AnyComponentManipulationOperationEnum::Deactivate)
        return NodeSlotEnum::S1;
    const bool enable = _operation == AnyComponentManipulationOperationEnum::Activate;
    const std::string& name = _scriptAsset->name();
    ForEachTargetObject(_listOfIDObjects.get(), [&](engine::GameObject& go) {
        // The search ends at the first name match. If that is not a Script, or nothing matched,
        // the cast gives null and the object is skipped.
        if (auto* script = dynamic_cast<engine::Script*>(FirstComponentNamed(go, name))) script->SetEnabled(enable);
    });
    return NodeSlotEnum::S1;
}

}  // namespace game
