#pragma once
// Opening the drawer the first time finishes the sample chapter: the desk graph unlocks an achievement
// (without a pop-up) and reports the finished chapter to analytics through the analytics manager's
// method. A drawer opened again after a resume finishes nothing.

#include <memory>

namespace game {
class AchievementIDHolder;
class BaseGUILogicNode;
class LogicGraph;
class ObjectID;
class ValueNode;
}  // namespace game

namespace content {

struct ChapterFinishAssets {
    std::shared_ptr<game::AchievementIDHolder> achievement;
    std::shared_ptr<game::ObjectID> analyticsId;
};

// The finish nodes of graph, run after `after` finishes while `finished` is not yet set.
ChapterFinishAssets AddChapterFinishNodes(game::LogicGraph& graph, const std::shared_ptr<game::BaseGUILogicNode>& after,
                                          const std::shared_ptr<game::ValueNode>& finished);

// The analytics and achievement managers of the chapter scene.
void AddChapterFinishObjects(const ChapterFinishAssets& assets);

}  // namespace content
