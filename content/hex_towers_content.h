#pragma once
// The sample chapter's hex towers: a Tower of Hanoi of two pieces on a stage of its own, entered by a
// tap on a small door high in the hall. Both pieces must end on the east tower. Solving it is a
// checkpoint; while the chapter loads, solved towers get their pieces back on the east tower and no
// tower can be grabbed again.

#include <memory>

#include "engine/math/vector3.h"

namespace game {
class BaseGUILogicNode;
class CH2_HexTowers_MG_ActionAnimator;
class LogicGraph;
class ObjectID;
class ProgressValueNode;
class Stage;
}  // namespace game

namespace content {

struct ChapterAssets;

struct HexTowersAssets {
    std::shared_ptr<game::Stage> stage;
    std::shared_ptr<game::ObjectID> stageId, handlerId, minigameId, doorId;
    std::shared_ptr<game::ObjectID> towerIds[3];
    std::shared_ptr<game::ObjectID> smallId, bigId, smallSolvedId, bigSolvedId;
    std::shared_ptr<game::LogicGraph> graph;
    std::shared_ptr<game::ProgressValueNode> solved;
};

// Where the towers' stage looks, far to the side of the hall so that no other view reaches it.
inline constexpr engine::Vector3 kHexTowersPivot{-24.0f, 1.0f, 14.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
HexTowersAssets MakeHexTowersAssets(ChapterAssets& chapter);

// The hall's tap on the towers' door opens their stage; on anything else it goes on to `elsewhere`.
// Returns the door test, for the "elsewhere" branch of the tap before it.
std::shared_ptr<game::BaseGUILogicNode> AddHexTowersDoorTest(game::LogicGraph& hall, const HexTowersAssets& towers,
                                                           const std::shared_ptr<game::BaseGUILogicNode>& elsewhere);

// The door in the hall, the stage and the puzzle.
void AddHexTowersToChapter(const HexTowersAssets& towers);

// The puzzle alone, registered under the ids of a.
game::CH2_HexTowers_MG_ActionAnimator* AddHexTowers(const HexTowersAssets& a);

}  // namespace content
