#include "content/boiler_content.h"

#include <iterator>
#include <string>

#include "content/cabinet_content.h"
#include "content/component_layout.h"
#include "content/graph_builder.h"
#include "content/method_call.h"
#include "content/minigame_stage.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "foundation/identifiable_component.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "frontend/audio/audio_manager.h"
#include "logic/reflection/reflection_logic_node.h"
#include "logic/scene/raycast_id_object_logic_node.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "progress/saves/progress_node_manual_set_logic_node.h"
#include "progress/stages/set_stage_logic_node.h"
#include "progress/stages/stage.h"
#include "puzzles/ch6/ch6_boiler_mg_action_animator.h"
#include "puzzles/contract/minigame_operation_logic_node.h"
#include "puzzles/props/controller_keys.h"

namespace content {

namespace {

using game::NodeSlotEnum;

// The plan, in units from the stage's pivot: the pump on the left, the three tubes' levers in a row on
// the right, each turned by a knob on its rim.
constexpr float kBoilerRim = 0.3f, kBoilerKnob = 0.1f;
const engine::Vector3 kPump{-1.2f, -0.5f, 0.0f};
constexpr float kLeverX[] = {0.4f, 0.9f, 1.4f};
// The viola's keys in a row above the boiler; the middle one is long.
constexpr float kKeyX[] = {-0.35f, 0.0f, 0.35f}, kKeyY = 1.1f;

using MinigameLayout = ComponentLayout<game::CH6_BoilerMGActionAnimator>;
using ViolaLayout = ComponentLayout<game::IdentifiableComponent, game::ControllerKeys>;

std::shared_ptr<game::ReflectionLogicNode> CallBoiler(game::LogicGraph& graph, const BoilerAssets& a, const char* method) {
    return AddMethodCall(graph, a.minigameId, MinigameLayout::IndexOf<game::CH6_BoilerMGActionAnimator>(), method);
}
std::shared_ptr<game::ReflectionLogicNode> SwitchViola(game::LogicGraph& graph, const BoilerAssets& a, bool on) {
    auto call = AddMethodCall(graph, a.violaId, ViolaLayout::IndexOf<game::ControllerKeys>(), "REFLNODE_inControlKeysStage(bool)");
    call->ParamsBool().SetItem("enabled", on);
    return call;
}

}  // namespace

BoilerAssets MakeBoilerAssets(const Placement& placement, ChapterFrame& chapter) {
    BoilerAssets a;
    MakePlacementIds(placement, a);
    a.stage = MakePuzzleStage(chapter, placement.stage);
    a.violaId = MakeId("BoilerViola_1");
    for (const char* key : {"BoilerViolaKey_1", "BoilerViolaKey_2", "BoilerViolaKey_3"}) a.keyIds.push_back(MakeId(key));
    a.solved = MakeCheckpointValue(chapter, placement.solvedValue);
    a.pedalReady = MakeCheckpointValue(chapter, "BoilerPedalReady");

    // Entering plays the boiler until it is solved; leaving ends it; a tap beside the viola's keys looks
    // back into the hall. The keys take presses once the boiler is solved, while the stage is entered:
    // before that a press on the pump or a lever would tilt it as a key.
    a.graph = engine::MakeAsset<game::LogicGraph>(placement.stage + " graph");
    auto& g = *a.graph;
    auto minigame = [&](game::MinigameOperationEnum op) { return MinigameOperation(g, a.minigameId, op); };
    auto enter = AddEntry<game::InternalCallEventVerifier>(g);
    enter->SetInternalCall(game::InternalCallEnum::StageEnter);
    auto notSolved = AddNode<game::ValueNodeQueryBasicLogicNode>(g);
    notSolved->SetQueryNode(a.solved);
    Connect(enter, notSolved);
    Connect(notSolved, minigame(game::MinigameOperationEnum::Enter), NodeSlotEnum::S2);
    auto leave = AddEntry<game::InternalCallEventVerifier>(g);
    leave->SetInternalCall(game::InternalCallEnum::StageLeave);
    Connect(leave, minigame(game::MinigameOperationEnum::Exit));
    Connect(notSolved, SwitchViola(g, a, true));  // a solved boiler leaves the viola to play
    auto keysOff = AddEntry<game::InternalCallEventVerifier>(g);
    keysOff->SetInternalCall(game::InternalCallEnum::StageLeave);
    Connect(keysOff, SwitchViola(g, a, false));
    auto tap = AddEntry<game::InputCallEventVerifier>(g);
    tap->SetInputCall(game::InputCallEnum::Click);
    auto onKey = AddNode<game::RaycastIDObjectLogicNode>(g);
    for (const auto& key : a.keyIds) onKey->RaycastedObjectsIDs()->List().push_back(key);
    auto back = AddNode<game::SetStageLogicNode>(g);
    back->SetNewStageObjectID(chapter.hallId);
    Connect(tap, onKey);
    Connect(onKey, back, NodeSlotEnum::S2);

    // The viola tells the graph to check its pedal after every push: here any push makes it ready.
    auto pedal = AddEntry<game::CustomSignalEventVerifier>(g);
    pedal->SetCustomSignal("CheckPedalReady");
    auto ready = AddNode<game::ProgressNodeManualSetLogicNode>(g);
    ready->ValueNodeList()->List().push_back(a.pedalReady);
    ready->SetValueToSet(1.0f);
    Connect(pedal, ready);

    // The boiler's opening signal switches its pump on.
    auto opened = AddEntry<game::CustomSignalEventVerifier>(g);
    opened->SetCustomSignal("BoilerInit");
    auto pumpOn = CallBoiler(g, a, "REFLNODE_InitPumpOperational(bool)");
    pumpOn->ParamsBool().SetItem("value", true);
    Connect(opened, pumpOn);

    // The end signal records the solved boiler, which saves the chapter, and ends the puzzle.
    auto record = AddSolvedRecord(g, placement.endSignal, a.solved);
    Connect(record, minigame(game::MinigameOperationEnum::Exit));
    Connect(record, SwitchViola(g, a, true));

    // While the chapter loads, a solved boiler is shown burning again, by the minigame's method for it.
    auto& start = *chapter.startGraph;
    auto wasSolved = AddSolvedAtLoad(start, a.solved);
    Connect(wasSolved, CallBoiler(start, a, "REFLNODE_ShowVisualyEndMinigame()"));
    return a;
}

void AddBoilerRoom(const BoilerAssets& a) {
    AddBoiler(a);
    AddViola(a);
}

game::ControllerKeys* AddViola(const BoilerAssets& a) {
    auto* violaObject = engine::GameObject::Create("Boiler viola");
    auto [violaId, viola] = ViolaLayout::AddTo(*violaObject);
    violaId->SetCompID(a.violaId);
    viola->SetDurationRotation(0.15f);
    game::ControllerKeys::ColliderList longKeys, shortKeys;
    for (std::size_t i = 0; i < a.keyIds.size() && i < std::size(kKeyX); ++i) {
        const engine::Vector3 at = kBoilerPivot + engine::Vector3(kKeyX[i], kKeyY, 0.0f);
        auto* key = engine::GameObject::Create("Boiler viola key " + std::to_string(i))->transform();
        key->SetPosition(at);
        auto* face = engine::GameObject::Create("Boiler viola key face " + std::to_string(i));
        face->transform()->SetPosition(at);
        face->transform()->SetParent(key, true);
        face->AddComponent<game::IdentifiableComponent>()->SetCompID(a.keyIds[i]);
        auto* box = face->AddComponent<engine::BoxCollider>();
        box->SetSize({0.12f, i == 1 ? 0.4f : 0.25f, 0.1f});
        (i == 1 ? longKeys : shortKeys).emplace_back(box);
    }
    viola->SetLongKeys(std::move(longKeys));
    viola->SetShortKeys(std::move(shortKeys));
    return viola;
}

game::CH6_BoilerMGActionAnimator* AddBoiler(const BoilerAssets& a) {
    auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Boiler lever tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    tuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    tuning->SetMinimalMovement(0.01f);
    tuning->SetMinimalSnappingMovement(0.001f);
    // The pump and the levers spring back home from anywhere.
    auto* pump = AddKnobDial("Boiler pump", kBoilerPivot + kPump, kBoilerRim, kBoilerKnob, 90.0f, {PhaseRange("Boiler pump home", 0.0f, 1.0f, 0.0f)},
                             tuning);

    auto* mgObject = engine::GameObject::Create("Boiler minigame");
    auto* mg = std::get<0>(MinigameLayout::AddTo(*mgObject));
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    mg->SetLogicHandlerIDForCustomSignals(a.handlerId);
    mg->SetMgEndSignalValue("boiler_solved");
    mg->SetPumpActionObject(pump->AnimatedActionObject());
    mg->SetPumpAnimator(pump);
    mg->CelyJedenFukVAngle = 30.0f;  // a stroke of 90 degrees fills all three tubes
    mg->FinishedSequenceNumber = 2;
    mg->GasFireAnimClip = engine::MakeAsset<engine::AnimationClip>("Boiler gas fire", "GasFire", 1.0f);
    auto* needle = engine::GameObject::Create("Boiler needle")->transform();
    needle->SetPosition(kBoilerPivot + engine::Vector3(-1.2f, 0.6f, 0.0f));
    mg->PressureNeedleObject = needle;
    mg->PressureNeedleHigest = {0.0f, 0.0f, -90.0f};
    mg->GateRing = AddStateMachine("Boiler gate ring", kBoilerPivot + engine::Vector3(0.9f, -0.6f, 0.5f), {"Turning"});
    std::vector<game::CH6_BoilerMGActionAnimator::GasTube> tubes;
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Boiler lever " + std::to_string(i);
        auto* lever = AddKnobDial(n.c_str(), kBoilerPivot + engine::Vector3(kLeverX[i], 0.0f, 0.0f), kBoilerRim, kBoilerKnob, 60.0f,
                                  {PhaseRange("Boiler lever home", 0.0f, 1.0f, 0.0f)}, tuning);
        lever->SetImmediateTriggers({PhaseRange("Boiler lever pulled", 1.0f, 0.0f, 0.05f)});
        game::CH6_BoilerMGActionAnimator::GasTube tube;
        const std::string column = "Boiler gas column " + std::to_string(i);
        tube.GasTubeAnimator = AddStateMachine(column.c_str(), kBoilerPivot + engine::Vector3(kLeverX[i], 0.6f, 0.5f),
                                               {"GasPumping", "GasFire", "Cooldown"});
        tube.GasTubeAnimator->SetSpeed(0.0f);  // the column shows its fill, never plays on
        tube.CorrectSequenceNumber = i;
        tube.IgniterActionObject = lever->AnimatedActionObject();
        tube.IgniterAnimator = lever;
        tube.CustomSignalOnCorrectSequence = "boiler_tube_" + std::to_string(i);
        tubes.push_back(tube);
    }
    mg->SetGasTubes(std::move(tubes));
    for (const std::string& sound : {mg->TubeIgniteAudioItem, mg->SparkAudioItem})
        game::AudioManager::Instance()->AddAudioItem(false, std::make_shared<engine::AudioClip>(sound, 0.5f));
    pump->AnimatedActionObject()->RecieverAnimators().emplace_back(mg);
    return mg;
}

}  // namespace content
