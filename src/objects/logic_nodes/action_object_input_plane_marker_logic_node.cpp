/*
 * Finds the action object by id, changes its input plane as the edit option says, and leaves
 * through S1 in every case.
 */
#include "objects/logic_nodes/action_object_input_plane_marker_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/action_object.h"
#include "player/input/input_plane_marker.h"

namespace game {

NodeSlotEnum ActionObjectInputPlaneMarkerLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ActionObject* object = FindOnRegisteredObject<ActionObject>(_actionObjectID);
    if (!object) return NodeSlotEnum::S1;
    if (_editOption == EditInputPlaneMarkerEnum::ClearInputPlaneMarker) {
        object->SetDefinedInputPlane(nullptr);  // the object can no longer be grabbed
    } else if (_editOption == EditInputPlaneMarkerEnum::AssignInputPlaneMarker) {
        // An id that finds no marker leaves the present plane in place, so a failed lookup does
        // not act as a clear.
        if (InputPlaneMarker* marker = FindOnRegisteredObject<InputPlaneMarker>(_inputPlaneMarkerObjectID)) object->SetDefinedInputPlane(marker);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
