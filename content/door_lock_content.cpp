/*
 * Builds a puzzle of one large disc carrying three small ones, and the graph nodes that put it
 * back in its open pose on a later load. MakeDoorLockAssets runs first and returns the ids;
 * AddDoorLock registers the base, the UD lock and the minigame under them, which is how the
 * restore nodes find their discs. The small locks hang under the base's pivot, so turning the base
 * carries them round. Rest positions appear as phases in the restore and as ranges in the puzzle,
 * so the two must change together.
 */
#include "content/door_lock_content.h"

#include <cmath>
#include <string>

#include "content/graph_builder.h"
#include "content/minigame_stage.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "objects/logic_nodes/init_simple_action_animator_logic_node.h"
#include "objects/phase_info.h"
#include "puzzles/ch4/ch4_door_circle_lock_puzzle_mini_game_action_animator.h"

namespace content {

namespace {

using Shape = game::Ch4_DoorLock::Shapes;

// The plan, in units from the base's centre: the base's knob on its rim at the top, the small locks
// halfway out, each with its knob above its centre; UD at the top, RD and LD a third and two thirds of
// a turn on, counter-clockwise as seen.
constexpr float kBaseKnob = 1.2f, kLockRing = 0.6f, kLockKnob = 0.2f, kLockPiece = 0.08f;
// Serves both the base's rests and the phase the restore gives it, so a restored base lands
// exactly on a rest.
constexpr float kThird = 1.0f / 3.0f;

// Plain pointers into the scene: the animator sits on the disc's pivot and the knob is a child of
// that pivot, so it goes round with the disc.
struct Disc {
    game::ActionAnimatorTriggerMovableAngular* animator = nullptr;
    game::ActionObject* knob = nullptr;
};

// A disc turning about the view axis from 0 to endAngle degrees, registered under id.
Disc MakeDisc(const std::string& name, engine::Vector3 at, engine::Transform* parent, float knobRadius, float endAngle,
              game::ActionAnimatorTriggerMovableAngular::PhaseList snaps, const std::shared_ptr<game::ObjectID>& id,
              const std::shared_ptr<game::AnimatorMovableAngularData>& tuning) {
    auto* pivot = engine::GameObject::Create(name);
    pivot->transform()->SetPosition(at);
    // The world position is set before the parenting, and the true asks to keep it, so a small
    // lock stays at its computed place on the ring instead of being offset by the base.
    if (parent) pivot->transform()->SetParent(parent, true);
    Disc disc;
    disc.knob = AddTouchablePiece(name + " knob", at + engine::Vector3(0.0f, knobRadius, 0.0f), kLockPiece, pivot->transform());
    disc.animator = pivot->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
    disc.animator->SetCompID(id);
    disc.animator->SetAnimationPivot(pivot->transform());
    disc.animator->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
    disc.animator->SetAnimatedActionObject(disc.knob);
    // One tuning asset goes in through both setters, and AddDoorLock passes the same one for the
    // base and the small locks, so a change to it reaches all four discs.
    disc.animator->SetAnimatorData_MovableAngular(tuning);
    disc.animator->SetAnimatorData_MovableSimple(tuning);
    // The end angle gives phases their size in degrees: phase 0.5 is 180 degrees on the base (360)
    // but 120 on a small lock (240).
    disc.animator->SetEndAngle(endAngle);
    disc.animator->SetSnaps(std::move(snaps));
    return disc;
}

}  // namespace

DoorLockAssets MakeDoorLockAssets(const Placement& placement, ChapterFrame& chapter) {
    DoorLockAssets a;
    a.baseId = MakeId("DoorLockBase_1");
    a.udLockId = MakeId("DoorLockSmallLockUD_1");
    // Must come before the restore below, which reads a.solved; the ids of the minigame and its
    // handler that AddDoorLock uses are not set here by hand either.
    MakeMinigameStage(chapter, placement, a);

    // While the chapter loads, an opened lock gets its base and its turned small lock back.
    auto& start = *chapter.startGraph;
    auto wasOpen = AddSolvedAtLoad(start, a.solved);
    auto base = AddNode<game::InitSimpleActionAnimatorLogicNode>(start);
    base->SetSimpleActionAnimatorID(a.baseId);
    // A third of 360 is 120 degrees: the UD lock, placed at 90 degrees on the ring, is carried to
    // 210, the place where RD started.
    base->SetNewPhase(kThird);
    base->SetMoveActionObject(true);
    auto lock = AddNode<game::InitSimpleActionAnimatorLogicNode>(start);
    lock->SetSimpleActionAnimatorID(a.udLockId);
    // Half of the small lock's 240 degrees is 120, its middle rest, the Y phase in AddDoorLock.
    lock->SetNewPhase(0.5f);
    lock->SetMoveActionObject(true);
    Connect(wasOpen, base);
    Connect(base, lock);
    return a;
}

game::Ch4_DoorCircleLockPuzzleMiniGameActionAnimator* AddDoorLock(const DoorLockAssets& a) {
    auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Door lock tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    tuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    tuning->SetInertia(game::NormalizedXYCurve(1.0f, 100000.0f));  // no glide after a release
    tuning->SetMinimalMovement(0.01f);
    tuning->SetMinimalSnappingMovement(0.001f);

    // The base rests every third of a turn, endlessly; a small lock at 0, 120 and 240 degrees.
    const float sixth = 1.0f / 6.0f;
    // Read as centre, reach above and reach below, the ranges meet without gaps: 0 to 1/6, 1/6 to
    // 1/2, 1/2 to 5/6, 5/6 to 1. A base left at 150 degrees is at phase 0.417, inside the Y range,
    // whose rest is 120 degrees.
    Disc base = MakeDisc("Door lock base", kDoorLockPivot, nullptr, kBaseKnob, 360.0f,
                         {PhaseRange("Door lock base X", 0.0f, sixth, 0.0f), PhaseRange("Door lock base Y", kThird, sixth, sixth),
                          PhaseRange("Door lock base C", 2.0f * kThird, sixth, sixth), PhaseRange("Door lock base X end", 1.0f, 0.0f, sixth)},
                         a.baseId, tuning);
    // On a looped disc phases 0 and 1 are the same pose, which is why the X rest has a range at
    // both ends.
    base.animator->SetLooped(true);
    engine::Transform* basePivot = base.animator->AnimationPivot();
    auto* door = engine::GameObject::Create("Door lock shapes on the door")->transform();
    door->SetPosition(kDoorLockPivot);

    // The small locks, each with its inside shape on the door and its outside shape on the lock.
    // Inside / outside shapes: UD Hexagon / Circle, RD Square / Star, LD SquareWithLines / Triangle.
    struct Position {
        const char* name;
        float angle;
        Shape inside, outside;
        Disc lock;
        engine::Transform *insideObject = nullptr, *outsideObject = nullptr;
    };
    Position positions[] = {{"UD", 90.0f, Shape::Hexagon, Shape::Circle, {}},
                            {"RD", 210.0f, Shape::Square, Shape::Star, {}},
                            {"LD", 330.0f, Shape::SquareWithLines, Shape::Triangle, {}}};
    for (Position& p : positions) {
        const float rad = p.angle * 3.14159265f / 180.0f;
        // Angles run from the x axis: UD at 90 gives an offset of (0, 0.6), RD at 210 about
        // (-0.52, -0.3), LD at 330 about (0.52, -0.3).
        const engine::Vector3 at = kDoorLockPivot + engine::Vector3(kLockRing * std::cos(rad), kLockRing * std::sin(rad), 0.0f);
        const std::string name = std::string("Door lock ") + p.name;
        // The three ranges cover 0 to 60, 60 to 180 and 180 to 240 degrees. UD alone gets an id,
        // because the restore turns no other small lock.
        p.lock = MakeDisc(name, at, basePivot, kLockKnob, 240.0f,
                          {PhaseRange((name + " snap X").c_str(), 0.0f, 0.25f, 0.0f), PhaseRange((name + " snap Y").c_str(), 0.5f, 0.25f, 0.25f),
                           PhaseRange((name + " snap C").c_str(), 1.0f, 0.0f, 0.25f)},
                          std::string(p.name) == "UD" ? a.udLockId : nullptr, tuning);
        // Left without a parent, so it stays on the door while the base and the locks turn.
        p.insideObject = engine::GameObject::Create(name + " inside shape")->transform();
        p.insideObject->SetPosition(at + engine::Vector3(0.0f, 0.0f, 0.01f));
        p.outsideObject = engine::GameObject::Create(name + " outside shape")->transform();
        p.outsideObject->SetPosition(at - engine::Vector3(0.0f, kLockKnob, 0.0f));
        // Parented to the lock's own pivot, the outside shape turns with the lock and travels with
        // the base; it starts opposite the knob.
        p.outsideObject->SetParent(p.lock.animator->AnimationPivot(), true);
    }

    // The minigame takes its pieces' colliders when it wakes: it is made after them, so it wakes after them.
    auto* mgObject = engine::GameObject::Create("Door circle lock minigame");
    auto* mg = mgObject->AddComponent<game::Ch4_DoorCircleLockPuzzleMiniGameActionAnimator>();
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    mg->SetMgEndSignalValue("door_lock_open");
    mg->angularAnimatorDLBase = base.animator;
    mg->actionObjectBase = base.knob;
    mg->tempBaseTransform = door;
    // These windows are much tighter than the snap ranges: 0.01 of 360 is 3.6 degrees, so a base
    // still on its way to a rest mostly lies outside them.
    mg->baseLock.SetPhasesX({PhaseRange("Door lock base at X", 0.0f, 0.01f, 0.0f), PhaseRange("Door lock base at X end", 1.0f, 0.0f, 0.01f)});
    mg->baseLock.SetPhasesY({PhaseRange("Door lock base at Y", kThird, 0.01f, 0.01f)});
    mg->baseLock.SetPhasesC({PhaseRange("Door lock base at C", 2.0f * kThird, 0.01f, 0.01f)});
    mg->baseLock.SetAngularAnimator(base.animator);
    // Collects the four base ranges in the order X, X end, Y, C, so the phases above have to be
    // set first.
    mg->basePhases = mg->baseLock.PhasesX();
    mg->basePhases.insert(mg->basePhases.end(), mg->baseLock.PhasesY().begin(), mg->baseLock.PhasesY().end());
    mg->basePhases.insert(mg->basePhases.end(), mg->baseLock.PhasesC().begin(), mg->baseLock.PhasesC().end());
    // Here 0.02 of 240 degrees is 4.8 degrees to a side. The same three phases go into the
    // minigame's list and into the three lock records.
    auto lockX = PhaseRange("Door lock small lock at X", 0.0f, 0.02f, 0.0f), lockY = PhaseRange("Door lock small lock at Y", 0.5f, 0.02f, 0.02f),
         lockC = PhaseRange("Door lock small lock at C", 1.0f, 0.0f, 0.02f);
    mg->lockPhases = {lockX, lockY, lockC};
    // Both tables follow the order of positions (UD, RD, LD), since the loop pairs them by index;
    // a reordering in one must be made in all three.
    const std::pair<game::Ch4_DoorLock*, engine::Ref<game::ActionAnimatorTriggerMovableAngular>*> records[] = {
        {&mg->doorUDLock, &mg->angularAnimatorUDLock}, {&mg->doorRDLock, &mg->angularAnimatorRDLock}, {&mg->doorLDLock, &mg->angularAnimatorLDLock}};
    engine::Ref<game::ActionObject>* knobs[] = {&mg->actionObjectUDLock, &mg->actionObjectRDLock, &mg->actionObjectLDLock};
    for (int i = 0; i < 3; ++i) {
        const Position& p = positions[i];
        // The pair holds pointers, so copying it is harmless: the writes below land in the
        // minigame's own fields.
        auto [record, animator] = records[i];
        *animator = p.lock.animator;
        *knobs[i] = p.lock.knob;
        record->Arrange(p.inside, p.outside, p.insideObject, p.outsideObject);
        record->SetPhasesX({lockX});
        record->SetPhasesY({lockY});
        record->SetPhasesC({lockC});
        record->SetAngularAnimator(p.lock.animator);
        p.lock.knob->RecieverAnimators().emplace_back(mg);
    }
    base.knob->RecieverAnimators().emplace_back(mg);
    return mg;
}

}  // namespace content
