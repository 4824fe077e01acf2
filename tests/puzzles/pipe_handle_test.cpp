// The pipe with a handle, played by finger: sideways drags turn the handle's segment, vertical drags
// move the handle into a neighbour through a rail that faces the handle's side.

#include <gtest/gtest.h>

#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/ch6/ch6_pipe1_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH6_Pipe1MGActionAnimator;
using Side = CH6_Pipe1MGActionAnimator::PipePosition;
using logic_test::Lines;

// Opens up IsMGFinished, so a test can ask for the solution check directly, with no drag and no
// snap end before it.
class Pipe1Probe : public CH6_Pipe1MGActionAnimator {
public:
    using CH6_Pipe1MGActionAnimator::IsMGFinished;
};

// kRadius is the handle's distance from the pipe's axis, kGap the distance between neighbouring
// segments. The drags are sized by them: Vertical(-kGap) covers exactly one segment.
constexpr float kRadius = 0.5f, kGap = 0.6f;

// Segments stacked down from (0, 0, 10), turning about the world's up axis (their local z). In a
// segment's own frame Front (local +y) faces the camera and Left (local -x) the screen's left; a turn
// by +90 degrees brings Front to the left. Each segment rests the handle at its local Front unless
// told otherwise, and snaps to the quarters.
class PipeHandleTest : public puzzles_test::TouchFixture {
protected:
    // The four flags name rails in the segment's own frame, not the world's, so a turned segment
    // shows them elsewhere. handlePoint is in that frame too.
    struct SegmentPlan {
        bool front, left, back, right;
        float solution;
        Side handlePoint = Side::Front;
        bool special = false;
    };

    // Called once at the start of a test body, since each test needs its own plan. handleOn
    // indexes the plan unchecked, so it must name an existing segment.
    void Build(const std::vector<SegmentPlan>& plan, int handleOn = 0) {
        {
            engine::BuildScope scope;
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal("pipe_solved");
            Connect(v, Probe("pipe_solved"));
            turnData = engine::MakeAsset<game::AnimatorMovableAngularData>("segment tuning");
            turnData->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            turnData->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            turnData->SetMinimalMovement(0.01f);
            turnData->SetMinimalSnappingMovement(0.01f);
            lineData = engine::MakeAsset<game::AnimatorMovableSimpleData>("line tuning");
            lineData->SetSpeed(game::NormalizedXYCurve(0.5f, 5.0f));
            lineData->SetSnapSpeed(game::NormalizedXYCurve(0.5f, 5.0f));
            lineData->SetMinimalMovement(0.001f);
            lineData->SetMinimalSnappingMovement(0.001f);

            stack = engine::GameObject::Create("stack")->transform();
            stack->SetPosition({0, 0, 10});
            // This tips local z onto the world's up and local +y towards the camera. A child at
            // local (0, 0, -0.6) therefore hangs 0.6 below, and the Front of segment 0 lies at
            // world (0, 0, 9.5).
            stack->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
            // Worked out from the stack alone, because the segments do not exist yet. It must
            // agree with the point object made for this segment below, which uses the same Local()
            // offset and gap.
            const engine::Vector3 handleAt = SidePoint(handleOn, plan[handleOn].handlePoint);
            handle = MakePiece("handle", handleAt, 0.2f);
            std::vector<CH6_Pipe1MGActionAnimator::Pipe1Segment> segments;
            for (std::size_t i = 0; i < plan.size(); ++i) {
                auto* segment = engine::GameObject::Create("segment" + std::to_string(i), stack);
                segment->transform()->SetLocalPosition({0, 0, -kGap * static_cast<float>(i)});
                auto* point = engine::GameObject::Create("point" + std::to_string(i), segment->transform());
                point->transform()->SetLocalPosition(Local(plan[i].handlePoint));
                auto* turn = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("turn" + std::to_string(i));
                turn->SetAnimationPivot(segment->transform());
                turn->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
                // The handle is what the finger drags, while the pivot above is what turns: every
                // segment's animator shares the one handle.
                turn->SetAnimatedActionObject(handle);
                turn->SetAnimatorData_MovableAngular(turnData);
                turn->SetAnimatorData_MovableSimple(turnData);
                turn->SetLooped(true);
                turn->SetEndAngle(360.0f);
                // The five ranges meet without a gap over the whole circle. Phase 0.25 is 90
                // degrees and takes in 45 to 135, so a turn let go at 50 ends at 90 and one let go
                // at 40 returns to 0. The start and the end of the circle need a half range each.
                turn->SetSnaps({Range(0.0f, 0.125f), Range(0.25f, 0.125f, 0.125f), Range(0.5f, 0.125f, 0.125f),
                                Range(0.75f, 0.125f, 0.125f), Range(1.0f, 0.0f, 0.125f)});
                turns.push_back(turn);
                CH6_Pipe1MGActionAnimator::Pipe1Segment s;
                s.PointForHandle = point;
                s.SegmentGameObject = segment;
                s.SegmentAngularAnimator = turn;
                s.FrontRail = plan[i].front;
                s.LeftRail = plan[i].left;
                s.BackRail = plan[i].back;
                s.RightRail = plan[i].right;
                s.UseAsSpecialCase = plan[i].special;
                // All four alternatives get the same angle, so a plan has one answer. The test of
                // the comparison sets them apart afterwards.
                s.Solution1 = s.Solution2 = s.Solution3 = s.Solution4 = plan[i].solution;
                segments.push_back(s);
            }
            line = ObjectWith<game::ActionAnimatorTriggerMovableLinear>("handle line");
            line->SetAnimatedActionObject(handle);
            line->SetAnimatorData_MovableSimple(lineData);
            // Both ends are the handle's own point, so the line has no length yet. A vertical drag
            // aims it at the neighbours' points, which the release test checks through StartObject
            // and EndObject.
            line->SetStartObject(segments[handleOn].PointForHandle->transform());
            line->SetEndObject(segments[handleOn].PointForHandle->transform());
            // Together these cover the line from 0 to 1, with phase 0.5 as the border between the
            // two ends.
            line->SetSnaps({Range(0.0f, 0.5f), Range(1.0f, 0.0f, 0.5f)});
            line->SetInitObjectPositionOnStartUp(false);

            minigame = ObjectWith<Pipe1Probe>("pipe");
            minigame->SetCompID(MakeID("pipe_1"));
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("pipe_solved");
            minigame->SetHandleActionObject(handle);
            minigame->SetHandleLinearAnimator(line);
            minigame->SetPipeSegments(segments);
            // Phase 0 is the upper end of the line, so up means 0 to 0.2 and down means 0.8 to 1.
            minigame->SetHandleLinearUpSnapPhaseInfo(Range(0.0f, 0.2f));
            minigame->SetHandleLinearDownSnapPhaseInfo(Range(1.0f, 0.0f, 0.2f));
            // The minigame is told where the handle stands; index and side must match the position
            // used for handleAt, or the first drag would start from the wrong segment or rail.
            minigame->CurrentSegmentIndex = handleOn;
            minigame->CurrentPositionInCurrentSegment = plan[handleOn].handlePoint;
            // Puts the minigame among the handle's receivers, so that it can choose between the
            // segment's turn and the handle's line for each drag.
            handle->RecieverAnimators().emplace_back(minigame);
        }
        // The frame and the entry come after the build scope has closed. Whatever a test changes
        // after Build() therefore acts on a minigame that has already been entered.
        Frames(1);
        minigame->MinigameEnter();
    }

    static engine::Vector3 Local(Side side) {
        switch (side) {
            case Side::Left: return {-kRadius, 0, 0};
            case Side::Back: return {0, -kRadius, 0};
            case Side::Right: return {kRadius, 0, 0};
            default: return {0, kRadius, 0};
        }
    }
    // A point on the pipe as it stands unturned: the segment's rotation is not applied, so the
    // side here is a side of the world. SidePoint(1, Side::Left) is (-0.5, -0.6, 10) whichever way
    // segment 1 has turned.
    engine::Vector3 SidePoint(int segment, Side side) const {
        return stack->TransformPoint(Local(side) + engine::Vector3(0, 0, -kGap * static_cast<float>(segment)));
    }
    engine::Vector3 HandleAt() const { return handle->transform()->position(); }
    // The animator's angle, not the transform's. Tests that rotate a segment's transform directly
    // do not change what this returns.
    float Rotation(int i) const { return turns[i]->CurrentAngle(); }
    // A sideways drag from the handle by dx on screen, snapped home.
    void Sideways(float dx) {
        Drag(HandleAt(), HandleAt() + engine::Vector3(dx, 0, 0));
        // Time for the snap to finish, since the checks after a drag expect the handle at rest and
        // the wait for the snap end over.
        Frames(30);
    }
    void Vertical(float dy) {
        Drag(HandleAt(), HandleAt() + engine::Vector3(0, dy, 0));
        Frames(30);
    }
    // False while the minigame waits for a snap to end, so it shows whether the hold on the stage
    // has been given back.
    bool StageChangesAllowed() { return game::StageManager::Instance()->CanTransitionStage(); }

    // Kept by the fixture so that a test can retune the turns after Build(), as the one without
    // snaps does with the inertia.
    std::shared_ptr<game::AnimatorMovableAngularData> turnData;
    std::shared_ptr<game::AnimatorMovableSimpleData> lineData;
    engine::Transform* stack = nullptr;
    game::ActionObject* handle = nullptr;
    // In the order of the plan: turns[i] turns segment i.
    std::vector<game::ActionAnimatorTriggerMovableAngular*> turns;
    game::ActionAnimatorTriggerMovableLinear* line = nullptr;
    Pipe1Probe* minigame = nullptr;
};

TEST_F(PipeHandleTest, TurningBothSegmentsThroughTheRailSolvesThePipe) {
    // The lower segment opens only to its left and holds the handle there.
    Build({{true, false, false, false, 90.0f}, {false, true, false, false, 270.0f, Side::Left}});
    Vertical(-kGap);  // the lower rail faces the left, the handle the camera: it stays
    EXPECT_EQ(minigame->CurrentSegmentIndex, 0);
    EXPECT_NEAR((HandleAt() - SidePoint(0, Side::Front)).Magnitude(), 0.0f, 1e-3f);

    Sideways(-0.9f);  // past the eighth: a quarter turn, the handle now faces the left
    EXPECT_NEAR(Rotation(0), 90.0f, 0.01f);
    EXPECT_NEAR(HandleAt().x, -kRadius, 1e-3f);
    // The handle has become a child of the segment it turned, which is how it travels round with
    // it.
    EXPECT_EQ(handle->transform()->parent(), minigame->PipeSegments()[0].SegmentGameObject->transform());
    EXPECT_EQ(Journal(), Lines{});

    Vertical(-kGap);  // down through the lower segment's left rail
    EXPECT_EQ(minigame->CurrentSegmentIndex, 1);
    EXPECT_EQ(minigame->CurrentPositionInCurrentSegment, Side::Left);
    EXPECT_NEAR((HandleAt() - SidePoint(1, Side::Left)).Magnitude(), 0.0f, 1e-3f);
    // Segment 0 stands at its 90, but segment 1 is at 0 and needs 270, so arriving there solves
    // nothing.
    EXPECT_EQ(Journal(), Lines{});

    // The pointer goes from x -0.5 to -0.05, almost to the front of the pipe and well past the 45
    // degree border. The loop lets the angle run backwards from 0, so the quarter ends at 270
    // rather than being stopped.
    Sideways(0.45f);  // back towards the camera: a quarter turn the other way
    EXPECT_NEAR(Rotation(1), 270.0f, 0.01f);
    EXPECT_NEAR(Rotation(0), 90.0f, 0.01f);
    EXPECT_EQ(Journal(), (Lines{"start pipe_solved", "finish pipe_solved"}));
    EXPECT_FALSE(minigame->ExpectingEndSnap);
    EXPECT_TRUE(StageChangesAllowed());
}

// The handle changes its segment on release, while the snap that carries it there is still
// running. Until that snap ends the stage is held and new grabs are refused.
TEST_F(PipeHandleTest, ReleasedInTheUpRangeTheHandleBelongsAboveBeforeItsSnapEnds) {
    Build({{true, false, false, false, 0.0f}, {true, false, false, false, 0.0f}, {true, false, false, false, 0.0f}}, 1);
    // Both neighbours are open: the line runs from the upper to the lower point, the handle at 0.5.
    pointer.MovePointer(Screen(HandleAt()));
    pointer.PressButton(0);
    Frames(1);
    // A tiny upward move is enough to choose the line. The line is 1.2 long, so 0.01 shifts the
    // phase by less than 0.01 and it still reads about 0.5.
    pointer.MovePointer(Screen(HandleAt() + engine::Vector3(0, 0.01f, 0)));
    Frames(1);
    EXPECT_EQ(minigame->CurrentAnimator(), line);
    EXPECT_EQ(line->StartObject(), minigame->PipeSegments()[0].PointForHandle->transform());
    EXPECT_EQ(line->EndObject(), minigame->PipeSegments()[2].PointForHandle->transform());
    EXPECT_NEAR(line->CurrentPhase(), 0.5f, 0.02f);
    // Twenty steps of 0.03 bring the pointer up by 0.6, exactly to the upper segment's point. The
    // frames after the loop let the handle, whose speed is limited, follow.
    for (int i = 1; i <= 20; ++i) {
        pointer.MovePointer(Screen(SidePoint(1, Side::Front) + engine::Vector3(0, kGap * 0.05f * static_cast<float>(i), 0)));
        Frames(1);
    }
    Frames(20);
    // The release below only counts as up if the phase is within 0.2 of the start, so this is
    // checked before the button is let go.
    EXPECT_LT(line->CurrentPhase(), 0.2f);
    pointer.ReleaseButton(0);
    Frames(1);
    EXPECT_EQ(minigame->CurrentSegmentIndex, 0);
    EXPECT_TRUE(minigame->ExpectingEndSnap);
    EXPECT_FALSE(StageChangesAllowed());

    // A grab during the snap is ignored entirely, its drag and release included.
    const engine::Vector3 before = HandleAt();
    pointer.MovePointer(Screen(HandleAt()));
    pointer.PressButton(0);
    Frames(1);
    // Taken as a drag, this would be a sideways one and would turn a segment.
    pointer.MovePointer(Screen(HandleAt() + engine::Vector3(0.5f, 0, 0)));
    Frames(3);
    EXPECT_EQ(minigame->CurrentAnimator(), nullptr);
    EXPECT_FALSE(minigame->StartingNewInput);
    pointer.ReleaseButton(0);
    Frames(30);
    EXPECT_EQ(minigame->CurrentSegmentIndex, 0);
    EXPECT_FLOAT_EQ(Rotation(1), 0.0f);
    EXPECT_GT(HandleAt().y, before.y);  // snapped on up to the upper point
    EXPECT_NEAR((HandleAt() - SidePoint(0, Side::Front)).Magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(minigame->ExpectingEndSnap);
    EXPECT_TRUE(StageChangesAllowed());
}

TEST_F(PipeHandleTest, OnASpecialSegmentEveryDragMovesTheHandle) {
    // The special segment stands at 90 degrees for sides: its Back rail faces the world's Right.
    SegmentPlan top{false, false, false, true, 0.0f, Side::Right};
    SegmentPlan special{false, false, true, false, 45.0f, Side::Right, true};
    Build({top, special});
    // SegmentPlan has no field for this, so it is set after Build(). Back is local -y, and a turn
    // by +90 degrees takes it to +x, the world's Right, where the handle waits. The segment's
    // transform itself stays at 0.
    minigame->PipeSegments()[1].SpecialCaseRotation = 90.0f;
    EXPECT_TRUE(minigame->IsMGFinished());  // the special segment's solution is ignored
    Sideways(0.0f);                          // a press without movement chooses nothing
    EXPECT_EQ(minigame->CurrentAnimator(), nullptr);
    EXPECT_FALSE(minigame->ExpectingEndSnap);
    Vertical(-kGap);
    EXPECT_EQ(minigame->CurrentSegmentIndex, 1);
    // The side is stored in the segment's own frame: the handle is still at the world's Right, but
    // here that is called Back.
    EXPECT_EQ(minigame->CurrentPositionInCurrentSegment, Side::Back);
    Sideways(0.5f);  // sideways on the special segment: the handle line, not a turn
    EXPECT_FLOAT_EQ(Rotation(1), 0.0f);
    EXPECT_EQ(minigame->CurrentSegmentIndex, 1);
}

// With no snap range to fall into, a released turn has no snap to wait for. The minigame must
// still drop its wait and its hold on the stage, or no later grab would be accepted.
TEST_F(PipeHandleTest, ATurnThatRestsWithoutASnapEndsTheWait) {
    Build({{true, false, false, false, 0.0f}});
    turns[0]->Snaps().clear();
    turnData->SetInertia(game::NormalizedXYCurve(1000.0f, 1000.0f));
    // From the front, 0.3 sideways on a circle of radius 0.5 is about 37 degrees. The quarter
    // ranges would have pulled that back to 0, so an angle above 20 shows that nothing snapped.
    Sideways(-0.3f);
    const float turned = Rotation(0);
    EXPECT_GT(turned, 20.0f);
    EXPECT_FALSE(minigame->ExpectingEndSnap);
    EXPECT_TRUE(StageChangesAllowed());
    Sideways(0.2f);  // the next grab is taken
    EXPECT_LT(Rotation(0), turned - 5.0f);
}

// One solution has to fit every segment at once. Here the first is (0, 90) and the other three are
// (180, 180).
TEST_F(PipeHandleTest, TheSolutionsCompareRotationsWithinTenDegreesAroundTheCircle) {
    Build({{true, false, false, false, 0.0f}, {true, false, false, false, 0.0f}});
    auto& s = minigame->PipeSegments();
    s[0].Solution1 = 0.0f;
    s[1].Solution1 = 90.0f;
    s[0].Solution2 = s[0].Solution3 = s[0].Solution4 = 180.0f;
    s[1].Solution2 = s[1].Solution3 = s[1].Solution4 = 180.0f;
    struct Case {
        float r0, r1;
        bool solved;
    };
    // 358 is 2 degrees from 0, and a difference of exactly 10 still passes, as in (10, 80). (0,
    // 180) fails although each angle occurs in some solution, because the two come from different
    // ones. -2 and 450 are the same directions as 358 and 90.
    const Case cases[] = {{358, 90, true},   {10, 80, true},    {350, 100, true}, {10.5f, 90, false},
                          {0, 101, false},   {180, 180, true},  {185, 172, true}, {0, 180, false},
                          {-2, 450, true},   {90, 0, false}};
    for (const Case& c : cases) {
        // Only the transforms are turned; the animators stay at 0. The check therefore has to read
        // the segments' real rotation.
        s[0].SegmentGameObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, c.r0));
        s[1].SegmentGameObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, c.r1));
        EXPECT_EQ(minigame->IsMGFinished(), c.solved) << c.r0 << " " << c.r1;
    }
}

// The rails and lowerRotation belong to the lower segment; endsOn is the segment that holds the
// handle after the drag. endsAt is a side in that segment's own frame, so a refused handle reports
// Front, its side on the upper one.
struct RailCase {
    float lowerRotation;
    bool front, left, back, right;
    int endsOn;
    Side endsAt;
};

class PipeRailTest : public PipeHandleTest, public ::testing::WithParamInterface<RailCase> {};

// The handle faces the camera (Front); a turn of the lower segment by +90 degrees brings its own Right
// rail to the world's Front.
TEST_P(PipeRailTest, TheHandleEntersOnlyThroughARailFacingItsWorldSide) {
    const RailCase& c = GetParam();
    // endsAt also places the lower segment's point. In the case of 90 degrees its own Right swings
    // round to the world's Front, so the point lies straight below the handle.
    Build({{true, false, false, false, 0.0f}, {c.front, c.left, c.back, c.right, 0.0f, c.endsAt}});
    minigame->PipeSegments()[1].SegmentGameObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, c.lowerRotation));
    Vertical(-kGap);
    EXPECT_EQ(minigame->CurrentSegmentIndex, c.endsOn);
    EXPECT_EQ(minigame->CurrentPositionInCurrentSegment, c.endsAt);
}

// At 358 the front rail is 2 degrees off and still lets the handle in. At 45 all four rails are
// open, yet each is 45 degrees away from the handle's side, so it stays on the upper segment.
INSTANTIATE_TEST_SUITE_P(Rails, PipeRailTest,
                         ::testing::Values(RailCase{0, true, false, false, false, 1, Side::Front},
                                           RailCase{0, false, true, false, false, 0, Side::Front},
                                           RailCase{90, false, false, false, true, 1, Side::Right},
                                           RailCase{90, true, false, false, false, 0, Side::Front},
                                           RailCase{180, false, false, true, false, 1, Side::Back},
                                           RailCase{270, false, true, false, false, 1, Side::Left},
                                           RailCase{358, true, false, false, false, 1, Side::Front},
                                           RailCase{45, true, true, true, true, 0, Side::Front}));

// The animators outlive the minigame here and still fire. A subscription left behind would call
// into a destroyed object.
TEST_F(PipeHandleTest, DestroyedItNoLongerListensToItsAnimators) {
    Build({{true, false, false, false, 90.0f}});
    engine::DestroyImmediate(minigame->gameObject());
    turns[0]->FireAnimatorSnapStartEvent();
    turns[0]->FireAnimatorSnapEndEvent(false);
    line->FireAnimatorSnapEndEvent(false);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
