/*
 * Carries a stage or closing notice to a logic handler as a typed payload.
 */
#pragma once

#include "logic/events/base_event_data.h"

namespace game {

// No entry has the value 0, which is why the payload sets its default explicitly.
enum class InternalCallEnum : int { StageEnter = 1, StageLeave = 2, BBTClosing = 3 };

class InternalCallEventData : public BaseEventData {
public:
    const std::type_info& EventType() const override { return typeid(InternalCallEventData); }

    InternalCallEnum internalCall = InternalCallEnum::StageEnter;
};

}  // namespace game
