#pragma once
// A sample stage that plays one minigame: reached from the hall and back, its graph enters the
// minigame on entry until the puzzle is solved, leaves it on leaving and looks back into the hall on
// a tap. The end signal records the solved puzzle in a checkpoint value of the chapter's progress,
// which saves the chapter, and leaves the minigame.

#include <memory>
#include <string>

namespace game {
class LogicGraph;
class ObjectID;
class ProgressValueNode;
class Stage;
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
    std::string endSignal;    // the minigame's end signal
    std::shared_ptr<game::ObjectID> minigameId;
};

MinigameStage MakeMinigameStage(ChapterAssets& chapter, const MinigameStagePlan& plan);

}  // namespace content
