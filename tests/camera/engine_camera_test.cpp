/*
 * Tests the engine layer under the camera code: projection between screen and world, render order,
 * image effects, the pool of temporary textures, and some vector and collider geometry. The camera
 * tests share a fixture that fixes the screen at 1920 by 1080, from which the pixel values are
 * worked out. Rendering is started by stepping the runtime, which draws the enabled cameras, or by
 * calling Render() on one camera. Recorder components write down the callbacks they get, so order
 * can be compared as a list of strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/image_effect.h"
#include "engine/camera/render_texture.h"
#include "engine/device.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Camera;
using engine::RenderTexture;
using engine::Vector3;

// Compares component by component with an absolute tolerance, so eps is in the unit of the
// vectors: pixels for screen points, world units for positions.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class EngineCameraTest : public ::testing::Test {
protected:
    // The device profile is global to the process. It is copied here and put back in TearDown, so
    // a changed screen size does not reach other tests.
    void SetUp() override {
        saved_ = engine::Device::Current();
        engine::Device::Current().screenWidth = 1920;
        engine::Device::Current().screenHeight = 1080;
    }
    void TearDown() override { engine::Device::Current() = saved_; }

    // The default tag keeps a camera from being picked up by Camera::main(); a test that wants
    // that has to pass "MainCamera".
    Camera* MakeCamera(const char* name = "Cam", const char* tag = "Untagged") {
        auto* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }

    engine::Runtime rt;
    engine::DeviceProfile saved_;
};

TEST_F(EngineCameraTest, AspectFollowsTheDeviceScreen) {
    Camera* cam = MakeCamera();
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
}

// Checks the two conversions against each other and also against the matrices, because a mistake
// made the same way in both conversions would cancel out in a round trip.
TEST_F(EngineCameraTest, ScreenPointsRoundTripThroughTheWorldAndMatchTheProjectionMatrix) {
    Camera* cam = MakeCamera();
    cam->transform()->SetPosition({1, 2, 3});
    cam->transform()->SetRotation(engine::Quaternion::Euler(20, 30, 0));
    // x and y are pixels and z is the distance from the camera. The points cover the centre, two
    // opposite corners and a spot off centre close to the camera.
    const Vector3 screenPoints[] = {{960, 540, 5}, {0, 0, 2}, {1920, 1080, 10}, {100, 900, 0.5f}};
    // The matrix on the right is applied first: world to camera space, then projection.
    const engine::Matrix4x4 viewProjection = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (const Vector3& s : screenPoints) {
        const Vector3 world = cam->ScreenToWorldPoint(s);
        ExpectNear(cam->WorldToScreenPoint(world), s, 2e-2f);
        // The same point through the matrices lands on the same pixel.
        const Vector3 ndc = viewProjection.MultiplyPoint(world);
        // Normalized coordinates run from -1 to 1 across the screen. The centre gives 0, and (0 *
        // 0.5 + 0.5) * 1920 is pixel 960.
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1920.0f, s.x, 0.1f);
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 1080.0f, s.y, 0.1f);
        // The ray through the pixel passes through the point.
        const engine::Ray ray = cam->ScreenPointToRay(s);
        // The ray starts on the near plane, so the direction matches only for points beyond that
        // plane; a nearer depth in the list would turn toPoint round.
        const Vector3 toPoint = world - ray.origin;
        ExpectNear(toPoint.Normalized(), ray.direction, 1e-3f);
    }
}

TEST_F(EngineCameraTest, CentreRayStartsOnTheNearPlaneAndLooksForward) {
    Camera* cam = MakeCamera();
    cam->SetNearClipPlane(0.5f);
    const engine::Ray ray = cam->ScreenPointToRay({960, 540, 0});
    ExpectNear(ray.origin, {0, 0, 0.5f});
    ExpectNear(ray.direction, {0, 0, 1});
    // Half the vertical field of view up at the top edge.
    const engine::Ray top = cam->ScreenPointToRay({960, 1080, 0});
    // The default field of view is 60 degrees from bottom to top, which leaves 30 between the
    // centre and the upper edge.
    EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::Forward()), 30.0f, 1e-2f);
    EXPECT_GT(top.direction.y, 0.0f);
}

// A screen of height 0 would make the aspect a division by zero. The world point used is the
// camera's own position, so its depth is 0 as well, and the result still has to be finite.
TEST_F(EngineCameraTest, ZeroScreenSizeGivesFiniteResults) {
    engine::Device::Current().screenWidth = 0;
    engine::Device::Current().screenHeight = 0;
    Camera* cam = MakeCamera();
    const engine::Ray ray = cam->ScreenPointToRay({10, 10, 0});
    EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.direction.y));
    const Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

// While a texture is set, its size replaces that of the screen: 400 by 100 gives an aspect of 4.
TEST_F(EngineCameraTest, TargetTextureSetsPixelSizeAspectAndWhereTheCameraRenders) {
    Camera* cam = MakeCamera();
    auto rtex = RenderTexture::GetTemporary(400, 100);
    cam->SetTargetTexture(rtex);
    EXPECT_EQ(cam->pixelWidth(), 400);
    EXPECT_FLOAT_EQ(cam->aspect(), 4.0f);
    rt.Step(0.02f);
    EXPECT_EQ(cam->lastRenderTarget(), rtex);
    EXPECT_EQ(cam->lastRenderWidth(), 400);
    // Rendering into the texture must not leave it active, or later drawing would land in it.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    // The texture is detached before its release, because the pool may hand a released texture to
    // someone else.
    cam->SetTargetTexture(nullptr);
    EXPECT_EQ(cam->pixelWidth(), 1920);
    RenderTexture::ReleaseTemporary(rtex);
}

// Being tagged is not enough: a disabled or destroyed camera is not returned, and an untagged one
// is not used as a substitute.
TEST_F(EngineCameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera("Other");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* mainCam = MakeCamera("Main", "MainCamera");
    EXPECT_EQ(Camera::main(), mainCam);
    mainCam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    mainCam->SetEnabled(true);
    EXPECT_EQ(Camera::main(), mainCam);
    // mainCam dangles from here on, so only Camera::main() is asked afterwards.
    engine::DestroyImmediate(mainCam->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(other, nullptr);
}

// A perspective projection has no finite form at 0 or 180 degrees, so the setter keeps the angle
// between them: 500 becomes 179.
TEST_F(EngineCameraTest, FieldOfViewStaysInsideTheProjectableRange) {
    Camera* cam = MakeCamera();
    cam->SetFieldOfView(0.0f);
    EXPECT_GT(cam->fieldOfView(), 0.0f);
    cam->SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 179.0f);
}

// Set log before the first render, since the callbacks write through it unchecked. The processes
// flag decides whether the camera counts this component as an image effect and calls
// OnRenderImage.
struct Recorder : engine::Script, engine::ImageEffect {
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool processes = false;
    int sourceWidth = 0;
    // Holding the pointer keeps the texture object alive after the camera has returned it to the
    // pool, so tests can still compare it.
    std::shared_ptr<RenderTexture> destination;
    bool gotImage = false;
    void OnPreRender() override { log->push_back(name + ":pre"); }
    void OnPostRender() override { log->push_back(name + ":post"); }
    bool ProcessesImage() const override { return processes; }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& dest) override {
        log->push_back(name + ":image");
        sourceWidth = source->width();
        destination = dest;
        gotImage = true;
    }
};

// Lower depth renders first: "Front" at -1 comes before "Back" although it was created later.
// Image effects run after the post-render callback of their camera.
TEST_F(EngineCameraTest, FrameRendersCamerasInDepthOrderWithTheirEffectCalls) {
    std::vector<std::string> log;
    Camera* back = MakeCamera("Back");
    Camera* front = MakeCamera("Front");
    front->SetDepth(-1.0f);
    auto* a = back->gameObject()->AddComponent<Recorder>();
    a->log = &log;
    a->name = "back";
    a->processes = true;
    auto* b = front->gameObject()->AddComponent<Recorder>();
    b->log = &log;
    b->name = "front";
    // The counters are shared by the whole process, so tests compare differences and not absolute
    // numbers.
    const auto before = RenderTexture::temporaryStats();
    rt.Step(0.02f);
    const std::vector<std::string> expected = {"front:pre", "front:post", "back:pre", "back:post", "back:image"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(a->sourceWidth, 1920);
    // A null destination means the screen, but null is also the field's initial value. The flag
    // proves that the callback really ran.
    EXPECT_TRUE(a->gotImage);
    EXPECT_EQ(a->destination, nullptr);
    EXPECT_EQ(back->renderCount(), 1);
    // The stand-in for the rendered image went back to the pool.
    EXPECT_EQ(RenderTexture::temporaryStats().live, before.live);
    EXPECT_EQ(RenderTexture::temporaryStats().releases, before.releases + 1);

    log.clear();
    a->SetEnabled(false);
    back->SetEnabled(false);
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"front:pre", "front:post"}));
}

// The camera must look up its effects again for each render. Render by render the log gets a, then
// b alone with a disabled, then a and c with b destroyed, and nothing once the object is inactive.
// Within a render all pre calls come before the post calls.
TEST_F(EngineCameraTest, EffectsAddedRemovedOrSwitchedBetweenRendersTakePartFromTheNextRender) {
    std::vector<std::string> log;
    Camera* cam = MakeCamera();
    auto add = [&](const char* name) {
        auto* r = cam->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        r->name = name;
        return r;
    };
    Recorder* a = add("a");
    cam->Render();
    Recorder* b = add("b");
    a->SetEnabled(false);
    cam->Render();
    a->SetEnabled(true);
    engine::DestroyImmediate(b);
    add("c");
    cam->Render();
    cam->gameObject()->SetActive(false);
    cam->Render();
    EXPECT_EQ(log, (std::vector<std::string>{"a:pre", "a:post", "b:pre", "b:post", "a:pre", "c:pre", "a:post", "c:post"}));
}

// The first effect writes to a temporary that the second one reads, and the last one writes to the
// camera's target. With one effect, as in the depth test above, no such link is needed.
TEST_F(EngineCameraTest, TwoImageEffectsChainThroughATemporaryIntoTheTarget) {
    std::vector<std::string> log;
    Camera* cam = MakeCamera();
    auto target = RenderTexture::GetTemporary(320, 200);
    cam->SetTargetTexture(target);
    auto* first = cam->gameObject()->AddComponent<Recorder>();
    auto* second = cam->gameObject()->AddComponent<Recorder>();
    for (Recorder* r : {first, second}) {
        r->log = &log;
        r->processes = true;
    }
    first->name = "first";
    second->name = "second";
    // Taken after target was fetched, so target counts on both sides and just the temporaries of
    // the render itself are measured.
    const auto before = RenderTexture::temporaryStats();
    cam->Render();
    EXPECT_EQ(first->sourceWidth, 320);  // the rendered image stands in a temporary of the target's size
    ASSERT_NE(first->destination, nullptr);
    EXPECT_NE(first->destination, target);
    EXPECT_EQ(second->destination, target);
    EXPECT_EQ(RenderTexture::temporaryStats().live, before.live);
    RenderTexture::ReleaseTemporary(target);
}

// A released texture is reused for a request of the same size and depth; 24 against 0 depth bits
// is enough to get another one.
TEST_F(EngineCameraTest, TemporaryPoolReusesReleasedTexturesAndCountsReleases) {
    const auto before = RenderTexture::temporaryStats();
    auto first = RenderTexture::GetTemporary(64, 32, 24);
    RenderTexture::ReleaseTemporary(first);
    auto second = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_EQ(first, second);
    auto other = RenderTexture::GetTemporary(64, 32, 0);
    EXPECT_NE(other, second);
    RenderTexture::ReleaseTemporary(second);
    // Were this accepted, the pool would list one texture twice and could give it to two users.
    // Four release calls therefore count as three, matching the three gets.
    RenderTexture::ReleaseTemporary(second);  // a second release is refused
    RenderTexture::ReleaseTemporary(other);
    const auto after = RenderTexture::temporaryStats();
    EXPECT_EQ(after.gets - before.gets, 3);
    EXPECT_EQ(after.releases - before.releases, 3);
    EXPECT_EQ(after.live, before.live);
    // Sizes below 1 are raised to 1, so a computed size of 0 still gives a usable texture.
    auto tiny = RenderTexture::GetTemporary(0, -5);
    EXPECT_EQ(tiny->width(), 1);
    RenderTexture::ReleaseTemporary(tiny);
}

}  // namespace

namespace {

// Angle and length are limited separately, each by its own step, and neither goes past the target.
// From length 1 towards 3 with a step of 1 the result is 2, while from 1 towards 5 with a step of
// 10 it stops at 5.
TEST(Vector3RotateTowards, TurnsByAtMostTheStepAndKeepsOrMovesTheLength) {
    struct Case {
        engine::Vector3 current, target;
        float maxRadians, maxMagnitude;
        float expectedAngleToTarget;  // degrees left after the step
        float expectedLength;
    };
    const float quarter = engine::Mathf::PI / 2.0f;
    const Case cases[] = {
        {{0, 1, 0}, {1, 0, 0}, quarter / 2.0f, 0.0f, 45.0f, 1.0f},  // half-way, length kept
        {{0, 2, 0}, {1, 0, 0}, 10.0f, 0.0f, 0.0f, 2.0f},            // large step lands on the direction
        {{0, 1, 0}, {0, -3, 0}, quarter, 1.0f, 90.0f, 2.0f},        // opposite: turns about a perpendicular
        {{0, 1, 0}, {0, 5, 0}, 0.1f, 10.0f, 0.0f, 5.0f},            // same direction: only the length moves
    };
    for (const Case& c : cases) {
        const engine::Vector3 r = engine::Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude);
        // The remaining angle is compared and not the vector, since for opposite directions the
        // turning axis is a free choice: many vectors lie 90 degrees from the target.
        EXPECT_NEAR(engine::Vector3::Angle(r, c.target), c.expectedAngleToTarget, 1e-2f);
        EXPECT_NEAR(r.Magnitude(), c.expectedLength, 1e-4f);
    }
}

}  // namespace

namespace {

// Bounds are aligned to the world axes, so they grow when the box turns. With half sizes of 1 and
// 45 degrees about Y, x and z each reach cos 45 + sin 45, which is the square root of 2, while y
// stays 1.
TEST(ColliderBounds, EncloseTheTurnedBoxAndTheSphere) {
    engine::Runtime rt;
    auto* boxObject = engine::GameObject::Create("box");
    boxObject->transform()->SetPosition({1, 2, 3});
    boxObject->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
    auto* box = boxObject->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    const engine::Bounds b = box->bounds();
    ExpectNear(b.center, {1, 2, 3});
    ExpectNear(b.extents, {std::sqrt(2.0f), 1.0f, std::sqrt(2.0f)});

    auto* sphereObject = engine::GameObject::Create("sphere");
    auto* sphere = sphereObject->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    ExpectNear(sphere->bounds().extents, {0.5f, 0.5f, 0.5f});
}

}  // namespace
