/*
 * Runs the base node's finish first, then writes the text as a LOGICNODE bug-report line or to the
 * general log, and leaves through S1 either way.
 */
#include "services/reports/debug_text_logic_node.h"

#include "foundation/logging.h"

namespace game {

NodeSlotEnum DebugTextLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (_reportToBugReport) {
        Logging::LogBugReport(_debugText, LoggingTagsEnum::LOGICNODE, LoggingPriorityEnum::DEBUG);
    } else {
        Logging::Log(_debugText, LoggingTagsEnum::DEBUG, LoggingPriorityEnum::DEBUG, LoggingColorsEnum::DEFAULT, 11);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
