/*
 * Ties a stage to its scene references and its logic handler. The handler is looked up on the same
 * object in Start, or on first use if that comes earlier, and a clone drops the copied one so that
 * it finds its own.
 */
#include "progress/stages/stage_control.h"

#include "engine/clone_map.h"
#include "engine/transform.h"
#include "foundation/bezier_curve.h"
#include "logic/graphical_logic_handler.h"
#include "progress/stages/stage.h"

namespace game {

GraphicalLogicHandler* StageControl::LogicHandler() {
    if (!_logicHandler) _logicHandler = GetComponent<GraphicalLogicHandler>();
    return _logicHandler.get();
}

void StageControl::SetLogicHandler(GraphicalLogicHandler* value) { _logicHandler = value; }
void StageControl::SetSourceCurve(BezierCurve* value) { _sourceCurve = value; }
void StageControl::SetTargetCurve(BezierCurve* value) { _targetCurve = value; }

void StageControl::Start() {
    IdentifiableComponent::Start();
    // Replaces a handler given through SetLogicHandler before Start.
    _logicHandler = GetComponent<GraphicalLogicHandler>();
}

std::unique_ptr<engine::Component> StageControl::Clone() const {
    auto copy = std::make_unique<StageControl>(*this);
    copy->_logicHandler.reset();  // the copy takes the handler of its own object
    return copy;
}

void StageControl::RemapReferences(const engine::CloneMap& copies) {
    // The two stages are not remapped: original and copy share the same assets.
    copies.Remap(_singleObject);
    copies.Remap(_sourceObject);
    copies.Remap(_sourceCurve);
    copies.Remap(_targetObject);
    copies.Remap(_targetCurve);
}

}  // namespace game
