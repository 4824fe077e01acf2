/*
 * Carries a text signal to a logic handler, which matches the payload by its exact type and can
 * name it in the trace.
 */
#pragma once

#include <string>
#include <utility>

#include "logic/events/base_event_data.h"

namespace game {

class CustomSignalEventData : public BaseEventData {
public:
    CustomSignalEventData() = default;
    // Explicit, so a plain string is not silently turned into an event; the text is moved in to
    // spare a second copy.
    explicit CustomSignalEventData(std::string signal) : CustomSignal(std::move(signal)) {}

    const std::type_info& EventType() const override { return typeid(CustomSignalEventData); }
    std::string TraceText() const override { return "signal \"" + CustomSignal + "\""; }

    std::string CustomSignal;
};

}  // namespace game
