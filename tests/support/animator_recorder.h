/*
 * Subscribes one small callback to each of the animator's events, and each callback appends a line
 * to the same vector, so the lines stand in the order the callbacks ran. The subscriptions go into
 * the caller's set, which decides how long recording goes on. The callbacks hold the vector by
 * reference, so it must outlive the subscriptions.
 */
#pragma once
// Writes the events of a one-axis animator into a list of lines, in the order they are raised:
// "started", "stopped", "delta 0.500", "immediate", "ordinary", "snapStart", "snapEnd" / "snapEnd user".

#include <cstdio>
#include <string>
#include <vector>

#include "engine/event.h"
#include "objects/action_animator_trigger_movable_simple_base.h"

namespace test_support {

inline void RecordAnimatorEvents(game::ActionAnimatorTriggerMovableSimpleBase* animator, std::vector<std::string>& events,
                                 engine::SubscriptionSet& subs) {
    using game::ActionAnimatorTriggerBase;
    using game::ActionAnimatorTriggerMovableSimpleBase;
    subs.Add(animator->ObjectStartedMovingEvent.Subscribe([&events](ActionAnimatorTriggerBase*) { events.push_back("started"); }));
    subs.Add(animator->ObjectTroppedMovingEvent.Subscribe([&events](ActionAnimatorTriggerBase*) { events.push_back("stopped"); }));
    subs.Add(animator->AnimatorMovementDelta.Subscribe([&events](float d) {
        char text[32];
        // Three fixed decimals make the line comparable as exact text: 0.5 gives "delta 0.500" and
        // 0.0004 gives "delta 0.000". snprintf cuts the text at the buffer's size.
        std::snprintf(text, sizeof text, "delta %.3f", d);
        events.push_back(text);
    }));
    subs.Add(animator->ImmediateTriggerEvent.Subscribe([&events](ActionAnimatorTriggerBase*) { events.push_back("immediate"); }));
    subs.Add(animator->OrdinaryTriggerEvent.Subscribe([&events](ActionAnimatorTriggerBase*) { events.push_back("ordinary"); }));
    subs.Add(animator->AnimatorSnapStart.Subscribe([&events](ActionAnimatorTriggerMovableSimpleBase*, bool) { events.push_back("snapStart"); }));
    subs.Add(animator->AnimatorSnapEnd.Subscribe([&events](ActionAnimatorTriggerMovableSimpleBase*, bool byUser) {
        // The flag is kept at the end of a snap, while the start callback drops its own.
        events.push_back(byUser ? "snapEnd user" : "snapEnd");
    }));
}

}  // namespace test_support
