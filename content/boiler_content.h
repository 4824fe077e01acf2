#pragma once
// The sample chapter's boiler: a pump and three gas tubes on a stage of their own, entered by a tap on
// the boiler door in the hall. One stroke of the pump fills the tubes; their levers pulled left to
// right light them in order and solve the boiler. The solved boiler is a checkpoint, and while the
// chapter loads a graph shows a solved boiler burning again and the stage no longer enters the puzzle.
// Above the boiler hangs a viola whose three keys take presses once the boiler is solved; the first
// push that ends tells the graph the pedal is ready, which is a checkpoint too.

#include <memory>
#include <vector>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH6_BoilerMGActionAnimator;
class ControllerKeys;
}  // namespace game

namespace content {

struct BoilerAssets : PlacedStage {
    std::shared_ptr<game::ObjectID> violaId;
    std::vector<std::shared_ptr<game::ObjectID>> keyIds;
    std::shared_ptr<game::ProgressValueNode> pedalReady;
};

// Where the boiler's stage looks: out of sight of the other stages.
inline constexpr engine::Vector3 kBoilerPivot{-40.0f, 1.0f, 40.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
BoilerAssets MakeBoilerAssets(const Placement& placement, ChapterFrame& chapter);

// The boiler and its viola, registered under the ids of a.
void AddBoilerRoom(const BoilerAssets& a);

// The puzzle alone: pump, levers, gas columns, needle and the minigame, registered under the ids of a.
game::CH6_BoilerMGActionAnimator* AddBoiler(const BoilerAssets& a);

// The viola alone: its keys and the component that pushes them, registered under the ids of a.
game::ControllerKeys* AddViola(const BoilerAssets& a);

}  // namespace content
