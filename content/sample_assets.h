#pragma once
// The data assets of the sample: made once per run and shared by every load of their scenes, as a
// game's assets outlive its scenes.

#include <memory>

#include "content/chapter_finish.h"
#include "content/drawer_effects.h"
#include "content/placements.h"

namespace game {
class LogicGraph;
class ObjectID;
class PersistentChapterTimeCounter;
class PersistentPreviousStagesInfo;
class PersistentStageInfo;
class PhaseInfo;
class ProgressValueNode;
class Stage;
class StagesGraph;
}  // namespace game

namespace content {

struct InventoryAssets;

struct MenuAssets {
    std::shared_ptr<game::StagesGraph> stages;
    std::shared_ptr<game::Stage> menu;
    std::shared_ptr<game::ObjectID> menuId, menuHandlerId;
    std::shared_ptr<game::LogicGraph> menuGraph;  // the menu's "play" plays the chapter
};

struct LoadingAssets {
    std::shared_ptr<game::ObjectID> barId;
    std::shared_ptr<game::LogicGraph> graph;  // loads the profile's scene behind the bar
};

struct ChapterAudioAssets;

// The chapter's frame (its stages, the hall, its progress and its start graph) with the rest of it.
struct ChapterAssets : ChapterFrame {
    std::shared_ptr<game::Stage> desk, window;
    std::shared_ptr<game::ObjectID> deskId, windowId;
    std::shared_ptr<game::ObjectID> hallHandlerId, deskHandlerId, windowHandlerId, drawerId;
    std::shared_ptr<game::LogicGraph> hallGraph, deskGraph, windowGraph;
    std::shared_ptr<game::PhaseInfo> drawerOpen;
    std::shared_ptr<game::ProgressValueNode> drawerOpened;
    std::shared_ptr<game::PersistentStageInfo> stageInfo;
    std::shared_ptr<game::PersistentPreviousStagesInfo> previousStages;
    std::shared_ptr<game::PersistentChapterTimeCounter> playTime;
    std::shared_ptr<ChapterAudioAssets> audio;
    DrawerEffectAssets drawerEffects;
    ChapterFinishAssets finish;
    std::shared_ptr<InventoryAssets> inventory;  // the key, the box and the hint
    std::shared_ptr<struct MechanismAssets> mechanisms;
    PlacedPuzzles puzzles;  // behind the hall's doors, made from the chapter's placements
};

MenuAssets MakeMenuAssets();
LoadingAssets MakeLoadingAssets();
ChapterAssets MakeChapterAssets();

}  // namespace content
