#pragma once
// The puzzles placed in the sample chapter: their assets, the hall's taps on their doors and their
// scene objects, all made from the chapter's one list of placements.

#include <memory>
#include <vector>

#include "content/placement.h"

namespace content {

using PlacedPuzzles = std::vector<std::shared_ptr<const PlacedPuzzle>>;

// The chapter's placements, in the order the scene builds them.
const std::vector<Placement>& ChapterPlacements();

// Makes every placement's assets in their save order; the result is in the list's order.
PlacedPuzzles MakePlacedPuzzles(ChapterFrame& chapter);

// The hall's tap: on a placed puzzle's door it opens the puzzle's stage, on no door it goes to the
// stage `elsewhere`. The doors are tested in the list's order.
void AddHallTaps(game::LogicGraph& hall, const PlacedPuzzles& puzzles, const std::shared_ptr<game::ObjectID>& elsewhere);

// For each placed puzzle: its stage, its door in the hall and the puzzle's own objects.
void AddPlacedPuzzles(const PlacedPuzzles& puzzles);

}  // namespace content
