#pragma once
// Pieces every stage scene of the sample is made of.

#include <memory>
#include <string>

#include "engine/math/vector3.h"

namespace game {
class GraphicalLogicHandler;
class LogicGraph;
class ObjectID;
class Stage;
class StageControl;
class StageManager;
class StagesGraph;
}  // namespace game

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace engine {
class AnimatorController;
}  // namespace engine

namespace content {

std::shared_ptr<game::ObjectID> MakeId(const std::string& text);

// An interface panel's state machine: "Closed" <-> "Opened" on the bool parameter, each change
// blending for blendSeconds. One controller is shared by every panel with the same parameter and blend.
std::shared_ptr<engine::AnimatorController> PanelController(const std::string& parameter, float blendSeconds = 0.1f);

// The start-up order of the managers, the input first and the camera last.
void SetExecutionOrders(engine::Runtime& runtime);

// Input, registry, profiles, bug reports, the camera rig and the main camera.
void AddCommonManagers();

// The stage manager with the logic handler on its own object; graph may be null.
game::StageManager* AddStageManager(const std::shared_ptr<game::LogicGraph>& graph);

// A stage orbiting a point, with a free view, in graph.
std::shared_ptr<game::Stage> MakeStage(const std::string& name, const std::shared_ptr<game::StagesGraph>& graph, bool saveOnEnter);

// A transition from one stage to another taking `time` seconds.
void LinkStages(const std::shared_ptr<game::Stage>& from, const std::shared_ptr<game::Stage>& to, float time);

// The scene object of a stage: its control, its handler (registered under handlerId) and its graph.
game::StageControl* AddStageControl(const std::shared_ptr<game::Stage>& stage, const std::shared_ptr<game::ObjectID>& stageId,
                                    const std::shared_ptr<game::ObjectID>& handlerId,
                                    const std::shared_ptr<game::LogicGraph>& graph, engine::Vector3 pivot);

}  // namespace content
