// A held frame of the door circle lock: the base's knob dragged back and forth along its rim through
// the input managers, the minigame forwarding every frame to the base. Measures time and heap
// allocations; asserts nothing.
#include <cmath>

#include "content/door_lock_content.h"
#include "content/scene_parts.h"
#include "engine/build_scope.h"
#include "puzzle_stage_bench.h"
#include "puzzles/ch4/ch4_door_circle_lock_puzzle_mini_game_action_animator.h"

namespace {

void BM_DoorCircleLockBaseHeldFrame(benchmark::State& state) {
    bench::PuzzleStageBench stage(content::kDoorLockPivot);
    content::DoorLockAssets ids;
    ids.minigameId = content::MakeId("BenchDoorLock_1");
    ids.baseId = content::MakeId("BenchDoorLockBase_1");
    ids.udLockId = content::MakeId("BenchDoorLockUD_1");
    game::Ch4_DoorCircleLockPuzzleMiniGameActionAnimator* minigame = engine::Built([&] { return content::AddDoorLock(ids); });
    stage.Step();
    minigame->MinigameEnter();

    // A point of the base's rim, at `degrees` counter-clockwise from the right.
    auto rim = [camera = stage.camera()](float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        engine::Vector3 s = camera->WorldToScreenPoint(content::kDoorLockPivot + engine::Vector3(std::cos(a), std::sin(a), 0) * 1.2f);
        return engine::Vector2{s.x, s.y};
    };
    bench::HoldFinger(state, stage.runtime(), rim, 90.0f, 1.0f, bench::Between(70.0f, 110.0f));
}
BENCHMARK(BM_DoorCircleLockBaseHeldFrame);

}  // namespace
