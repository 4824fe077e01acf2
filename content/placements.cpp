/*
 * Holds the table of the chapter's puzzles and turns it into assets, hall taps and scene objects.
 * Each row carries its own builder, so the loops here work on placements without knowing the
 * puzzle types. Two orders are in play: assets are made by saveOrder, while the resulting list,
 * the tap tests and the scene objects follow the table.
 */
#include "content/placements.h"

#include <algorithm>

#include "content/boiler_content.h"
#include "content/cabinet_content.h"
#include "content/chest_content.h"
#include "content/door_lock_content.h"
#include "content/graph_builder.h"
#include "content/hex_towers_content.h"
#include "content/pipes_content.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "content/sliding_lid_content.h"
#include "content/tanks_content.h"
#include "content/test_tube_content.h"
#include "engine/physics/box_collider.h"
#include "logic/scene/raycast_id_object_logic_node.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "progress/stages/set_stage_logic_node.h"

namespace content {

// The table is built at the first call and then stays unchanged in place. That matters because
// every placed puzzle keeps a reference to its row, and MakePlacedPuzzles works out indices from
// row addresses. The name feeds the identifiers and the stage field names the stage, so the two
// may differ, as for SlidingLid and Lid.
const std::vector<Placement>& ChapterPlacements() {
    // Door positions in the hall's view: x -2.12 / 2.12 at the screen's far left / right (300, 1620),
    // y 0.73 / 2.33 at its lower / upper row (300, 800).
    static const std::vector<Placement> placements = {
        {"Cabinet", "Cabinet", {"Cabinet door", {-1.2f, 0.8f, 0.0f}}, kCabinetPivot, "CabinetSolved", "cabinet_solved", 0,
         Place<CabinetAssets, MakeCabinetAssets, AddCabinetDisc>},
        {"Pipes", "Pipes", {"Pipes door", {1.09f, 0.73f, 0.0f}}, kPipesPivot, "PipesSolved", "pipes_solved", 2,
         Place<PipesAssets, MakePipesAssets, AddPipes>},
        {"HexTowers", "HexTowers", {"Hex towers door", {-1.09f, 2.33f, 0.0f}, {0.3f, 0.3f, 0.1f}}, kHexTowersPivot, "HexTowersSolved",
         "hex_towers_solved", 3, Place<HexTowersAssets, MakeHexTowersAssets, AddHexTowers>},
        {"Chest", "Chest", {"Chest door", {-2.12f, 1.5f, 0.0f}}, kChestPivot, "ChestSolved", "chest_solved", 5,
         Place<ChestAssets, MakeChestAssets, AddTilePathChest>},
        {"SlidingLid", "Lid", {"Sliding lid door", {1.09f, 2.334f, 0.0f}}, kSlidingLidPivot, "LidSolved", "lid_solved", 8,
         Place<SlidingLidAssets, MakeSlidingLidAssets, AddSlidingLid>},
        {"Tanks", "Tanks", {"Tank door", {-2.12f, 0.73f, 0.0f}}, kTanksPivot, "TanksSolved", "tanks_solved", 1,
         Place<TanksAssets, MakeTanksAssets, AddTanks>},
        {"Boiler", "Boiler", {"Boiler door", {2.12f, 0.73f, 0.0f}}, kBoilerPivot, "BoilerSolved", "boiler_solved", 4,
         Place<BoilerAssets, MakeBoilerAssets, AddBoilerRoom>},
        {"TestTube", "TestTube", {"Laboratory door", {-2.12f, 2.33f, 0.0f}}, kTestTubePivot, "TestTubePlaced", "test_tube_placed", 6,
         Place<TestTubeAssets, MakeTestTubeAssets, AddTestTube>},
        {"DoorLock", "DoorLock", {"Door lock door", {2.12f, 2.335f, 0.0f}}, kDoorLockPivot, "DoorLockOpened", "door_lock_open", 7,
         Place<DoorLockAssets, MakeDoorLockAssets, AddDoorLock>},
    };
    return placements;
}

PlacedPuzzles MakePlacedPuzzles(ChapterFrame& chapter) {
    const std::vector<Placement>& placements = ChapterPlacements();
    // Sorts pointers, as the table itself is const and its order is needed again for the result.
    std::vector<const Placement*> bySaveOrder;
    for (const Placement& placement : placements) bySaveOrder.push_back(&placement);
    // Making an asset appends its values to the chapter's progress, so this order fixes their
    // places in the save. Rows can be moved freely in the table, but changing a saveOrder shifts
    // the values of existing saves.
    std::stable_sort(bySaveOrder.begin(), bySaveOrder.end(),
                     [](const Placement* a, const Placement* b) { return a->saveOrder < b->saveOrder; });
    PlacedPuzzles puzzles(placements.size());
    // The row's distance from the start of the table is its index in the result. Tanks, with
    // saveOrder 1, is built second but stored at index 5, its place in the table.
    for (const Placement* placement : bySaveOrder)
        puzzles[static_cast<std::size_t>(placement - placements.data())] = placement->build(*placement, chapter);
    return puzzles;
}

// Builds one chain of tests: a tap tries the doors in table order, the first one hit opens its
// stage, and a tap that misses them all goes to the stage elsewhere.
void AddHallTaps(game::LogicGraph& hall, const PlacedPuzzles& puzzles, const std::shared_ptr<game::ObjectID>& elsewhere) {
    auto other = AddNode<game::SetStageLogicNode>(hall);
    other->SetNewStageObjectID(elsewhere);
    // Made from the last door to the first, so that each door's miss goes on at the next door's test.
    std::shared_ptr<game::BaseGUILogicNode> miss = other;
    for (auto it = puzzles.rbegin(); it != puzzles.rend(); ++it) {
        const PlacedStage& placed = (*it)->Placed();
        auto onDoor = AddNode<game::RaycastIDObjectLogicNode>(hall);
        onDoor->RaycastedObjectsIDs()->List().push_back(placed.doorId);
        auto open = AddNode<game::SetStageLogicNode>(hall);
        open->SetNewStageObjectID(placed.stageId);
        Connect(onDoor, open);
        // The second output is the miss. It leads to the test made in the previous pass, or to the
        // stage elsewhere for the last door.
        Connect(onDoor, miss, game::NodeSlotEnum::S2);
        miss = onDoor;
    }
    auto tap = AddEntry<game::InputCallEventVerifier>(hall);
    tap->SetInputCall(game::InputCallEnum::Click);
    // By now miss is the first door's test. Without puzzles it is still the node for elsewhere, so
    // each tap would lead there.
    Connect(tap, miss);
}

void AddPlacedPuzzles(const PlacedPuzzles& puzzles) {
    for (const auto& puzzle : puzzles) {
        const Placement& placement = puzzle->Where();
        const PlacedStage& placed = puzzle->Placed();
        // The door and the handler get the identifiers that the graphs already refer to: the
        // hall's tap tests look for doorId, and the pipe's minigame sends its end signal to
        // handlerId.
        AddStageControl(placed.stage, placed.stageId, placed.handlerId, placed.graph, placement.pivot);
        AddHallDoor(placement.door.name, placed.doorId, placement.door.position, placement.door.size);
        puzzle->AddPuzzle();
    }
}

}  // namespace content
