/*
 * Runs the image effect through a frame and the timed blends across frames. Update moves the bloom
 * and depth-of-field values, OnPreRender points the camera at a scaled texture, OnPostRender
 * detaches it, and OnRenderImage blurs, composes and gives the textures back. CheckSupport sets
 * the flags that the other steps test, so Awake, OnEnable and Start all call it. Without support
 * or a material the image is copied through unchanged.
 */
#include "player/camera/the_veltane_post_effect.h"

#include "engine/camera/graphics.h"
#include "engine/device.h"
#include "engine/math/mathf.h"
#include "engine/math/vector4.h"
#include "engine/rendering/screen.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/quality_settings_manager.h"

namespace game {

namespace {
constexpr const char* PostEffectKeyword = "PPE_ON";
constexpr const char* DepthInvertKeyword = "DOFInvert";
}  // namespace

engine::Camera* TheVeltanePostEffect::MainGameRenderingCamera() {
    // Looked up on first use and then kept. With no camera on this object the result is null,
    // which the callers here check for.
    if (!mainGameRenderingCamera) mainGameRenderingCamera = GetComponent<engine::Camera>();
    return mainGameRenderingCamera.get();
}

// The keyword is global to all shaders. The flag mirrors it so that OnRenderImage touches the
// global state only on a change.
void TheVeltanePostEffect::SwitchKeyword(bool on) {
    if (on) engine::Shader::EnableKeyword(PostEffectKeyword);
    else engine::Shader::DisableKeyword(PostEffectKeyword);
    ShaderKeyWordPPE_ON = on;
}

void TheVeltanePostEffect::postEffectScriptEnabled() {
    // Relies on the flags from the last CheckSupport; without support the component and the
    // keyword stay as they were.
    if (!EffectSupported || !SHADERSupported) return;
    SetEnabled(true);
    SwitchKeyword(true);
}

void TheVeltanePostEffect::postEffectScriptDisabled() {
    SetEnabled(false);
    SwitchKeyword(false);
}

void TheVeltanePostEffect::setValuesForPostProcessEfectBloom(const engine::AnimationCurve& nodeCurve,
                                                             float nodeDuration, float nodeIntensity) {
    ElapsedTimeBloom = 0.0f;
    _phaseCurveBloom = nodeCurve;
    SetDurationBloom(nodeDuration);
    // The blend starts from the value in force now, so one that interrupts a running blend goes on
    // without a jump.
    startBloomIntensity = bloomIntensity;
    finalBloomIntensity = nodeIntensity;
    // Update skips a blend of zero length, so the final value has to be set here at once.
    if (nodeDuration == 0.0f) bloomIntensity = nodeIntensity;
}

void TheVeltanePostEffect::setValuesForPostProcessEfectDepthOfField(const engine::AnimationCurve& nodeCurve,
                                                                    float nodeDuration, float finalDOFWidth,
                                                                    float finalDOFOffset) {
    ElapsedTimeDOF = 0.0f;
    _phaseCurveDOF = nodeCurve;
    SetDurationDOF(nodeDuration);
    StartDOFWidth = DOFWidth;
    StartDOFOffset = DOFOffset;
    FinalDOFWidth = finalDOFWidth;
    FinalDOFOffset = finalDOFOffset;
    if (nodeDuration == 0.0f) {
        DOFWidth = finalDOFWidth;
        DOFOffset = finalDOFOffset;
    }
}

void TheVeltanePostEffect::CheckSupport() {
    const engine::DeviceProfile& device = engine::Device::Current();
    // Both flags start out true and are only lowered below, so a repeated call can find support
    // that an earlier one did not. It never turns the component back on by itself.
    EffectSupported = true;
    SHADERSupported = true;
    // Missing support for this format only drops the scaled scene texture; the effect itself still
    // runs.
    ARGB32TEXFORMATRENDERTEXSupported = device.supportsArgb32RenderTextures;
    if (!theVeltanePostShader || !theVeltanePostShader->IsSupported()) SHADERSupported = false;
    if (!device.supportsImageEffects) EffectSupported = false;
    if (!EffectSupported || !SHADERSupported) postEffectScriptDisabled();
}

float TheVeltanePostEffect::FocalDistance01(float worldDist) {
    engine::Camera* camera = MainGameRenderingCamera();
    if (!camera) return 0.0f;
    const engine::Transform* t = camera->transform();
    // The distance is counted from the near plane. With near 1, far 101 and worldDist 11, the
    // point lies 10 units ahead and its depth is divided by 100.
    const engine::Vector3 point = t->position() + t->forward() * (worldDist - camera->nearClipPlane());
    return camera->WorldToViewportPoint(point).z / (camera->farClipPlane() - camera->nearClipPlane());
}

void TheVeltanePostEffect::Awake() {
    IDBlured = engine::Shader::PropertyToID("_Blured");
    IDBloomIntensity = engine::Shader::PropertyToID("_BloomIntensity");
    IDOffsets = engine::Shader::PropertyToID("offsets");
    IDDOFWidth = engine::Shader::PropertyToID("_DOFWidth");
    IDDOFOffset = engine::Shader::PropertyToID("_DOFOffset");
    CheckSupport();
}

void TheVeltanePostEffect::OnEnable() {
    // The check goes first because the material may only be built from a supported shader.
    CheckSupport();
    if (SHADERSupported) theVeltanePostMaterial = std::make_shared<engine::Material>(theVeltanePostShader);
}

void TheVeltanePostEffect::Start() {
    CheckSupport();
    visualizeDOF = false;
    engine::Shader::SetGlobalFloat("DOFDistance", DOFDistance);
    if (DOFInvert) engine::Shader::EnableKeyword(DepthInvertKeyword);
    else engine::Shader::DisableKeyword(DepthInvertKeyword);
}

void TheVeltanePostEffect::Update() {
    const float dt = engine::Time::deltaTime();
    // The step that passes the end is still taken, with its fraction clamped to 1, and then the
    // test stops the blend. With duration 1 and frames of 0.4, elapsed runs 0.4, 0.8, 1.2 and the
    // curve is read at 0.4, 0.8 and 1. After that the value can be set from elsewhere without
    // being overwritten.
    if (_durationBloom > 0.0f && ElapsedTimeBloom <= _durationBloom) {
        ElapsedTimeBloom += dt;
        const float k = _phaseCurveBloom.Evaluate(engine::Mathf::Clamp01(ElapsedTimeBloom / _durationBloom));
        bloomIntensity = engine::Mathf::Lerp(startBloomIntensity, finalBloomIntensity, k);
    }
    // Width and offset share one clock and one curve, so they arrive together, independently of
    // bloom.
    if (_durationDOF > 0.0f && ElapsedTimeDOF <= _durationDOF) {
        ElapsedTimeDOF += dt;
        const float k = _phaseCurveDOF.Evaluate(engine::Mathf::Clamp01(ElapsedTimeDOF / _durationDOF));
        DOFWidth = engine::Mathf::Lerp(StartDOFWidth, FinalDOFWidth, k);
        DOFOffset = engine::Mathf::Lerp(StartDOFOffset, FinalDOFOffset, k);
    }
}

void TheVeltanePostEffect::OnPreRender() {
    if (!ARGB32TEXFORMATRENDERTEXSupported) return;
    // A frame whose image never reached the effect leaves its texture behind; it goes back first.
    if (gameRenderTexture) engine::RenderTexture::ReleaseTemporary(gameRenderTexture);
    const auto* preset = QualitySettingsManager::Instance()->CurrentQualitySettingsPreset();
    // The share of each side that is kept: savings of 0.25 turn 1920x1080 into 1440x810. Without a
    // preset the full size is used.
    const float kept = 1.0f - (preset ? preset->PixelSavings : 0.0f);
    gameRenderTexture = engine::RenderTexture::GetTemporary(
        engine::Mathf::RoundToInt(static_cast<float>(engine::Screen::width()) * kept),
        engine::Mathf::RoundToInt(static_cast<float>(engine::Screen::height()) * kept), 24,
        engine::RenderTextureFormat::ARGB32, engine::RenderTextureReadWrite::Default, 1);
    if (engine::Camera* camera = MainGameRenderingCamera()) camera->SetTargetTexture(gameRenderTexture);
}

void TheVeltanePostEffect::OnPostRender() {
    if (!ARGB32TEXFORMATRENDERTEXSupported) return;
    // Only the camera's link is cut here; the texture itself lives on until OnRenderImage gives it
    // back.
    if (engine::Camera* camera = MainGameRenderingCamera()) camera->SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
}

void TheVeltanePostEffect::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                         const std::shared_ptr<engine::RenderTexture>& destination) {
    if (!EffectSupported || !theVeltanePostMaterial) {
        engine::Graphics::Blit(source, destination);
    } else {
        // Blur reads this ratio and the base size, so both are set before it is called.
        widthOverHeight = static_cast<float>(source->width()) / static_cast<float>(source->height());
        oneOverBaseSize = 1.0f / 512.0f;
        const bool bloom = BloomActive();
        const bool depthOfField = DepthOfFieldActive();
        engine::Material& material = *theVeltanePostMaterial;
        // With nothing to compose, the blur is skipped and the keyword goes off until a frame
        // needs it again.
        if (!bloom && !depthOfField) {
            if (ShaderKeyWordPPE_ON) SwitchKeyword(false);
            engine::Graphics::Blit(source, destination);
        } else {
            if (!ShaderKeyWordPPE_ON) SwitchKeyword(true);
            blurredScene = engine::RenderTexture::GetTemporary(source->width() / 2, source->height() / 2, 0);
            blurredScene->SetFilterMode(engine::FilterMode::Bilinear);
            Blur(source, blurredScene, maxBlurSpread);
            material.SetTexture(IDBlured, blurredScene);
            // Bloom alone keeps this pass, depth of field alone takes its own, and both together
            // take the combined one. At least one is active here, so the default is never used
            // without bloom.
            int pass = PassComposeBloom;
            if (bloom) material.SetFloat(IDBloomIntensity, bloomIntensity);
            if (depthOfField) {
                material.SetFloat(IDDOFWidth, DOFWidth);
                material.SetFloat(IDDOFOffset, DOFOffset);
                pass = bloom ? PassComposeBoth : PassComposeDepthOfField;
            }
            engine::Graphics::Blit(source, destination, &material, pass);
            // The final blit samples this texture through the material, so it can only go back
            // afterwards.
            engine::RenderTexture::ReleaseTemporary(blurredScene);
            blurredScene.reset();
        }
    }
    // Reached from the plain copies as well, so the scene texture is returned whichever way the
    // image was made.
    if (ARGB32TEXFORMATRENDERTEXSupported) {
        engine::RenderTexture::ReleaseTemporary(gameRenderTexture);
        gameRenderTexture.reset();
    }
}

void TheVeltanePostEffect::Blur(const std::shared_ptr<engine::RenderTexture>& from,
                                const std::shared_ptr<engine::RenderTexture>& to, float spread) {
    engine::Material& material = *theVeltanePostMaterial;
    // The blur runs in two passes, vertical then horizontal, and needs a texture in between
    // because a pass should not read the texture it writes.
    const std::shared_ptr<engine::RenderTexture> temporary =
        engine::RenderTexture::GetTemporary(to->width(), to->height(), 0);
    material.SetVector(IDOffsets, engine::Vector4(0.0f, oneOverBaseSize * spread, 0.0f, 0.0f));
    engine::Graphics::Blit(from, temporary, &material, PassBlur);
    // Dividing by the aspect ratio keeps the blur equally wide in pixels on both axes. At 16:9 and
    // spread 1.75 the vertical offset is about 0.0034 and the horizontal one about 0.0019.
    material.SetVector(IDOffsets, engine::Vector4(spread / widthOverHeight * oneOverBaseSize, 0.0f, 0.0f, 0.0f));
    engine::Graphics::Blit(temporary, to, &material, PassBlur);
    engine::RenderTexture::ReleaseTemporary(temporary);
}

}  // namespace game
