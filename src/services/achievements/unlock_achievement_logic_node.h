#pragma once
// Shows an achievement's pop-up, waits for the player's tap, closes it and reports the unlock. While
// the pop-up is up the interface's event system is off, so no button reacts under it; it comes back
// on at the finish, or when the node is dropped before it finishes.

#include <memory>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "logic/logic_node.h"
#include "logic/run_time_state.h"
#include "services/achievements/achievement_id_holder.h"

namespace game {

class UnlockAchievementLogicNode : public LogicNode<UnlockAchievementLogicNode> {
public:
    static constexpr float WaitForever = 999999.0f;
    static constexpr float maxWaitingTime = 5.0f;  // listen to taps at the latest this long after the start

    const std::shared_ptr<AchievementIDHolder>& AchievementInfoHolder() const { return _achievementInfoHolder; }
    void SetAchievementInfoHolder(std::shared_ptr<AchievementIDHolder> holder) { _achievementInfoHolder = std::move(holder); }
    bool ShowPanelUI() const { return showPanelUI; }
    void SetShowPanelUI(bool value) { showPanelUI = value; }

    float NodeDuration() const override;
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    struct Run {
        Run() = default;
        Run(const Run&) = delete;
        Run& operator=(Run&&) = default;
        ~Run() { RestoreEventSystem(); }
        void RestoreEventSystem();

        bool breakDurationCondition = false;
        bool eventRegistered = false;
        float totalTime = 0.0f;
        engine::Ref<engine::EventSystem> StoredEventSystem;
        engine::Subscription pressed;
        engine::Subscription rightClicked;
    };

    // Whether a pop-up will be up to wait for.
    bool ShowsPopUp() const;
    void Dismiss();

    std::shared_ptr<AchievementIDHolder> _achievementInfoHolder;
    bool showPanelUI = true;
    RunTimeState<Run> _run;
};

}  // namespace game
