#pragma once
// A sample stage that plays one minigame: reached from the hall and back, its graph enters the
// minigame on entry until the puzzle is solved, leaves it on leaving and looks back into the hall on
// a tap. The end signal records the solved puzzle in a checkpoint value of the chapter's progress,
// which saves the chapter, and leaves the minigame.

#include <memory>
#include <string>

#include "content/placement.h"

namespace game {
class BaseGUILogicNode;
enum class MinigameOperationEnum;
}  // namespace game

namespace content {

enum class MinigameEnd { Recorded, LeftToCaller };

// Fills the placed puzzle's identifiers, its stage, its graph and its solved value. With
// MinigameEnd::LeftToCaller the caller records the end signal itself.
void MakeMinigameStage(ChapterFrame& chapter, const Placement& placement, PlacedStage& placed,
                       MinigameEnd end = MinigameEnd::Recorded);

// A stage named name, linked with the hall both ways.
std::shared_ptr<game::Stage> MakePuzzleStage(ChapterFrame& chapter, const std::string& name);
// A checkpoint value named name in the chapter's progress.
std::shared_ptr<game::ProgressValueNode> MakeCheckpointValue(ChapterFrame& chapter, const std::string& name);

// A node of the stage's graph that runs op on the minigame.
std::shared_ptr<game::BaseGUILogicNode> MinigameOperation(game::LogicGraph& graph, const std::shared_ptr<game::ObjectID>& minigame,
                                                          game::MinigameOperationEnum op);
// The end signal records the solved puzzle. Returns the node that records it, for the caller to go on.
std::shared_ptr<game::BaseGUILogicNode> AddSolvedRecord(game::LogicGraph& graph, const std::string& endSignal,
                                                        const std::shared_ptr<game::ProgressValueNode>& solved);

// In the chapter's start graph: once the stage manager has started, the test whether the puzzle was
// solved. The restore of the solved look goes after its first output.
std::shared_ptr<game::BaseGUILogicNode> AddSolvedAtLoad(game::LogicGraph& start, const std::shared_ptr<game::ProgressValueNode>& solved);

}  // namespace content
