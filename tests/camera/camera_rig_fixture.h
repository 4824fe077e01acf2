/*
 * Builds the scene in CameraRigScene's constructor and undoes its changes to global state in the
 * destructor. CameraRigFixture owns a runtime and one such scene, and gives tests short ways to
 * read the rig and drag the pointer. The free helpers make objects, constraints and stages in the
 * same running scene, so a runtime must exist before they are called, and EnterStage also needs
 * the stage manager that the scene creates.
 */
#pragma once
// A chapter-like scene for the camera rig: input managers (first), the stage manager, the camera
// manager and a main camera (last), on a 1920 x 1080 screen, with a scripted pointer.

#include <gtest/gtest.h>

#include <memory>

#include "engine/build_scope.h"
#include "engine/camera/camera.h"
#include "engine/device.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/rendering/shader.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "logic/graphical_logic_handler.h"
#include "player/camera/camera_info.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"
#include "progress/stages/stages_graph.h"

namespace camera_test {

// Compares each axis on its own, so two points that pass can be up to about 1.7 times eps apart.
inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The scene itself, for fixtures that bring their own runtime.
struct CameraRigScene {
    // The device profile is saved before the body replaces it with a default one, so tests do not
    // depend on what ran earlier. Layer name and execution orders are set before the first
    // component is created.
    explicit CameraRigScene(engine::Runtime& rt) : saved(engine::Device::Current()) {
        engine::Device::Current() = engine::DeviceProfile{};
        engine::LayerMask::SetLayerName(8, "InputPlane");
        // Lower numbers update first: input is read before ordinary scripts run, and the camera
        // takes its turn after them, so it sees what they changed in the same frame.
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        rt.SetExecutionOrder<game::CameraPrimary>(100);
        input = engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        actions = engine::GameObject::Create("InputActions")->AddComponent<game::InputActionManager>();
        stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
        manager = engine::GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<game::CameraPrimary>();
    }
    // Layer names, shader state and the device profile are shared by the whole process and would
    // leak into the next test. The scene's objects are not deleted here.
    ~CameraRigScene() {
        engine::LayerMask::ResetNames();
        engine::Shader::ResetGlobalState();
        engine::Device::Current() = saved;
    }
    // A copy would restore the global state a second time when it is destroyed.
    CameraRigScene(const CameraRigScene&) = delete;
    CameraRigScene& operator=(const CameraRigScene&) = delete;

    engine::DeviceProfile saved;
    game::InputManagerAdvanced* input = nullptr;
    game::InputActionManager* actions = nullptr;
    game::StageManager* stages = nullptr;
    game::CameraManager* manager = nullptr;
    game::CameraPrimary* camera = nullptr;
};

// A constraint that allows every yaw and pitch, with the given defaults.
inline std::shared_ptr<game::CameraDataConstrain> FreeConstraint(float yaw = 0.0f, float pitch = 0.0f) {
    // The minimum angles are not set, so the asset's own defaults apply to them.
    auto c = engine::MakeAsset<game::CameraDataConstrain>("free");
    c->SetAngleHorizontalMax(359.9999f);
    c->SetAngleVerticalMax(359.9999f);
    c->SetAngleHorizontalLooped(true);
    c->SetAngleVerticalLooped(true);
    c->SetHorizontalDefault(yaw);
    c->SetVerticalDefault(pitch);
    return c;
}

// The new object has no parent, so the position is in world space. A caller that later parents it
// without keeping the world position turns the same numbers into local ones.
inline engine::GameObject* Point(const char* name, engine::Vector3 position,
                                 engine::Quaternion rotation = engine::Quaternion::Identity()) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

// Makes a stage orbiting its own control's object in the given graph and enters it at once.
inline std::shared_ptr<game::Stage> EnterStage(const std::shared_ptr<game::StagesGraph>& graph, const char* name,
                                               engine::Vector3 position) {
    auto stage = engine::MakeAsset<game::Stage>(name);
    stage->SetStageName(name);
    stage->SetParentGraph(graph);
    stage->SetCameraInfo(engine::MakeAsset<game::CameraInfo>(name));
    stage->SetCameraConstraint(FreeConstraint());
    // The graph keeps the stage alive even when the caller drops the returned pointer.
    graph->Stages().push_back(stage);
    game::StageControl* control = nullptr;
    {
        // The control receives its stage and its object inside this scope, which closes before the
        // stage manager is asked to enter it.
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<game::GraphicalLogicHandler>();
        control = go->AddComponent<game::StageControl>();
        control->SetControledStage(stage);
        control->SetSingleObject(go->transform());
    }
    game::StageManager::Instance()->SetNewStage(control, true, false, 0.0f, 0.0f);
    return stage;
}

// The men are where the view wants the camera and its look-at point, and the chasing points are
// where these are now. Tests compare the two pairs.
class CameraRigFixture : public ::testing::Test {
protected:
    engine::Vector3 SourceMan() { return manager->CameraManSource()->transform()->position(); }
    engine::Vector3 TargetMan() { return manager->CameraManTarget()->transform()->position(); }
    engine::Vector3 ChasingSource() { return camera->CameraSource()->transform()->position(); }
    engine::Vector3 ChasingTarget() { return camera->CameraTarget()->transform()->position(); }
    float Yaw() const { return manager->GetCameraData().HorizontalAngle(); }
    float Pitch() const { return manager->GetCameraData().VerticalAngle(); }

    // Presses on empty space (nothing to grab, so the press turns the camera) and moves by (dx, dy)
    // pixels per frame for the given number of frames.
    void Drag(float dx, float dy, int frames, float dt = 0.02f) {
        // The press gets a frame of its own with the pointer at rest, so frames + 1 steps run in
        // all. Drag(10, 0, 3) runs four and ends at x 990. The button is still down on return.
        engine::Vector3 p{960.0f, 540.0f, 0.0f};
        pointer.MovePointer(p);
        pointer.PressButton(0);
        rt.Step(dt);
        for (int i = 0; i < frames; ++i) {
            p += engine::Vector3{dx, dy, 0.0f};
            pointer.MovePointer(p);
            rt.Step(dt);
        }
    }

    // The order matters: the scene needs a live runtime and is destroyed before it, and the
    // pointers below are copied from the finished scene.
    engine::Runtime rt;
    CameraRigScene rig{rt};
    engine::ScriptedInputSource& pointer = engine::Input::scripted();
    game::InputActionManager* actions = rig.actions;
    game::StageManager* stages = rig.stages;
    game::CameraManager* manager = rig.manager;
    game::CameraPrimary* camera = rig.camera;
};

}  // namespace camera_test
