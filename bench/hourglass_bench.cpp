// Frames of the hourglass mechanism, the largest crank puzzle: an hourglass held and slid along its
// rail through the input managers, and a run's device phase, where the push devices, iron switches,
// mechanism blocks and gear lock all step each frame. Measures time and heap allocations; asserts
// nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "content/scene_parts.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "frontend/audio/audio_manager.h"
#include "objects/animator_movable_simple_data.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/input_plane_marker.h"
#include "puzzle_stage_bench.h"
#include "engine/physics/box_collider.h"
#include "puzzles/ch5/ch5_hour_glass_mini_game.h"

namespace {

using game::CH5_HourGlassMiniGame;
using Position = CH5_HourGlassMiniGame::Position;

// A PhaseInfo asset for one point of the rail, or a stretch when `plus` is given: At(0.025f, 0.2f)
// starts at 0.025 and reaches 0.2 further, to 0.225.
std::shared_ptr<game::PhaseInfo> At(float phase, float plus = 0.0f) {
    auto p = engine::MakeAsset<game::PhaseInfo>("bench phase");
    p->SetPhase(phase);
    p->SetRangePlus(plus);
    return p;
}

// A root object at a world position. The station uses these as bare end points, blocks and
// switches, and adds components only to the glasses and their planes.
engine::GameObject* Placed(const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
}

// Four hourglasses on one rail along y = 0 from x = -2 to 2 at z = 5, each at its final position, a block
// and an iron switch per position, and the gear lock; the hourglasses run `duration` seconds.
struct Station {
    engine::Camera* camera = nullptr;
    CH5_HourGlassMiniGame* minigame = nullptr;
    game::ActionAnimatorTriggerMovableAngular* crank = nullptr;

    // Needs a live Runtime, and the layer names set before it, since the glasses look their layer
    // up by name. The parts are built in the order they refer to each other: rail, then the
    // network that runs on it, then the crank, and last the minigame that is handed all three.
    explicit Station(float duration) {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
        engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();

        auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("bench rail tuning");
        tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        tuning->SetMinimalMovement(0.001f);
        auto* railObject = engine::GameObject::Create("bench rail");
        // Kept inactive while its component is added and filled in, so that whatever runs on
        // activation finds the start, end and tuning in place. The network, crank and minigame
        // objects below follow the same pattern.
        railObject->SetActive(false);
        auto* rail = railObject->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
        rail->SetStartObject(Placed("rail start", {-2, 0, 5})->transform());
        rail->SetEndObject(Placed("rail end", {2, 0, 5})->transform());
        rail->SetAnimatorData_MovableSimple(tuning);
        rail->SetInitObjectPositionOnStartUp(false);
        railObject->SetActive(true);
        auto* networkObject = engine::GameObject::Create("bench rails");
        networkObject->SetActive(false);
        auto* network = networkObject->AddComponent<game::ActionAnimatorMultiLinearMultiActionObject>();
        // The id "rail" joins three places: this line, the starting line below and the entry of
        // each glass in mulLinearObjects. Change one and the others must change with it.
        network->SetDesignLines({{"rail", false, rail, {}, {}}});
        network->SetStartingLineID("rail");
        network->observingActionObject = false;

        auto* crankObject = engine::GameObject::Create("bench crank");
        crankObject->SetActive(false);
        crank = crankObject->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
        crank->SetAnimationPivot(crankObject->transform());
        crankObject->SetActive(true);

        auto* mgObject = engine::GameObject::Create("bench hourglass");
        mgObject->SetActive(false);
        minigame = mgObject->AddComponent<CH5_HourGlassMiniGame>();
        CH5_HourGlassMiniGame::CH5_HourGlassMiniGameCorrectPositions stretches;
        stretches.animator = rail;
        const Position positions[4] = {Position::LEFT, Position::BEFORE_LEFT, Position::BEFORE_RIGHT, Position::RIGHT};
        for (int i = 0; i < 4; ++i) {
            // The phases are the middles of four equal quarters: 0.125, 0.375, 0.625 and 0.875. As
            // the rail is 4 long and starts at x = -2, the glasses stand at x = -1.5, -0.5, 0.5
            // and 1.5.
            const float phase = 0.125f + 0.25f * static_cast<float>(i);
            // The stretch is centred on the glass: for phase 0.375 it starts at 0.275 and is 0.2
            // long, so a glass left where it was placed has 0.1 to spare on either side.
            stretches.correctPhasesObjects.push_back({At(phase - 0.1f, 0.2f), positions[i]});
            const std::string name = "bench glass " + std::to_string(i);
            auto* glassObject = Placed(name.c_str(), {-2.0f + 4.0f * phase, 0, 5});
            glassObject->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
            auto* box = glassObject->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize({0.3f, 0.3f, 0.3f});
            auto* glass = glassObject->AddComponent<game::ActionObject>();
            auto* plane = Placed("bench glass plane", glassObject->transform()->position());
            // Turns the marker's local y axis from up to -z, so that its xz plane stands upright
            // at z = 5, parallel to the rail and facing the camera's side.
            plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
            glass->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());
            // The link goes both ways: the glass lists the network as a receiver, and the network
            // lists the glass with its phase. That phase must agree with the world position given
            // above, as both are set by hand.
            glass->RecieverAnimators().emplace_back(network);
            network->mulLinearObjects.push_back({glass, At(phase), "rail", nullptr, "", 0.0f});

            CH5_HourGlassMiniGame::CH5_HourGlassMiniGameActionObjectsInformations info;
            info.actionObject = glass;
            info.collisionCollider = box;
            info.Duration = duration;
            // Start and goal are the same place, so the arrangement is already right and the crank
            // can start a run without any glass being dragged first.
            info.finalPosition = info.initPosition = positions[i];
            info.mechA2LerpTo = At(1.0f);
            info.shouldStayPhase = At(1.0f);
            info.pushTop = Placed("push top", {0, 1, 5});
            info.pushBottom = Placed("push bottom", {0, -1, 5});
            minigame->correctActionObjectsPositions.push_back(info);
            CH5_HourGlassMiniGame::CH5_HourGlassMiniMechBlockPositions block;
            block.gameObjectMechBlock = Placed("block", {0, -2, 5});
            block.positionMechBlock = positions[i];
            block.speedMovingPerPhase = 0.5f;
            block.lerpFrom = Placed("block from", {0, -2, 5});
            block.lerpTo = Placed("block to", {0, -3, 5});
            block.snapTo = At(0.5f);
            block.ironSwitch = Placed("switch", {0, -4, 5});
            block.rotationPerSecond = 20.0f;
            minigame->correctMechObjectPositions.push_back(block);
        }
        // Comes after the loop because the list is filled there. The first glass, at x = -1.5, is
        // also the one the dragged-frame benchmark takes hold of.
        network->SetAnimatedActionObject(network->mulLinearObjects[0].actionObject.get());
        networkObject->SetActive(true);
        // One stretch entry, for the one rail, holding the four phase windows. It is put in the
        // list only now that the loop has filled it.
        minigame->correctPositions = {stretches};
        minigame->multiLinearAnimator = network;
        minigame->angularAnimatorCrank = crank;
        minigame->tranRotatingObjects = {{Placed("frame", {0, 2, 5})->transform(), {0, 0, 180}}};
        // At 0.016 s a frame, half a second of turning is over in 32 frames, well within the 60
        // that the devices benchmark runs before it measures.
        minigame->DurationRotation = 0.5f;
        auto& lock = minigame->mechA2LockGearInfo;
        lock.movingObject = Placed("lock", {0, 3, 5});
        lock.speedPerPhase = 1e-6f;  // climbs for as long as the benchmark runs
        lock.lerpFrom = Placed("lock from", {0, 3, 5});
        lock.lerpTo = Placed("lock to", {0, 4, 5});
        lock.AnglePerSecondOnlyWheel = 30.0f;
        lock.onlyWheel = Placed("wheel", {0, 5, 5});
        lock.wheelAndComponents = Placed("wheel and parts", {0, 5, 5});
        // The minigame is activated last of all, when the lists, the crank and the lock it works
        // with are complete.
        mgObject->SetActive(true);
    }
    // Screen position of the rail's point at world `x`. The rail lies at y = 0, z = 5, so x alone
    // is enough; the depth is dropped.
    engine::Vector2 Screen(float x) const {
        const engine::Vector3 s = camera->WorldToScreenPoint({x, 0, 5});
        return {s.x, s.y};
    }
};

void BM_HourGlassDraggedFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    {
        engine::Runtime rt;
        // Places the input manager ahead of scripts with the default order, so that they work with
        // the finger's position of the same frame. The devices benchmark uses no finger and leaves
        // the order alone.
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        Station station(4.0f);
        rt.Step(0.016f);
        // The first moves make the rail's direction helper.
        bench::HoldFinger(state, rt, [&station](float x) { return station.Screen(x); }, -1.5f, 0.01f, bench::Between(-1.9f, -0.6f));
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_HourGlassDraggedFrame);

void BM_HourGlassRunDevicesFrame(benchmark::State& state) {
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    {
        engine::Runtime rt;
        // At 0.016 s a frame, 1e6 seconds is 62.5 million frames.
        Station station(1e6f);  // the devices run for the whole benchmark
        rt.Step(0.016f);
        // Fires the crank's event directly instead of dragging it. The frame stepped before this
        // gives the minigame its first update before the pull arrives.
        station.crank->FireEventImmediateTriggerEvent();  // a good pull: the run starts
        for (int i = 0; i < 60; ++i) rt.Step(0.016f);      // past the turn-over: every device routine steps
        // The callback is empty because nothing has to be moved between frames: the run started
        // above keeps the devices going by itself.
        bench::MeasureFrames(state, rt, [](std::int64_t) {});
    }
    engine::LayerMask::ResetNames();
}
BENCHMARK(BM_HourGlassRunDevicesFrame);

}  // namespace
