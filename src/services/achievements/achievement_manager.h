#pragma once
// The achievement pop-up and the bridge to the game-services platform. The platform and the signed-in
// state live for the whole run; the pop-up lives with its scene. Unlocks that the platform could not
// take (not signed in yet, or offline) are kept in a small file under the data folder and reported
// again once the user is signed in, so none is lost.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "frontend/panels/animator_ui_manager.h"
#include "services/achievements/achievement_id_holder.h"
#include "services/achievements/i_social_network_achievement.h"

namespace game {

class ValueGraph;
class ValueNode;

class AchievementManager : public AnimatorUIManager<AchievementManager> {
public:
    static constexpr const char* PendingFileName = "PendingAchievements";

    static bool IsAuthenticate() { return isAuthenticate; }
    // The platform's sign-in outcome; a successful one reports the kept unlocks.
    static void SetAuthenticate(bool value);
    // Forgets the platform and the signed-in state, as a new run of the program starts without them.
    static void ResetPlatform();

    const std::shared_ptr<ValueGraph>& AchievementsValueGraph() const { return _achievementsValueGraph; }
    void SetAchievementsValueGraph(std::shared_ptr<ValueGraph> graph) { _achievementsValueGraph = std::move(graph); }
    engine::Image* ImageUI() const { return imageUI.get(); }
    void SetImageUI(engine::Image* image) { imageUI = image; }

    std::string Take_AudioAchievement = "ui_achievement_take_S";

    // Reports progress (100 unlocks) when the user is signed in; else keeps it and reports the refusal.
    bool UnlockAchievement(const std::string& AchievementID, double progress);
    std::string LoggedUserName();
    void showAchievements();
    void resetAllAchievements();
    void Authenticate();

    void showInventoryPanel(const std::shared_ptr<AchievementIDHolder>& achievement, bool showPanel);
    void showText(const std::shared_ptr<LocalisationKey>& item) override;
    void hideText() override;

    // The unlocks not yet taken by the platform, in the order they were made.
    static std::vector<std::string> PendingAchievements();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    static bool HasSignedInPlatform();
    static void ReportNotSignedIn();
    static void KeepPending(const std::string& id);
    static void ReportPending();
    void OnLoadingFinished();
    void OnAchievementValueChanged(ValueNode& node);

    static std::unique_ptr<ISocialNetworkAchievement> _achievementSystem;
    static bool isAuthenticate;

    std::shared_ptr<ValueGraph> _achievementsValueGraph;
    engine::Ref<engine::Image> imageUI;
    engine::Subscription _loadingFinished;
    engine::Subscription _valueChanged;
};

}  // namespace game
