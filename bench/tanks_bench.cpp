// A held frame of the fluid tanks: the upper selector's knob turned back and forth by a finger through
// the input managers while the minigame is entered, so the selector follows and the tank columns are
// scrubbed every frame. Measures time and heap allocations; asserts nothing.
#include <cmath>

#include "content/scene_parts.h"
#include "content/tanks_content.h"
#include "engine/build_scope.h"
#include "frontend/audio/audio_manager.h"
#include "puzzle_stage_bench.h"
#include "puzzles/ch6/ch6_timeshift_fluid_mg_action_animator.h"

namespace {

void BM_TanksSelectorHeldFrame(benchmark::State& state) {
    bench::PuzzleStageBench stage(content::kTanksPivot);
    engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    content::TanksAssets ids;
    ids.minigameId = content::MakeId("BenchTanks_1");
    game::CH6_TimeshiftFluidMGActionAnimator* minigame = engine::Built([&] { return content::AddTanks(ids); });
    stage.Step();
    minigame->MinigameEnter();

    // A point on the upper selector's rim at `angle` degrees from its top, counter-clockwise.
    const engine::Vector3 pivot = minigame->UpSelectorAnimator->transform()->position();
    auto screen = [camera = stage.camera(), pivot](float angle) {
        const float a = angle * 3.14159265f / 180.0f;
        engine::Vector3 s = camera->WorldToScreenPoint(pivot + engine::Vector3(-std::sin(a) * 0.3f, std::cos(a) * 0.3f, 0));
        return engine::Vector2{s.x, s.y};
    };
    bench::HoldFinger(state, stage.runtime(), screen, 0.0f, 1.0f, bench::Between(5.0f, 80.0f));
}
BENCHMARK(BM_TanksSelectorHeldFrame);

}  // namespace
