/*
 * Takes output 1 only for the one stored kind of internal call: the base class keeps the payload
 * from start to finish, then asks Matches, which wants plain equality and has no wildcard kind.
 */
#pragma once
// Matches one kind of internal call (stage enter by default).

#include "logic/logic_node.h"
#include "logic/events/internal_call_event_data.h"
#include "logic/verifiers/event_verifier.h"

namespace game {

class InternalCallEventVerifier : public LogicNode<InternalCallEventVerifier, EventVerifier<InternalCallEventData>> {
public:
    InternalCallEventVerifier() = default;

    InternalCallEnum InternalCall() const { return _internalCall; }
    void SetInternalCall(InternalCallEnum call) { _internalCall = call; }

protected:
    bool Matches(const InternalCallEventData& event) const override { return event.internalCall == _internalCall; }

private:
    InternalCallEnum _internalCall = InternalCallEnum::StageEnter;
};

}  // namespace game
