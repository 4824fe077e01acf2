#pragma once
// The component that starts nodes and advances the timed ones it has parked. A plain handler finishes
// its timed nodes but starts nothing from events and follows no transitions; GraphicalLogicHandler does.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/identifiable_component.h"
#include "logic/logic_order_times.h"

namespace game {

class BaseEventData;
class CustomSignalEventData;
class ObjectID;

class LogicHandler : public IdentifiableComponent {
public:
    // Nested node starts allowed before a run is stopped as a cycle of nodes that take no time.
    static constexpr int MaxRunDepth = 1000;

    // Out of the frame walk while no node runs.
    LogicHandler() { SkipFrameCallback(UpdateCallback, true); }
    // A copy (for Instantiate) has the settings and none of the running nodes.
    LogicHandler(const LogicHandler& other) : IdentifiableComponent(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LogicHandler>(*this); }

    // The running timed nodes in start order.
    const std::vector<LogicOrderTimes>& LogicOrdersList() const {
        WakeParked();
        return _logicOrdersList;
    }

    virtual void NewEvent(BaseEventData* logicEvent);
    // Starts a node entered through an input slot; parks it when it takes time, else finishes it now.
    virtual void ExecuteLogicOrder(const std::shared_ptr<BaseLogicNode>& logicOrder, NodeSlotEnum signalINFlags);
    virtual void ExecuteLogicOrderEventVerifier(const std::shared_ptr<BaseLogicNode>& logicOrder,
                                                BaseEventData* logicEvent);
    // Follows a finished node's output slot.
    virtual void ExecutionLogicOrderFinished(BaseLogicNode& logicOrder, NodeSlotEnum signalOUTFlags);

    // Drops the running nodes with these identifiers without finishing them.
    void RemoveFromLogicOrderListByLOID(std::span<const int> LOIDList);
    static bool IsInList(std::span<const int> list, int item);

    // A custom signal to the handler on the object registered under logicHandlerID, whatever the stage.
    static void SendSignalToLogicHandler(const std::shared_ptr<ObjectID>& logicHandlerID, const std::string& signal);
    // The same with the caller's own payload, which it may reuse.
    static void SendSignalToLogicHandler(const std::shared_ptr<ObjectID>& logicHandlerID,
                                         CustomSignalEventData* signalEventData);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Guards one nested start: refuses it past MaxRunDepth, and every start until that run unwinds.
    class RunDepthGuard;

    template <typename Begin> void RunNode(const std::shared_ptr<BaseLogicNode>& logicOrder, Begin begin);
    void AdvanceLogicOrders(float deltaTime);
    void Park(const std::shared_ptr<BaseLogicNode>& node, float duration);
    // Finds the entry of node again after a callback that may have changed the list; false if it is gone.
    bool RelocateEntry(const BaseLogicNode* node, std::size_t& index) const;
    void EraseEntry(std::size_t index);
    // Frames in which every parked node only waits (none updates while parked) and none is due keep
    // the clocks of the groups of entries that have the same elapsed time, not of each entry: such
    // entries get the same steps from then on, so they stay equal. Returns true when this frame's
    // pass was spent that way; else the entries hold their own elapsed times again.
    bool AdvanceAsleep(std::uint64_t pass, float step);
    // Writes the groups' elapsed times back into the entries and ends the sleep.
    void WakeParked() const;

    std::vector<LogicOrderTimes> _logicOrdersList;
    // Nodes dropped during a frame pass, freed when the pass ends so the pass never reaches freed nodes.
    std::vector<std::shared_ptr<BaseLogicNode>> _droppedDuringPass;
    int _passDepth = 0;
    // Frame passes so far, and the pass in which the entry being advanced was parked. A node parked
    // during a pass is advanced in that pass only when the entry that started it was parked before the
    // pass: so a loop of short timed nodes goes on next frame instead of never ending this one.
    std::uint64_t _passNumber = 0;
    std::uint64_t _advancingParkedInPass = 0;

    struct SleepGroup {
        float elapsed;
        float shortestDuration;
    };
    mutable bool _asleep = false;
    mutable std::vector<SleepGroup> _sleepGroups;
    mutable std::vector<std::uint32_t> _sleepGroupOf;  // by entry

    static int s_runDepth;
    static bool s_runStopped;
};

}  // namespace game
