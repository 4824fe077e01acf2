/*
 * Checks how the device profile is turned into graphics settings: the quality preset, the engine
 * quality level, the shader level of detail, the share of pixels saved and the screen sides. The
 * profile, quality levels and shader limits are global, so the tests fill them in first and the
 * fixtures put the profile back. Order matters, because a manager picks and applies its preset
 * when it is added; a profile changed later does not affect it. The pixel-saving curve and the
 * resolution manager are also tested without the quality manager.
 */
#include "foundation/quality_settings_manager.h"

#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/objects.h"
#include "engine/rendering/quality_settings.h"
#include "engine/rendering/shader.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "foundation/general_paths.h"
#include "foundation/pixel_saving_setting.h"
#include "foundation/resolution_manager.h"
#include "support/log_capture.h"

namespace game {
namespace {

using Quality = QualitySettingsManager::CoreShadersQuality;

// A device profile, engine quality levels and a pixel-saving asset whose curve is t itself.
class QualityTest : public ::testing::Test {
protected:
    // The profile is saved before any test writes to it, as Current() gives access to the shared
    // object itself.
    void SetUp() override {
        saved = engine::Device::Current();
        engine::Shader::ResetGlobalState();
        engine::QualitySettings::SetLevels({"FallBack", "PC_Default", "IOS_Default", "Android_Low", "Android_Default"}, 0);
        auto setting = engine::MakeAsset<PixelSavingSetting>("AndroidPixelSavingSetting");
        setting->PixelSavingsCurve = engine::AnimationCurve::LinearZeroToOne();
        // The manager finds the asset by this path; without it the savings fall to zero, as one of
        // the tests below shows.
        engine::Resources::Register(std::string(GeneralPaths::AndroidPixelSavingSetting), setting);
    }
    void TearDown() override {
        engine::Device::Current() = saved;
        engine::Resources::Clear();
        engine::Shader::ResetGlobalState();
    }

    QualitySettingsManager* Manager() {
        return engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
    }
    // Each call adds a new manager, so the profile has to be complete beforehand. The reference
    // points at the manager's preset and must not be used after its runtime is gone.
    const QualitySettingsManager::QualitySettingsPreset& Preset() {
        const auto* preset = Manager()->CurrentQualitySettingsPreset();
        EXPECT_NE(preset, nullptr);
        return *preset;
    }

    engine::DeviceProfile saved;
    engine::Runtime rt;
};

TEST_F(QualityTest, PresetByPlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* name;
        Quality shader;
        bool post;
        int lod;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::WindowsEditor, "PC_Default", Quality::LOW, true, 400},
        {engine::RuntimePlatform::OSXEditor, "PC_Default", Quality::LOW, true, 400},
        {engine::RuntimePlatform::WindowsPlayer, "PC_Default", Quality::LOW, true, 400},
        {engine::RuntimePlatform::IPhonePlayer, "IOS_Default", Quality::LOW, true, 400},
        {engine::RuntimePlatform::OSXPlayer, "FallBack", Quality::VERYLOW, false, 200},
        {engine::RuntimePlatform::LinuxPlayer, "FallBack", Quality::VERYLOW, false, 200},
        {engine::RuntimePlatform::Switch, "FallBack", Quality::VERYLOW, false, 200},
    };
    for (const Case& c : cases) {
        // Each case has its own runtime, so no manager from the case before takes part.
        engine::Runtime caseRuntime;
        engine::Device::Current().platform = c.platform;
        // Start is the current level and matches no preset. With FallBack at index 0, as in SetUp,
        // those cases would pass even if nothing were selected.
        engine::QualitySettings::SetLevels({"Start", "FallBack", "PC_Default", "IOS_Default"}, 0);
        const auto& p = Preset();
        EXPECT_EQ(p.EngineQualitySettingsName, c.name);
        EXPECT_EQ(p.CoreShaderQuality, c.shader) << c.name;
        EXPECT_EQ(p.PostProcessOn, c.post) << c.name;
        EXPECT_EQ(p.PixelSavings, 0.0f) << c.name;
        EXPECT_EQ(engine::QualitySettings::currentLevelName(), c.name) << "applied at initialisation";
        // LOW corresponds to a level of detail of 400 and VERYLOW to 200.
        EXPECT_EQ(engine::Shader::globalMaximumLOD(), c.lod) << c.name;
    }
}

TEST_F(QualityTest, AndroidThresholds) {
    struct Case {
        int systemMemory;
        int shaderLevel;
        int graphicsMemory;
        const char* name;
        bool post;
    };
    // The rows sit on both sides of the limits. System memory of 1000 is the first value that
    // gives Android_Default. Post-processing needs shader level 50 and graphics memory of 500
    // together, so 499 or 49 turns it off, and it does not depend on the level name: the first row
    // is Android_Low with it on.
    const Case cases[] = {
        {999, 50, 500, "Android_Low", true},
        {1000, 50, 500, "Android_Default", true},
        {4096, 50, 499, "Android_Default", false},
        {4096, 49, 4096, "Android_Default", false},
        {4096, 60, 2048, "Android_Default", true},
    };
    for (const Case& c : cases) {
        engine::Runtime caseRuntime;
        engine::DeviceProfile& d = engine::Device::Current();
        d.platform = engine::RuntimePlatform::Android;
        d.systemMemorySize = c.systemMemory;
        d.graphicsShaderLevel = c.shaderLevel;
        d.graphicsMemorySize = c.graphicsMemory;
        const auto& p = Preset();
        EXPECT_EQ(p.EngineQualitySettingsName, c.name) << c.systemMemory;
        EXPECT_EQ(p.CoreShaderQuality, Quality::LOW);
        EXPECT_EQ(p.PostProcessOn, c.post) << c.shaderLevel << " " << c.graphicsMemory;
    }
}

TEST_F(QualityTest, AndroidPixelSavingsFollowTheScreenAndStayBelowOne) {
    struct Case {
        int width;
        int height;
        float savings;
    };
    // Savings are (pixels - 900000) / 2245728 with the linear curve. 800 x 480 is 384000 pixels,
    // below the start, so 0. 1280 x 720 is 921600 and gives about 0.0096. 2560 x 1440 is 3686400,
    // past the end at 3145728; the curve yields 1 there and the manager cuts it to
    // MaxPixelSavings.
    const Case cases[] = {
        {800, 480, 0.0f},
        {1280, 720, (921600.0f - 900000.0f) / 2245728.0f},
        {1920, 1080, (2073600.0f - 900000.0f) / 2245728.0f},
        {2560, 1440, QualitySettingsManager::MaxPixelSavings},
    };
    for (const Case& c : cases) {
        engine::Runtime caseRuntime;
        engine::DeviceProfile& d = engine::Device::Current();
        d.platform = engine::RuntimePlatform::Android;
        d.screenWidth = c.width;
        d.screenHeight = c.height;
        EXPECT_NEAR(Preset().PixelSavings, c.savings, 1e-4f) << c.width << "x" << c.height;
    }
    // Pins the formula to a plain number: 1173600 / 2245728 is about 0.523.
    EXPECT_NEAR((2073600.0f - 900000.0f) / 2245728.0f, 0.523f, 1e-3f);
}

TEST_F(QualityTest, MissingPixelSavingAssetRendersFullResolution) {
    // Takes away the asset that SetUp registered.
    engine::Resources::Clear();
    engine::Device::Current().platform = engine::RuntimePlatform::Android;
    testing_support::LogCapture log;
    EXPECT_EQ(Preset().PixelSavings, 0.0f);
    EXPECT_TRUE(log.Contains("ERROR | No pixel-saving setting at AndroidPixelSavings/AndroidPixelSavingSetting"));
}

TEST_F(QualityTest, EngineLevelSelection) {
    QualitySettingsManager* m = Manager();
    // The list is replaced after the manager has applied its preset, so the selections below
    // result from the explicit calls.
    engine::QualitySettings::SetLevels({"Android_Default A", "Other", "Android_Default B", "Android_Low"}, 1);
    // Names match by containment. Levels 0 and 2 both contain the text and are selected one after
    // the other, hence two selections and level 2 at the end.
    m->SetEngineQualitySetting("Android_Default");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2) << "the last match stays selected";
    EXPECT_EQ(engine::QualitySettings::selectionCount(), 2);
    EXPECT_TRUE(engine::QualitySettings::lastAppliedExpensiveChanges());

    // The current level, Android_Default B, contains this text, so the call returns without
    // selecting again. That avoids repeating expensive changes.
    m->SetEngineQualitySetting("Default");
    EXPECT_EQ(engine::QualitySettings::selectionCount(), 2) << "already in a level with that name";
    EXPECT_TRUE(m->AlreadyInQuality("Default B"));

    m->SetEngineQualitySetting("Ultra");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2) << "no match leaves the level";

    m->DEBUG_SetQualitySettingLow();
    EXPECT_EQ(engine::QualitySettings::currentLevelName(), "Android_Low");
    // Coming from Android_Low, the search runs again and ends at the last match, level 2.
    m->DEBUG_SetQualitySettingDefault();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualityTest, CoreShaderQualitySetsTheGlobalLevelOfDetail) {
    QualitySettingsManager* m = Manager();
    m->SetCoreShaderQuality(Quality::VERYLOW);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 200);
    m->SetCoreShaderQuality(Quality::LOW);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 400);
    // An unlisted quality leaves the previous limit of 400 in place.
    m->SetCoreShaderQuality(static_cast<Quality>(5));
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 400);
}

TEST_F(QualityTest, ManagerLivesAcrossSceneLoadsAndResolvesOnce) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    // Asking for the instance creates the manager if there is none.
    QualitySettingsManager* m = QualitySettingsManager::Instance();
    ASSERT_NE(m, nullptr);
    // Taken after the manager was set up, so any later rise would mean that the preset was applied
    // a second time.
    const int selections = engine::QualitySettings::selectionCount();
    ASSERT_TRUE(rt.LoadSceneNow("Next"));
    rt.Step(0.02f);
    EXPECT_TRUE(QualitySettingsManager::InstanceExists());
    EXPECT_EQ(QualitySettingsManager::Instance(), m);
    EXPECT_EQ(engine::QualitySettings::selectionCount(), selections);
}

TEST(PixelSavingSettingTest, PlaceBetweenTheCountsIsClampedBeforeTheCurve) {
    PixelSavingSetting s;
    s.PixelSavingsCurve = engine::AnimationCurve::LinearZeroToOne();
    struct Case {
        int pixels;
        float t;
    };
    // 921600 lies 21600 above the start of the range. 0 and 9000000 lie outside it and are held at
    // its ends, so the curve never gets a place below 0 or above 1.
    const Case cases[] = {{0, 0.0f}, {900000, 0.0f}, {921600, 21600.0f / 2245728.0f}, {3145728, 1.0f}, {9000000, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(s.Evaluate(c.pixels), c.t, 1e-6f) << c.pixels;

    EXPECT_EQ(PixelSavingSetting().Evaluate(2073600), 0.0f) << "the default curve saves nothing";
    s.SetStartAtPixelCount(1000);
    // With start and end equal, the range has no width and a division would be by zero. The result
    // becomes a step instead: 0 up to the limit and 1 just above it.
    s.SetEndAtPixelCount(1000);
    EXPECT_EQ(s.Evaluate(1000), 0.0f);
    EXPECT_EQ(s.Evaluate(1001), 1.0f);
}

// Saves and restores the device profile, whose screen size the tests overwrite.
class ResolutionTest : public ::testing::Test {
protected:
    void SetUp() override { saved = engine::Device::Current(); }
    void TearDown() override { engine::Device::Current() = saved; }
    engine::DeviceProfile saved;
    engine::Runtime rt;
};

TEST_F(ResolutionTest, LandscapeSidesAreReadLiveAndAspectOnce) {
    // A portrait screen: the longer side must still be reported as the width, giving 1920 by 1080.
    engine::Device::Current().screenWidth = 1080;
    engine::Device::Current().screenHeight = 1920;
    EXPECT_EQ(ResolutionManager::ScreenWidthSpecial(), 1920);
    EXPECT_EQ(ResolutionManager::ScreenHeightSpecial(), 1080);

    ResolutionManager* r = ResolutionManager::Instance();
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->aspectRatio, 1080.0f / 1920.0f);
    engine::Device::Current().screenWidth = 2400;
    engine::Device::Current().screenHeight = 1080;
    // The ratio stays 0.5625 from the first screen while the sides follow the new one, so code
    // using both after a resize gets values from different moments.
    EXPECT_FLOAT_EQ(r->aspectRatio, 1080.0f / 1920.0f) << "not updated after initialisation";
    EXPECT_EQ(ResolutionManager::ScreenWidthSpecial(), 2400);
}

TEST_F(ResolutionTest, ScreenWithoutHeightHasAFiniteAspectRatio) {
    engine::Device::Current().screenWidth = 1280;
    // A height of zero would make a width-by-height division infinite; the manager falls back to
    // its minimum ratio.
    engine::Device::Current().screenHeight = 0;
    ResolutionManager* r = engine::GameObject::Create("Resolution")->AddComponent<ResolutionManager>();
    EXPECT_FLOAT_EQ(r->aspectRatio, ResolutionManager::minimumAspectRation);
}

}  // namespace
}  // namespace game
