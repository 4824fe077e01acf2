/*
 * Carries one kind of click to a logic handler, which matches the payload by its exact type.
 */
#pragma once

#include "logic/events/base_event_data.h"

namespace game {

// Numbering starts at 1, so a zero value names no call.
enum class InputCallEnum : int { Click = 1, DoubleClick = 2, RightClick = 3, ClickDown = 4 };

class InputCallEventData : public BaseEventData {
public:
    const std::type_info& EventType() const override { return typeid(InputCallEventData); }

    InputCallEnum inputCall = InputCallEnum::Click;
};

}  // namespace game
