// Input and grabbing: a held frame with two dragged drawers among idle ones, and a press that casts
// against many colliders. Measures time and heap allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_info_advanced.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/input_plane_marker.h"

namespace {

// A camera looking along +z, the input managers, and drawers in a grid at depth 10.
struct InputScene {
    // The layers are named first, because the managers and drawers created below depend on them.
    // No frame is stepped here; each benchmark runs the first one itself, once the whole scene
    // stands.
    explicit InputScene(int drawers) {
        engine::LayerMask::SetLayerName(8, "InputPlane");
        engine::LayerMask::SetLayerName(9, "ActionObjects");
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        actions = engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
        tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("tuning");
        tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        for (int i = 0; i < drawers; ++i) {
            // Rows of 40, 0.3 apart, filled from the lower left. Drawer 201 is column 1 of row 5,
            // at (-5.7, -1.5); drawer 999 is column 39 of row 24, at (5.7, 4.2).
            const float x = static_cast<float>(i % 40) * 0.3f - 6.0f;
            const float y = static_cast<float>(i / 40) * 0.3f - 3.0f;
            objects.push_back(MakeDrawer("drawer" + std::to_string(i), {x, y, 10.0f}));
        }
    }
    ~InputScene() { engine::LayerMask::ResetNames(); }

    // One drawer takes five objects: the drawer itself, its input plane marker, the two ends of
    // its path and the animator that moves it between them. The idle drawers are built in full
    // too, so they cost what real ones would.
    game::ActionObject* MakeDrawer(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        // With a grid step of 0.3, a unit box at this scale leaves 0.1 to the next drawer, and the
        // 0.05 of travel set below takes up half of that.
        go->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
        // The number must stay the one the constructor names "ActionObjects".
        go->SetLayer(9);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* object = go->AddComponent<game::ActionObject>();
        object->SetMultiFingerControl(true);
        auto* marker = engine::GameObject::Create(name + "Marker");
        marker->transform()->SetPosition(at);
        marker->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
        object->SetDefinedInputPlane(marker->AddComponent<game::InputPlaneMarker>());
        auto* start = engine::GameObject::Create(name + "Start");
        start->transform()->SetPosition(at);
        auto* end = engine::GameObject::Create(name + "End");
        end->transform()->SetPosition(at + engine::Vector3(0.05f, 0, 0));  // never reaches a neighbour
        auto* linear = engine::GameObject::Create(name + "Linear")->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
        // Animator and drawer refer to each other: the animator is told which object it moves, and
        // the drawer lists the animator as a receiver further down.
        linear->SetAnimatedActionObject(object);
        linear->SetStartObject(start->transform());
        linear->SetEndObject(end->transform());
        linear->SetAnimatorData_MovableSimple(tuning);
        object->RecieverAnimators().emplace_back(linear);
        return object;
    }
    engine::Vector3 Screen(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        s.z = 0;
        return s;
    }

    // Declared first, so it exists before the constructor creates the first object and is
    // destroyed after the other members. The raw pointers below are borrowed from its scene.
    engine::Runtime rt;
    engine::Camera* camera = nullptr;
    game::InputActionManager* actions = nullptr;
    std::shared_ptr<game::AnimatorMovableSimpleData> tuning;
    std::vector<game::ActionObject*> objects;
};

// Of the 202 drawers, the first and the last are held, which leaves 200 idle.
void BM_HeldFrameTwoDrawers200Idle(benchmark::State& state) {
    InputScene scene(202);
    auto& in = engine::Input::scripted();
    const engine::Vector3 a = scene.Screen(scene.objects[0]->transform()->position());
    const engine::Vector3 b = scene.Screen(scene.objects[201]->transform()->position());
    scene.rt.Step(0.016f);
    in.BeginTouch(0, {a.x, a.y});
    in.BeginTouch(1, {b.x, b.y});
    // The presses get a frame of their own before any movement, so that both drawers are grabbed
    // where they stand.
    scene.rt.Step(0.016f);
    float wiggle = 0.0f;
    // Warm-up: the first drag of each drawer makes its direction helper object.
    for (int i = 0; i < 3; ++i) {
        in.MoveTouch(0, {a.x + 1.0f, a.y});
        in.MoveTouch(1, {b.x - 1.0f, b.y});
        scene.rt.Step(0.016f);
    }
    // Read after the presses and the warm-up, so that only the held frames count.
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Climbs a pixel a frame to 21, then drops to 0, a cycle of 22 frames. The fingers
        // therefore move in each frame and stay within 21 pixels of where they pressed.
        wiggle = wiggle > 20.0f ? 0.0f : wiggle + 1.0f;
        in.MoveTouch(0, {a.x + wiggle, a.y});
        in.MoveTouch(1, {b.x - wiggle, b.y});
        scene.rt.Step(0.016f);
        ++frames;
    }
    // Reads 2 while both drawers are still held. Any other value means the timed frames were not
    // the ones this benchmark is about.
    state.counters["held"] = scene.actions->CurrentActionObjectsCount();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_HeldFrameTwoDrawers200Idle);

// Calls the action manager directly with a ready-made record, so the time is that of the press and
// release themselves, without a frame or the input manager. The target is the last drawer created.
void BM_PressAmong1000Colliders(benchmark::State& state) {
    InputScene scene(1000);
    scene.rt.Step(0.016f);
    game::InputInfoAdvanced record;
    record.SetCurrentScreenPosition(scene.Screen(scene.objects[999]->transform()->position()));
    record.SetZoneFlags(1);
    // One untimed press and release, so that what only the first press has to set up stays out of
    // the count.
    scene.actions->Input_ClickedDown(record);
    scene.actions->Input_ClickedUp(record);
    std::int64_t grabs = 0;
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        scene.actions->Input_ClickedDown(record);
        // Read between press and release, the only time the drawer is held. The release then
        // leaves the next press the same starting state.
        grabs += scene.actions->CurrentActionObjectsCount();
        scene.actions->Input_ClickedUp(record);
    }
    const auto presses = static_cast<double>(state.iterations());
    // An average over the presses: 1 when each one caught a single drawer, 0 if the ray met
    // nothing and the times describe a miss.
    state.counters["grabbed_per_press"] = static_cast<double>(grabs) / presses;
    state.counters["allocs_per_press"] = static_cast<double>(bench::AllocationCount() - before) / presses;
}
BENCHMARK(BM_PressAmong1000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
