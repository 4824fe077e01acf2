#pragma once
// Matches a custom signal whose text equals its own exactly (case and spaces count).

#include <string>

#include "logic/logic_node.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/verifiers/event_verifier.h"

namespace game {

class CustomSignalEventVerifier : public LogicNode<CustomSignalEventVerifier, EventVerifier<CustomSignalEventData>> {
public:
    CustomSignalEventVerifier() = default;

    const std::string& CustomSignal() const { return _customSignal; }
    void SetCustomSignal(std::string signal) { _customSignal = std::move(signal); }

protected:
    bool Matches(const CustomSignalEventData& event) const override { return event.CustomSignal == _customSignal; }

private:
    std::string _customSignal;
};

}  // namespace game
