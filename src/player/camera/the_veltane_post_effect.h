/*
 * Keeps the settings, blend state and frame textures that the rendering hooks share. Both blends
 * have start and final values, an elapsed time, a duration and a curve; the setValues methods fill
 * these as a set, while the single setters change one part without restarting the clock. The
 * values in use, such as bloomIntensity and DOFWidth, can be written directly, but a running blend
 * overwrites them in Update. Textures are borrowed from a temporary pool, so each one taken must
 * be given back.
 */
#pragma once
// The main camera's image effect: the scene renders into a reduced-resolution texture, then the final
// picture is composed from the sharp image and a blurred half-size copy (bloom, depth of field, or
// both) through the scene's shader. Bloom intensity and the depth-of-field pair blend over time.

#include <memory>

#include "engine/camera/camera.h"
#include "engine/camera/image_effect.h"
#include "engine/camera/render_texture.h"
#include "engine/component.h"
#include "engine/math/animation_curve.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"

namespace game {

class TheVeltanePostEffect : public engine::Script, public engine::ImageEffect {
public:
    // These numbers are pass indices in the shader, so they must change together with the order of
    // its passes.
    static constexpr int PassComposeBoth = 0;
    static constexpr int PassBlur = 2;
    static constexpr int PassComposeDepthOfField = 3;
    static constexpr int PassComposeBloom = 4;

    engine::Camera* MainGameRenderingCamera();

    void postEffectScriptEnabled();
    void postEffectScriptDisabled();
    void setValuesForPostProcessEfectBloom(const engine::AnimationCurve& nodeCurve, float nodeDuration,
                                           float nodeIntensity);
    void setValuesForPostProcessEfectDepthOfField(const engine::AnimationCurve& nodeCurve, float nodeDuration,
                                                  float finalDOFWidth, float finalDOFOffset);
    void CheckSupport();
    // The depth of the point worldDist ahead of the camera, as a fraction of the clip range.
    float FocalDistance01(float worldDist);

    // An intensity of exactly 0 switches bloom off, so a blend down to 0 also ends its cost.
    bool BloomActive() const { return bloomIntensity != 0.0f && UseBLOOM; }
    // Both values must be non-zero. With the defaults, width 1 and offset 0, depth of field stays
    // off until an offset is set.
    bool DepthOfFieldActive() const { return UseDOF && DOFWidth != 0.0f && DOFOffset != 0.0f; }

    float DurationBloom() const { return _durationBloom; }
    // Negative and NaN values become 0, which Update takes as no blend, so it never divides by
    // zero.
    void SetDurationBloom(float value) { _durationBloom = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& PhaseCurveBloom() const { return _phaseCurveBloom; }
    void SetPhaseCurveBloom(const engine::AnimationCurve& curve) { _phaseCurveBloom = curve; }
    float StartBloomIntensity() const { return startBloomIntensity; }
    void SetStartBloomIntensity(float value) { startBloomIntensity = value; }
    float FinalBloomIntensity() const { return finalBloomIntensity; }
    void SetFinalBloomIntensity(float value) { finalBloomIntensity = value; }
    float DurationDOF() const { return _durationDOF; }
    void SetDurationDOF(float value) { _durationDOF = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& PhaseCurveDOF() const { return _phaseCurveDOF; }
    void SetPhaseCurveDOF(const engine::AnimationCurve& curve) { _phaseCurveDOF = curve; }

    const std::shared_ptr<engine::Material>& TheVeltanePostMaterial() const { return theVeltanePostMaterial; }
    // The textures held while a frame is made; null between frames.
    const std::shared_ptr<engine::RenderTexture>& GameRenderTexture() const { return gameRenderTexture; }

    std::shared_ptr<engine::Shader> theVeltanePostShader;
    // The property ids are looked up once in Awake and hold no usable value before that.
    int IDBlured = 0;
    int IDBloomIntensity = 0;
    int IDOffsets = 0;
    int IDDOFWidth = 0;
    int IDDOFOffset = 0;
    // Mirrors the global keyword as last set by this component; change it only through
    // SwitchKeyword, or the two drift apart.
    bool ShaderKeyWordPPE_ON = false;
    float maxBlurSpread = 1.75f;
    float DOFWidth = 1.0f;
    float DOFOffset = 0.0f;
    float bloomIntensity = 0.5f;
    float preferedBloomIntensity = 0.5f;
    bool visualizeDOF = false;
    bool UseDOF = true;
    bool UseBLOOM = true;
    // Handed to the shaders once, in Start; a later change here does not reach them through this
    // class. The same goes for DOFInvert.
    float DOFDistance = 20.0f;
    bool DOFInvert = false;
    bool EffectSupported = true;
    bool SHADERSupported = true;
    // Replaced from the source image before each blur, so this starting value is never used for
    // drawing.
    float widthOverHeight = 1.25f;
    float oneOverBaseSize = 1.0f / 512.0f;
    // A blend runs while its elapsed time is not past its duration, so setting this back to 0
    // replays it from the stored start value.
    float ElapsedTimeBloom = 0.0f;
    float ElapsedTimeDOF = 0.0f;
    float StartDOFWidth = 0.0f;
    float FinalDOFWidth = 0.0f;
    float StartDOFOffset = 0.0f;
    float FinalDOFOffset = 0.0f;
    // Decides whether the scene goes through the scaled texture; OnPreRender, OnPostRender and
    // OnRenderImage must all go by it, or a texture is left attached or unreturned.
    bool ARGB32TEXFORMATRENDERTEXSupported = true;

    void OnPreRender() override;
    void OnPostRender() override;
    bool ProcessesImage() const override { return true; }
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Blur(const std::shared_ptr<engine::RenderTexture>& from, const std::shared_ptr<engine::RenderTexture>& to,
              float spread);
    void SwitchKeyword(bool on);

    engine::Ref<engine::Camera> mainGameRenderingCamera;
    // Built in OnEnable; while it is null the image is passed on without the effect.
    std::shared_ptr<engine::Material> theVeltanePostMaterial;
    std::shared_ptr<engine::RenderTexture> blurredScene;
    float _durationBloom = 0.0f;
    engine::AnimationCurve _phaseCurveBloom = engine::AnimationCurve::LinearZeroToOne();
    float startBloomIntensity = 0.0f;
    float finalBloomIntensity = 0.0f;
    float _durationDOF = 0.0f;
    engine::AnimationCurve _phaseCurveDOF = engine::AnimationCurve::LinearZeroToOne();
    // Taken in OnPreRender and given back in OnRenderImage, or in the next OnPreRender if no image
    // came.
    std::shared_ptr<engine::RenderTexture> gameRenderTexture;
};

}  // namespace game
