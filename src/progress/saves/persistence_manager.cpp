/*
 * Moves the state of persistent objects between memory and the block files of the current profile.
 * At start the members are initialised, a replay rule may write that fresh state over the files,
 * and then the files are loaded. Saving collects one text per member and loading hands the texts
 * back by position, so both rely on the same member order. Later checkpoints save through the
 * subscription made in Init.
 */
#include "progress/saves/persistence_manager.h"

#include <exception>

#include "engine/file_system.h"

#include "foundation/logging.h"
#include "progress/profiles/profile_manager.h"
#include "progress/saves/check_point_manager.h"
#include "progress/stages/stage_manager.h"
#include "progress/text_trim.h"

namespace game {

namespace {

using Flags = ProfileData::ProfileDataFlagsEnum;

// The block's file name, or empty when the block is not saved or loaded.
std::string BlockFileName(const PersistenceBlock& block) { return std::string(TrimWhiteSpace(block.BlockID())); }

}  // namespace

void PersistenceManager::Init() {
    MonoSingleton::Init();
    loadingFinished_ = StageManager::Instance()->LoadingFinishedEvent.Subscribe([this] { inLoadPhase = false; });
    if (CheckPointManager::InstanceExistsInScene())
        saveGame_ = CheckPointManager::Instance()->SaveGame.Subscribe([this] { SaveProgressBlock(); });
}

void PersistenceManager::Start() {
    ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
    if (!profile) {
        Logging::Log("Persistence Manager -> Current Profile is null!");
        return;
    }
    Logging::Log("LOADING");
    InitAllBlocks(true, true, true, true, true);
    // The rule saves what the members hold now, so it must run between initialisation and load.
    // After the load it would write the old progress back.
    applyReplayRule(*profile);
    // Stays set after LoadAllBlocks returns, until LoadingFinishedEvent clears it.
    inLoadPhase = true;
    LoadAllBlocks();
}

void PersistenceManager::applyReplayRule(ProfileData& profile) {
    const auto finish = finishChapterFlag;
    const bool finishSet = static_cast<std::int32_t>(finish) != 0 && profile.IsSetProfileDataFlag(finish);
    const bool inconsistencyFix = profile.IsSetProfileDataFlag(Flags::ResetAchievementInconsistencyFix);
    // With the fix flag set, GameCompleted overwrites the files with fresh state and clears both
    // flags. Otherwise an unset finish flag clears just the fix flag, and a finish flag still set
    // changes nothing, so the old progress is loaded.
    if (inconsistencyFix) {
        if (profile.IsSetProfileDataFlag(Flags::GameCompleted)) {
            SaveAllBlocks(true, true, true, true, true);
            profile.SetBitOnProfileDataFlag(finish, false);
            profile.SetBitOnProfileDataFlag(Flags::ResetAchievementInconsistencyFix, false);
            ProfileManager::Instance()->saveProfile();
        } else if (static_cast<std::int32_t>(finish) != 0 && !finishSet) {
            profile.SetBitOnProfileDataFlag(Flags::ResetAchievementInconsistencyFix, false);
            ProfileManager::Instance()->saveProfile();
        }
    } else if (finishSet) {
        // A finished chapter is replayed from its beginning.
        SaveAllBlocks(true, true, true, true, true);
        // Cleared only after the blocks are written: a stop before the profile is saved leaves the
        // flag stored, and the next start repeats the reset.
        profile.SetBitOnProfileDataFlag(finish, false);
        ProfileManager::Instance()->saveProfile();
    }
}

void PersistenceManager::initBlock(PersistenceBlock& block) {
    for (const auto& member : block.PersistenceList())
        if (member) member->InitPersistent();
}

void PersistenceManager::InitAllBlocks(bool progressBlock, bool stageBlock, bool stagePreviousBlock,
                                       bool achievementBlock, bool otherBlocks) {
    if (progressBlock) initBlock(_progressBlock);
    if (stageBlock) initBlock(_stageBlock);
    if (stagePreviousBlock) initBlock(_stagePreviousBlock);
    if (achievementBlock) initBlock(_achievementsBlock);
    if (otherBlocks)
        for (PersistenceBlock& block : _persistenceBlocks) initBlock(block);
}

void PersistenceManager::SaveAllBlocks(bool progressBlock, bool stageBlock, bool stagePreviousBlock,
                                       bool achievementBlock, bool otherBlocks) {
    // Lives until the method returns, so all the block files written below share one folder flush.
    engine::FileSystem::FolderFlushScope flushOnce;
    if (progressBlock) SaveProgressBlock();
    if (achievementBlock) SaveAchievementBlock();
    if (stageBlock) SaveStageBlock();
    if (stagePreviousBlock) SavePreviousStageBlock();
    if (otherBlocks) SaveOtherBlocks();
}

void PersistenceManager::LoadAllBlocks() {
    // Closed again however the load ends, or a failed load would stop every later checkpoint save.
    struct LoadingScope {
        // A counter, not a flag: a load nested in another takes it from 1 to 2 and back to 1, and
        // only the outer one returns it to 0.
        int& depth;
        explicit LoadingScope(int& d) : depth(d) { ++depth; }
        ~LoadingScope() { --depth; }
    } scope(loadingAllBlocks);
    LoadProgressBlock();
    LoadStageBlock();
    LoadOtherBlocks();
    LoadPreviousStageBlock();
    LoadAchievementsBlock();
}

void PersistenceManager::SaveOtherBlocks() {
    for (PersistenceBlock& block : _persistenceBlocks) saveBlock(block);
}

void PersistenceManager::LoadOtherBlocks() {
    for (PersistenceBlock& block : _persistenceBlocks) loadBlock(block);
}

// Overwrites the files with initial state instead of deleting them. The achievements block is left
// out of both calls, so its members and file stay as they are.
void PersistenceManager::ResetChapter() {
    InitAllBlocks(true, true, true, false, true);
    SaveAllBlocks(true, true, true, false, true);
}

void PersistenceManager::saveBlock(PersistenceBlock& block) {
    const std::string id = BlockFileName(block);
    if (id.empty()) return;
    // The list is shared by all blocks; without the clear, this file would begin with the previous
    // block's records.
    _tempStringList.clear();
    for (const auto& member : block.PersistenceList()) {
        if (!member) continue;
        // A member without a record keeps its place as an empty one, so the records after it still
        // load into their own members.
        std::optional<std::string> record = member->GetObjectDataForSaving();
        // For members A, null, B and C where B has no record, the list is A, empty, C.
        _tempStringList.push_back(record ? std::move(record) : std::string());
    }
    ProfileManager::Instance()->SaveObjectData(id, _tempStringList);
}

void PersistenceManager::loadBlock(PersistenceBlock& block) {
    const std::string id = BlockFileName(block);
    if (id.empty()) return;
    const std::optional<std::vector<std::string>> records = ProfileManager::Instance()->LoadObjectData(id);
    // An unreadable file puts the block back to its initial state, so no values from before the
    // load remain.
    if (!records) {
        initBlock(block);
        return;
    }
    try {
        // Counts only members that exist, matching the skip in saveBlock; counting null slots
        // would shift every later record.
        std::size_t index = 0;
        for (const auto& member : block.PersistenceList()) {
            if (!member) continue;
            // With three members and two records, the first two are loaded and the third throws.
            // Records beyond the last member are ignored.
            if (index >= records->size())
                throw std::out_of_range("Index was outside the bounds of the array.");
            member->LoadObjectFromSavedData((*records)[index]);
            ++index;
        }
    } catch (const std::exception& e) {
        // Caught per block, so the blocks after this one still load; members already loaded keep
        // their new values.
        Logging::LogBugReportException("Persistence Load Error ... Inconsistent in block:" + id + " ... skipping block." +
                                       e.what());
    }
}

}  // namespace game
