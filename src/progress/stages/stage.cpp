/*
 * Chooses a stage's arrival speeds; with the global flag set but no living graph, the result is
 * null.
 */
#include "progress/stages/stage.h"

#include "progress/stages/stages_graph.h"

namespace game {

std::shared_ptr<CameraSpeedData> Stage::FinalCameraSpeedData() const {
    if (!_useGLobalSpeedDataAsFinal) return _finalSpeedData;
    const std::shared_ptr<StagesGraph> graph = ParentGraph();
    return graph ? graph->GlobalCameraSpeedData() : nullptr;
}

}  // namespace game
