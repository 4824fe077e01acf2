#pragma once
// The sample chapter's test tube: a tube to be carried into its rack on a stage of its own, entered by
// a tap on the laboratory door in the hall. A drop in the rack is a checkpoint; while the chapter loads
// a placed tube is put back in the rack, untouchable, and the stage no longer enters the task.

#include <memory>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH3_TestTubeMove;
}  // namespace game

namespace content {

struct TestTubeAssets : PlacedStage {
    std::shared_ptr<game::ObjectID> tubeId, placedId;
};

// Where the test tube's stage looks: out of sight of the other stages.
inline constexpr engine::Vector3 kTestTubePivot{-60.0f, 1.0f, 0.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
TestTubeAssets MakeTestTubeAssets(const Placement& placement, ChapterFrame& chapter);

// The task alone: the tube, its rack and the minigame, registered under the ids of a.
game::CH3_TestTubeMove* AddTestTube(const TestTubeAssets& a);

}  // namespace content
