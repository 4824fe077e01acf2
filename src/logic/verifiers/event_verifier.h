#pragma once
// Entry node of a graph: started with every event of its payload type, it finishes on output 1 when
// the event concerns it. Verifiers take no time and run on the graph's own node.

#include <memory>
#include <typeinfo>

#include "logic/base_gui_logic_node.h"
#include "logic/events/base_event_data.h"

namespace game {

template <typename TData>
class EventVerifier : public BaseGUILogicNode {
public:
    EventVerifier() = default;

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    const std::type_info* TypeOfEvent() const override { return &typeid(TData); }

    // The payload under test; it belongs to the sender and is held only until the finish.
    const TData* Data() const { return data; }

    void EventExecutionStart(float /*timeStart*/, BaseEventData* logicEvent, LogicHandler* /*logic*/) override {
        // The handler starts verifiers with payloads of exactly their type: skip the cast search then.
        if (logicEvent && logicEvent->EventType() == typeid(TData)) {
            data = static_cast<const TData*>(logicEvent);
        } else {
            data = dynamic_cast<const TData*>(logicEvent);
        }
    }

    NodeSlotEnum NodeExecutionFinish() override {
        const TData* tested = data;
        data = nullptr;
        return tested && Matches(*tested) ? NodeSlotEnum::S1 : NoNodeSlot;
    }

protected:
    // Copies share the output list and carry the settings, not the payload and not the flag word.
    EventVerifier(const EventVerifier& other) : BaseGUILogicNode(other), _slotOut1(other._slotOut1) {
        ResetGameControllingFlags();
    }

    virtual bool Matches(const TData& event) const = 0;

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    const TData* data = nullptr;
};

}  // namespace game
