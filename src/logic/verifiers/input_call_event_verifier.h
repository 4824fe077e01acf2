/*
 * Compares the payload's inputCall with one stored kind when the base class finishes the node, so
 * a SetInputCall made before the finish already counts; another kind gives no output slot.
 */
#pragma once
// Matches one kind of input call (clicks by default).

#include "logic/logic_node.h"
#include "logic/events/input_call_event_data.h"
#include "logic/verifiers/event_verifier.h"

namespace game {

class InputCallEventVerifier : public LogicNode<InputCallEventVerifier, EventVerifier<InputCallEventData>> {
public:
    InputCallEventVerifier() = default;

    InputCallEnum InputCall() const { return _inputCall; }
    void SetInputCall(InputCallEnum call) { _inputCall = call; }

protected:
    bool Matches(const InputCallEventData& event) const override { return event.inputCall == _inputCall; }

private:
    InputCallEnum _inputCall = InputCallEnum::Click;
};

}  // namespace game
