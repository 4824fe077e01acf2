/*
 * Routes a drag to one of two linear tracks that meet at the tile's centre and can swap them in
 * mid-drag. A grab gives the object to the current track and takes it from the other; held frames
 * store the finger point and pass it on; AnimatorUpdate then tests whether to restart the drag on
 * the other track. Phase is 0 at a track's start and 1 at its end, so the centre lies at 0.5 with
 * both arms open, at 1 with the start arm alone and at 0 with the end arm alone.
 */
#include "objects/action_animator_cross_tile.h"

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "foundation/helper_functions.h"
#include "foundation/logging.h"

namespace game {

void ActionAnimatorCrossTile::SetCentralPart01(float value) { _centralPart01 = engine::Mathf::Clamp01(value); }

void ActionAnimatorCrossTile::Awake() {
    ActionAnimatorBase::Awake();
    Init();
}

void ActionAnimatorCrossTile::Start() {
    ActionAnimatorBase::Start();
    // Overwrites the track chosen by an earlier SetInitState, so that call has to come after Start
    // to last.
    CurrentCrossPart = _startingCrossPart;
}

// Both ends become children of the track and are placed in its local space. A closed arm puts its
// end on the centre: with a distance of 0.25, west open and east closed, the horizontal track runs
// from x = -0.25 to 0.
void ActionAnimatorCrossTile::BuildTrack(ActionAnimatorTriggerMovableLinear* track, engine::Vector3 axis, bool startOpen, bool endOpen,
                                         const char* startName, const char* endName) {
    engine::Transform* t = track->transform();
    t->SetLocalPosition(engine::Vector3::Zero());
    auto end = [&](const char* name, bool open, float sign) {
        engine::Transform* e = engine::GameObject::Create(name)->transform();
        e->SetParent(t, false);
        e->SetLocalPosition(open ? axis * (sign * _centerToSideDistance) : engine::Vector3::Zero());
        return e;
    };
    track->SetStartObject(end(startName, startOpen, -1.0f));
    track->SetEndObject(end(endName, endOpen, 1.0f));
}

void ActionAnimatorCrossTile::Init() {
    if (_horizontalLinear) BuildTrack(_horizontalLinear.get(), engine::Vector3::Right(), _westOpen, _eastOpen, "HorStart", "HorEnd");
    else Logging::LogError("Crosstile" + gameObject()->name() + " has HorizontalLinear null!");
    if (_verticalLinear) BuildTrack(_verticalLinear.get(), engine::Vector3::Up(), _southOpen, _northOpen, "VerStart", "VerEnd");
    else Logging::LogError("Crosstile" + gameObject()->name() + " has VerticalLinear null!");
}

void ActionAnimatorCrossTile::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    // Must come before the base call, which returns without storing the finger or setting the
    // influence flag when there is no object.
    SetAnimatedActionObject(from);
    ActionAnimatorBase::InitActionAnimation(firstPointOnInputPlane, from);
    const CrossPart other = CurrentCrossPart == CrossPart::Horizontal ? CrossPart::Vertical : CrossPart::Horizontal;
    if (ActionAnimatorTriggerMovableLinear* idle = Track(other)) idle->SetAnimatedActionObject(nullptr);
    if (ActionAnimatorTriggerMovableLinear* track = Track(CurrentCrossPart)) {
        track->SetAnimatedActionObject(from);
        track->InitActionAnimation(firstPointOnInputPlane, from);
    }
}

void ActionAnimatorCrossTile::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    ActionAnimatorBase::UpdateActionAnimation(newInputPlanePoint, from);
    if (ActionAnimatorTriggerMovableLinear* track = Track(CurrentCrossPart)) track->UpdateActionAnimation(newInputPlanePoint, from);
}

void ActionAnimatorCrossTile::FinishingActionAnimation(ActionObject* from) {
    // The track keeps its object, so it snaps or glides on after release.
    SetAnimatedActionObject(nullptr);
    SetInInputManagerInfluence(false);
    if (ActionAnimatorTriggerMovableLinear* track = Track(CurrentCrossPart)) track->FinishingActionAnimation(from);
}

void ActionAnimatorCrossTile::AnimatorUpdate() {
    if (InInputManagerInfluence()) TryChangeCrossPart();
}

// The accepted zone is a share of one arm. With 0.15, two open arms accept phases 0.425 to 0.575,
// a start arm alone from 0.85 up, an end arm alone up to 0.15. The halving keeps the zone equally
// wide in units, as a track with two arms is twice as long.
bool ActionAnimatorCrossTile::ReadyToCross(CrossPart part) const {
    const ActionAnimatorTriggerMovableLinear* track = Track(part);
    if (!track) return false;
    const float phase = track->CurrentPhase();
    const bool startOpen = StartArmOpen(part);
    const bool endOpen = EndArmOpen(part);
    if (startOpen && endOpen) return phase >= 0.5f - _centralPart01 / 2.0f && phase <= 0.5f + _centralPart01 / 2.0f;
    if (startOpen) return phase >= 1.0f - _centralPart01;
    if (endOpen) return phase <= _centralPart01;
    return false;
}

bool ActionAnimatorCrossTile::IsHorizontalReadyToCross() const { return ReadyToCross(CrossPart::Horizontal); }
bool ActionAnimatorCrossTile::IsVerticalReadyToCross() const { return ReadyToCross(CrossPart::Vertical); }

engine::Vector3 ActionAnimatorCrossTile::ClosestPointOnLine(engine::Vector3 vA, engine::Vector3 vB, engine::Vector3 vPoint) {
    return HelperFunctions::ClosestPointOnLine(vA, vB, vPoint);
}

void ActionAnimatorCrossTile::TryChangeCrossPart() {
    const CrossPart current = CurrentCrossPart;
    const CrossPart other = current == CrossPart::Horizontal ? CrossPart::Vertical : CrossPart::Horizontal;
    const ActionAnimatorTriggerMovableLinear* track = Track(current);
    const bool otherStart = StartArmOpen(other);
    const bool otherEnd = EndArmOpen(other);
    if (!track || !Track(other) || !(otherStart || otherEnd) || !ReadyToCross(current)) return;
    if (!track->StartObject() || !track->EndObject()) return;
    const engine::Vector3 finger = UpdatedInputPlaneHit();
    const engine::Vector3 onTrack = ClosestPointOnLine(track->StartObject()->position(), track->EndObject()->position(), finger);
    // Compared in squared units: the default 0.1 asks for a finger more than about 0.316 away from
    // the track, and a finger exactly at the limit stays.
    if ((finger - onTrack).SqrMagnitude() <= _crossDistanceTresholdSquared) return;
    if (!(otherStart && otherEnd)) {
        // With a single open arm the finger must be on that arm's side, measured in tile space so
        // that the tile's rotation doesn't matter. If only north is open, a local y of 0.2 goes
        // on, while 0 or -0.2 returns.
        const engine::Vector3 local = transform()->InverseTransformPoint(finger);
        const float side = other == CrossPart::Horizontal ? local.x : local.y;
        if (otherEnd ? side <= 0.0f : side >= 0.0f) return;
    }
    ChangeCrossPart();
}

// Sets the other track to the centre before the drag restarts there, so the object goes on from
// the crossing point. For a TotalDistance of 0.5 with both arms open that is 0.25.
void ActionAnimatorCrossTile::ChangeCrossPart() {
    const CrossPart other = CurrentCrossPart == CrossPart::Horizontal ? CrossPart::Vertical : CrossPart::Horizontal;
    if (ActionAnimatorTriggerMovableLinear* next = Track(other)) {
        const bool startOpen = StartArmOpen(other);
        const bool endOpen = EndArmOpen(other);
        if (startOpen && endOpen) next->SetCurrentDistance(next->TotalDistance() * 0.5f);
        else if (startOpen) next->SetCurrentDistance(next->TotalDistance());
        else if (endOpen) next->SetCurrentDistance(0.0f);
    }
    // Must change before InitActionAnimation, which reads it to decide which track receives the
    // object and which one loses it.
    CurrentCrossPart = other;
    // The track left behind gets no release: without an object it stays idle until it is current again.
    InitActionAnimation(UpdatedInputPlaneHit(), AnimatedActionObject());
}

// For a sidePercent of 0.2, two open arms report the far edge above phase 0.9 and the near one
// below 0.1; an end arm alone reports above 0.8, a start arm alone below 0.2. The end lying on the
// centre is not an edge and gives None.
ActionAnimatorCrossTile::CrossEdge ActionAnimatorCrossTile::NearEdge(float sidePercent) const {
    const ActionAnimatorTriggerMovableLinear* track = Track(CurrentCrossPart);
    if (!track) return CrossEdge::None;
    const float c = engine::Mathf::Clamp01(sidePercent);
    const float phase = track->CurrentPhase();
    const bool horizontal = CurrentCrossPart == CrossPart::Horizontal;
    const CrossEdge far = horizontal ? CrossEdge::East : CrossEdge::North;
    const CrossEdge near = horizontal ? CrossEdge::West : CrossEdge::South;
    const bool startOpen = StartArmOpen(CurrentCrossPart);
    const bool endOpen = EndArmOpen(CurrentCrossPart);
    if (startOpen && endOpen) {
        if (phase > 1.0f - c / 2.0f) return far;
        if (phase < c / 2.0f) return near;
    } else if (endOpen) {
        if (phase > 1.0f - c) return far;
    } else if (startOpen) {
        if (phase < c) return near;
    }
    return CrossEdge::None;
}

// Edges are mirrored: an object leaving the neighbour by its north edge comes in through this
// tile's south arm.
bool ActionAnimatorCrossTile::CanYouComeHereFromNeighborTileEdge(CrossEdge fromEdge) const {
    switch (fromEdge) {
        case CrossEdge::North: return _southOpen;
        case CrossEdge::East: return _westOpen;
        case CrossEdge::South: return _northOpen;
        case CrossEdge::West: return _eastOpen;
        default: return false;
    }
}

// The phase is scaled to a distance without clamping here, so callers pass 0 to 1.
void ActionAnimatorCrossTile::SetInitState(CrossPart crossPart, float phase) {
    CurrentCrossPart = crossPart;
    if (ActionAnimatorTriggerMovableLinear* track = Track(crossPart)) track->SetCurrentDistance(track->TotalDistance() * phase);
}

}  // namespace game
