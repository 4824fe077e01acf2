/*
 * Drives a camera carrying the post effect through engine frames and judges the result from the
 * recorded blits, the global shader keyword and the effect's own public fields. Device profile,
 * shader globals and registered resources are shared static state, so the fixture sets them up
 * before a test and puts them back afterwards. A typical test adjusts the device or resources
 * first, then builds the camera through MakeEffect, changes fields on the effect, steps the
 * runtime and reads the records. The order matters, because support for the effect is already
 * decided when MakeEffect returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/graphics.h"
#include "engine/camera/render_texture.h"
#include "engine/device.h"
#include "engine/objects.h"
#include "engine/rendering/shader.h"
#include "engine/resources.h"
#include "foundation/general_paths.h"
#include "foundation/pixel_saving_setting.h"
#include "foundation/quality_settings_manager.h"
#include "player/camera/the_veltane_post_effect.h"

namespace {

using game::TheVeltanePostEffect;

class PostEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::Device::Current();
        engine::Device::Current() = engine::DeviceProfile{};
        engine::Device::Current().screenWidth = 1920;
        engine::Device::Current().screenHeight = 1080;
        engine::Shader::ResetGlobalState();
        engine::Resources::Clear();
    }
    void TearDown() override {
        engine::Device::Current() = saved_;
        engine::Shader::ResetGlobalState();
        engine::Resources::Clear();
    }

    // A constant curve gives the same savings at any position it is sampled. Tests call this
    // before MakeEffect, so the setting is already registered when the effect wakes.
    void SetPixelSavings(float savings) {
        auto setting = engine::MakeAsset<game::PixelSavingSetting>("pixels");
        setting->PixelSavingsCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, savings);
        engine::Resources::Register(std::string(game::GeneralPaths::AndroidPixelSavingSetting), setting);
    }

    // A camera with the effect, woken with its shader as a scene would give it.
    TheVeltanePostEffect* MakeEffect(std::shared_ptr<engine::Shader> shader) {
        auto* go = engine::GameObject::Create("Main Camera");
        // The object stays inactive while it is assembled. Waking it earlier would run the effect
        // with a null shader, which is a case that switches it off.
        go->SetActive(false);
        camera_ = go->AddComponent<engine::Camera>();
        auto* effect = go->AddComponent<TheVeltanePostEffect>();
        effect->theVeltanePostShader = std::move(shader);
        go->SetActive(true);
        return effect;
    }

    static std::vector<int> Passes() {
        std::vector<int> passes;
        for (const auto& b : engine::Graphics::blitRecords()) passes.push_back(b.pass);
        return passes;
    }

    engine::Runtime rt;
    engine::DeviceProfile saved_;
    // Set by MakeEffect and owned by the engine object, so it is null before the first call and
    // dangles once that object is destroyed.
    engine::Camera* camera_ = nullptr;
};

TEST_F(PostEffectTest, RendersAtTheSavedResolutionAndBlursAHalfSizeCopy) {
    SetPixelSavings(0.25f);
    TheVeltanePostEffect* effect = MakeEffect(engine::MakeAsset<engine::Shader>("veltane"));
    // Taken after the effect is built, so the differences below count only the textures of the one
    // frame.
    const auto before = engine::RenderTexture::temporaryStats();
    rt.Step(0.02f);

    // Savings of 0.25 leave three quarters of each side: 1920 * 0.75 = 1440 and 1080 * 0.75 = 810.
    EXPECT_EQ(camera_->lastRenderWidth(), 1440);
    EXPECT_EQ(camera_->lastRenderHeight(), 810);
    const auto& blits = engine::Graphics::blitRecords();
    ASSERT_EQ(blits.size(), 3u);
    // Two blur blits with pass 2, then the compose to the screen with pass 4, which stands for
    // bloom without depth of field.
    EXPECT_EQ(Passes(), (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(blits[0].sourceWidth, 1440);
    EXPECT_EQ(blits[0].destinationWidth, 720);
    EXPECT_EQ(blits[0].destinationHeight, 405);
    EXPECT_EQ(blits[1].destinationWidth, 720);
    EXPECT_EQ(blits[2].sourceWidth, 1440);
    EXPECT_EQ(blits[2].destinationId, 0);  // the screen
    EXPECT_EQ(blits[2].destinationWidth, 1920);
    EXPECT_EQ(blits[2].material, effect->TheVeltanePostMaterial().get());
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("PPE_ON"));
    EXPECT_FLOAT_EQ(effect->TheVeltanePostMaterial()->GetFloat(effect->IDBloomIntensity), 0.5f);
    // The last blur step is horizontal, corrected by the image's aspect.
    const engine::Vector4 offsets = effect->TheVeltanePostMaterial()->GetVector(effect->IDOffsets);
    // With the numbers put in: 1440 / 810 is about 1.778, 1.75 / 1.778 is about 0.984, and divided
    // by 512 that gives about 0.00192.
    EXPECT_NEAR(offsets.x, 1.75f / (1440.0f / 810.0f) / 512.0f, 1e-7f);
    EXPECT_FLOAT_EQ(offsets.y, 0.0f);

    // Every texture of the frame went back to the pool.
    const auto after = engine::RenderTexture::temporaryStats();
    EXPECT_EQ(after.live, before.live);
    // With the live count unchanged, three releases mean that three textures were also taken, so a
    // frame that used no pooled texture would not pass.
    EXPECT_EQ(after.releases - before.releases, 3);
    EXPECT_EQ(effect->GameRenderTexture(), nullptr);
    EXPECT_EQ(camera_->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

TEST_F(PostEffectTest, ComposePassAndKeywordFollowWhichEffectsAreActive) {
    struct Case {
        float bloom;
        bool useBloom;
        float dofWidth, dofOffset;
        bool useDof;
        int finalPass;  // -1: plain copy
        bool keyword;
    };
    // Depth of field needs both a width and an offset other than 0. One effect runs through the
    // rows in order, so the fourth row also proves that a keyword left on by the first three is
    // switched off again.
    const Case cases[] = {
        {0.5f, true, 1.0f, 0.0f, true, 4, true},    // offset 0: depth of field stays off
        {0.5f, true, 1.0f, 0.3f, true, 0, true},    // both
        {0.0f, true, 1.0f, 0.3f, true, 3, true},    // depth of field only
        {0.5f, false, 0.0f, 0.3f, true, -1, false}, // width 0, bloom switched off
        {0.0f, true, 1.0f, 0.0f, true, -1, false},  // nothing active: plain copy
    };
    TheVeltanePostEffect* effect = MakeEffect(engine::MakeAsset<engine::Shader>("veltane"));
    for (const Case& c : cases) {
        effect->bloomIntensity = c.bloom;
        effect->UseBLOOM = c.useBloom;
        effect->DOFWidth = c.dofWidth;
        effect->DOFOffset = c.dofOffset;
        effect->UseDOF = c.useDof;
        rt.Step(0.02f);
        const auto& blits = engine::Graphics::blitRecords();
        ASSERT_FALSE(blits.empty());
        EXPECT_EQ(blits.back().pass, c.finalPass) << c.bloom << " " << c.dofOffset;
        // The blur is skipped when nothing is active, leaving the single copy. The counts also
        // rely on the records holding just the latest frame.
        EXPECT_EQ(blits.size(), c.finalPass == -1 ? 1u : 3u);
        EXPECT_EQ(engine::Shader::IsKeywordEnabled("PPE_ON"), c.keyword);
        EXPECT_EQ(effect->ShaderKeyWordPPE_ON, c.keyword);
    }
}

TEST_F(PostEffectTest, BloomBlendsLinearlyAndLandsOnTheFinalValue) {
    TheVeltanePostEffect* effect = MakeEffect(engine::MakeAsset<engine::Shader>("veltane"));
    // Completes the first frame without using up any of the blend's time.
    rt.Step(0.0f);
    effect->setValuesForPostProcessEfectBloom(engine::AnimationCurve::LinearZeroToOne(), 1.0f, 2.0f);
    rt.Step(0.25f);
    rt.Step(0.25f);
    // Halfway through the one second from the default 0.5 to 2: 0.5 + 1.5 * 0.5 = 1.25.
    EXPECT_NEAR(effect->bloomIntensity, 1.25f, 1e-5f);
    rt.Step(0.25f);
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(effect->bloomIntensity, 2.0f);
    // A step beyond the end must hold the value; a blend that ran on would reach 2.375.
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(effect->bloomIntensity, 2.0f);
}

TEST_F(PostEffectTest, ZeroDurationSetsDepthOfFieldAtOnceAndStartsNoBlend) {
    TheVeltanePostEffect* effect = MakeEffect(engine::MakeAsset<engine::Shader>("veltane"));
    effect->setValuesForPostProcessEfectDepthOfField(engine::AnimationCurve::LinearZeroToOne(), 0.0f, 3.0f, 0.4f);
    EXPECT_FLOAT_EQ(effect->DOFWidth, 3.0f);
    EXPECT_FLOAT_EQ(effect->DOFOffset, 0.4f);
    // The width from before the call is still recorded as the start, even though no blend follows.
    EXPECT_FLOAT_EQ(effect->StartDOFWidth, 1.0f);
    EXPECT_FLOAT_EQ(effect->DurationDOF(), 0.0f);
    // A marker value: a blend still running would overwrite it in the next step.
    effect->DOFWidth = 9.0f;
    rt.Step(0.1f);
    EXPECT_FLOAT_EQ(effect->DOFWidth, 9.0f);
    // A negative duration is stored as 0.
    effect->setValuesForPostProcessEfectBloom(engine::AnimationCurve::LinearZeroToOne(), -2.0f, 1.0f);
    EXPECT_FLOAT_EQ(effect->DurationBloom(), 0.0f);
}

TEST_F(PostEffectTest, UnsupportedShaderOrDeviceSwitchesTheEffectOff) {
    // The rounds are: 0 a null shader, 1 an unsupported shader, 2 a good shader on a device
    // without image effects.
    for (int k = 0; k < 3; ++k) {
        engine::Device::Current().supportsImageEffects = k != 2;
        std::shared_ptr<engine::Shader> shader;
        if (k == 1) {
            shader = engine::MakeAsset<engine::Shader>("veltane");
            shader->SetIsSupported(false);
        } else if (k == 2) {
            shader = engine::MakeAsset<engine::Shader>("veltane");
        }
        // Switched on beforehand, so that finding it off proves the effect cleared it.
        engine::Shader::EnableKeyword("PPE_ON");
        TheVeltanePostEffect* effect = MakeEffect(shader);
        EXPECT_FALSE(effect->enabled()) << k;
        EXPECT_FALSE(engine::Shader::IsKeywordEnabled("PPE_ON"));
        // Asking for the effect again must not override the failed support check.
        effect->postEffectScriptEnabled();
        EXPECT_FALSE(effect->enabled());
        engine::DestroyImmediate(effect->gameObject());
    }
}

// Uses the same savings as the 1440-wide test, so the full width here comes from the missing
// texture format alone.
TEST_F(PostEffectTest, WithoutArgb32TexturesTheCameraRendersAtFullSize) {
    SetPixelSavings(0.25f);
    engine::Device::Current().supportsArgb32RenderTextures = false;
    TheVeltanePostEffect* effect = MakeEffect(engine::MakeAsset<engine::Shader>("veltane"));
    rt.Step(0.02f);
    EXPECT_EQ(camera_->lastRenderWidth(), 1920);
    EXPECT_EQ(engine::Graphics::blitRecords().back().sourceWidth, 1920);
    EXPECT_EQ(effect->GameRenderTexture(), nullptr);
}

TEST_F(PostEffectTest, FirstFrameSetsTheGlobalDepthValuesAndSwitchesTheEffectByThePreset) {
    TheVeltanePostEffect* effect = MakeEffect(engine::MakeAsset<engine::Shader>("veltane"));
    // Set after waking but before the first step, so the globals checked below must be written
    // during that frame.
    effect->DOFDistance = 12.0f;
    effect->DOFInvert = true;
    effect->visualizeDOF = true;
    rt.Step(0.02f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("DOFDistance"), 12.0f);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("DOFInvert"));
    EXPECT_FALSE(effect->visualizeDOF);

    effect->postEffectScriptDisabled();
    EXPECT_FALSE(effect->enabled());
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled("PPE_ON"));
    effect->postEffectScriptEnabled();
    EXPECT_TRUE(effect->enabled());
    EXPECT_TRUE(effect->ShaderKeyWordPPE_ON);
}

TEST_F(PostEffectTest, FocalDistanceIsAFractionOfTheClipRange) {
    TheVeltanePostEffect* effect = MakeEffect(engine::MakeAsset<engine::Shader>("veltane"));
    camera_->SetNearClipPlane(1.0f);
    camera_->SetFarClipPlane(21.0f);
    // Position and rotation are arbitrary, since the distance is measured from the camera along
    // its view and must not depend on them.
    camera_->transform()->SetPosition({3, 4, 5});
    camera_->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // (11 - 1) / (21 - 1) = 0.5: the near plane is subtracted before dividing by the range.
    EXPECT_NEAR(effect->FocalDistance01(11.0f), 0.5f, 1e-5f);
}

}  // namespace
