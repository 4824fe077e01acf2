#pragma once
// A camera: projection, clear settings, culling mask, target texture, and the conversions between
// screen, viewport and world points. Enabled cameras render once per frame in depth order.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

class ImageEffect;
class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Flags: which extra depth textures the camera makes.
enum class DepthTextureMode : std::uint32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    DepthTextureMode depthTextureMode() const { return depthTextureMode_; }
    void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }
    // Recorded only: nothing is culled headless.
    bool useOcclusionCulling() const { return useOcclusionCulling_; }
    void SetUseOcclusionCulling(bool on) { useOcclusionCulling_ = on; }
    // Render order among cameras: lower depth renders first.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Null renders to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // The size of what the camera renders to: its target texture, else the screen (at least 1 x 1).
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the render target.
    float aspect() const;

    Matrix4x4 projectionMatrix() const;
    // World to view space (view space looks down -Z, as the projection expects).
    Matrix4x4 worldToCameraMatrix() const;

    // Screen points are in pixels from the bottom-left corner; z is the distance along the view axis.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    // Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;

    // Renders one frame: pre-render calls, the render itself, post-render calls, then the image
    // effects of the object. The camera renderer calls it; tests may too.
    void Render();

    // What the last render drew into: the render count, and the target and size at that moment.
    int renderCount() const { return renderCount_; }
    const std::shared_ptr<RenderTexture>& lastRenderTarget() const { return lastRenderTarget_; }
    int lastRenderWidth() const { return lastRenderWidth_; }
    int lastRenderHeight() const { return lastRenderHeight_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Effect {
        ImageEffect* effect;
        Behaviour* behaviour;
        // The effect while its behaviour is active and enabled, else null.
        ImageEffect* IfEnabled() const;
    };
    // Fills effects_ with the image effects among the object's components, in component order; they are
    // looked for again only when the object's components change (enabling is checked at each use).
    void FindEffects();

    // The camera-space point (x right, y up, z forward) of a viewport point at depth z.
    Vector3 ViewportToLocal(Vector3 viewportPoint) const;
    float TanHalfFov() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
    bool useOcclusionCulling_ = true;
    float depth_ = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture_;

    std::vector<Effect> effects_;
    std::uint32_t effectsVersion_ = 0;
    bool effectsFound_ = false;

    int renderCount_ = 0;
    std::shared_ptr<RenderTexture> lastRenderTarget_;
    int lastRenderWidth_ = 0;
    int lastRenderHeight_ = 0;
};

}  // namespace engine
