/*
 * Applies one operation to one citation part. Start looks the part up, Update blends the colour of
 * a fade, and Finish performs the operation or settles its final state.
 */
#include "frontend/texts/citation_text_part_logic_node.h"

#include <algorithm>

#include "frontend/texts/citation_text_controller.h"

namespace game {

// A text change ignores a stored duration: with _duration 2 it still reports 0.
float CitationTextPartLogicNode::NodeDuration() const {
    return _operation == CitationPartOperationEnum::Changetext ? 0.0f : _duration;
}

void CitationTextPartLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    LogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    citationPart = CitationsManager::Instance()->GetCitationTextController(_citationPart);
    elapsedTime = 0.0f;
    // The fade starts from whatever colour the part shows now, so fades can follow each other
    // without a jump.
    if (citationPart && _operation == CitationPartOperationEnum::Fading) startFadeColor = citationPart->GetCurrentTextColor();
}

// Only a fade blends: showing and hiding wait their duration and then act.
void CitationTextPartLogicNode::NodeExecutionUpdate(float deltaTime) {
    LogicNode::NodeExecutionUpdate(deltaTime);
    CitationTextController* part = citationPart.get();
    if (_duration <= 0.0f || !part || _operation != CitationPartOperationEnum::Fading) return;
    elapsedTime += deltaTime;
    // With a duration of 2, an elapsed 0.5 blends a quarter of the way. The clamp holds the final
    // colour if a frame overshoots.
    part->SetCurrentTextColor(engine::Color::Lerp(startFadeColor, _fadeFinalColor, std::clamp(elapsedTime / _duration, 0.0f, 1.0f)));
}

NodeSlotEnum CitationTextPartLogicNode::NodeExecutionFinish() {
    LogicNode::NodeExecutionFinish();
    CitationTextController* part = citationPart.get();
    // A missing part does not stop the flow: the node leaves through the same slot.
    if (!part) return NodeSlotEnum::S1;
    switch (_operation) {
        case CitationPartOperationEnum::Changetext: part->SetText(_textKey); break;
        // Sets the exact end colour, also for a fade of zero duration that never blended.
        case CitationPartOperationEnum::Fading: part->SetCurrentTextColor(_fadeFinalColor); break;
        case CitationPartOperationEnum::Enable: part->CitationPartEnable(); break;
        case CitationPartOperationEnum::Disable: part->CitationPartDisable(); break;
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
