#pragma once
// Holds the scene's save blocks, runs the chapter start (initialise, reset a replayed finished
// chapter, load, open the load phase) and saves and loads the blocks on request.

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "foundation/mono_singleton.h"
#include "progress/profiles/profile_data.h"
#include "progress/saves/persistence_block.h"

namespace game {

class PersistenceManager : public MonoSingleton<PersistenceManager> {
public:
    PersistenceBlock& ProgressBlock() { return _progressBlock; }
    PersistenceBlock& StageBlock() { return _stageBlock; }
    PersistenceBlock& StagePreviousBlock() { return _stagePreviousBlock; }
    PersistenceBlock& AchievementsBlock() { return _achievementsBlock; }
    std::vector<PersistenceBlock>& PersistenceBlocks() { return _persistenceBlocks; }
    const std::vector<std::optional<std::string>>& TempStringList() const { return _tempStringList; }

    void InitAllBlocks(bool progressBlock, bool stageBlock, bool stagePreviousBlock, bool achievementBlock,
                       bool otherBlocks);
    void SaveAllBlocks(bool progressBlock, bool stageBlock, bool stagePreviousBlock, bool achievementBlock,
                       bool otherBlocks);
    void LoadAllBlocks();
    void SaveProgressBlock() { saveBlock(_progressBlock); }
    void SaveStageBlock() { saveBlock(_stageBlock); }
    void SavePreviousStageBlock() { saveBlock(_stagePreviousBlock); }
    void SaveAchievementBlock() { saveBlock(_achievementsBlock); }
    void SaveOtherBlocks();
    void LoadProgressBlock() { loadBlock(_progressBlock); }
    void LoadStageBlock() { loadBlock(_stageBlock); }
    void LoadPreviousStageBlock() { loadBlock(_stagePreviousBlock); }
    void LoadAchievementsBlock() { loadBlock(_achievementsBlock); }
    void LoadOtherBlocks();
    // Restarts the chapter; the achievements block is neither reset nor saved.
    void ResetChapter();

    bool InLoadPhase() const { return inLoadPhase; }
    // The scene's manager is in its load phase (false while there is none).
    static bool SceneInLoadPhase() { return InstanceExists() && Instance()->InLoadPhase(); }
    // True while LoadAllBlocks runs: the values it sets are no checkpoints to save.
    bool LoadingAllBlocks() const { return loadingAllBlocks > 0; }

    ProfileData::ProfileDataFlagsEnum finishChapterFlag = static_cast<ProfileData::ProfileDataFlagsEnum>(0);

protected:
    void Init() override;
    void Start() override;

private:
    void saveBlock(PersistenceBlock& block);
    void loadBlock(PersistenceBlock& block);
    static void initBlock(PersistenceBlock& block);
    void applyReplayRule(ProfileData& profile);

    PersistenceBlock _progressBlock;
    PersistenceBlock _stageBlock;
    PersistenceBlock _stagePreviousBlock;
    PersistenceBlock _achievementsBlock;
    std::vector<PersistenceBlock> _persistenceBlocks;
    std::vector<std::optional<std::string>> _tempStringList;
    bool inLoadPhase = false;
    int loadingAllBlocks = 0;
    engine::Subscription loadingFinished_;
    engine::Subscription saveGame_;
};

}  // namespace game
