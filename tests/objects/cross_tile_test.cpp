// The cross tile: hand-over between its two tracks at the centre, the open arms, the edges it
// reports to the board.

#include <gtest/gtest.h>

#include "engine/transform.h"
#include "objects/action_animator_cross_tile.h"
#include "tests/objects/objects_fixture.h"

namespace {

using game::ActionAnimatorCrossTile;
using game::ActionAnimatorTriggerMovableLinear;
using CrossPart = ActionAnimatorCrossTile::CrossPart;
using CrossEdge = ActionAnimatorCrossTile::CrossEdge;

// A tile at the origin with arms of 0.25 (tracks of 0.5 with all arms open) and a piece at its centre.
class CrossTileFixture : public objects_test::ObjectsFixture {
protected:
    // Builds the tile with the chosen arms, its two tracks and a piece at the centre. West and
    // south are the start sides of the tracks, east and north the end sides. A closed arm moves
    // that end of the track to the centre.
    void Build(bool west = true, bool east = true, bool north = true, bool south = true) {
        {
            // The inner block ends the build scope before the first step, so the tile is stepped
            // only once its tracks, arms and piece are all connected.
            engine::BuildScope scope;
            auto data = Tuning<game::AnimatorMovableSimpleData>(1.0f, 10.0f);
            tile = ObjectWith<ActionAnimatorCrossTile>("tile");
            // Walks over the addresses of the two member pointers so that both tracks are set up
            // by the same code and share one tuning object.
            for (auto* track : {&horizontal, &vertical}) {
                auto* go = engine::GameObject::Create(track == &horizontal ? "horizontal" : "vertical");
                go->transform()->SetParent(tile->transform(), false);
                go->transform()->SetLocalPosition({3, 3, 3});  // the tile puts it at its centre
                *track = go->AddComponent<ActionAnimatorTriggerMovableLinear>();
                (*track)->SetAnimatorData_MovableSimple(data);
            }
            tile->SetHorizontalLinear(horizontal);
            tile->SetVerticalLinear(vertical);
            tile->SetWestOpen(west);
            tile->SetEastOpen(east);
            tile->SetNorthOpen(north);
            tile->SetSouthOpen(south);
            piece = MakeActionObject("piece", {0, 0, 0});
            // Makes the tile the receiver of the piece's drags. The tile passes them to one track
            // at a time, so the tracks themselves are not listed here.
            piece->RecieverAnimators().emplace_back(tile);
        }
        Step(dt);
    }
    engine::Vector3 At() const { return piece->transform()->position(); }

    ActionAnimatorCrossTile* tile = nullptr;
    ActionAnimatorTriggerMovableLinear* horizontal = nullptr;
    ActionAnimatorTriggerMovableLinear* vertical = nullptr;
    game::ActionObject* piece = nullptr;
};

TEST_F(CrossTileFixture, TheArmsBecomeTheEndsOfTheTracks) {
    Build(false, true, true, true);
    // No initial state was set, so this is the part the tile starts with.
    EXPECT_EQ(tile->CurrentCrossPart, CrossPart::Vertical);
    EXPECT_EQ(horizontal->transform()->localPosition(), engine::Vector3::Zero());
    // The fixture never assigns end objects to the tracks, so the ones found here were supplied by
    // the tile.
    EXPECT_EQ(horizontal->StartObject()->gameObject()->name(), "HorStart");
    EXPECT_EQ(horizontal->StartObject()->position(), engine::Vector3::Zero());  // west closed
    EXPECT_FLOAT_EQ(horizontal->EndObject()->position().x, 0.25f);
    EXPECT_FLOAT_EQ(vertical->StartObject()->position().y, -0.25f);
    EXPECT_FLOAT_EQ(vertical->EndObject()->position().y, 0.25f);
    // With the west arm closed the track runs from 0 to 0.25, half the length it has with both
    // arms open.
    EXPECT_FLOAT_EQ(horizontal->TotalDistance(), 0.25f);
}

TEST_F(CrossTileFixture, AFingerFarEnoughOffTheTrackAtTheCentreTakesTheDragAcross) {
    Build();
    // Phase 0.5 on a vertical track from -0.25 to 0.25 is y = 0, the centre, where a hand-over is
    // possible.
    tile->SetInitState(CrossPart::Vertical, 0.5f);
    Grab(piece);
    // The finger's distance from the track is judged squared, so the limit lies between 0.09 and
    // 0.16. Staying below it must not switch tracks however long the finger is held there.
    Drag(piece, {0.3f, 0, 0}, 3);  // 0.09 squared: below the threshold
    EXPECT_EQ(tile->CurrentCrossPart, CrossPart::Vertical);
    EXPECT_EQ(At(), engine::Vector3::Zero());

    Drag(piece, {0.4f, 0, 0});  // 0.16 squared
    EXPECT_EQ(tile->CurrentCrossPart, CrossPart::Horizontal);
    // The piece belongs to one track at a time: the horizontal one has taken it and the vertical
    // one has let it go.
    EXPECT_EQ(horizontal->AnimatedActionObject(), piece);
    EXPECT_EQ(vertical->AnimatedActionObject(), nullptr);
    Drag(piece, {0.4f, 0, 0}, 10);
    // The finger is at 0.4, beyond the arm, but the piece stops at the end of the track.
    EXPECT_NEAR(At().x, 0.25f, 1e-5f);  // the east end
    EXPECT_NEAR(At().y, 0.0f, 1e-6f);
    EXPECT_EQ(tile->NearEdge(0.2f), CrossEdge::East);

    // Released, the track keeps its object and the tile lets go.
    piece->FinishActionAnimation();
    EXPECT_EQ(tile->AnimatedActionObject(), nullptr);
    EXPECT_FALSE(tile->InInputManagerInfluence());
    EXPECT_EQ(horizontal->AnimatedActionObject(), piece);
}

TEST_F(CrossTileFixture, WithOneArmTheFingerMustBeOnItsSide) {
    Build(false, true, true, true);  // east arm only on the horizontal track
    tile->SetInitState(CrossPart::Vertical, 0.5f);
    Grab(piece);
    // At -0.4 the finger is just as far from the vertical track as in the accepted drag below, but
    // it points at the closed west arm, so distance alone must not trigger the change.
    Drag(piece, {-0.4f, 0, 0}, 2);
    EXPECT_EQ(tile->CurrentCrossPart, CrossPart::Vertical);
    Drag(piece, {0.4f, 0, 0});
    EXPECT_EQ(tile->CurrentCrossPart, CrossPart::Horizontal);
    Drag(piece, {0.4f, 0, 0}, 10);
    EXPECT_NEAR(At().x, 0.25f, 1e-5f);
}

TEST_F(CrossTileFixture, OffTheCentreBandNothingIsHandedOver) {
    Build();
    // Phase 0.6 puts the piece at y = 0.05. The later drag to 0.4 passes the distance limit, so
    // only the band can be what prevents the hand-over.
    tile->SetInitState(CrossPart::Vertical, 0.6f);  // the band is 0.425..0.575
    EXPECT_FALSE(tile->IsVerticalReadyToCross());
    Grab(piece);
    Drag(piece, {0.4f, 0, 0}, 2);
    EXPECT_EQ(tile->CurrentCrossPart, CrossPart::Vertical);
}

TEST_F(CrossTileFixture, TheCentreBandAndTheNearEdgeFollowTheOpenArms) {
    Build();
    struct Case {
        bool startOpen, endOpen;
        float phase;
        bool ready;
        CrossEdge edge;  // NearEdge(0.2) on the vertical track
    };
    // The band is a fixed length, not a fixed phase. With both arms open 0.075 of a 0.5 track is
    // 0.0375, and with one arm the same 0.0375 is 0.15 of a 0.25 track, measured from the centre
    // end. The edge distance likewise scales with the arm: 0.2 of an arm is 0.1 of the full track,
    // so 0.95 is near north. A closed end reports no edge, as at 0.15 with the south arm closed.
    const Case cases[] = {
        {true, true, 0.5f, true, CrossEdge::None},       {true, true, 0.575f, true, CrossEdge::None},
        {true, true, 0.95f, false, CrossEdge::North},    {true, true, 0.9f, false, CrossEdge::None},
        {true, true, 0.05f, false, CrossEdge::South},    {false, true, 0.15f, true, CrossEdge::None},
        {false, true, 0.85f, false, CrossEdge::North},   {true, false, 0.85f, true, CrossEdge::None},
        {true, false, 0.1f, false, CrossEdge::South},    {false, false, 0.5f, false, CrossEdge::None},
    };
    for (const Case& c : cases) {
        // The arms are set before the phase, because the same phase means a different place once
        // the track length has changed.
        tile->SetSouthOpen(c.startOpen);
        tile->SetNorthOpen(c.endOpen);
        tile->SetInitState(CrossPart::Vertical, c.phase);
        EXPECT_EQ(tile->IsVerticalReadyToCross(), c.ready) << c.startOpen << c.endOpen << " " << c.phase;
        EXPECT_EQ(tile->NearEdge(0.2f), c.edge) << c.startOpen << c.endOpen << " " << c.phase;
    }
}

TEST_F(CrossTileFixture, ANeighbourEntersThroughTheOppositeArm) {
    Build(true, false, true, false);
    struct Case {
        CrossEdge from;
        bool enters;
    };
    // The edge given is the one the piece leaves on the neighbour, so the opposite arm here must
    // be open. Leaving through the neighbour's south edge needs this tile's north arm, which is
    // open; leaving through its north edge needs the closed south arm. None has no opposite and is
    // refused.
    const Case cases[] = {{CrossEdge::North, false}, {CrossEdge::South, true}, {CrossEdge::East, true},
                          {CrossEdge::West, false},  {CrossEdge::None, false}};
    for (const Case& c : cases) EXPECT_EQ(tile->CanYouComeHereFromNeighborTileEdge(c.from), c.enters) << int(c.from);
}

TEST_F(CrossTileFixture, WithoutTracksTheTileRoutesNothing) {
    // This tile gets neither tracks nor arms, so a full grab, drag and release must pass through
    // it without a track to receive them.
    auto* bare = engine::Built([] { return ObjectWith<ActionAnimatorCrossTile>("bareTile"); });
    piece = MakeActionObject("piece", {0, 0, 0});
    piece->RecieverAnimators().emplace_back(bare);
    Step(dt);
    Grab(piece);
    Drag(piece, {1, 1, 0}, 2);
    piece->FinishActionAnimation();
    // Even with the largest edge distance used in these tests, a tile without tracks has no edge
    // to report.
    EXPECT_EQ(bare->NearEdge(1.0f), CrossEdge::None);
}

}  // namespace
