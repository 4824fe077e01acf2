// A held frame of the sample's sliding lid: a piece dragged up and down between its cell and the free
// cell through the input managers. Measures time and heap allocations; asserts nothing.
#include <string>

#include "content/scene_parts.h"
#include "content/sliding_lid_content.h"
#include "engine/build_scope.h"
#include "engine/physics/collider.h"
#include "objects/action_object.h"
#include "puzzle_stage_bench.h"
#include "puzzles/ch3/ch3_chest_mini_game.h"

namespace {

void BM_SlidingLidPieceHeldFrame(benchmark::State& state) {
    bench::PuzzleStageBench stage(content::kSlidingLidPivot);
    content::SlidingLidAssets ids;
    ids.minigameId = content::MakeId("BenchLid_1");
    for (int i = 0; i < 8; ++i) ids.pieceIds.push_back(content::MakeId("BenchLidPiece_" + std::to_string(i)));
    for (int i = 0; i < 9; ++i) ids.cellIds.push_back(content::MakeId("BenchLidCell_" + std::to_string(i)));
    game::CH3_ChestMiniGame* lid = engine::Built([&] { return content::AddSlidingLid(ids); });
    for (auto& field : lid->GridFields())  // as the stage's graph does on entering
        if (field.actionObject) field.actionObject->ActionObjectCollider()->SetEnabled(true);
    stage.Step();
    // Piece 3 starts in BOTTOM_LEFT, under the free MIDDLE_LEFT cell.
    stage.HeldFrames(state, {-0.25f, -0.25f, 0}, {-0.25f, -0.05f, 0}, 0.0f, 0.05f);
}
BENCHMARK(BM_SlidingLidPieceHeldFrame);

}  // namespace
