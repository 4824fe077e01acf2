/*
 * Builds the two desk mechanisms in two steps. MakeMechanismAssets makes the identifiers and phase
 * ranges and puts a listener for the valve into the desk graph; AddMechanisms then creates the
 * scene objects and hands them those same shared assets. The valve and the listener find each
 * other through that shared identifier and range, so the assets must be made first and passed on
 * unchanged. A touch goes from a touchable box to the animator in its receiver list, and a trigger
 * goes from there to the desk's handler.
 */
#include "content/mechanism_parts.h"

#include "content/graph_builder.h"
#include "content/scene_parts.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "logic/logic_graph.h"
#include "logic/nodes/custom_signal_event_sender_logic_node.h"
#include "logic/verifiers/simple_animator_trigger_event_verifier.h"
#include "objects/action_animator_cross_tile.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/observers/phase_observers.h"
#include "objects/phase_info.h"
#include "player/input/input_plane_marker.h"

namespace content {

namespace {

// The range reaches from phase - minus to phase + plus, so the two tolerances are distances and
// not end points.
std::shared_ptr<game::PhaseInfo> Range(const char* name, float phase, float minus, float plus) {
    auto p = engine::MakeAsset<game::PhaseInfo>(name);
    p->SetPhase(phase);
    p->SetRangeMinus(minus);
    p->SetRangePlus(plus);
    return p;
}

// A touchable box facing the desk camera, with its input plane through it.
game::ActionObject* Touchable(const char* name, engine::Vector3 at, float size) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({size, size, size});
    auto* object = go->AddComponent<game::ActionObject>();
    // The marker is an object of its own and not a child of the box, so the input plane keeps its
    // place and direction while the box is moved or turned.
    auto* marker = engine::GameObject::Create(std::string(name) + "InputPlane");
    marker->transform()->SetPosition(at);
    // A quarter turn back about X lays the marker's local Y axis along -Z, which is the view axis.
    marker->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    object->SetDefinedInputPlane(marker->AddComponent<game::InputPlaneMarker>());
    return object;
}

// A valve turning about the view axis from 0 to 180 degrees; released within 30 degrees of the half
// turn it snaps there and sends its trigger to the desk. A gate beside it follows the valve's phase.
void AddValve(const MechanismAssets& a, engine::Vector3 at) {
    auto* pivot = engine::GameObject::Create("ValvePivot");
    pivot->transform()->SetPosition(at);
    game::ActionObject* wheel = Touchable("ValveWheel", at, 0.4f);
    // The wheel already stands at its final point, so its world position is kept; read as an
    // offset from the pivot, it would be added to the pivot's position a second time.
    wheel->transform()->SetParent(pivot->transform(), true);

    auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Valve tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(180.0f, 1800.0f));
    // The curve holds 1 at time 0 and 1 at time 1, so it is flat and the snap speed does not vary
    // along it.
    tuning->SetSnapSpeed(game::NormalizedXYCurve(engine::AnimationCurve::Linear(0, 1, 1, 1), 1.0f, 120.0f));
    tuning->SetMinimalMovement(0.5f);
    tuning->SetMinimalSnappingMovement(0.5f);
    auto* animatorObject = engine::GameObject::Create("Valve");
    auto* valve = animatorObject->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
    valve->SetCompID(a.valveId);
    valve->SetAnimatedActionObject(wheel);
    valve->SetAnimationPivot(pivot->transform());
    valve->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
    valve->SetEndAngle(180.0f);
    valve->SetAnimatorData_MovableAngular(tuning);
    valve->SetAnimatorData_MovableSimple(tuning);
    // Snap and trigger share one range, so the place where the valve comes to rest also lies
    // inside the range that sends the trigger.
    valve->SetSnaps({a.valveOpen});
    valve->SetOrdinaryTriggers({a.valveOpen});
    valve->SetLogicHandlerID(a.deskHandlerId);
    wheel->RecieverAnimators().emplace_back(valve);

    auto* gate = engine::GameObject::Create("ValveGate");
    gate->transform()->SetPosition(at + engine::Vector3(0, -0.5f, 0));
    auto* observerObject = engine::GameObject::Create("ValveGateObserver");
    auto* observer = observerObject->AddComponent<game::ObserveAndSetAngleValueLinear>();
    observer->SetSimpleAnimator(valve);
    observer->SetObjectsToSet({gate->transform()});
    observer->SetEndingAngles({90, 0, 0});
    observer->SetStartObserverOnStart(true);
}

// A tile whose piece starts at the centre of the vertical track; its east end sends a trigger.
void AddTile(const MechanismAssets& a, engine::Vector3 at) {
    auto* tileObject = engine::GameObject::Create("Tile");
    tileObject->transform()->SetPosition(at);
    auto* tile = tileObject->AddComponent<game::ActionAnimatorCrossTile>();
    auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("Tile tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 20.0f));
    tuning->SetMinimalMovement(0.001f);
    for (const char* name : {"TileHorizontal", "TileVertical"}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(tileObject->transform(), false);
        auto* track = go->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
        track->SetAnimatorData_MovableSimple(tuning);
        // Both tracks start at their middle, which puts the crossing point at the tile's centre.
        track->SetInitPhase(0.5f);
        // The loop variable is a char pointer, and == between two of those compares addresses; the
        // std::string makes it compare the text. Only the horizontal track gets an identifier, a
        // trigger and a handler.
        if (name == std::string("TileHorizontal")) {
            track->SetCompID(a.tileEastId);
            track->SetOrdinaryTriggers({a.tileEast});
            track->SetLogicHandlerID(a.deskHandlerId);
            tile->SetHorizontalLinear(track);
        } else {
            tile->SetVerticalLinear(track);
        }
    }
    game::ActionObject* piece = Touchable("TilePiece", at, 0.3f);
    // Touches go to the cross tile and not to either track, since the tile holds both tracks.
    piece->RecieverAnimators().emplace_back(tile);
}

}  // namespace

std::shared_ptr<MechanismAssets> MakeMechanismAssets(game::LogicGraph& deskGraph, const std::shared_ptr<game::ObjectID>& deskHandlerId) {
    auto a = std::make_shared<MechanismAssets>();
    a->valveId = MakeId("DeskValve_3");
    a->tileEastId = MakeId("DeskTileEast_4");
    a->deskHandlerId = deskHandlerId;
    // With the valve's 180 degrees of travel, 0.5 is 90 degrees and the range 0.33 to 0.67 is
    // about 59 to 121 degrees. The tile's range below covers the last tenth of its track, 0.9 to
    // 1.0, with no tolerance past the end.
    a->valveOpen = Range("ValveOpen", 0.5f, 0.17f, 0.17f);
    a->tileEast = Range("TileEast", 1.0f, 0.1f, 0.0f);
    auto opened = AddEntry<game::SimpleAnimatorTriggerEventVerifier>(deskGraph);
    opened->SetTriggerType(game::AnimatorTriggerTypeEnum::OrdinaryTrigger);
    opened->IDList()->List().push_back(a->valveId);
    opened->PhaseList()->List().push_back(a->valveOpen);
    auto tell = AddNode<game::CustomSignalEventSenderLogicNode>(deskGraph);
    tell->SetCustomSignal("valveOpened");
    tell->SetSendToSelf(true);
    Connect(opened, tell);
    return a;
}

// Offsets are relative to the desk's pivot: with the pivot at the origin the valve stands at (-1,
// 0.5, 0), and its gate, half a unit lower, at (-1, 0, 0).
void AddMechanisms(const MechanismAssets& a, engine::Vector3 pivot) {
    AddValve(a, pivot + engine::Vector3(-1.0f, 0.5f, 0));
    AddTile(a, pivot + engine::Vector3(1.4f, 0.8f, 0));
}

}  // namespace content
