// A held frame of the cabinet disc: the tile dragged back and forth along its line through the input
// managers. Measures time and heap allocations; asserts nothing.
#include "content/cabinet_content.h"
#include "content/scene_parts.h"
#include "engine/build_scope.h"
#include "puzzle_stage_bench.h"
#include "puzzles/ch2/ch2_cabinet_disc_mg_action_animator.h"

namespace {

void BM_CabinetDiscTileHeldFrame(benchmark::State& state) {
    bench::PuzzleStageBench stage(content::kCabinetPivot);
    content::CabinetAssets ids;
    ids.minigameId = content::MakeId("BenchCabinet_1");
    ids.tileId = content::MakeId("BenchTile_1");
    ids.tileSolvedId = content::MakeId("BenchTileSolved_1");
    ids.discId = content::MakeId("BenchDisc_1");
    game::CH2_CabinetDisc_MG_ActionAnimator* minigame = engine::Built([&] { return content::AddCabinetDisc(ids); });
    stage.Step();
    minigame->MinigameEnter();
    // The tile, from halfway along its line, between 0.35 and 0.85 from the centre.
    stage.HeldFrames(state, {0.35f, 0, 0}, {0.85f, 0, 0}, 0.5f, 0.02f);
}
BENCHMARK(BM_CabinetDiscTileHeldFrame);

}  // namespace
