#pragma once
// A sample stage that plays one minigame: reached from the hall and back, its graph enters the
// minigame on entry until the puzzle is solved, leaves it on leaving and looks back into the hall on
// a tap. The end signal records the solved puzzle in a checkpoint value of the chapter's progress,
// which saves the chapter, and leaves the minigame.

#include <memory>
#include <string>

namespace game {
class BaseGUILogicNode;
class LogicGraph;
class ObjectID;
class ProgressValueNode;
class Stage;
enum class MinigameOperationEnum;
}  // namespace game

namespace content {

struct ChapterAssets;

struct MinigameStage {
    std::shared_ptr<game::Stage> stage;
    std::shared_ptr<game::LogicGraph> graph;
    std::shared_ptr<game::ProgressValueNode> solved;
};

struct MinigameStagePlan {
    std::string name;         // the stage's name, "<name> graph" its graph's
    std::string solvedValue;  // the progress value set to 1 when solved
    std::string endSignal;    // the minigame's end signal; empty leaves the end to the caller
    std::shared_ptr<game::ObjectID> minigameId;
};

MinigameStage MakeMinigameStage(ChapterAssets& chapter, const MinigameStagePlan& plan);

// A node of the stage's graph that runs op on the minigame.
std::shared_ptr<game::BaseGUILogicNode> MinigameOperation(game::LogicGraph& graph, const std::shared_ptr<game::ObjectID>& minigame,
                                                          game::MinigameOperationEnum op);
// The end signal records the solved puzzle. Returns the node that records it, for the caller to go on.
std::shared_ptr<game::BaseGUILogicNode> AddSolvedRecord(game::LogicGraph& graph, const std::string& endSignal,
                                                        const std::shared_ptr<game::ProgressValueNode>& solved);

// In the chapter's start graph: once the stage manager has started, the test whether the puzzle was
// solved. The restore of the solved look goes after its first output.
std::shared_ptr<game::BaseGUILogicNode> AddSolvedAtLoad(ChapterAssets& chapter,
                                                        const std::shared_ptr<game::ProgressValueNode>& solved);

// The hall's test of a tap on a minigame's door: the door opens the minigame's stage, a miss goes on
// at `miss` (the next door's test) or to the stage `miss`. Returns the test, for the previous miss.
std::shared_ptr<game::BaseGUILogicNode> AddDoorTap(game::LogicGraph& hall, const std::shared_ptr<game::ObjectID>& door,
                                                   const std::shared_ptr<game::ObjectID>& stage,
                                                   const std::shared_ptr<game::BaseGUILogicNode>& miss);
std::shared_ptr<game::BaseGUILogicNode> AddDoorTap(game::LogicGraph& hall, const std::shared_ptr<game::ObjectID>& door,
                                                   const std::shared_ptr<game::ObjectID>& stage,
                                                   const std::shared_ptr<game::ObjectID>& miss);

}  // namespace content
