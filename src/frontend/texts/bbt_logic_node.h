#pragma once
// Shows a black-bar text and waits until the player taps anywhere (or right-clicks), then closes it.
// While it waits the interface does not respond. During the load phase it takes no time and shows
// nothing, so a restored chapter keeps no stale text.

#include <memory>

#include "engine/event.h"
#include "engine/object.h"
#include "logic/logic_node.h"

namespace engine {
class EventSystem;
}

namespace game {

class LocalisationKey;

class BBTLogicNode : public LogicNode<BBTLogicNode> {
public:
    static constexpr float WaitingDuration = 999999.0f;

    BBTLogicNode() = default;
    // A copy waits afresh: the outputs, the key and the switches, no run-time state.
    BBTLogicNode(const BBTLogicNode& other) : LogicNode(other), _localKey(other._localKey) {}

    const std::shared_ptr<LocalisationKey>& LocalKey() const { return _localKey; }
    void SetLocalKey(std::shared_ptr<LocalisationKey> value) { _localKey = std::move(value); }

    float NodeDuration() const override;
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

    // The longest wait for the opened panel before a tap counts anyway.
    float maxWaitingTime = 5.0f;

private:
    void dismiss();

    std::shared_ptr<LocalisationKey> _localKey;
    bool breakDurationCondition = false;
    bool eventRegistered = false;
    float totalTime = 0.0f;
    engine::Ref<engine::EventSystem> StoredEventSystem;
    engine::Subscription clickedDown_;
    engine::Subscription rightClicked_;
};

}  // namespace game
