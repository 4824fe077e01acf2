/*
 * Builds a puzzle of two stacked segments that turn about one vertical axis and share a single
 * handle. The assets come first: they hold the identifiers, the stage and the nodes that restore a
 * solved pipe at load. The scene objects are then registered under those same identifiers, which
 * is how the start graph's nodes find them. The minigame component gets the handle, a line
 * animator for its way up and down and an angular animator for each segment, and reports the end
 * to the stage graph's handler.
 */
#include "content/pipes_content.h"

#include "content/cabinet_content.h"
#include "content/graph_builder.h"
#include "content/minigame_stage.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "logic/scene/game_object_linear_move_logic_node.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "objects/logic_nodes/init_simple_action_animator_logic_node.h"
#include "objects/phase_info.h"
#include "player/input/input_plane_marker.h"
#include "puzzles/ch6/ch6_pipe1_mg_action_animator.h"

namespace content {

namespace {

using Side = game::CH6_Pipe1MGActionAnimator::PipePosition;

// The plan, from the stage's pivot: the upper segment's axis runs through (0, 0.3), the lower one's
// 0.6 below it; the handle rests kRadius out from the axis, towards the camera at first.
constexpr float kRadius = 0.3f, kGap = 0.6f, kTop = 0.3f, kHandle = 0.1f;
std::shared_ptr<game::PhaseInfo> PipeRange(const char* name, float phase, float plus, float minus) {
    auto p = engine::MakeAsset<game::PhaseInfo>(name);
    p->SetPhase(phase);
    p->SetRangePlus(plus);
    p->SetRangeMinus(minus);
    return p;
}

// Takes offsets from the pivot: (0, 0.3, 0) becomes (60, 1.3, 0).
engine::Vector3 InView(float x, float y, float z) { return kPipesPivot + engine::Vector3(x, y, z); }

// A segment's own frame: local z is the world's up, Front (local +y) faces the camera, Left the
// screen's left.
engine::Vector3 SideOffset(Side side) {
    switch (side) {
        case Side::Left: return {-kRadius, 0, 0};
        case Side::Back: return {0, -kRadius, 0};
        case Side::Right: return {kRadius, 0, 0};
        default: return {0, kRadius, 0};
    }
}

}  // namespace

// The phases and the solved marker used here have to agree with the solutions and positions in
// AddPipes, or a restored pipe would differ from one solved by hand.
PipesAssets MakePipesAssets(const Placement& placement, ChapterFrame& chapter) {
    PipesAssets a;
    a.handleId = MakeId("PipeHandle_1");
    a.handleSolvedId = MakeId("PipeHandleSolved_1");
    a.upperId = MakeId("PipeSegmentUpper_1");
    a.lowerId = MakeId("PipeSegmentLower_1");
    MakeMinigameStage(chapter, placement, a);

    // While the chapter loads, a solved pipe gets its segments turned and its handle on the lower one.
    auto& start = *chapter.startGraph;
    auto wasSolved = AddSolvedAtLoad(start, a.solved);
    auto turn = [&](const std::shared_ptr<game::ObjectID>& id, float phase) {
        auto node = AddNode<game::InitSimpleActionAnimatorLogicNode>(start);
        node->SetSimpleActionAnimatorID(id);
        node->SetNewPhase(phase);
        node->SetMoveActionObject(true);
        return node;
    };
    // A phase is a share of the 360 degree turn: 0.25 is the upper segment's solution of 90
    // degrees, and 0.75 below is the lower one's 270.
    auto upper = turn(a.upperId, 0.25f);
    auto lower = turn(a.lowerId, 0.75f);
    // Both segments animate this one handle, so its move comes last in the chain and the solved
    // marker decides where it ends up.
    auto handle = AddNode<game::GameObjectLinearMoveLogicNode>(start);
    handle->SetObjectToMove(a.handleId);
    handle->SetMoveToThisObject(a.handleSolvedId);
    handle->SetIncludeMovement(true);
    handle->SetAtEndSetFinalValues(true);
    // Hangs on the first output, the one for a solved puzzle; an unsolved pipe keeps the pose it
    // is built in.
    Connect(wasSolved, upper);
    Connect(upper, lower);
    Connect(lower, handle);
    return a;
}

game::CH6_Pipe1MGActionAnimator* AddPipes(const PipesAssets& a) {
    // One asset serves both segments, so a change here alters both turns alike. It is also passed
    // to the simple setter below, not just to the angular one.
    auto turnTuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Pipe segment tuning");
    turnTuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    turnTuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    turnTuning->SetMinimalMovement(0.01f);
    turnTuning->SetMinimalSnappingMovement(0.01f);
    auto lineTuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("Pipe handle tuning");
    lineTuning->SetSpeed(game::NormalizedXYCurve(0.5f, 5.0f));
    lineTuning->SetSnapSpeed(game::NormalizedXYCurve(0.5f, 5.0f));
    lineTuning->SetMinimalMovement(0.001f);
    lineTuning->SetMinimalSnappingMovement(0.001f);
    // Every turn ends on a quarter, every handle move at one end of its line.
    const game::ActionAnimatorTriggerMovableSimpleBase::PhaseList quarters{
        PipeRange("Pipe at 0", 0.0f, 0.125f, 0.0f), PipeRange("Pipe at 90", 0.25f, 0.125f, 0.125f),
        PipeRange("Pipe at 180", 0.5f, 0.125f, 0.125f), PipeRange("Pipe at 270", 0.75f, 0.125f, 0.125f),
        PipeRange("Pipe at 360", 1.0f, 0.0f, 0.125f)};

    auto* stack = engine::GameObject::Create("Pipe stack")->transform();
    // The stack's origin lies on the upper segment's axis. Its rotation turns local z to the
    // world's up and local y to the camera, the frame SideOffset counts on.
    stack->SetPosition(InView(0.0f, kTop, 0.0f));
    stack->SetRotation(engine::Quaternion::Euler(-90, 0, 0));

    // The handle, touchable from the start: the stage is only reached to play the pipe.
    const engine::Vector3 handleAt = stack->TransformPoint(SideOffset(Side::Front));
    // Created without a parent, since the handle passes from the upper segment to the lower one
    // and belongs to neither. At first it is at (60, 1.3, -0.3).
    auto* handleObject = engine::GameObject::Create("Pipe handle");
    handleObject->transform()->SetPosition(handleAt);
    handleObject->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    handleObject->AddComponent<game::IdentifiableComponent>()->SetCompID(a.handleId);
    auto* box = handleObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({kHandle, kHandle, kHandle});
    auto* handle = handleObject->AddComponent<game::ActionObject>();
    // An object of its own, so the plane stays where it is while the handle moves.
    auto* plane = engine::GameObject::Create("Pipe handle input plane");
    plane->transform()->SetPosition(handleAt);
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    handle->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());

    struct Plan {
        const char* name;
        std::shared_ptr<game::ObjectID> id;
        bool front, left;
        Side handlePoint;
        float solution;
    };
    // The upper segment's 90 degrees bring its front rail round to the left, above the lower
    // segment's left rail, so the handle can pass down. The lower segment's 270 degrees, a quarter
    // turn backwards, then bring its left point to the front.
    const Plan plans[] = {{"Pipe upper segment", a.upperId, true, false, Side::Front, 90.0f},
                          {"Pipe lower segment", a.lowerId, false, true, Side::Left, 270.0f}};
    std::vector<game::CH6_Pipe1MGActionAnimator::Pipe1Segment> segments;
    for (std::size_t i = 0; i < 2; ++i) {
        const Plan& plan = plans[i];
        auto* segment = engine::GameObject::Create(plan.name, stack);
        // Local z is up, so the second segment sits 0.6 below the first: the axes are at world
        // heights 1.3 and 0.7.
        segment->transform()->SetLocalPosition({0, 0, -kGap * static_cast<float>(i)});
        // A child of the segment, so the point turns with it and marks where the handle belongs at
        // any angle.
        auto* point = engine::GameObject::Create(std::string(plan.name) + " handle point", segment->transform());
        point->transform()->SetLocalPosition(SideOffset(plan.handlePoint));
        auto* turn = segment->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
        turn->SetCompID(plan.id);
        turn->SetAnimationPivot(segment->transform());
        turn->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        turn->SetAnimatedActionObject(handle);
        turn->SetAnimatorData_MovableAngular(turnTuning);
        turn->SetAnimatorData_MovableSimple(turnTuning);
        // Lets a turn pass between 0 and 360 degrees. The lower segment can so reach 270 by going
        // back a quarter from its start instead of forward through three.
        turn->SetLooped(true);
        turn->SetEndAngle(360.0f);
        // The five ranges meet without gaps from 0 to 1. A turn at 100 degrees is at phase 0.278,
        // inside 0.125 to 0.375, and so belongs to 90. Phases 0 and 1 are both listed, as they are
        // the same pose at either end.
        turn->SetSnaps(quarters);
        game::CH6_Pipe1MGActionAnimator::Pipe1Segment s;
        s.PointForHandle = point;
        s.SegmentGameObject = segment;
        s.SegmentAngularAnimator = turn;
        s.FrontRail = plan.front;
        s.LeftRail = plan.left;
        // All four solutions get the same angle, so each segment has a single solved pose.
        s.Solution1 = s.Solution2 = s.Solution3 = s.Solution4 = plan.solution;
        segments.push_back(s);
    }
    // Solved, the lower segment's Left faces the camera, and so does the handle on it.
    AddIdentified("Pipe handle solved", a.handleSolvedId, stack->TransformPoint(SideOffset(Side::Front) + engine::Vector3(0, 0, -kGap)));

    auto* lineObject = engine::GameObject::Create("Pipe handle line");
    auto* line = lineObject->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
    line->SetAnimatedActionObject(handle);
    line->SetAnimatorData_MovableSimple(lineTuning);
    // Both ends start at the upper segment's handle point, so the line has no length as built
    // here. They are read from segments, which is moved into the minigame further down.
    line->SetStartObject(segments[0].PointForHandle->transform());
    line->SetEndObject(segments[0].PointForHandle->transform());
    line->SetSnaps({PipeRange("Pipe handle up", 0.0f, 0.5f, 0.0f), PipeRange("Pipe handle down", 1.0f, 0.0f, 0.5f)});
    // The handle's place is set elsewhere: above when it is created, or at the solved marker by
    // the start graph.
    line->SetInitObjectPositionOnStartUp(false);

    auto* mgObject = engine::GameObject::Create("Pipe minigame");
    auto* mg = mgObject->AddComponent<game::CH6_Pipe1MGActionAnimator>();
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    // Has to equal the endSignal of this puzzle's placement, which the stage graph listens for;
    // otherwise the solved value would not be recorded.
    mg->SetMgEndSignalValue("pipes_solved");
    mg->SetHandleActionObject(handle);
    mg->SetHandleLinearAnimator(line);
    mg->SetPipeSegments(std::move(segments));
    // Narrower than the line's snap ranges, which split it at 0.5: arrival above covers phases 0
    // to 0.2 and arrival below 0.8 to 1, with neither in between.
    mg->SetHandleLinearUpSnapPhaseInfo(PipeRange("Pipe arrived above", 0.0f, 0.2f, 0.0f));
    mg->SetHandleLinearDownSnapPhaseInfo(PipeRange("Pipe arrived below", 1.0f, 0.0f, 0.2f));
    // The other half of SetHandleActionObject: the handle also has to know the minigame as a
    // receiver.
    handle->RecieverAnimators().emplace_back(mg);
    return mg;
}

}  // namespace content
