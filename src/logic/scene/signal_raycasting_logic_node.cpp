/*
 * Casts once at the start, looks the hit identifier up in one list and sends the signal at the
 * same position in the other.
 */
#include "logic/scene/signal_raycasting_logic_node.h"

#include "engine/object.h"
#include "foundation/identifiable_component.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/logic_handler.h"
#include "logic/scene/pointer_ray.h"

namespace game {

void SignalRaycastingLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    if (!logic) return;
    const engine::Ref<LogicHandler> handler(logic);
    const PointerRayLayers layers =
        _includePhysicObjectLayer ? PointerRayLayers::AllButBBT : PointerRayLayers::AllButBBTAndPhysicObject;
    const std::vector<IdentifiableComponent*> hit = IdentifiablesUnderPointer(layers);
    if (hit.empty()) return;
    // With several identifiable components on the object, the last one decides.
    const std::shared_ptr<ObjectID>& hitID = hit.back()->CompID();
    if (!hitID) return;
    const std::vector<std::shared_ptr<ObjectID>>& ids = _raycastedObjectsIDs->List();
    const std::vector<std::string>& signals = _signalsIDs->List();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // With three identifiers and two signals, a match at index 2 sends nothing.
        if (ids[i] != hitID || i >= signals.size()) continue;  // a match without a signal is passed over
        CustomSignalEventData payload(signals[i]);
        if (LogicHandler* target = handler.get()) target->NewEvent(&payload);
        // Only the first match sends, and the lists are not read again after the event, which may
        // have changed them.
        return;
    }
}

}  // namespace game
