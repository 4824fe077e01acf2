/*
 * Keeps the list of enabled cameras, converts points between screen, viewport and world, and runs
 * a camera's render with its image effects. The conversions all pass through camera space, where z
 * is the distance ahead, and share one field of view and aspect. Render() drives the effects in
 * passes over a cached list, and callbacks may change components, target or enabled state between
 * passes, so each pass checks again.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/camera/camera_renderer.h"
#include "engine/camera/image_effect.h"
#include "engine/camera/render_texture.h"
#include "engine/rendering/screen.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/transform.h"

namespace engine {

namespace {

// Holds raw pointers in enabling order; both OnDisable and the destructor erase, so no entry
// outlives its camera.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}


// Swallows the exception after logging it, so Render() still reaches the steps that release
// temporaries and reset the active texture.
template <typename F> void Guarded(const char* where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e, where);
    } catch (...) {
        Log::UnknownException(where);
    }
}

}  // namespace

// The effect cache and the last-render records are left at their defaults: the cached pointers
// belong to the other camera's object, and the copy has rendered nothing yet.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView_(other.fieldOfView_),
      nearClipPlane_(other.nearClipPlane_),
      farClipPlane_(other.farClipPlane_),
      clearFlags_(other.clearFlags_),
      backgroundColor_(other.backgroundColor_),
      cullingMask_(other.cullingMask_),
      depthTextureMode_(other.depthTextureMode_),
      useOcclusionCulling_(other.useOcclusionCulling_),
      depth_(other.depth_),
      targetTexture_(other.targetTexture_) {}

Camera::~Camera() { std::erase(Registry(), this); }

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list, which changes as cameras are enabled or disabled; a caller that runs
// callbacks while looping should loop over a copy, as CameraRenderer does.
const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() {
    auto& cameras = Registry();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
    // Asking for the system is what brings the renderer into this runtime; the returned reference
    // is not needed.
    if (Runtime::HasCurrent()) Runtime::Current().GetSystem<CameraRenderer>();
}

void Camera::OnDisable() { std::erase(Registry(), this); }

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated test so that NaN, which fails every comparison, also ends up at the
    // minimum.
    if (!(degrees >= 0.00001f)) degrees = 0.00001f;
    fieldOfView_ = std::min(degrees, 179.0f);
}


int Camera::pixelWidth() const {
    if (targetTexture_) return targetTexture_->width();
    return std::max(1, Screen::width());
}

int Camera::pixelHeight() const {
    if (targetTexture_) return targetTexture_->height();
    return std::max(1, Screen::height());
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::TanHalfFov() const { return std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f); }

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

// The camera's own scale is left out by passing a scale of one. The flip turns forward from +Z to
// -Z: a point 5 units ahead comes out with z = -5.
Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 flipZ = Matrix4x4::Identity();
    flipZ(2, 2) = -1.0f;
    const Transform* t = transform();
    if (!t) return flipZ;
    return flipZ * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One()).Inverse();
}

// At depth z the view reaches z * tanHalf up from the axis and aspect times that sideways. With a
// 90 degree field of view, aspect 2 and z = 10, viewport (1, 0.5) gives (20, 0, 10).
Vector3 Camera::ViewportToLocal(Vector3 viewportPoint) const {
    const float tanHalf = TanHalfFov();
    const float z = viewportPoint.z;
    return {(viewportPoint.x * 2.0f - 1.0f) * tanHalf * aspect() * z, (viewportPoint.y * 2.0f - 1.0f) * tanHalf * z,
            z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const Transform* t = transform();
    const Vector3 local = ViewportToLocal(viewportPoint);
    return t ? t->position() + t->rotation() * local : local;
}

// Undoes ViewportToLocal: with a 90 degree field of view and aspect 2, local (20, 0, 10) gives (1,
// 0.5, 10). The returned z is negative for a point behind the camera, where x and y come out
// mirrored, so check z before using them.
Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Transform* t = transform();
    const Vector3 local = t ? Quaternion::Inverse(t->rotation()) * (worldPoint - t->position()) : worldPoint;
    // A point in the camera's own plane has no projection; it maps to the centre.
    if (std::fabs(local.z) < 1e-7f) return {0.5f, 0.5f, local.z};
    const float tanHalf = TanHalfFov();
    const float ndcX = local.x / (local.z * tanHalf * aspect());
    const float ndcY = local.y / (local.z * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, local.z};
}

// The ray starts on the near plane, not at the camera's position, and runs through the same
// viewport point at depth 1. The z of the argument is not used.
Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    const Transform* t = transform();
    const Vector3 onNear = ViewportToLocal({viewportPoint.x, viewportPoint.y, nearClipPlane_});
    const Vector3 direction = ViewportToLocal({viewportPoint.x, viewportPoint.y, 1.0f});
    if (!t) return Ray(onNear, direction);
    return Ray(t->position() + t->rotation() * onNear, t->rotation() * direction);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay({screenPoint.x / static_cast<float>(pixelWidth()),
                               screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 v = WorldToViewportPoint(worldPoint);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint({screenPoint.x / static_cast<float>(pixelWidth()),
                                 screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z});
}

ImageEffect* Camera::Effect::IfEnabled() const { return behaviour->IsActiveAndEnabled() ? effect : nullptr; }

// Needs an attached object, which Render() checks first. The cached pointers hold only while the
// object's components version is unchanged.
void Camera::FindEffects() {
    GameObject* go = gameObject();
    // The flag is needed besides the version, since an object's version could equal the initial
    // value before any search was made.
    if (effectsFound_ && effectsVersion_ == go->componentsVersion()) return;
    effects_.clear();
    for (const auto& c : go->components()) {
        auto* effect = dynamic_cast<ImageEffect*>(c.get());
        // The enabled state is read through Behaviour, so an effect that is not also a Behaviour
        // is left out.
        auto* behaviour = effect ? dynamic_cast<Behaviour*>(c.get()) : nullptr;
        if (behaviour) effects_.push_back({effect, behaviour});
    }
    effectsVersion_ = go->componentsVersion();
    effectsFound_ = true;
}

void Camera::Render() {
    GameObject* go = gameObject();
    if (!go) return;
    // Each pass takes the list afresh, as a callback may add or remove components; a component destroyed
    // during a pass reads as disabled. By index: a nested render may find the list again.
    FindEffects();
    bool called = false;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        if (ImageEffect* e = effects_[i].IfEnabled()) {
            called = true;
            Guarded("OnPreRender", [e] { e->OnPreRender(); });
        }
    }

    // Read after the pre-render calls, so a target they set is used for this frame; the shared
    // pointer keeps that texture alive if a later callback replaces it.
    const std::shared_ptr<RenderTexture> rendered = targetTexture_;
    ++renderCount_;
    lastRenderTarget_ = rendered;
    lastRenderWidth_ = pixelWidth();
    lastRenderHeight_ = pixelHeight();
    RenderTexture::SetActive(rendered);

    // With no effect enabled nothing has run since the list was taken: the later passes would find none.
    if (!called) {
        RenderTexture::SetActive(nullptr);
        return;
    }
    FindEffects();
    for (std::size_t i = 0; i < effects_.size(); ++i)
        if (ImageEffect* e = effects_[i].IfEnabled()) Guarded("OnPostRender", [e] { e->OnPostRender(); });

    FindEffects();
    // Counted ahead so that the loop below can tell which effect is last and must write to the
    // destination.
    int effects = 0;
    for (std::size_t i = 0; i < effects_.size(); ++i)
        if (ImageEffect* e = effects_[i].IfEnabled(); e && e->ProcessesImage()) ++effects;
    if (effects == 0) {
        RenderTexture::SetActive(nullptr);
        return;
    }

    // The rendered image is the target the camera drew into; when it drew to the screen, or into the
    // texture that is also the destination, a temporary stands for it.
    const std::shared_ptr<RenderTexture> destination = targetTexture_;
    std::shared_ptr<RenderTexture> source = rendered;
    // True while source is a temporary taken here, which must be released exactly once; the
    // camera's own textures never are.
    bool ownSource = false;
    if (!source || source == destination) {
        source = RenderTexture::GetTemporary(lastRenderWidth_, lastRenderHeight_, 24);
        ownSource = true;
    }
    int done = 0;
    // Stopping at the count keeps an effect enabled by an earlier callback from running after the
    // destination has been written.
    for (std::size_t i = 0; i < effects_.size() && done < effects; ++i) {
        ImageEffect* e = effects_[i].IfEnabled();
        if (!e || !e->ProcessesImage()) continue;
        ++done;
        const std::shared_ptr<RenderTexture> out =
            done == effects ? destination : RenderTexture::GetTemporary(source->width(), source->height());
        Guarded("OnRenderImage", [&] { e->OnRenderImage(source, out); });
        if (ownSource) RenderTexture::ReleaseTemporary(source);
        source = out;
        // The output of the last counted effect is the destination, which is not ours to release.
        ownSource = done != effects;
    }
    // Still owned here when a callback disabled a counted effect, so that fewer ran than were
    // counted.
    if (ownSource) RenderTexture::ReleaseTemporary(source);
    RenderTexture::SetActive(nullptr);
}

}  // namespace engine
