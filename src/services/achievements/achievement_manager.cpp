/*
 * Reports unlocks to the platform and runs the achievement pop-up. With a platform and a signed-in
 * user, an unlock is reported at once; a full unlock that is not confirmed goes to the pending
 * file. That file is retried on sign-in, at Init when the platform already exists, and before each
 * new report. The platform pointer and the signed-in flag are static and outlast any one manager,
 * while the event subscriptions belong to the instance. Checkpoint changes in the value graph take
 * a separate path that only saves.
 */
#include "services/achievements/achievement_manager.h"

#include <algorithm>
#include <sstream>

#include "engine/file_system.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/texts/localisation_key.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/time_manager.h"
#include "progress/stages/stage_manager.h"
#include "services/achievements/android_achievement_system.h"

namespace game {

std::unique_ptr<ISocialNetworkAchievement> AchievementManager::_achievementSystem;
bool AchievementManager::isAuthenticate = false;

namespace {

// One identifier a line, each ended by LF. Read as bytes: an identifier is given back exactly as it was
// kept, even one that begins with what a text reader would take for a byte-order mark.
std::vector<std::string> ReadPending() {
    std::vector<std::string> ids;
    const auto bytes = engine::FileSystem::ReadBytes(AchievementManager::PendingFileName);
    if (!bytes) return ids;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) ids.push_back(line);
    return ids;
}

void WritePending(const std::vector<std::string>& ids) {
    // An empty list is stored as no file at all, which ReadPending reads back as an empty list.
    if (ids.empty()) {
        if (engine::FileSystem::Exists(AchievementManager::PendingFileName))
            engine::FileSystem::DeleteFile(AchievementManager::PendingFileName);
        return;
    }
    std::string text;
    // The ids A and B become A, LF, B, LF; the last LF adds no third entry when read back.
    for (const std::string& id : ids) text += id + "\n";
    if (!engine::FileSystem::WriteAtomic(AchievementManager::PendingFileName, text))
        Logging::LogBugReport("Achievement Manager: could not keep the unlocks not yet reported",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
}

}  // namespace

void AchievementManager::SetAuthenticate(bool value) {
    // The flag must be set before the retry, since ReportPending tests it and would otherwise
    // return at once.
    isAuthenticate = value;
    if (value) ReportPending();
}

void AchievementManager::ResetPlatform() {
    _achievementSystem.reset();
    isAuthenticate = false;
}

// Both are needed: the platform object exists from before sign-in is answered, and the flag alone
// gives nothing to call.
bool AchievementManager::HasSignedInPlatform() { return _achievementSystem && isAuthenticate; }

void AchievementManager::ReportNotSignedIn() {
    Logging::LogBugReport("Achievement Manager: nonauthentized user or some problem with it", LoggingTagsEnum::ERROR,
                          LoggingPriorityEnum::ERROR);
}

std::vector<std::string> AchievementManager::PendingAchievements() { return ReadPending(); }

void AchievementManager::KeepPending(const std::string& id) {
    // A line end inside would come back as two identifiers.
    if (id.find('\n') != std::string::npos) {
        Logging::LogBugReport("Achievement Manager: an identifier with a line end cannot be kept for later",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        return;
    }
    std::vector<std::string> ids = ReadPending();
    // An id already waiting keeps its place and is not added twice, so repeated refusals do not
    // lengthen the file.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    WritePending(ids);
}

void AchievementManager::ReportPending() {
    if (!HasSignedInPlatform()) return;
    std::vector<std::string> ids = ReadPending();
    if (ids.empty()) return;
    // The predicate does the reporting: each id is sent once at 100 and dropped only if confirmed.
    // With A, B and C waiting and only B confirmed, A and C stay in that order.
    std::erase_if(ids, [](const std::string& id) { return _achievementSystem->UnlockAchievement(id, 100.0); });
    WritePending(ids);
}

bool AchievementManager::UnlockAchievement(const std::string& AchievementID, double progress) {
    if (!HasSignedInPlatform()) {
        // Only a full unlock is kept. Progress of 50 while signed out is refused and not stored.
        if (progress >= 100.0 && !AchievementID.empty()) KeepPending(AchievementID);
        ReportNotSignedIn();
        return false;
    }
    // Older unlocks go first, so the platform receives them in the order they were made.
    ReportPending();
    const bool reported = _achievementSystem->UnlockAchievement(AchievementID, progress);
    // A false here also covers an answer that comes too late, so an unlock the platform did take
    // may be sent again later.
    if (!reported && progress >= 100.0 && !AchievementID.empty()) KeepPending(AchievementID);
    return reported;
}

std::string AchievementManager::LoggedUserName() {
    if (HasSignedInPlatform()) return _achievementSystem->LoggedUserName();
    ReportNotSignedIn();
    return {};
}

void AchievementManager::showAchievements() {
    if (HasSignedInPlatform())
        _achievementSystem->showAchievements();
    else
        ReportNotSignedIn();
}

void AchievementManager::resetAllAchievements() {
    if (HasSignedInPlatform())
        _achievementSystem->resetAllAchievements();
    else
        ReportNotSignedIn();
}

void AchievementManager::Authenticate() {
    if (_achievementSystem && !isAuthenticate) _achievementSystem->Authenticate();
}

void AchievementManager::Init() {
    AnimatorUIManager::Init();
    // The graph has to be set before Init; one set afterwards gets no subscription here.
    if (_achievementsValueGraph) {
        _loadingFinished = StageManager::Instance()->LoadingFinishedEvent.Subscribe([this] { OnLoadingFinished(); });
    }
    if (!_achievementSystem) {
        // The pointer is stored before signing in because the answer may arrive within the call,
        // and the retry it triggers needs the platform.
        _achievementSystem = std::make_unique<AndroidAchievementSystem>();
        _achievementSystem->Authenticate();
    } else {
        ReportPending();
    }
}

void AchievementManager::OnDestroy() {
    AnimatorUIManager::OnDestroy();
    _valueChanged.Reset();
    _loadingFinished.Reset();
}

void AchievementManager::OnLoadingFinished() {
    if (!_achievementsValueGraph) return;
    // Listening starts only after a load has finished, so values set during the first load cause
    // no saves.
    _valueChanged = _achievementsValueGraph->ValueNodeChanged.Subscribe([this](ValueNode& node) { OnAchievementValueChanged(node); });
}

void AchievementManager::OnAchievementValueChanged(ValueNode& node) {
    // Other node types give null here and are ignored, as are progress nodes that are not
    // checkpoints.
    auto* progress = dynamic_cast<ProgressValueNode*>(&node);
    if (!progress || !progress->IsCheckPoint()) return;
    PersistenceManager::Instance()->SaveAchievementBlock();
    TimeManager::Instance()->savePlayTime();
}

void AchievementManager::showInventoryPanel(const std::shared_ptr<AchievementIDHolder>& achievement, bool showPanel) {
    // A false showPanel means do nothing; it does not close a panel that is already open.
    if (!showPanel || PersistenceManager::SceneInLoadPhase() || !achievement) return;
    // An empty picture name leaves the image as it was. The picture is set even when no text key
    // follows, but sound and panel need the key.
    if (engine::Image* image = imageUI.get(); image && !achievement->Picture().empty()) image->sprite = achievement->Picture();
    if (achievement->LocalKey()) {
        AudioManager::Instance()->PlayAudioSound(Take_AudioAchievement);
        showText(achievement->LocalKey());
    }
}

void AchievementManager::showText(const std::shared_ptr<LocalisationKey>& item) {
    if (!item || item->LocalKey().empty()) return;
    // A pending close is stopped first, so it cannot run on into the new text's showing.
    StopRoutine("DelayedClose");
    changeTextKey(item);
    OpenAnimationPanel(true);
}

void AchievementManager::hideText() {
    if (!panelIsActive() || !panelInOpenedState()) return;
    StopRoutine("DelayedClose");
    DelayedClosePanel(false, true);
}

}  // namespace game
