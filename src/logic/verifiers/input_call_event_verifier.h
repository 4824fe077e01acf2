#pragma once
// Matches one kind of input call (clicks by default).

#include "logic/events/input_call_event_data.h"
#include "logic/verifiers/event_verifier.h"

namespace game {

class InputCallEventVerifier : public EventVerifier<InputCallEventData> {
public:
    InputCallEventVerifier() = default;

    InputCallEnum InputCall() const { return _inputCall; }
    void SetInputCall(InputCallEnum call) { _inputCall = call; }

    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<InputCallEventVerifier>(*this);
    }

protected:
    bool Matches(const InputCallEventData& event) const override { return event.inputCall == _inputCall; }

private:
    InputCallEnum _inputCall = InputCallEnum::Click;
};

}  // namespace game
