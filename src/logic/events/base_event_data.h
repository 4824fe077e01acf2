#pragma once
// Payload of an event handed to a logic handler. Senders own their payloads and may reuse them, so a
// graph reads a payload only during the call that delivers it.

#include <string>
#include <typeinfo>

namespace game {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // The payload's own type; verifiers are started when it is exactly their expected type.
    virtual const std::type_info& EventType() const = 0;
    // How the game's trace names the event when a handler receives it; empty for an event it leaves out.
    virtual std::string TraceText() const { return {}; }
};

}  // namespace game
