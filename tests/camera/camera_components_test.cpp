/*
 * Checks three small camera pieces against a live engine::Runtime: a camera switched off on
 * activation, a depth texture mode cleared by the first step, and a distance picked by the shape
 * of the screen. Objects are built first, then activated or stepped, and the result is read back.
 * The distance test also changes the shared Device profile, so it has to put it back.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/device.h"
#include "engine/objects.h"
#include "foundation/resolution_manager.h"
#include "player/camera/camera_info.h"
#include "player/camera/camera_secondary.h"
#include "player/camera/disable_camera_depth_in_forward.h"

namespace {

TEST(CameraSecondary, StartsDisabledUnlessToldOtherwise) {
    engine::Runtime rt;
    for (bool deactivate : {true, false}) {
        auto* go = engine::GameObject::Create("secondary");
        // The object stays inactive until DeactivateOnStart is set, so the flag is in place when
        // SetActive(true) brings the components to life.
        go->SetActive(false);
        auto* camera = go->AddComponent<engine::Camera>();
        go->AddComponent<game::CameraSecondary>()->DeactivateOnStart = deactivate;
        go->SetActive(true);
        EXPECT_EQ(camera->enabled(), !deactivate);
    }
}

TEST(DisableCameraDepthInForward, ClearsTheDepthTextureModeAtTheFirstFrame) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetDepthTextureMode(engine::DepthTextureMode::Depth);
    go->AddComponent<game::DisableCameraDepthInForward>();
    EXPECT_EQ(camera->depthTextureMode(), engine::DepthTextureMode::Depth);
    rt.Step(0.02f);
    EXPECT_EQ(camera->depthTextureMode(), engine::DepthTextureMode::None);
}

TEST(CameraInfo, ChoosesTheDistanceByTheAspectRatioOnceAndKeepsIt) {
    const engine::DeviceProfile saved = engine::Device::Current();
    struct Case {
        int width, height;
        float expected;
    };
    // 1920/1080 is about 1.78 and takes the normal distance 6; 1440/1080 is about 1.33 and takes
    // the lower-ratio distance 8.
    for (const Case& c : {Case{1920, 1080, 6.0f}, Case{1440, 1080, 8.0f}}) {
        engine::Runtime rt;
        engine::Device::Current().screenWidth = c.width;
        engine::Device::Current().screenHeight = c.height;
        engine::GameObject::Create("Resolution")->AddComponent<game::ResolutionManager>();
        game::CameraInfo info;
        info.SetCameraDistance(6.0f);
        info.SetCameraDistanceLowerAspectRatio(8.0f);
        EXPECT_FLOAT_EQ(info.CurrentCameraDistance(), c.expected) << c.width;
        // The read above has fixed the choice, so new values in either setter must not show.
        info.SetCameraDistance(1.0f);
        info.SetCameraDistanceLowerAspectRatio(1.0f);
        EXPECT_FLOAT_EQ(info.CurrentCameraDistance(), c.expected);
    }
    // The profile outlives each Runtime; a failed EXPECT does not leave the test, so this restore
    // is still reached.
    engine::Device::Current() = saved;
    game::CameraInfo floors;
    floors.SetCameraDistance(-1.0f);
    floors.SetAnglePerHeight(0.0f);
    EXPECT_FLOAT_EQ(floors.CameraDistance(), 0.001f);
    EXPECT_FLOAT_EQ(floors.AnglePerHeight(), 1.0f);
    EXPECT_EQ(floors.CameraType(), game::CameraTypeEnum::AroundTargetWorld);
}

}  // namespace
