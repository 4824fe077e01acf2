#pragma once
// The data assets of the sample: made once per run and shared by every load of their scenes, as a
// game's assets outlive its scenes.

#include <memory>

#include "content/chapter_finish.h"
#include "content/drawer_effects.h"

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
class ValueGraph;
}  // namespace game

namespace content {

struct CabinetAssets;
struct ChestAssets;
struct SlidingLidAssets;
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

struct ChapterAssets {
    std::shared_ptr<game::StagesGraph> stages;
    std::shared_ptr<game::Stage> hall, desk, window;
    std::shared_ptr<game::ObjectID> hallId, deskId, windowId;
    std::shared_ptr<game::ObjectID> hallHandlerId, deskHandlerId, windowHandlerId, drawerId;
    std::shared_ptr<game::LogicGraph> hallGraph, deskGraph, windowGraph, startGraph;
    std::shared_ptr<game::PhaseInfo> drawerOpen;
    std::shared_ptr<game::ValueGraph> progress;
    std::shared_ptr<game::ProgressValueNode> drawerOpened;
    std::shared_ptr<game::PersistentStageInfo> stageInfo;
    std::shared_ptr<game::PersistentPreviousStagesInfo> previousStages;
    std::shared_ptr<game::PersistentChapterTimeCounter> playTime;
    std::shared_ptr<ChapterAudioAssets> audio;
    DrawerEffectAssets drawerEffects;
    ChapterFinishAssets finish;
    std::shared_ptr<InventoryAssets> inventory;  // the key, the box and the hint
    std::shared_ptr<CabinetAssets> cabinet;      // the disc puzzle in the hall's cabinet
    std::shared_ptr<ChestAssets> chest;          // the tile-path lid behind the hall's chest door
    std::shared_ptr<SlidingLidAssets> slidingLid;  // the sliding-piece lid behind its door in the hall
    std::shared_ptr<struct MechanismAssets> mechanisms;
    std::shared_ptr<struct BoilerAssets> boiler;  // the boiler behind the hall's boiler door
    std::shared_ptr<struct TanksAssets> tanks;  // the fluid tanks behind the hall's tank door
    std::shared_ptr<struct PipesAssets> pipes;  // the pipe puzzle behind the hall's pipe door
    std::shared_ptr<struct HexTowersAssets> hexTowers;  // the towers behind the hall's high door
    std::shared_ptr<struct TestTubeAssets> testTube;  // the test tube behind the hall's laboratory door
    std::shared_ptr<struct DoorLockAssets> doorLock;  // the door circle lock behind the hall's lock door
};

MenuAssets MakeMenuAssets();
LoadingAssets MakeLoadingAssets();
ChapterAssets MakeChapterAssets();

}  // namespace content
