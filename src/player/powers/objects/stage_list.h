#pragma once
// The stage-list test the power objects share: a null stage is never listed, null entries are
// skipped, entries compare by identity.

#include <memory>
#include <vector>

#include "progress/stages/stage.h"

namespace game {

inline bool IsStageInList(const std::vector<std::shared_ptr<Stage>>& list, const Stage* stage) {
    if (!stage) return false;
    for (const auto& entry : list)
        if (entry && entry.get() == stage) return true;
    return false;
}

}  // namespace game
