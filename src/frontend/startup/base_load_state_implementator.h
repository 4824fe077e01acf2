#pragma once
// Progress display of an asynchronous scene load.

#include "engine/component.h"

namespace game {

class BaseLoadStateImplementator : public engine::Script {
public:
    // progress is the load's own figure, 0 to 1; a held-back load stops at 0.9.
    virtual void UpdateLoadProgress(float progress) = 0;
};

}  // namespace game
