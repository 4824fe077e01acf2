#pragma once
// Trace lines of the inventory and the hints: the carried items when loading has finished and at every
// change, the item view opening and closing, and each hint text shown.

#include "engine/event.h"

namespace app {

class Trace;

void HookInventoryAndHints(Trace& trace, engine::SubscriptionSet& hooks);

}  // namespace app
