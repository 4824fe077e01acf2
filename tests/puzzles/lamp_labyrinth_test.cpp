// The lamp labyrinth, played by finger: the lamp is dragged along the tracks of the tiles, from tile to
// tile where the tracks meet, while tiles slide into empty cells or turn in quarter turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch1/ch1_lamp_labyrinth_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH1_LampLabyrinth_MG_ActionAnimator;
using game::CH1_LampLabyrinth_MG_Angle;
using CrossEdge = game::ActionAnimatorCrossTile::CrossEdge;
using logic_test::Lines;

// Decides which animator AddTile gives the cell: a linear one for Slide, an angular one for Turn.
// A Fixed tile gets neither.
enum class Kind { Fixed, Slide, Turn };
// The sides are those of the unturned tile. Turning the tile moves them: T is open north and south
// here, and after one quarter turn counter-clockwise it is open west and east on the board.
struct Open {
    bool west, east, north, south;
};

// A board of 3 by 3 cells, one unit apart at z = 10, row 0 on top (north), x = column - 1, y = 1 - row:
//   0 S turning, track west-east (the lamp starts here)   1 T turning, track north-south   2 F final, open west
//   3 K sliding, all open (boxed in)                       4 B fixed, all open             5 empty
//   6 empty                                                7 M sliding, west-east          8 empty
// The tracks lie 0.6 in front of the tiles; each tile has a cover that flips open by 180 degrees about x.
class LampLabyrinthTest : public puzzles_test::TouchFixture {
protected:
    // The order matters: the minigame has to exist before the lamp and the tiles, which list it as
    // their receiver, and the cells have to be filled before SetTiles takes them over.
    LampLabyrinthTest() {
        {
            engine::BuildScope scope;
            // The minigame's end signal goes to the handler, and this verifier waits there for the
            // same text. A solved board therefore shows up in the journal as the start and finish
            // of the probe "lamp_home".
            auto done = AddVerifier<game::CustomSignalEventVerifier>();
            done->SetCustomSignal("lamp_home");
            Connect(done, Probe("lamp_home"));
            sounds = RecordSounds();
            trackTuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("track tuning");
            trackTuning->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            trackTuning->SetSnapSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            trackTuning->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 1.0f, 100000.0f));
            trackTuning->SetMinimalMovement(0.001f);
            trackTuning->SetMinimalSnappingMovement(0.001f);
            turnTuning = engine::MakeAsset<game::AnimatorMovableAngularData>("turn tuning");
            turnTuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            turnTuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            turnTuning->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 1.0f, 100000.0f));
            turnTuning->SetMinimalMovement(0.001f);
            turnTuning->SetMinimalSnappingMovement(0.001f);

            minigame = ObjectWith<CH1_LampLabyrinth_MG_ActionAnimator>("labyrinth");
            // The lamp stands at the centre of cell 0 and at z 9.4, level with the tracks, which
            // lie 0.6 in front of the tiles at z 10.
            lamp = MakePiece("lamp", {-1, 1, 9.4f}, 0.2f);
            lamp->RecieverAnimators().emplace_back(minigame);
            std::vector<game::CH1_LampLabyrinth_MG_TileDesc> cells;
            for (int i = 0; i < 9; ++i) {
                // All nine descriptors are made before AddTile takes references to some of them,
                // since a growing vector could move its elements. Cells 5, 6 and 8 get nothing
                // more than an index and a position, which is what makes them empty.
                cells.emplace_back(i);
                cells.back().StaticDummyPosition = engine::GameObject::Create("cell" + std::to_string(i))->transform();
                cells.back().StaticDummyPosition->SetPosition(CellAt(i));
            }
            AddTile(cells[0], "S", Kind::Turn, {true, true, false, false});
            AddTile(cells[1], "T", Kind::Turn, {false, false, true, true});
            AddTile(cells[2], "F", Kind::Fixed, {true, false, false, false});
            AddTile(cells[3], "K", Kind::Slide, {true, true, true, true});
            AddTile(cells[4], "B", Kind::Fixed, {true, true, true, true});
            AddTile(cells[7], "M", Kind::Slide, {true, true, false, false});
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("lamp_home");
            minigame->SetTiles(std::move(cells));
            minigame->SetRowsCount(3);
            minigame->SetColumnsCount(3);
            minigame->SetFinalCrossTile(tracks["F"]);
            minigame->SetTileEdgeDetection(0.1f);
            std::vector<game::CH1_LampLabyrinth_MG_AngleVal> angles;
            // Five entries cover four angles, because phase 1 is the same stand as phase 0: for k
            // = 4 the remainder is 0 again. Each range reaches 0.05 to both sides, so one quarter
            // turn is recognised from 0.2 to 0.3 and a phase such as 0.125 belongs to no angle.
            for (int k = 0; k <= 4; ++k) angles.push_back({static_cast<CH1_LampLabyrinth_MG_Angle>(k % 4), Range(0.25f * static_cast<float>(k), 0.05f, 0.05f)});
            minigame->SetAngleValues(angles);
            // With the least and the greatest rate equal, all covers turn at one known speed, so
            // the tests can wait a fixed number of frames for a flip.
            minigame->SetTurningTileMaxDegreesDeltaMin(1800.0f);  // a flip takes two frames
            minigame->SetTurningTileMaxDegreesDeltaMax(1800.0f);
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    // Cell 7, for example, has column 1 and row 2 (7 / 3 in whole numbers), which gives (0, -1,
    // 10).
    static engine::Vector3 CellAt(int i) { return {static_cast<float>(i % 3) - 1.0f, 1.0f - static_cast<float>(i / 3), 10.0f}; }

    // Builds one tile with its cover and its tracks and writes them into the cell's descriptor.
    // The cell passed in belongs to the constructor's vector, so this has to run before SetTiles.
    void AddTile(game::CH1_LampLabyrinth_MG_TileDesc& cell, const std::string& name, Kind kind, Open open) {
        engine::BuildScope scope;
        game::ActionObject* tile = MakePiece(name, CellAt(cell.Index), 0.9f);
        tile->RecieverAnimators().emplace_back(minigame);
        pieces[name] = tile;
        auto* cover = engine::GameObject::Create(name + "Cover")->transform();
        cover->SetPosition(CellAt(cell.Index));
        // The cover is attached before the cross object, which makes it the tile's first child.
        // The slide test finds it again through GetChild(0), so swapping the two would break that
        // test.
        cover->SetParent(tile->transform(), true);

        auto* crossObject = engine::GameObject::Create(name + "Cross");
        // The object stays inactive while its component receives the tracks, sides and starting
        // part, and is switched on at the end. The component thus starts its work with everything
        // set; the track objects below are handled in the same way.
        crossObject->SetActive(false);
        crossObject->transform()->SetPosition(CellAt(cell.Index) + engine::Vector3(0, 0, -0.6f));
        crossObject->transform()->SetParent(tile->transform(), true);
        auto track = [&](const char* part) {
            auto* go = engine::GameObject::Create(name + part);
            go->transform()->SetParent(crossObject->transform(), false);
            go->SetActive(false);
            auto* linear = go->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
            linear->SetAnimatorData_MovableSimple(trackTuning);
            // Phase 0.5 is the middle of the track, so a track starts at its tile's centre and not
            // at one of its ends.
            linear->SetInitPhase(0.5f);
            go->SetActive(true);
            return linear;
        };
        auto* cross = crossObject->AddComponent<game::ActionAnimatorCrossTile>();
        cross->SetHorizontalLinear(track("Horizontal"));
        cross->SetVerticalLinear(track("Vertical"));
        // Half a cell to each side, so tracks of neighbouring tiles end at the same point: S
        // covers x -1.5 to -0.5 and T, once turned, -0.5 to 0.5.
        cross->SetCenterToSideDistance(0.5f);
        cross->SetWestOpen(open.west);
        cross->SetEastOpen(open.east);
        cross->SetNorthOpen(open.north);
        cross->SetSouthOpen(open.south);
        // The starting part has to be one that is open. T has neither west nor east and starts on
        // the vertical track; a tile open on all sides takes the horizontal one.
        cross->SetStartingCrossPart(open.west || open.east ? game::ActionAnimatorCrossTile::CrossPart::Horizontal
                                                             : game::ActionAnimatorCrossTile::CrossPart::Vertical);
        crossObject->SetActive(true);
        tracks[name] = cross;

        cell.CrossTile = cross;
        cell.MovableTile = tile;
        cell.TileTransformRoot = cover;
        if (kind == Kind::Slide) {
            auto* slide = ObjectWith<game::ActionAnimatorTriggerMovableLinear>(name + "Slide");
            // The two ends get no position here, because the run depends on the cells that are
            // empty when the tile is held. For M in cell 7 it reaches from cell 6 to cell 8.
            slide->SetStartObject(engine::GameObject::Create(name + "SlideStart")->transform());
            slide->SetEndObject(engine::GameObject::Create(name + "SlideEnd")->transform());
            slide->SetAnimatedActionObject(tile);
            slide->SetAnimatorData_MovableSimple(trackTuning);
            // The tile already stands in its cell, and the ends of the slide mean nothing yet, so
            // the animator must not place the tile on its line at the start.
            slide->SetInitObjectPositionOnStartUp(false);
            cell.MovableTileLinearAnimator = slide;
            slides[name] = slide;
        } else if (kind == Kind::Turn) {
            auto* turn = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name + "Turn");
            turn->SetAnimationPivot(tile->transform());
            turn->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
            turn->SetLooped(true);
            turn->SetEndAngle(360.0f);
            turn->SetAnimatedActionObject(tile);
            turn->SetAnimatorData_MovableAngular(turnTuning);
            turn->SetAnimatorData_MovableSimple(turnTuning);
            // The five ranges cover the whole circle without a gap: 0 to 0.125, 0.125 to 0.375,
            // and so on up to 0.875 to 1. Wherever a turning tile is let go, it has a quarter
            // position to snap to. These ranges are wider than the angle values of the minigame.
            turn->SetSnaps({Range(0.0f, 0.125f, 0.0f), Range(0.25f, 0.125f, 0.125f), Range(0.5f, 0.125f, 0.125f),
                            Range(0.75f, 0.125f, 0.125f), Range(1.0f, 0.0f, 0.125f)});
            cell.MovableTileAngular = turn;
            turns[name] = turn;
        }
    }

    // Gives the minigame's own descriptor, not the one the constructor filled, so it shows the
    // changes made when a tile is moved or turned.
    game::CH1_LampLabyrinth_MG_TileDesc& Cell(int i) { return minigame->Tiles()[i]; }
    int LampCell() { return minigame->CurrentTileDesc()->Index; }
    engine::Vector3 LampAt() const { return lamp->transform()->position(); }
    // A quarter turn counter-clockwise of a turning tile, by a grip near its corner.
    void TurnQuarter(const std::string& name, float degrees = 90.0f) {
        // The grip starts at 45 degrees, 0.42 from the centre, which is about 0.3 to the right and
        // 0.3 up and so inside the 0.9 wide tile. The arc is drawn in three straight parts; for a
        // quarter turn they span 30 degrees each and come no nearer to the centre than about 0.41.
        const engine::Vector3 c = pieces[name]->transform()->position();
        const float r = 0.42f;
        auto at = [&](float deg) {
            const float a = (45.0f + deg) * 3.14159265f / 180.0f;
            return c + engine::Vector3(r * std::cos(a), r * std::sin(a), 0);
        };
        DragPath({at(0), at(degrees / 3), at(2 * degrees / 3), at(degrees)}, 10, 10);
        Frames(20);
    }
    // The finger on the lamp, held, and moved on from where it is.
    void PressLamp() {
        // The finger's place is kept apart from the lamp's. The lamp can be held back at a closed
        // edge while the finger goes on, and the next glide has to start at the finger, or the
        // pointer would jump.
        finger = LampAt();
        Press(finger);
    }
    void GlideLamp(engine::Vector3 to, int frames = 15) {
        Glide(finger, to, frames);
        finger = to;
        // The finger rests while the lamp catches up, so that a test reads where the lamp has come
        // to a stop.
        Frames(10);
    }
    void LiftLamp() {
        Lift();
        Frames(10);
    }
    int Sounds() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), "lamp_turn_S")); }
    // The angle is taken relative to the tile, so a turned tile doesn't disturb it: 0 is shut, 180
    // is open. The cover is looked up through the cell and is that of the tile standing there now.
    float CoverAngle(int cell) { return engine::Quaternion::Angle(Cell(cell).TileTransformRoot->localRotation(), engine::Quaternion::Identity()); }

    std::shared_ptr<game::AnimatorMovableSimpleData> trackTuning;
    std::shared_ptr<game::AnimatorMovableAngularData> turnTuning;
    // These maps go by the tile's name and still find a tile after it has changed cells, while
    // Cell goes by the place on the board. The slide test compares the two to see where M has
    // gone.
    std::map<std::string, game::ActionObject*> pieces;
    std::map<std::string, game::ActionAnimatorCrossTile*> tracks;
    std::map<std::string, game::ActionAnimatorTriggerMovableLinear*> slides;
    std::map<std::string, game::ActionAnimatorTriggerMovableAngular*> turns;
    puzzles_test::RecordingAudio* sounds = nullptr;
    game::ActionObject* lamp = nullptr;
    CH1_LampLabyrinth_MG_ActionAnimator* minigame = nullptr;
    engine::Vector3 finger;
};

TEST_F(LampLabyrinthTest, TheLampReachesTheFinalTileOnceTheMiddleTileIsTurned) {
    // Unturned, the middle track is closed to the west: the lamp stops at the end of its own tile.
    PressLamp();
    // The finger goes on to x 1.2, but the lamp stops at -0.5, the east end of S's track (centre
    // -1 plus 0.5), since unturned T has no opening to the west.
    GlideLamp({1.2f, 1, 9.4f}, 30);
    EXPECT_EQ(LampCell(), 0);
    EXPECT_NEAR(LampAt().x, -0.5f, 0.06f);
    LiftLamp();
    EXPECT_EQ(Journal(), Lines{});

    TurnQuarter("T");
    EXPECT_EQ(Cell(1).CurrentAngle, CH1_LampLabyrinth_MG_Angle::CCW1);
    EXPECT_NEAR(turns["T"]->CurrentAngle(), 90.0f, 0.01f);
    // The lamp rests at the open edge now, but only a dragged lamp crosses: holding a tile does not.
    Drag(CellAt(3), CellAt(3) + engine::Vector3(0.5f, 0, 0), 10, 5);
    EXPECT_EQ(LampCell(), 0);

    PressLamp();
    GlideLamp({0, 1, 9.4f}, 20);
    EXPECT_EQ(LampCell(), 1);
    EXPECT_NEAR(LampAt().x, 0.0f, 0.03f);
    GlideLamp({1.2f, 1, 9.4f}, 20);
    EXPECT_EQ(LampCell(), 2);
    // Checked before the finger is lifted: entering the final tile is enough to send the signal,
    // and the lamp needn't be let go there.
    EXPECT_EQ(Journal(), (Lines{"start lamp_home", "finish lamp_home"}));
    LiftLamp();
    // The closing pass: every cover shut.
    for (int i : {0, 1, 2, 3, 4, 7}) EXPECT_LT(CoverAngle(i), 1.0f) << i;
}

TEST_F(LampLabyrinthTest, TheLampCrossesNoEdgeUntilItLeavesTheEdgeZonesOfItsNewTile) {
    TurnQuarter("T");
    PressLamp();
    // The tiles meet at x -0.5, so this ends 0.02 inside T. The edge zone of 0.1 reaches to -0.4,
    // and as long as the lamp is within it, JustMovedToNeighbor keeps it from crossing again.
    // Without that rule a lamp resting on the border could change tiles back and forth.
    GlideLamp({-0.48f, 1, 9.4f}, 20);  // just into the middle tile, at its west end
    ASSERT_EQ(LampCell(), 1);
    EXPECT_TRUE(minigame->JustMovedToNeighbor);
    GlideLamp({-1.0f, 1, 9.4f}, 10);  // straight back: not yet
    EXPECT_EQ(LampCell(), 1);
    GlideLamp({0.0f, 1, 9.4f}, 10);  // out of the zone
    EXPECT_FALSE(minigame->JustMovedToNeighbor);
    GlideLamp({-1.0f, 1, 9.4f}, 20);
    EXPECT_EQ(LampCell(), 0);

    // Each entry into the final tile sends the end signal.
    GlideLamp({1.2f, 1, 9.4f}, 40);
    ASSERT_EQ(LampCell(), 2);
    GlideLamp({0.0f, 1, 9.4f}, 20);
    ASSERT_EQ(LampCell(), 1);
    GlideLamp({1.2f, 1, 9.4f}, 20);
    EXPECT_EQ(LampCell(), 2);
    EXPECT_EQ(Journal(), (Lines{"start lamp_home", "finish lamp_home", "start lamp_home", "finish lamp_home"}));
}

// The lamp is in the corner cell 0, so the block of cells around it is cut down to 0, 1, 3 and 4.
// The tiles in 2 and 7 lie outside it and stay shut, which explains four sounds for six tiles.
TEST_F(LampLabyrinthTest, TheFirstHoldFlipsTheBlockAroundTheLampOpenAndTheRestClosed) {
    EXPECT_FALSE(minigame->FirstTimeTurnOntiles);
    Frames(5);
    EXPECT_EQ(Sounds(), 0);  // nothing flips before anything is held
    PressLamp();
    Frames(4);
    EXPECT_TRUE(minigame->FirstTimeTurnOntiles);
    EXPECT_EQ(minigame->RoutineID, 1);
    for (int i : {0, 1, 3, 4}) EXPECT_NEAR(CoverAngle(i), 180.0f, 1.0f) << i;
    for (int i : {2, 7}) EXPECT_LT(CoverAngle(i), 1.0f) << i;
    EXPECT_EQ(Sounds(), 4);  // the closed ones are already shut
    LiftLamp();
    PressLamp();
    Frames(2);
    EXPECT_EQ(minigame->RoutineID, 1);  // only once
}

TEST_F(LampLabyrinthTest, ASlideRunsAlongTheEmptyCellsOfItsRowAndTakesTheNearestCell) {
    // A distance left from another run is measured again from where the tile stands: no jump.
    slides["M"]->SetCurrentDistance(0.0f);
    pointer.MovePointer(Screen(CellAt(7)));
    pointer.PressButton(0);
    Frames(1);
    pointer.MovePointer(Screen(CellAt(7) + engine::Vector3(0.05f, 0, 0)));
    Frames(5);
    EXPECT_NEAR(pieces["M"]->transform()->position().x, 0.05f, 0.02f);
    pointer.ReleaseButton(0);
    Frames(30);
    EXPECT_NEAR(pieces["M"]->transform()->position().x, 0.0f, 0.01f);

    // x 0.9 is 1.9 along a run of length 2, phase 0.95, and so falls to the last snap, whose range
    // begins at 0.75. M therefore ends in cell 8.
    Drag(CellAt(7), {0.9f, -1, 10}, 20, 10);
    // The run is 6..8: three snaps at 0, 0.5 and 1, each half a step wide.
    const auto& snaps = slides["M"]->Snaps();
    ASSERT_EQ(snaps.size(), 3u);
    const std::array<float, 3> phases{0.0f, 0.5f, 1.0f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(snaps[k]->Phase(), phases[k]);
        EXPECT_FLOAT_EQ(snaps[k]->RangePlus(), 0.25f);
        EXPECT_FLOAT_EQ(snaps[k]->RangeMinus(), 0.25f);
    }
    Frames(20);
    // The tile, its track and its cover move to the new cell together and the old cell is left
    // empty, while the index stays with the place. If one of them stayed behind, the lamp would be
    // tested against the wrong track.
    EXPECT_EQ(Cell(8).MovableTile.get(), pieces["M"]);
    EXPECT_EQ(Cell(8).CrossTile.get(), tracks["M"]);
    EXPECT_EQ(Cell(8).TileTransformRoot.get(), pieces["M"]->transform()->GetChild(0));
    EXPECT_FALSE(Cell(7).CrossTile);
    EXPECT_FALSE(Cell(7).MovableTile);
    EXPECT_EQ(Cell(8).Index, 8);
    EXPECT_NEAR(pieces["M"]->transform()->position().x, 1.0f, 0.01f);
    EXPECT_EQ(minigame->LinearStartingDesc(), nullptr);
    EXPECT_EQ(minigame->LinearOrAngularAnimator(), nullptr);

    // Released nearest its own cell: nothing changes and it slides back.
    Drag(CellAt(8), {0.7f, -1, 10}, 10, 2);
    Frames(20);
    EXPECT_EQ(Cell(8).MovableTile.get(), pieces["M"]);
    EXPECT_NEAR(pieces["M"]->transform()->position().x, 1.0f, 0.01f);

    // Back west over two cells: the slide takes its distance from where the tile stands.
    Drag(CellAt(8), {-1.0f, -1, 10}, 30, 10);
    Frames(20);
    EXPECT_EQ(Cell(6).MovableTile.get(), pieces["M"]);
    EXPECT_NEAR(pieces["M"]->transform()->position().x, -1.0f, 0.01f);
}

TEST_F(LampLabyrinthTest, TilesThatCannotMoveStayAndTheHoldStillRunsTheLampTest) {
    struct Case {
        const char* tile;
        int cell;
    };
    // K is boxed in by B; S carries the lamp; B is fixed.
    for (const Case& c : {Case{"K", 3}, Case{"S", 0}, Case{"B", 4}}) {
        const engine::Quaternion rotation = pieces[c.tile]->transform()->rotation();
        // Every tile is tried with both gestures, an arc and a straight pull to the east,
        // whichever of them its kind would answer to.
        TurnQuarter(c.tile);
        Drag(CellAt(c.cell), CellAt(c.cell) + engine::Vector3(0.8f, 0, 0), 10, 5);
        EXPECT_LT((pieces[c.tile]->transform()->position() - CellAt(c.cell)).Magnitude(), 1e-4f) << c.tile;
        EXPECT_LT(engine::Quaternion::Angle(pieces[c.tile]->transform()->rotation(), rotation), 1e-3f) << c.tile;
        EXPECT_EQ(Cell(c.cell).MovableTile.get(), pieces[c.tile]) << c.tile;
        EXPECT_EQ(Cell(c.cell).CurrentAngle, CH1_LampLabyrinth_MG_Angle::CCW0) << c.tile;
    }
    EXPECT_TRUE(minigame->FirstTimeTurnOntiles);  // the boxed-in tile's hold ran the first pass
    EXPECT_EQ(LampCell(), 0);
}

TEST_F(LampLabyrinthTest, ATurnReleasedBetweenTheQuarterRangesCountsAsNoTurn) {
    // 45 of 360 degrees is phase 0.125, between the end of the first angle range at 0.05 and the
    // start of the next at 0.2. The snap ranges meet exactly there, so the test looks at the
    // recorded angle and not at where the tile comes to rest.
    TurnQuarter("T", 45.0f);  // phase 0.125: no angle range holds it
    EXPECT_EQ(Cell(1).CurrentAngle, CH1_LampLabyrinth_MG_Angle::CCW0);
}

TEST_F(LampLabyrinthTest, WithoutAnEdgeZoneTheLampNeverLeavesItsTile) {
    // T is turned as in the solving test, so its track is open towards the lamp and the missing
    // zone is the one thing that keeps the lamp in cell 0.
    minigame->SetTileEdgeDetection(0.0f);
    TurnQuarter("T");
    PressLamp();
    GlideLamp({1.2f, 1, 9.4f}, 30);
    EXPECT_EQ(LampCell(), 0);
    LiftLamp();
    EXPECT_EQ(Journal(), Lines{});
}

TEST(LampLabyrinthGrid, QuarterTurnsAndNeighbours) {
    using L = CH1_LampLabyrinth_MG_ActionAnimator;
    struct Turned {
        CrossEdge local;
        CH1_LampLabyrinth_MG_Angle angle;
        CrossEdge grid;
    };
    // A quarter turn counter-clockwise takes east to north, north to west, west to south and south
    // to east; three of them take north to east. Each row is also read backwards, as GridToLocal
    // has to undo LocalToGrid for the same angle.
    const Turned turned[] = {{CrossEdge::East, CH1_LampLabyrinth_MG_Angle::CCW1, CrossEdge::North},
                             {CrossEdge::North, CH1_LampLabyrinth_MG_Angle::CCW1, CrossEdge::West},
                             {CrossEdge::North, CH1_LampLabyrinth_MG_Angle::CCW3, CrossEdge::East},
                             {CrossEdge::South, CH1_LampLabyrinth_MG_Angle::CCW2, CrossEdge::North},
                             {CrossEdge::West, CH1_LampLabyrinth_MG_Angle::CCW0, CrossEdge::West},
                             {CrossEdge::None, CH1_LampLabyrinth_MG_Angle::CCW2, CrossEdge::None}};
    for (const Turned& t : turned) {
        EXPECT_EQ(L::LocalToGrid(t.local, t.angle), t.grid) << int(t.local) << " " << int(t.angle);
        EXPECT_EQ(L::GridToLocal(t.grid, t.angle), t.local) << int(t.grid) << " " << int(t.angle);
    }

    // This test has no fixture, so it makes its own runtime, and does so before it creates the
    // first object.
    engine::Runtime runtime;
    auto* board = engine::GameObject::Create("board")->AddComponent<L>();
    std::vector<game::CH1_LampLabyrinth_MG_TileDesc> cells;
    for (int i = 0; i < 7; ++i) cells.emplace_back(i);  // 3 columns, the last row short
    board->SetTiles(std::move(cells));
    board->SetColumnsCount(3);
    struct Neighbor {
        int cell;
        CrossEdge direction;
        int expected;
    };
    // The rows are 0 1 2, 3 4 5 and 6. Cells 2 and 3 follow each other by number but lie in
    // different rows, so neither is the other's neighbour; south of 4 would be 7, which doesn't
    // exist. Such cases give -1.
    const Neighbor neighbors[] = {{4, CrossEdge::North, 1}, {4, CrossEdge::South, -1}, {3, CrossEdge::South, 6},
                                  {2, CrossEdge::East, -1}, {3, CrossEdge::West, -1},        {1, CrossEdge::North, -1},
                                  {5, CrossEdge::West, 4},  {6, CrossEdge::East, -1},        {0, CrossEdge::None, -1}};
    for (const Neighbor& n : neighbors) EXPECT_EQ(board->NeighborIndex(n.cell, n.direction), n.expected) << n.cell << " " << int(n.direction);

    // Values outside the limits are drawn to the nearest allowed one and not refused: 40 columns
    // become 15, 0 rows become 1, and starting index 12 becomes 6, the last of the seven cells.
    // The index check needs the tiles set above.
    board->SetColumnsCount(40);
    EXPECT_EQ(board->ColumnsCount(), 15);
    board->SetRowsCount(0);
    EXPECT_EQ(board->RowsCount(), 1);
    board->SetIndexOfStartingTileDescriptor(12);
    EXPECT_EQ(board->IndexOfStartingTileDescriptor(), 6);
}

}  // namespace
