/*
 * Ends the chapter through a short chain of graph nodes and the scene managers they act on.
 * Control runs from the given node through a query of the finished value to the unlock, then to
 * the analytics report. The nodes are made first and the managers later; the report finds its
 * manager through the returned id and the component layout that both steps share.
 */
#include "content/chapter_finish.h"

#include "content/component_layout.h"
#include "content/graph_builder.h"
#include "content/method_call.h"
#include "content/scene_parts.h"
#include "engine/game_object.h"
#include "foundation/identifiable_component.h"
#include "logic/reflection/reflection_logic_node.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "services/achievements/achievement_id_holder.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/unlock_achievement_logic_node.h"
#include "services/outreach/analytics_manager.h"

namespace content {

namespace {

using AnalyticsLayout = ComponentLayout<game::IdentifiableComponent, game::AnalyticsManager>;

}  // namespace

// The query reads finished when after has ended, so a graph that sets the value must do so later
// in the flow, or the first opening would count as a repeat.
ChapterFinishAssets AddChapterFinishNodes(game::LogicGraph& graph, const std::shared_ptr<game::BaseGUILogicNode>& after,
                                          const std::shared_ptr<game::ValueNode>& finished) {
    ChapterFinishAssets a;
    a.achievement = engine::MakeAsset<game::AchievementIDHolder>("Opened the drawer");
    a.achievement->SetAchievementID("ACH_INTRO_DRAWER");
    a.analyticsId = MakeId("Analytics_1");

    auto alreadyFinished = AddNode<game::ValueNodeQueryBasicLogicNode>(graph);
    alreadyFinished->SetQueryNode(finished);
    auto unlock = AddNode<game::UnlockAchievementLogicNode>(graph);
    unlock->SetAchievementInfoHolder(a.achievement);
    unlock->SetShowPanelUI(false);
    // Analytics: the manager's method called by name, as designers do, with chapter index 0.
    auto report = AddMethodCall(graph, a.analyticsId, AnalyticsLayout::IndexOf<game::AnalyticsManager>(), "sendFinishChapter(int)");
    report->ParamsInt().SetItem("indexOfChapter", 0);

    Connect(after, alreadyFinished);
    // S2 is the branch for a value not yet set; the other has no connection, so a repeat neither
    // unlocks nor reports.
    Connect(alreadyFinished, unlock, game::NodeSlotEnum::S2);
    Connect(unlock, report);
    return a;
}

void AddChapterFinishObjects(const ChapterFinishAssets& a) {
    auto* analytics = engine::GameObject::Create("Analytics");
    std::get<game::IdentifiableComponent*>(AnalyticsLayout::AddTo(*analytics))->SetCompID(a.analyticsId);
    engine::GameObject::Create("Achievements")->AddComponent<game::AchievementManager>();
}

}  // namespace content
