// The tile-path chest, played by finger on its arrow buttons: the marker walks the lid, the tiles it
// leaves flip closed behind it, and a lid covered to the last tile finishes in rings around it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/rendering/renderer.h"
#include "engine/transform.h"
#include "puzzles/ch5/ch5_chest_mini_game_base.h"
#include "support/log_capture.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH5_ChestMiniGameBase;
using game::CH5_TileBase;
using game::CH5_TileStateEnum;
using logic_test::Lines;

// A lid drawn row by row: 'S' the start tile (open), 'o' open, 'U' special, '#' closed; rows left out
// are closed. Tiles lie 0.3 apart on z = 10, the arrows to the right of the lid.
class TilePathChestTest : public puzzles_test::TouchFixture {
protected:
    // Call it once, first in a test, with a lid that holds one 'S': start is dereferenced below to
    // place the marker, so a lid without an 'S' would crash here. Given several, the last one
    // drawn would win.
    void Build(std::vector<std::string> lid) {
        {
            engine::BuildScope scope;
            ProbeSignals({"CLICKED_UP", "CLICKED_DOWN", "CLICKED_RIGHT", "CLICKED_LEFT", "chest", "chest_solved"});
            sounds = RecordSounds();
            base = engine::MakeAsset<engine::Material>("base");
            special = engine::MakeAsset<engine::Material>("special");
            // Checks tell the clips apart by name: a 0 in it goes with tiles that start closed, a
            // 180 with those that start open. The 0.5 s of the finish clips also sets the pace of
            // the rings, 0.5 - 0.04 = 0.46 s and a frame for each.
            closedClip = std::make_shared<engine::AnimationClip>("flip0", 2.0f);
            openClip = std::make_shared<engine::AnimationClip>("flip180", 0.2f);
            closedFinish = std::make_shared<engine::AnimationClip>("finish0", 0.5f);
            openFinish = std::make_shared<engine::AnimationClip>("finish180", 0.5f);
            auto* root = engine::GameObject::Create("tiles");
            marker = engine::GameObject::Create("marker");
            // Missing rows are filled in with closed tiles here, and rows cut short are filled per
            // column by the lookup below. So {"So"} still builds a whole grid, with two tiles open
            // in it.
            lid.resize(CH5_ChestMiniGameBase::LIMIT_ROWS, std::string(CH5_ChestMiniGameBase::LIMIT_COLUMNS, '#'));
            for (int row = 0; row < CH5_ChestMiniGameBase::LIMIT_ROWS; ++row)
                for (int column = 0; column < CH5_ChestMiniGameBase::LIMIT_COLUMNS; ++column) {
                    const char c = column < static_cast<int>(lid[row].size()) ? lid[row][column] : '#';
                    auto* go = engine::GameObject::Create("tile");
                    go->transform()->SetParent(root->transform(), false);
                    go->transform()->SetPosition(At(row, column));
                    go->AddComponent<engine::Renderer>()->SetSharedMaterial(c == 'U' ? special : base);
                    // The object is inactive while its tile gets its state, so whatever runs on
                    // activation finds the drawn state and not the default one. The renderer and
                    // its material are in place by then too.
                    go->SetActive(false);
                    auto* tile = go->AddComponent<CH5_TileBase>();
                    tile->tileState = c == '#' ? CH5_TileStateEnum::CLOSED : c == 'U' ? CH5_TileStateEnum::UNIQUE : CH5_TileStateEnum::OPENED;
                    go->SetActive(true);
                    if (c == 'S') start = tile;
                }
            up = MakePiece("up", {4, 1, 10});
            down = MakePiece("down", {4, -1, 10});
            right = MakePiece("right", {5, 0, 10});
            left = MakePiece("left", {3, 0, 10});
            marker->transform()->SetPosition(start->transform()->position());
            chest = ObjectWith<CH5_ChestMiniGameBase>("chest");
            chest->SetMgEndLogicHandlerID(handler->CompID());
            chest->SetLogicHandlerIDForCustomSignals(handler->CompID());
            chest->SetMgEndSignalValue("chest_solved");
            chest->startTile = start;
            chest->mainTile = marker;
            chest->rootTiles = root;
            chest->UP_ARROW = up;
            chest->DOWN_ARROW = down;
            chest->RIGHT_ARROW = right;
            chest->LEFT_ARROW = left;
            chest->animationClip0 = closedClip;
            chest->animationClip180 = openClip;
            chest->finishAnimation0 = closedFinish;
            chest->finishAnimation180 = openFinish;
            chest->baseMaterial = base;
            chest->specialMaterial = special;
            for (game::ActionObject* arrow : {up, down, right, left}) arrow->RecieverAnimators().emplace_back(chest);
        }
        // Runs after the build scope has closed, so the tests begin with a chest that has already
        // lived through one frame.
        Frames(1);
    }
    // Rows grow downwards and columns to the right: row 1, column 2 lies at x = -1.5 + 0.6 = -0.9
    // and y = 1.0 - 0.3 = 0.7.
    static engine::Vector3 At(int row, int column) {
        return {-1.5f + 0.3f * static_cast<float>(column), 1.0f - 0.3f * static_cast<float>(row), 10.0f};
    }
    // Presses an arrow and waits until the step (move and flip) is over.
    void Press(game::ActionObject* arrow) {
        Tap(arrow->transform()->position(), 16);
    }
    CH5_TileBase* Tile(int row, int column) const { return chest->TileAt(row, column); }
    // Compares the turn as an angle in degrees, since two quaternions with opposite signs can
    // stand for the same rotation. A tile counts as flipped only at the end of its half turn about
    // x, not on the way.
    bool Flipped(int row, int column) const {
        return engine::Quaternion::Angle(Tile(row, column)->transform()->localRotation(), engine::Quaternion::Euler(180, 0, 0)) < 0.01f;
    }
    // Checks the chest's own row and column as well as the marker object, because either could
    // move without the other.
    void ExpectMarkerAt(int row, int column) {
        EXPECT_EQ(chest->currentRow(), row);
        EXPECT_EQ(chest->currentColumn(), column);
        EXPECT_LT((marker->transform()->position() - At(row, column)).Magnitude(), 1e-4f);
    }

    puzzles_test::RecordingAudio* sounds = nullptr;
    std::shared_ptr<engine::Material> base, special;
    std::shared_ptr<engine::AnimationClip> closedClip, openClip, closedFinish, openFinish;
    engine::GameObject* marker = nullptr;
    CH5_TileBase* start = nullptr;
    game::ActionObject *up = nullptr, *down = nullptr, *right = nullptr, *left = nullptr;
    CH5_ChestMiniGameBase* chest = nullptr;
};

// The route is right, right, left, down. It crosses the special tile at (0,1) twice, and the lid
// counts as covered once the marker stands on (1,1), the last tile left open.
TEST_F(TilePathChestTest, ASpecialTileLeftTwiceClosesAndTheCoveredLidFinishesInRings) {
    Build({"SUo", "#o"});
    EXPECT_EQ(Tile(0, 0), start);
    ExpectMarkerAt(0, 0);

    Press(right);
    ExpectMarkerAt(0, 1);
    EXPECT_TRUE(Flipped(0, 0));
    EXPECT_EQ(Tile(0, 0)->tileState, CH5_TileStateEnum::CLOSED);
    EXPECT_EQ(Tile(0, 1)->compRenderer()->sharedMaterial(), base) << "the first arrival on the special tile";
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"chest_tile_move_S", "chest_tile_yellow_S", "chest_tile_rotate_S"}))
        << "no closed neighbour to attract";

    sounds->played.clear();
    Press(right);  // the special tile left once: open, not flipped
    ExpectMarkerAt(0, 2);
    // No rotate sound, as the special tile stays unflipped this time. The two finished sounds
    // match the two closed neighbours of (0,2): (0,3) and (1,2).
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"chest_tile_move_S", "chest_tile_finished_S", "chest_tile_finished_S"}));
    EXPECT_EQ(Tile(1, 2)->Animation->currentClipName(), "flip0") << "a closed neighbour plays its clip";
    EXPECT_EQ(Tile(0, 1)->tileState, CH5_TileStateEnum::OPENED);
    EXPECT_FALSE(Flipped(0, 1));
    Press(left);
    Press(down);  // left again: flipped
    ExpectMarkerAt(1, 1);
    EXPECT_TRUE(Flipped(0, 1));
    EXPECT_TRUE(Flipped(0, 2));
    // Neither the chest's name nor the solved signal is here yet: a covered lid is not reported as
    // stuck, and the end signal waits for the rings.
    EXPECT_EQ(Journal(), (Lines{"start CLICKED_RIGHT", "finish CLICKED_RIGHT", "start CLICKED_RIGHT", "finish CLICKED_RIGHT",
                                "start CLICKED_LEFT", "finish CLICKED_LEFT", "start CLICKED_DOWN", "finish CLICKED_DOWN"}));
    EXPECT_EQ(sounds->played.back(), "chest_tile_mg_finish_S");

    // Column 1: 8 rings, each waiting the finish clip less 0.04 s and a frame.
    ClearJournal();
    // Rings are counted from the marker at (1,1): (0,0) and (2,2) are one tile away, (3,1) is two.
    // The clip follows the state a tile started in, so (0,0) plays the open one although it is
    // closed by now.
    EXPECT_EQ(Tile(0, 0)->Animation->currentClipName(), "finish180") << "ring 1, a tile that started open";
    EXPECT_EQ(Tile(2, 2)->Animation->currentClipName(), "finish0") << "ring 1, a tile that started closed";
    EXPECT_FALSE(Tile(3, 1)->Animation->IsPlaying()) << "ring 2 has not started";
    Frames(9);
    EXPECT_EQ(Tile(3, 1)->Animation->currentClipName(), "finish0") << "ring 2";
    // At 10 frames a ring, 8 rings take 80. Less the 16 waited in the last press and the 9 above,
    // 55 remain, which stops just short of the end signal; the 20 after that go past it.
    Frames(8 * 10 - 9 - 16);
    EXPECT_EQ(Journal(), Lines{});
    Frames(20);
    EXPECT_EQ(Journal(), (Lines{"start chest_solved", "finish chest_solved"}));
}

// Up to column 4 the count is 9 - column, from column 5 on it is column + 1. The two halves are
// not mirrored: column 4 gives 5 and column 5 gives 6.
TEST_F(TilePathChestTest, TheRingCountFollowsTheMarkersColumn) {
    const std::array<int, 10> rings{9, 8, 7, 6, 5, 6, 7, 8, 9, 10};
    for (int column = 0; column < 10; ++column) EXPECT_EQ(CH5_ChestMiniGameBase::RingCount(column), rings[column]) << column;
}

TEST_F(TilePathChestTest, PressesThatCannotMoveOnlySignalAndPressesDuringAMoveAreIgnored) {
    Build({"So#"});
    Press(left);   // off the lid
    Press(up);     // off the lid
    Press(down);   // onto a closed tile
    ExpectMarkerAt(0, 0);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(Journal(), (Lines{"start CLICKED_LEFT", "finish CLICKED_LEFT", "start CLICKED_UP", "finish CLICKED_UP",
                                "start CLICKED_DOWN", "finish CLICKED_DOWN"}));
    ClearJournal();
    // No frames are waited after the tap, so the next one falls inside the move. It leaves no
    // signal at all, unlike the blocked presses above, which still send theirs.
    Tap(right->transform()->position(), 0);
    EXPECT_TRUE(chest->tileIsMoving());
    Tap(left->transform()->position(), 0);
    EXPECT_EQ(Journal(), (Lines{"start CLICKED_RIGHT", "finish CLICKED_RIGHT"}));
    Frames(16);
    ExpectMarkerAt(0, 1);
}

// Stuck means no open neighbour while an open tile remains elsewhere. From (0,1) the start has
// closed behind the marker and (1,0) cannot be reached, so the object's name, "chest", is sent as
// the signal.
TEST_F(TilePathChestTest, AStuckMarkerSendsTheChestsNameAndTheResetRestoresTheLid) {
    Build({"SU", "o"});
    Press(right);  // stuck on the special tile, with a tile open below the start
    EXPECT_EQ(Journal(), (Lines{"start CLICKED_RIGHT", "finish CLICKED_RIGHT", "start chest", "finish chest"}));
    CallByName(*chest, "REFLNODE_resetMiniGame", {});
    ExpectMarkerAt(0, 0);
    EXPECT_EQ(Tile(0, 0)->tileState, CH5_TileStateEnum::OPENED);
    EXPECT_FALSE(Flipped(0, 0));
    EXPECT_EQ(Tile(0, 1)->tileState, CH5_TileStateEnum::UNIQUE);
    EXPECT_EQ(Tile(0, 1)->compRenderer()->sharedMaterial(), special) << "the special tile shows its material again";
    EXPECT_EQ(Tile(1, 0)->compRenderer()->sharedMaterial(), base);

    ClearJournal();
    // The same lid is now left the other way, which works only if the reset has opened (0,0) again
    // and put the marker back on it.
    Press(down);  // stuck again, the special tile open
    ExpectMarkerAt(1, 0);
    EXPECT_EQ(Journal(), (Lines{"start CLICKED_DOWN", "finish CLICKED_DOWN", "start chest", "finish chest"}));
    ClearJournal();
    CallByName(*chest, "REFLNODE_resetMiniGameButton", {});
    EXPECT_EQ(Journal(), (Lines{"start chest", "finish chest"}));
}

TEST_F(TilePathChestTest, AResetDuringAMoveStopsItBeforeItTouchesTheResetLid) {
    Build({"So"});
    Tap(right->transform()->position(), 3);
    // If the step were already over, the checks below would pass without testing anything, so the
    // test stops here.
    ASSERT_TRUE(chest->tileIsMoving());
    chest->REFLNODE_resetMiniGame();
    EXPECT_FALSE(chest->tileIsMoving());
    // Longer than the 16 frames a whole step is given, so a move or flip that survived the reset
    // would show up by now.
    Frames(20);
    ExpectMarkerAt(0, 0);
    EXPECT_EQ(Tile(0, 0)->tileState, CH5_TileStateEnum::OPENED);
    EXPECT_FALSE(Flipped(0, 0));
    Press(right);
    ExpectMarkerAt(0, 1);
}

// With a duration of 0, progress worked out as time over duration could become NaN and spoil the
// marker's position. The step must instead finish within the 2 frames waited, flip included.
TEST_F(TilePathChestTest, AZeroMoveDurationMovesAtOnceWithABugReportLine) {
    Build({"So"});
    testing_support::LogCapture log;
    chest->MovementDuration = 0.0f;
    chest->MovementDurationRotation = 0.0f;
    Tap(right->transform()->position(), 2);
    ExpectMarkerAt(0, 1);
    EXPECT_TRUE(Flipped(0, 0));
    EXPECT_TRUE(log.Contains("duration is 0"));
    EXPECT_FALSE(std::isnan(marker->transform()->position().x));
}

}  // namespace
