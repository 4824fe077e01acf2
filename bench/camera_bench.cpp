// One late update of the camera rig with the main camera chasing it, and one frame of the bloom and
// depth-of-field effect, each with its heap allocations per call (a steady frame should make none).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "alloc_counter.h"
#include "engine/camera/camera.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/rendering/shader.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/camera/camera_speed_data.h"
#include "player/camera/the_veltane_post_effect.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "progress/stages/stage_manager.h"

namespace {

// Gives the benchmark the camera's late update.
class BenchCameraPrimary : public game::CameraPrimary {
public:
    using game::CameraPrimary::LateUpdate;
};

// Builds the followed object, the managers and the main camera with its effect, for both
// benchmarks below. Each benchmark makes its own, so neither sees state left by the other.
struct RigScene {
    RigScene() {
        engine::LayerMask::SetLayerName(8, "InputPlane");
        input = engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        actions = engine::GameObject::Create("InputActions")->AddComponent<game::InputActionManager>();
        engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
        manager = engine::GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        // The camera object is switched on again only when its three components are added and the
        // shader is set, so whatever runs on activation meets the finished object.
        cameraObject->SetActive(false);
        cameraComponent = cameraObject->AddComponent<engine::Camera>();
        effect = cameraObject->AddComponent<game::TheVeltanePostEffect>();
        effect->theVeltanePostShader = engine::MakeAsset<engine::Shader>("veltane");
        camera = cameraObject->AddComponent<BenchCameraPrimary>();
        cameraObject->SetActive(true);

        auto constraint = engine::MakeAsset<game::CameraDataConstrain>("limits");
        constraint->SetAngleHorizontalMax(359.9999f);
        constraint->SetAngleHorizontalLooped(true);
        followed = engine::GameObject::Create("followed");
        followed->transform()->SetPosition({0, 1, 10});
        manager->SetNewView_AroundTarget(true, followed, constraint, true, 4.0f, 100.0f, {0, 0.5f, 0}, {});
        auto speeds = engine::MakeAsset<game::CameraSpeedData>("speeds");
        speeds->SetSourceFollowSpeed(game::NormalizedXYCurve(5.0f, 3.0f));
        camera->SetCameraSpeedData(speeds);
    }
    ~RigScene() { engine::LayerMask::ResetNames(); }

    // As a member it exists before the constructor body creates objects, and it goes only after
    // the destructor body has reset the layer names.
    engine::Runtime rt;
    game::InputManagerAdvanced* input = nullptr;
    game::InputActionManager* actions = nullptr;
    game::CameraManager* manager = nullptr;
    engine::Camera* cameraComponent = nullptr;
    game::TheVeltanePostEffect* effect = nullptr;
    BenchCameraPrimary* camera = nullptr;
    engine::GameObject* followed = nullptr;
};

void BM_CameraRigLateUpdate(benchmark::State& state) {
    RigScene scene;
    scene.rt.Step(0.016f);
    // A drag in progress: the orbit turns by the pointer's movement every frame.
    scene.actions->SetRotatingCamera(true);
    // The loop steps no frame and leaves these positions alone, so they stay 4 and 2 apart for the
    // whole run.
    scene.input->SetLastScreenPosition({100, 100, 0});
    scene.input->SetCurrentScreenPosition({104, 102, 0});
    // One call outside the count, so that what only a first call allocates is not charged to the
    // steady ones.
    scene.camera->LateUpdate();
    const auto before = bench::AllocationCount();
    std::int64_t calls = 0;
    for (auto _ : state) {
        // The target drifts by 0.001 a call, one unit in 1000 calls, so the camera has something
        // to chase in each of them.
        scene.followed->transform()->Translate({0.001f, 0, 0}, engine::Space::World);
        scene.camera->LateUpdate();
        ++calls;
    }
    // Kept as a fraction so that rare allocations still show: 3 in 1000 calls give 0.003.
    state.counters["allocs_per_call"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(calls);
}
BENCHMARK(BM_CameraRigLateUpdate);

void BM_PostEffectFrame(benchmark::State& state) {
    RigScene scene;
    scene.effect->DOFOffset = 0.3f;  // bloom and depth of field: the full compose path
    scene.rt.Step(0.016f);
    // The first render happens before the count starts, so anything the effect makes on first use
    // stays out of the result. The loop then renders without stepping the runtime, which keeps
    // script updates out of the time.
    scene.cameraComponent->Render();
    const auto before = bench::AllocationCount();
    std::int64_t calls = 0;
    for (auto _ : state) {
        scene.cameraComponent->Render();
        ++calls;
    }
    state.counters["allocs_per_call"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(calls);
}
BENCHMARK(BM_PostEffectFrame);

}  // namespace
