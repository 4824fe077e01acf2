/*
 * Runs logic nodes: one without duration starts and finishes within a single call, while a timed
 * one is parked in a list and finished by a later frame update. Finishing a node may start others,
 * so the list can change in the middle of a walk, and pass numbers decide when a newly parked
 * entry may first advance. While all parked nodes merely wait, only grouped clocks are moved; code
 * that changes the list or reads elapsed times must wake the entries first.
 */
#include "logic/logic_handler.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "foundation/components_manager.h"
#include "logic/events/custom_signal_event_data.h"

namespace game {

// Shared by all handlers, because a signal can lead a run from one handler into another and the
// nesting must be counted across them.
int LogicHandler::s_runDepth = 0;
bool LogicHandler::s_runStopped = false;

class LogicHandler::RunDepthGuard {
public:
    explicit RunDepthGuard(const BaseLogicNode& node) {
        if (s_runStopped) return;
        if (s_runDepth >= MaxRunDepth) {
            // The 1001st nested start is refused and logged once. The flag then refuses further
            // starts while the 1000 open ones unwind; otherwise each of them could try its
            // remaining transitions and dive again.
            s_runStopped = true;
            engine::Log::Error("Logic run stopped after " + std::to_string(MaxRunDepth) +
                               " nested node starts (a cycle of nodes that take no time?) at node '" +
                               node.name() + "' id " + std::to_string(node.LogicNodeID()));
            return;
        }
        ++s_runDepth;
        entered_ = true;
    }
    ~RunDepthGuard() {
        // A refused guard never raised the depth, so it must not lower it. The stop is lifted once
        // the depth is back at 0.
        if (entered_) --s_runDepth;
        if (s_runDepth == 0) s_runStopped = false;
    }
    RunDepthGuard(const RunDepthGuard&) = delete;
    RunDepthGuard& operator=(const RunDepthGuard&) = delete;

    bool Entered() const { return entered_; }

private:
    bool entered_ = false;
};

void LogicHandler::NewEvent(BaseEventData* /*logicEvent*/) {}

template <typename Begin>
void LogicHandler::RunNode(const std::shared_ptr<BaseLogicNode>& logicOrder, Begin begin) {
    if (!logicOrder) return;
    RunDepthGuard guard(*logicOrder);
    if (!guard.Entered()) return;
    begin(*logicOrder, engine::Time::time());
    // The duration is read after the start callback, so a value set during the start counts. The
    // guard lives until this method returns, so nodes started by the finish below count as nested.
    const float duration = logicOrder->NodeDuration();
    if (duration > 0.0f) {
        Park(logicOrder, duration);
        return;
    }
    ExecutionLogicOrderFinished(*logicOrder, logicOrder->NodeExecutionFinish());
}

void LogicHandler::Park(const std::shared_ptr<BaseLogicNode>& node, float duration) {
    // Must come before the insertion: the sleep tables are matched to entries by index, and a new
    // entry would have no group.
    WakeParked();
    LogicOrderTimes& entry = _logicOrdersList.emplace_back(node, engine::Time::time(), duration);
    SkipFrameCallback(UpdateCallback, false);
    // Outside a pass both pass numbers stay 0, so the next pass may advance the entry.
    if (_passDepth == 0) return;
    entry._parkedInPass = _passNumber;
    // Suppose pass 7 finishes a node parked in pass 5: the node it starts is held until 7 and is
    // still advanced in this walk. If that one also finishes in pass 7, its successor is held
    // until 8.
    entry._heldUntilPass = _advancingParkedInPass == _passNumber ? _passNumber + 1 : _passNumber;
}

void LogicHandler::ExecuteLogicOrder(const std::shared_ptr<BaseLogicNode>& logicOrder, NodeSlotEnum signalINFlags) {
    RunNode(logicOrder, [&](BaseLogicNode& node, float now) { node.NodeExecutionStart(now, signalINFlags, this); });
}

void LogicHandler::ExecuteLogicOrderEventVerifier(const std::shared_ptr<BaseLogicNode>& logicOrder,
                                                  BaseEventData* logicEvent) {
    RunNode(logicOrder, [&](BaseLogicNode& node, float now) { node.EventExecutionStart(now, logicEvent, this); });
}

void LogicHandler::ExecutionLogicOrderFinished(BaseLogicNode& /*logicOrder*/, NodeSlotEnum /*signalOUTFlags*/) {}

void LogicHandler::Update() { AdvanceLogicOrders(engine::Time::deltaTime()); }

void LogicHandler::AdvanceLogicOrders(float deltaTime) {
    if (_logicOrdersList.empty()) {
        // Nothing to advance until a node is parked. Passes are only compared with each other, so the
        // frames left out of the walk need no number.
        ++_passNumber;
        SkipFrameCallback(UpdateCallback, true);
        return;
    }
    struct PassScope {
        LogicHandler& handler;
        explicit PassScope(LogicHandler& h) : handler(h) { ++handler._passDepth; }
        // Runs on the early return too. With nested passes only the outermost one frees the
        // dropped nodes, since an outer walk may still point to them.
        ~PassScope() {
            if (--handler._passDepth == 0) handler._droppedDuringPass.clear();
        }
    } scope(*this);
    const std::uint64_t pass = ++_passNumber;

    // A negative frame time never turns the clocks back, though the node's own update receives the
    // unclamped value.
    const float step = std::max(0.0f, deltaTime);
    if (AdvanceAsleep(pass, step)) return;
    std::size_t index = 0;
    while (index < _logicOrdersList.size()) {
        if (_logicOrdersList[index]._heldUntilPass > pass) {
            ++index;
            continue;
        }
        // The raw pointer stays valid even if the update removes this entry, because EraseEntry
        // keeps the node until the pass ends.
        BaseLogicNode* node = _logicOrdersList[index].LogicOrder().get();
        _advancingParkedInPass = _logicOrdersList[index]._parkedInPass;
        node->NodeExecutionUpdate(deltaTime);
        if (!RelocateEntry(node, index)) continue;  // removed during its own update
        // Fetched again after the update, which may have parked nodes and so moved the vector's
        // storage.
        LogicOrderTimes& entry = _logicOrdersList[index];
        entry.SetLogicOrderElapsedTime(entry.LogicOrderElapsedTime() + step);
        // The node's current duration is also checked, so a node can end early by setting it to 0.
        // Otherwise the duration stored at parking counts: 0.5 with steps of 0.2 ends in the third
        // pass, at 0.6.
        const bool expired =
            node->NodeDuration() == 0.0f || entry.LogicOrderDuration() <= entry.LogicOrderElapsedTime();
        if (!expired) {
            ++index;
            continue;
        }
        // The entry leaves the list before the finish callbacks run, as those may park new nodes
        // and invalidate the reference. The index stays, since the next entry moves into this
        // place.
        std::shared_ptr<BaseLogicNode> finished = entry.TakeLogicOrder();
        _logicOrdersList.erase(_logicOrdersList.begin() + static_cast<std::ptrdiff_t>(index));
        ExecutionLogicOrderFinished(*finished, finished->NodeExecutionFinish());
    }
}

bool LogicHandler::RelocateEntry(const BaseLogicNode* node, std::size_t& index) const {
    // Compared by address, because several running copies of one graph node share an identifier.
    if (index < _logicOrdersList.size() && _logicOrdersList[index].LogicOrder().get() == node) return true;
    for (std::size_t i = 0; i < _logicOrdersList.size(); ++i) {
        if (_logicOrdersList[i].LogicOrder().get() == node) {
            index = i;
            return true;
        }
    }
    return false;
}

bool LogicHandler::AdvanceAsleep(std::uint64_t pass, float step) {
    if (!_asleep) {
        // Falls asleep only when every entry waits and may be advanced in this pass.
        if (_logicOrdersList.empty()) return false;
        for (const LogicOrderTimes& entry : _logicOrdersList)
            if (entry._heldUntilPass > pass || !entry.LogicOrder() || entry.LogicOrder()->UpdatesWhileParked()) return false;
        _sleepGroups.clear();
        _sleepGroupOf.clear();
        // Entries started in the same frame lie side by side and have the same elapsed time.
        for (const LogicOrderTimes& entry : _logicOrdersList) {
            const float elapsed = entry.LogicOrderElapsedTime();
            // Elapsed times of 0.4, 0.4 and 0.1 give two groups and the index table 0, 0, 1. The
            // shortest duration is enough to tell whether anything in a group is due.
            if (_sleepGroups.empty() || _sleepGroups.back().elapsed != elapsed) _sleepGroups.push_back({elapsed, entry.LogicOrderDuration()});
            SleepGroup& group = _sleepGroups.back();
            group.shortestDuration = std::min(group.shortestDuration, entry.LogicOrderDuration());
            _sleepGroupOf.push_back(static_cast<std::uint32_t>(_sleepGroups.size() - 1));
        }
        _asleep = true;
    }
    // As the walk would: elapsed += step, kept at 0 or more; due at duration <= elapsed.
    for (const SleepGroup& group : _sleepGroups) {
        if (group.shortestDuration <= std::max(0.0f, group.elapsed + step)) {
            // The entries get their times back without this frame's step, which the normal walk
            // then adds. Groups move only in the separate loop below, once none is found due, so
            // no step is counted twice.
            WakeParked();
            return false;
        }
    }
    for (SleepGroup& group : _sleepGroups) group.elapsed = std::max(0.0f, group.elapsed + step);
    return true;
}

// Const so that the read accessor LogicOrdersList can call it; does nothing when already awake.
void LogicHandler::WakeParked() const {
    if (!_asleep) return;
    _asleep = false;
    for (std::size_t i = 0; i < _logicOrdersList.size(); ++i)
        const_cast<LogicOrderTimes&>(_logicOrdersList[i])._logicOrderElapsedTime = _sleepGroups[_sleepGroupOf[i]].elapsed;
}

void LogicHandler::EraseEntry(std::size_t index) {
    WakeParked();
    auto it = _logicOrdersList.begin() + static_cast<std::ptrdiff_t>(index);
    // The node may be in the middle of its own update, so during a pass its release is put off.
    if (_passDepth > 0) _droppedDuringPass.push_back(it->TakeLogicOrder());
    _logicOrdersList.erase(it);
}

void LogicHandler::RemoveFromLogicOrderListByLOID(std::span<const int> LOIDList) {
    std::size_t index = 0;
    while (index < _logicOrdersList.size()) {
        if (IsInList(LOIDList, _logicOrdersList[index].LogicOrder()->LogicNodeID())) {
            // The index is not raised after an erase, and the loop goes on because several running
            // copies can match.
            EraseEntry(index);
        } else {
            ++index;
        }
    }
}

bool LogicHandler::IsInList(std::span<const int> list, int item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void LogicHandler::OnDestroy() {
    // Parked nodes are lost with the handler, without finishing; dropping them ends their subscriptions.
    while (!_logicOrdersList.empty()) EraseEntry(_logicOrdersList.size() - 1);
    IdentifiableComponent::OnDestroy();
}

namespace {
LogicHandler* FindLogicHandler(const std::shared_ptr<ObjectID>& logicHandlerID) {
    // The identifier may belong to another component; the handler is then looked up from the
    // component found.
    IdentifiableComponent* found = ComponentsManager::Instance()->TryGetIDComponent(logicHandlerID);
    return found ? found->GetComponent<LogicHandler>() : nullptr;
}
}  // namespace

void LogicHandler::SendSignalToLogicHandler(const std::shared_ptr<ObjectID>& logicHandlerID,
                                            const std::string& signal) {
    if (!logicHandlerID || signal.empty()) return;
    LogicHandler* handler = FindLogicHandler(logicHandlerID);
    if (!handler) return;
    // The payload lives on the stack and is gone when this method returns, so a node that outlives
    // the call must copy what it needs from it.
    CustomSignalEventData payload(signal);
    handler->NewEvent(&payload);
}

void LogicHandler::SendSignalToLogicHandler(const std::shared_ptr<ObjectID>& logicHandlerID,
                                            CustomSignalEventData* signalEventData) {
    // The null test has to precede the read of CustomSignal.
    if (!signalEventData || !logicHandlerID || signalEventData->CustomSignal.empty()) return;
    if (LogicHandler* handler = FindLogicHandler(logicHandlerID)) handler->NewEvent(signalEventData);
}

}  // namespace game
