#pragma once
// The contract through which a logic handler drives a node: output slots, duration, start, update,
// finish and copy. Nodes that take no time run on the graph's own node; timed nodes run as copies.

#include <memory>
#include <typeinfo>

#include "engine/data_asset.h"
#include "logic/logic_transition.h"
#include "logic/node_slot_enum.h"

namespace game {

class BaseEventData;
class LogicHandler;

class BaseLogicNode : public engine::DataAsset {
public:
    static constexpr int DefaultLogicNodeID = 0;

    BaseLogicNode() = default;
    BaseLogicNode(const BaseLogicNode&) = default;
    BaseLogicNode& operator=(const BaseLogicNode&) = delete;

    int LogicNodeID() const { return _logicNodeID; }
    void SetLogicNodeID(int id) { _logicNodeID = id; }

    // The transition list of an output slot; null for a slot the node kind does not have.
    virtual LogicTransitionList* SlotOut4() const { return nullptr; }
    virtual LogicTransitionList* SlotOut3() const { return nullptr; }
    virtual LogicTransitionList* SlotOut2() const { return nullptr; }
    virtual LogicTransitionList* SlotOut1() const { return nullptr; }
    // The list of output slot S1..S4; null for any other value.
    LogicTransitionList* SlotOut(NodeSlotEnum slot) const {
        switch (slot) {
            case NodeSlotEnum::S1: return SlotOut1();
            case NodeSlotEnum::S2: return SlotOut2();
            case NodeSlotEnum::S3: return SlotOut3();
            case NodeSlotEnum::S4: return SlotOut4();
        }
        return nullptr;
    }

    // Input ports the graph editor shows; the handler does not read them.
    virtual bool SlotIn1() const { return false; }
    virtual bool SlotIn2() const { return false; }
    virtual bool SlotIn3() const { return false; }
    virtual bool SlotIn4() const { return false; }

    // The payload type an entry node expects; null for nodes that are not event verifiers.
    virtual const std::type_info* TypeOfEvent() const { return nullptr; }

    // Seconds the node runs; read before the start (copy or not) and right after it (park or not).
    virtual float NodeDuration() const { return 0.0f; }

    virtual void EventExecutionStart(float /*timeStart*/, BaseEventData* /*logicEvent*/, LogicHandler* /*logic*/) {}
    virtual void NodeExecutionStart(float /*timeStart*/, NodeSlotEnum /*signalINFlags*/, LogicHandler* /*logic*/) {}
    virtual void NodeExecutionUpdate(float /*deltaTime*/) {}
    // False for a node whose NodeExecutionUpdate does nothing and whose duration stays as it was when
    // parked: the handler then only keeps its clock, and frames in which none of its parked nodes is
    // due walk none of them.
    virtual bool UpdatesWhileParked() const { return true; }
    // The output slot to follow; NoNodeSlot (or any value outside 1..4) follows nothing.
    virtual NodeSlotEnum NodeExecutionFinish() { return NoNodeSlot; }

    // A new node of the same kind sharing the output lists and carrying the settings, not run-time state.
    virtual std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const = 0;

private:
    int _logicNodeID = DefaultLogicNodeID;
};

}  // namespace game
