#pragma once
// The per-scene stack of open menu panels.

#include <vector>

#include "engine/object.h"
#include "foundation/mono_singleton.h"

namespace engine {
class Animator;
}

namespace game {

class UIPanelsManager : public MonoSingleton<UIPanelsManager> {
public:
    // The number of panels on the stack; 0 when none is open.
    int countStack() const { return static_cast<int>(_uiStack.size()); }

private:
    std::vector<engine::Ref<engine::Animator>> _uiStack;
};

}  // namespace game
