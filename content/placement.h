#pragma once
// One puzzle placed in the sample chapter: on a stage of its own, entered by a tap on its door in the
// hall. The chapter's list of placements (placements.cpp) makes every placed puzzle's assets, the
// hall's door taps and the puzzles' scene objects; placing a puzzle is its content file and one line
// of that list.

#include <memory>
#include <string>
#include <utility>

#include "engine/math/vector3.h"

namespace game {
class LogicGraph;
class ObjectID;
class ProgressValueNode;
class Stage;
class StagesGraph;
class ValueGraph;
}  // namespace game

namespace content {

// The part of the chapter a placed puzzle's assets join: the stages, the hall it is reached from and
// goes back to, the progress that records it and the start graph that restores it at a load.
struct ChapterFrame {
    std::shared_ptr<game::StagesGraph> stages;
    std::shared_ptr<game::Stage> hall;
    std::shared_ptr<game::ObjectID> hallId;
    std::shared_ptr<game::ValueGraph> progress;
    std::shared_ptr<game::LogicGraph> startGraph;
};

// What every placed puzzle has: its stage with its graph, the identifiers of the stage, of the
// graph's handler, of the minigame and of the door, and the progress value of the solved puzzle.
struct PlacedStage {
    std::shared_ptr<game::Stage> stage;
    std::shared_ptr<game::ObjectID> stageId, handlerId, minigameId, doorId;
    std::shared_ptr<game::LogicGraph> graph;
    std::shared_ptr<game::ProgressValueNode> solved;
};

struct Placement;

// A placed puzzle's assets, made once per run; AddPuzzle builds the puzzle's own objects in a scene.
class PlacedPuzzle {
public:
    virtual ~PlacedPuzzle() = default;
    virtual const Placement& Where() const = 0;
    virtual const PlacedStage& Placed() const = 0;
    virtual void AddPuzzle() const = 0;
};

using PuzzleBuilder = std::shared_ptr<const PlacedPuzzle> (*)(const Placement&, ChapterFrame&);

struct HallDoor {
    // A constructor rather than a braced aggregate: GCC 12 takes the name of an aggregate's temporary
    // in the placement list for uninitialised.
    HallDoor(std::string doorName, engine::Vector3 at, engine::Vector3 colliderSize = {0.3f, 0.4f, 0.1f})
        : name(std::move(doorName)), position(at), size(colliderSize) {}
    std::string name;          // the door object's name
    engine::Vector3 position;  // in the hall's view
    engine::Vector3 size;      // of its collider
};

struct Placement {
    std::string name;         // the base of the puzzle's identifiers
    std::string stage;        // the stage's name, "<stage> graph" its graph's
    HallDoor door;
    engine::Vector3 pivot;    // where the stage looks
    std::string solvedValue;  // the checkpoint value set to 1 when solved
    std::string endSignal;    // the minigame's end signal
    // The place of the puzzle's progress values among the placed puzzles' in the chapter's save, as
    // saved games have them; the assets are made in this order. A new placement takes the next one.
    int saveOrder;
    PuzzleBuilder build;
};

// The identifiers of a placement's stage, handler, minigame and door, derived from its name.
void MakePlacementIds(const Placement& placement, PlacedStage& placed);

// A builder for the list: Make(placement, chapter) makes the assets (derived from PlacedStage), Add(assets)
// builds the puzzle's objects.
template <class Assets, auto Make, auto Add>
std::shared_ptr<const PlacedPuzzle> Place(const Placement& placement, ChapterFrame& chapter) {
    struct Puzzle final : PlacedPuzzle {
        Puzzle(const Placement& p, Assets a) : placement(p), assets(std::move(a)) {}
        const Placement& Where() const override { return placement; }
        const PlacedStage& Placed() const override { return assets; }
        void AddPuzzle() const override { Add(assets); }
        const Placement& placement;
        Assets assets;
    };
    return std::make_shared<Puzzle>(placement, Make(placement, chapter));
}

}  // namespace content
