// The sliding-piece boards, played by finger: a piece next to the free cell slides into it along the
// shared slide, which books the move when it snaps home.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "puzzles/ch3/ch3_alpha_best_mini_game.h"
#include "puzzles/ch3/ch3_chest_mini_game.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH3_AlphaBestMiniGame;
using game::CH3_ChestMiniGame;
using logic_test::Lines;
using Chest = CH3_ChestMiniGame::GridPosition;
using Alpha = CH3_AlphaBestMiniGame::GridPosition;

// A board of cell markers at the given places, the shared slide with snaps at 0 and 1, and the
// minigame; every entry names its start and final cell, and a piece unless it is the free cell.
template <typename Game>
class BoardFixture : public puzzles_test::TouchFixture {
protected:
    using Position = typename Game::GridPosition;
    // For the free cell, start is where the gap begins and final where it has to end up; it counts
    // for the solution like a piece.
    struct Entry {
        bool piece;
        Position start, final;
    };

    // Builds in an order that matters: the markers come first because the entries look up theirs
    // by cell, and markers.at() throws for a cell the map lacks. The caller's configure runs last
    // but still inside the scope, so what it sets, such as a neighbour table, is in place before
    // the first frame.
    void Build(const std::map<Position, engine::Vector3>& cells, const std::vector<Entry>& entries,
               std::function<void(Game&)> configure = nullptr) {
        {
            engine::BuildScope scope;
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal("board_solved");
            Connect(v, Probe("board_solved"));
            for (const auto& [position, at] : cells) {
                auto* marker = engine::GameObject::Create("cell")->transform();
                marker->SetPosition(at);
                markers[position] = marker;
            }
            auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("slide tuning");
            tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            tuning->SetSnapSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            tuning->SetMinimalMovement(0.001f);
            tuning->SetMinimalSnappingMovement(0.001f);
            // One slide serves all the pieces; a move is a trip of this slide from phase 0 at the
            // piece's cell to phase 1 at the free cell.
            slide = ObjectWith<game::ActionAnimatorTriggerMovableLinear>("slide");
            slide->SetAnimatorData_MovableSimple(tuning);
            // The two snaps split the travel in halves: let go at phase 0.4 it returns to 0, past
            // the middle it runs on to 1.
            slide->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});
            slide->SetInitObjectPositionOnStartUp(false);

            minigame = ObjectWith<Game>("board");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("board_solved");
            minigame->SetMainLinearAnimator(slide);
            std::vector<typename Game::GridField> fields;
            for (const Entry& e : entries) {
                typename Game::GridField f;
                if (e.piece) {
                    game::ActionObject* p = MakePiece("piece", markers.at(e.start)->position());
                    p->RecieverAnimators().emplace_back(minigame);
                    // The free cell gets no object here, so an index into pieces matches the index
                    // of the entry just as long as the free cell is listed last, as the tests do.
                    // CellOf() takes entry indexes, PieceAt() and Touchable() take piece indexes.
                    pieces.push_back(p);
                    f.actionObject = p;
                }
                f.startAnimatorPosition = markers.at(e.start);
                f.startGridPosition = e.start;
                f.finalPosition = e.final;
                fields.push_back(f);
            }
            minigame->SetGridFields(std::move(fields));
            if (configure) configure(*minigame);
        }
        Frames(1);
    }

    engine::Vector3 At(Position p) const { return markers.at(p)->position(); }
    engine::Vector3 PieceAt(int i) const { return pieces[static_cast<std::size_t>(i)]->transform()->position(); }
    // The minigame's own record of the cell, which changes when a move is booked. It can differ
    // from where the object stands, hence the tests check both.
    Position CellOf(int entry) { return minigame->GridFields()[static_cast<std::size_t>(entry)].lastGridPosition; }
    bool Touchable(int i) const { return pieces[static_cast<std::size_t>(i)]->ActionObjectCollider()->enabled(); }
    void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }

    std::map<Position, engine::Transform*> markers;
    std::vector<game::ActionObject*> pieces;
    game::ActionAnimatorTriggerMovableLinear* slide = nullptr;
    Game* minigame = nullptr;
};

// The cell's number gives its place, row by row from the top left: 5 is column 2 of row 1, so x =
// 0.5 and y = 0. This needs GridPosition to number its cells in the same order.
std::map<Chest, engine::Vector3> ChestCells() {
    std::map<Chest, engine::Vector3> cells;
    for (int i = 0; i < 9; ++i)
        cells[static_cast<Chest>(i)] = {-0.5f + 0.5f * static_cast<float>(i % 3), 0.5f - 0.5f * static_cast<float>(i / 3), 10.0f};
    return cells;
}

class ChestTest : public BoardFixture<CH3_ChestMiniGame> {};

// One board per case of a table.
struct ChestBoard : BoardFixture<CH3_ChestMiniGame> {
    // A googletest fixture is abstract until it has a TestBody(); the empty one lets a test create
    // boards itself. The using lines below make the protected members reachable from outside.
    void TestBody() override {}
    using BoardFixture::At;
    using BoardFixture::Build;
    using BoardFixture::CellOf;
    using BoardFixture::ExpectNear;
    using BoardFixture::minigame;
    using BoardFixture::PieceAt;
    using TouchFixture::Drag;
    using TouchFixture::Frames;
    using TouchFixture::pointer;
    using TouchFixture::Screen;
};

TEST_F(ChestTest, TwoSlidesIntoTheFreeCellSolveTheChestOnceAndLockIt) {
    // Two pieces one cell off: the free cell is BOTTOM_LEFT and belongs at BOTTOM_RIGHT.
    Build(ChestCells(), {{true, Chest::TOP_LEFT, Chest::TOP_LEFT},
                         {true, Chest::BOTTOM_MIDDLE, Chest::BOTTOM_LEFT},
                         {true, Chest::BOTTOM_RIGHT, Chest::BOTTOM_MIDDLE},
                         {false, Chest::BOTTOM_LEFT, Chest::BOTTOM_RIGHT}});
    // The piece at BOTTOM_MIDDLE moves left, and the free cell's entry takes over the cell it
    // left, so each move changes two entries.
    Drag(PieceAt(1), At(Chest::BOTTOM_LEFT));
    EXPECT_EQ(CellOf(1), Chest::BOTTOM_LEFT);
    EXPECT_EQ(CellOf(3), Chest::BOTTOM_MIDDLE);
    ExpectNear(PieceAt(1), At(Chest::BOTTOM_LEFT));
    EXPECT_EQ(minigame->CurrentActionObject(), nullptr);
    EXPECT_TRUE(Touchable(0) && Touchable(1) && Touchable(2));  // unsolved: the end check lets go
    EXPECT_EQ(Journal(), Lines{});

    Drag(PieceAt(2), At(Chest::BOTTOM_MIDDLE));
    EXPECT_EQ(CellOf(2), Chest::BOTTOM_MIDDLE);
    EXPECT_EQ(CellOf(3), Chest::BOTTOM_RIGHT);
    EXPECT_EQ(Journal(), (Lines{"start board_solved", "finish board_solved"}));
    EXPECT_FALSE(Touchable(0) || Touchable(1) || Touchable(2));

    // Solved, nothing can be grabbed any more.
    Drag(PieceAt(2), At(Chest::BOTTOM_RIGHT));
    EXPECT_EQ(CellOf(2), Chest::BOTTOM_MIDDLE);
    EXPECT_EQ(Journal(), (Lines{"start board_solved", "finish board_solved"}));
}

TEST(ChestNeighbours, OnlyAnOrthogonalNeighbourOfTheFreeCellSlides) {
    struct Case {
        Chest piece, empty;
        bool slides;
    };
    // Comparing cell numbers alone would not do: TOP_RIGHT is 2 and MIDDLE_LEFT is 3, one apart
    // like true neighbours, but they lie on different rows.
    const Case cases[] = {
        {Chest::MIDDLE_LEFT, Chest::MIDDLE_MIDDLE, true},   {Chest::MIDDLE_RIGHT, Chest::MIDDLE_MIDDLE, true},
        {Chest::TOP_MIDDLE, Chest::MIDDLE_MIDDLE, true},    {Chest::BOTTOM_MIDDLE, Chest::MIDDLE_MIDDLE, true},
        {Chest::TOP_LEFT, Chest::MIDDLE_MIDDLE, false},     {Chest::BOTTOM_RIGHT, Chest::TOP_LEFT, false},
        {Chest::TOP_RIGHT, Chest::MIDDLE_LEFT, false},      // the last column is not next to the next row's first
        {Chest::MIDDLE_LEFT, Chest::TOP_RIGHT, false},      // nor the first column to the row before's last
        {Chest::TOP_RIGHT, Chest::BOTTOM_RIGHT, false},     {Chest::BOTTOM_LEFT, Chest::BOTTOM_MIDDLE, true},
    };
    for (const Case& c : cases) {
        // Shows piece and free cell as two digits in a failure: MIDDLE_LEFT into MIDDLE_MIDDLE
        // reads 34.
        SCOPED_TRACE(static_cast<int>(c.piece) * 10 + static_cast<int>(c.empty));
        ChestBoard board;
        // The two entries aim for each other's cells, so a slide that works also solves the board
        // and locks it; each case therefore builds its own.
        board.Build(ChestCells(), {{true, c.piece, c.empty}, {false, c.empty, c.piece}});
        board.pointer.MovePointer(board.Screen(board.PieceAt(0)));
        board.pointer.PressButton(0);
        board.Frames(2);
        // The press alone, without any movement, decides whether the piece is taken up by the
        // slide.
        EXPECT_EQ(board.minigame->AnimatedActionObject() != nullptr, c.slides);
        board.pointer.ReleaseButton(0);
        board.Frames(40);
        board.Drag(board.PieceAt(0), board.At(c.empty));
        EXPECT_EQ(board.CellOf(0), c.slides ? c.empty : c.piece);
        board.ExpectNear(board.PieceAt(0), board.At(board.CellOf(0)));
    }
}

TEST_F(ChestTest, ASlideLetGoShortSnapsBackBooksNothingAndStillChecksTheEnd) {
    Build(ChestCells(), {{true, Chest::MIDDLE_LEFT, Chest::MIDDLE_MIDDLE}, {false, Chest::MIDDLE_MIDDLE, Chest::MIDDLE_LEFT}});
    // Let go at 40 %: the slide snaps back to the start; during the snap the piece is untouchable.
    pointer.MovePointer(Screen(PieceAt(0)));
    pointer.PressButton(0);
    Frames(1);
    // 0.2 of the 0.5 units between the cells is the 40 %, inside the snap range of the start.
    pointer.MovePointer(Screen(At(Chest::MIDDLE_LEFT) + engine::Vector3(0.2f, 0, 0)));
    Frames(40);
    pointer.ReleaseButton(0);
    Frames(1);
    EXPECT_FALSE(Touchable(0));
    Frames(40);
    // The snap ends here too, but at phase 0, so neither entry changes.
    EXPECT_EQ(CellOf(0), Chest::MIDDLE_LEFT);
    ExpectNear(PieceAt(0), At(Chest::MIDDLE_LEFT));
    EXPECT_TRUE(Touchable(0));
    EXPECT_EQ(minigame->CurrentActionObject(), nullptr);

    // The free cell's own entry counts: both in place at last.
    Drag(PieceAt(0), At(Chest::MIDDLE_MIDDLE));
    EXPECT_EQ(Journal(), (Lines{"start board_solved", "finish board_solved"}));
}

class AlphaBestTest : public BoardFixture<CH3_AlphaBestMiniGame> {};

TEST_F(AlphaBestTest, TheTableIsReadOneWayAndALongSlideKeepsUpWithTheFinger) {
    // MIDDLE is near TOP_LEFT and far from BOTTOM_RIGHT. Rows: MIDDLE to TOP_LEFT, BOTTOM_RIGHT to MIDDLE.
    Build({{Alpha::TOP_LEFT, {-0.3f, 0.3f, 10}}, {Alpha::MIDDLE, {0, 0, 10}}, {Alpha::BOTTOM_RIGHT, {1.2f, -0.9f, 10}}},
          {{true, Alpha::MIDDLE, Alpha::TOP_LEFT}, {true, Alpha::BOTTOM_RIGHT, Alpha::MIDDLE}, {false, Alpha::TOP_LEFT, Alpha::BOTTOM_RIGHT}},
          [](CH3_AlphaBestMiniGame& g) {
              // A row holds the cells that can be reached, then the cell a piece leaves: the first
              // lets a piece go from MIDDLE to TOP_LEFT and says nothing of the way back.
              g.SetNeighBorsTable({{{Alpha::TOP_LEFT}, Alpha::MIDDLE}, {{Alpha::MIDDLE, Alpha::TOP_LEFT}, Alpha::BOTTOM_RIGHT}});
          });
    // This move frees MIDDLE for the long slide, which at 1.5 units is about three and a half
    // times as long as this one.
    Drag(PieceAt(0), At(Alpha::TOP_LEFT));
    EXPECT_EQ(CellOf(0), Alpha::TOP_LEFT);
    EXPECT_EQ(CellOf(2), Alpha::MIDDLE);

    // Held halfway along the long slide, the piece stands under the finger.
    const engine::Vector3 half = (At(Alpha::BOTTOM_RIGHT) + At(Alpha::MIDDLE)) * 0.5f;
    pointer.MovePointer(Screen(PieceAt(1)));
    pointer.PressButton(0);
    Frames(1);
    // The finger walks in 20 small steps to the middle and stays there; the piece may lag until
    // the frames after the loop.
    for (int i = 1; i <= 20; ++i) {
        pointer.MovePointer(Screen(At(Alpha::BOTTOM_RIGHT) + (half - At(Alpha::BOTTOM_RIGHT)) * (static_cast<float>(i) / 20.0f)));
        Frames(1);
    }
    Frames(40);
    ExpectNear(PieceAt(1), half);
    EXPECT_NEAR(slide->CurrentPhase(), 0.5f, 0.01f);
    pointer.ReleaseButton(0);
    Frames(40);  // the snap back home
    Drag(PieceAt(1), At(Alpha::MIDDLE));
    EXPECT_EQ(CellOf(1), Alpha::MIDDLE);
    ExpectNear(PieceAt(1), At(Alpha::MIDDLE));
    EXPECT_EQ(Journal(), (Lines{"start board_solved", "finish board_solved"}));
}

TEST_F(AlphaBestTest, NoRowFromTheCellMeansNoMoveEvenWhenTheOtherWayIsListed) {
    Build({{Alpha::TOP_LEFT, {-0.5f, 0.5f, 10}}, {Alpha::MIDDLE, {0, 0, 10}}},
          {{true, Alpha::TOP_LEFT, Alpha::MIDDLE}, {false, Alpha::MIDDLE, Alpha::TOP_LEFT}},
          [](CH3_AlphaBestMiniGame& g) { g.SetNeighBorsTable({{{Alpha::TOP_LEFT}, Alpha::MIDDLE}}); });
    // TOP_LEFT has no row of its own here, so the drag finds no slide, although the free cell is
    // right beside it.
    Drag(PieceAt(0), At(Alpha::MIDDLE));
    EXPECT_EQ(CellOf(0), Alpha::TOP_LEFT);
    ExpectNear(PieceAt(0), At(Alpha::TOP_LEFT));
    EXPECT_EQ(minigame->AnimatedActionObject(), nullptr);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace

namespace {

TEST_F(ChestTest, ItStopsListeningToTheSlideWhenDestroyed) {
    Build(ChestCells(), {{true, Chest::MIDDLE_LEFT, Chest::MIDDLE_MIDDLE}, {false, Chest::MIDDLE_MIDDLE, Chest::MIDDLE_LEFT}});
    const std::size_t starts = slide->AnimatorSnapStart.subscriberCount(), ends = slide->AnimatorSnapEnd.subscriberCount();
    engine::Destroy(minigame->gameObject());
    // Destroy() takes effect with the frame, so the counts are read after one has run. The slide
    // is an object of its own and outlives the board.
    Frames(1);
    EXPECT_EQ(slide->AnimatorSnapStart.subscriberCount(), starts - 1);
    EXPECT_EQ(slide->AnimatorSnapEnd.subscriberCount(), ends - 1);
}

}  // namespace
