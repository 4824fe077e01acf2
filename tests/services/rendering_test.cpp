/*
 * Exercises the rendering side of the engine through its public calls: materials, shader globals,
 * textures, quality levels, screen, lights and baked lighting. The renderer tests share a fixture
 * with one Runtime and one shared material; the others build what they need themselves. Shader
 * globals, quality levels, the device profile, lightmaps and probes are reached through static
 * calls and outlive a test, so a test that changes them resets, restores or empties them at its
 * end.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/rendering/light.h"
#include "engine/rendering/light_probes.h"
#include "engine/rendering/lightmap_settings.h"
#include "engine/rendering/material.h"
#include "engine/rendering/quality_settings.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "engine/runtime.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
    // Passes the fixture's material to the component, so each renderer made here starts with the
    // very same material object in slot 0.
    Renderer* MakeRenderer(const char* name) {
        return GameObject::Create(name)->AddComponent<Renderer>(shared);
    }

    // Members are built in declaration order, so the Runtime exists before the material is made
    // and is destroyed after the fixture lets go of it.
    Runtime rt;
    // Googletest builds a new fixture for each test, so a test may write to this material without
    // changing what the next one reads.
    std::shared_ptr<Material> shared = [] {
        auto m = MakeAsset<Material>("Stone", std::make_shared<Shader>("Lit"));
        m->SetFloat("_Boost", 0.25f);
        return m;
    }();
};

TEST_F(RendererTest, OwnCopyIsMadeOnceAndTouchesOnlyItsRenderer) {
    Renderer* a = MakeRenderer("a");
    Renderer* b = MakeRenderer("b");

    // material() is the copying read and sharedMaterial() the plain one. The first material() call
    // puts the copy into the slot, which is why the later sharedMaterial() on the same renderer
    // returns the copy too.
    std::shared_ptr<Material> own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "a second read must not copy again";
    EXPECT_TRUE(a->HasOwnCopy(0));
    EXPECT_EQ(own->name(), "Stone (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_Boost"), 0.25f) << "the copy starts with the shared values";

    own->SetFloat("_Boost", 0.9f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Boost"), 0.25f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // b has no copy, so this write lands in the shared material itself and even a renderer created
    // afterwards reads 0.5.
    b->sharedMaterial()->SetFloat("_Boost", 0.5f);
    EXPECT_FLOAT_EQ(MakeRenderer("c")->sharedMaterial()->GetFloat("_Boost"), 0.5f);
    EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_Boost"), 0.9f) << "a renders with its copy now";
}

TEST_F(RendererTest, AssigningAMaterialDropsTheOwnCopy) {
    Renderer* a = MakeRenderer("a");
    // Called only for its side effect: slot 0 must hold an own copy for the assignment below to
    // drop.
    a->material();
    auto selected = MakeAsset<Material>("Selected");
    a->SetMaterial(selected);
    EXPECT_FALSE(a->HasOwnCopy(0));
    EXPECT_EQ(a->sharedMaterial(), selected);
    EXPECT_NE(a->material(), selected) << "the next read copies the new material";
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndEmptyRendererHasNone) {
    Renderer* a = MakeRenderer("a");
    auto second = MakeAsset<Material>("Glass");
    a->SetSharedMaterials({shared, second});
    const auto& own = a->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[1], second);

    // With no material there is nothing to copy, so the copying read also gives null.
    Renderer* empty = GameObject::Create("empty")->AddComponent<Renderer>();
    EXPECT_EQ(empty->material(), nullptr);
    EXPECT_EQ(empty->sharedMaterial(), nullptr);
}

TEST_F(RendererTest, InstantiatedRendererSharesMaterialsButNotCopies) {
    Renderer* a = MakeRenderer("a");
    a->material()->SetFloat("_Boost", 3.0f);
    // The clone's slot points at the copy a made, holding 3.0, but the clone does not count it as
    // its own. Its first material() call therefore copies again, and 4.0 goes into that second
    // copy.
    GameObject* clone = Instantiate(*a->gameObject());
    Renderer* c = clone->GetComponent<Renderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->HasOwnCopy(0));
    EXPECT_EQ(c->sharedMaterial(), a->sharedMaterial());
    c->material()->SetFloat("_Boost", 4.0f);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Boost"), 3.0f);
}

TEST(MaterialTest, PropertiesByNameAndIdAgreeAndMissingOnesReadAsZero) {
    Material m;
    const int id = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), id);
    // Ids are tied to exact names, so one differing letter gives another id. An id that was never
    // handed out maps back to an empty name.
    EXPECT_NE(Shader::PropertyToID("_Colour"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_Color");
    EXPECT_EQ(Shader::PropertyName(-4), "");

    EXPECT_FALSE(m.HasProperty("_Color"));
    EXPECT_EQ(m.GetColor(id), Color::Clear());
    m.SetColor(id, Color::Red());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_EQ(m.GetColor("_Color"), Color::Red());
    EXPECT_EQ(m.GetVector(id), Vector4(1, 0, 0, 1)) << "a colour is a vector";

    auto tex = std::make_shared<Texture2D>(4, 4);
    m.SetTexture("_MainTex", tex);
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    // Reading a property as the wrong kind gives zero instead of failing. Writing it as another
    // kind replaces the old value, so the texture is gone after the next line.
    EXPECT_FLOAT_EQ(m.GetFloat("_MainTex"), 0.0f);
    m.SetFloat("_MainTex", 2.0f);
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr) << "a property holds one kind of value";
}

TEST(MaterialTest, CopyIsIndependentAndQueueFallsBackToShader) {
    auto shader = std::make_shared<Shader>("Transparent");
    shader->SetRenderQueue(3000);
    Material m(shader);
    // No queue was set on the material, so the shader's 3000 shows through. Once a material sets
    // its own, as the copy does with 3100, that one wins.
    EXPECT_EQ(m.renderQueue(), 3000);
    m.EnableKeyword("GLOW");
    // Enabling a keyword twice must leave one entry, which the size check further down proves.
    m.EnableKeyword("GLOW");
    m.SetFloat("_Dissolve", 1.0f);

    // The copy takes over values and keywords and points to the same shader object, but gets an
    // instance id of its own.
    Material copy(m);
    copy.SetRenderQueue(3100);
    copy.DisableKeyword("GLOW");
    copy.SetFloat("_Dissolve", 0.0f);
    EXPECT_EQ(m.renderQueue(), 3000);
    EXPECT_EQ(copy.renderQueue(), 3100);
    EXPECT_TRUE(m.IsKeywordEnabled("GLOW"));
    EXPECT_EQ(m.shaderKeywords().size(), 1u);
    EXPECT_FALSE(copy.IsKeywordEnabled("GLOW"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Dissolve"), 1.0f);
    EXPECT_EQ(copy.shader(), shader);
    EXPECT_NE(copy.instanceId(), m.instanceId());
    EXPECT_EQ(Material().renderQueue(), Shader::DefaultRenderQueue);
}

TEST(ShaderGlobalsTest, KeywordsValuesAndLevelOfDetail) {
    // Global shader state may hold values left by an earlier test in the same process, so the test
    // starts from a reset as well as ending with one.
    Shader::ResetGlobalState();
    EXPECT_FALSE(Shader::IsKeywordEnabled("PPE_ON"));
    Shader::EnableKeyword("PPE_ON");
    Shader::EnableKeyword("PPE_ON");
    Shader::EnableKeyword("DOFInvert");
    // Keywords are on or off, not counted: one disable undoes two enables.
    Shader::DisableKeyword("PPE_ON");
    EXPECT_FALSE(Shader::IsKeywordEnabled("PPE_ON"));
    EXPECT_TRUE(Shader::IsKeywordEnabled("DOFInvert"));

    Shader::SetGlobalFloat("DOFDistance", 7.5f);
    Shader::SetGlobalVector("offsets", {1, 2, 3, 4});
    Shader::SetGlobalColor("_Tint", Color::Blue());
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("DOFDistance")), 7.5f);
    EXPECT_EQ(Shader::GetGlobalVector("offsets"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color::Blue());

    EXPECT_EQ(Shader::globalMaximumLOD(), Shader::UnlimitedLOD);
    Shader::SetGlobalMaximumLOD(400);
    EXPECT_EQ(Shader::globalMaximumLOD(), 400);

    Shader::ResetGlobalState();
    EXPECT_FALSE(Shader::IsKeywordEnabled("DOFInvert"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("DOFDistance"), 0.0f);
    EXPECT_EQ(Shader::globalMaximumLOD(), Shader::UnlimitedLOD);
}

TEST(TextureTest, PixelsAreStoredAndBoundsAreSafe) {
    // 4 by 2 gives 8 pixels. The Alpha8 format does not reduce what is stored: all four channels
    // are read back below.
    Texture2D t(4, 2, TextureFormat::Alpha8, false);
    EXPECT_EQ(t.GetPixels32().size(), 8u);
    t.SetPixel32(3, 1, Color32(1, 2, 3, 4));
    // Writes do not follow the wrap mode, although reads do. Column 4 is one past the last.
    t.SetPixel32(4, 1, Color32(9, 9, 9, 9));   // outside: ignored
    t.SetPixel32(-1, 0, Color32(9, 9, 9, 9));  // outside: ignored
    EXPECT_EQ(t.GetPixel32(3, 1), Color32(1, 2, 3, 4));
    EXPECT_EQ(t.GetPixel32(-1, 1), Color32(1, 2, 3, 4)) << "repeat wraps to the last column";
    t.SetWrapMode(TextureWrapMode::Clamp);
    // Clamp pulls each coordinate to the nearest edge, so (10, 5) reads (3, 1).
    EXPECT_EQ(t.GetPixel32(10, 5), Color32(1, 2, 3, 4));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32());

    // Channels are clamped to 0..1 and then rounded to bytes: 0.5 * 255 = 127.5 becomes 128, 2.0
    // becomes 255 and -1.0 becomes 0.
    t.SetPixel(0, 0, Color(1.0f, 0.5f, 2.0f, -1.0f));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 128, 255, 0));
    // An array whose length is not width * height, here 3 instead of 8, is refused whole and
    // leaves the pixels as they were.
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 128, 255, 0));
    EXPECT_TRUE(t.SetPixels32(std::vector<Color32>(8)));
    t.Apply();
    // Only Apply() counts as an upload; the pixel writes before it do not.
    EXPECT_EQ(t.uploadCount(), 1);

    // A negative size counts as empty, and reading such a texture gives the default colour,
    // although there is no column to wrap to.
    Texture2D empty(0, -3);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.GetPixel32(0, 0), Color32());
}

TEST(QualitySettingsTest, SelectionStaysInsideTheList) {
    // The start index 5 is beyond the two names, so it is pulled back to the last one, 1.
    QualitySettings::SetLevels({"Android_Low", "Android_Default"}, 5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::currentLevelName(), "Android_Low");
    // Indexes outside 0..1 are ignored rather than clamped. They leave the level, the selection
    // count and the flag of the last accepted call untouched.
    QualitySettings::SetQualityLevel(2);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::selectionCount(), 1);
    EXPECT_TRUE(QualitySettings::lastAppliedExpensiveChanges());

    QualitySettings::SetLevels({}, 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), -1);
    EXPECT_EQ(QualitySettings::currentLevelName(), "");
}

TEST(ScreenTest, ResolutionIsTheDeviceScreenAndEmptySizesAreRefused) {
    // This is a copy by value, so the profile can be put back at the end. The checks between are
    // EXPECTs, which do not leave the test early, so the restoring line is still reached after a
    // failed one.
    const DeviceProfile saved = Device::Current();
    Screen::SetResolution(1280, 720, false);
    EXPECT_EQ(Device::Current().screenWidth, 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    // One empty side refuses the whole call, so the width stays at 1280.
    Screen::SetResolution(0, 720, true);
    EXPECT_EQ(Screen::width(), 1280);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Device::Current().orientation, ScreenOrientation::Portrait);
    Device::Current() = saved;
}

TEST(LightTest, CloneCarriesItsValues) {
    Runtime rt;
    Light* light = GameObject::Create("lamp")->AddComponent<Light>();
    light->SetRange(3.0f);
    // Zero is a real setting here and has to reach the clone as such.
    light->SetBounceIntensity(0.0f);
    light->SetColor(Color::Yellow());
    Light* copy = Instantiate(*light->gameObject())->GetComponent<Light>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->range(), 3.0f);
    EXPECT_FLOAT_EQ(copy->bounceIntensity(), 0.0f);
    EXPECT_EQ(copy->color(), Color::Yellow());
}

TEST(BakedLightingTest, LightMapSetIsReplacedWholeAndProbeCoefficientsAreAddressed) {
    auto color = std::make_shared<Texture2D>(2, 2);
    auto dir = std::make_shared<Texture2D>(2, 2);
    // The second entry has no direction texture, which is allowed.
    LightmapSettings::SetLightmaps({{color, dir}, {color, nullptr}});
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapDir, dir);
    LightmapSettings::SetLightmaps({});
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());

    SphericalHarmonicsL2 sh;
    sh.Set(1, 4, 0.5f);
    sh.Set(3, 0, 9.0f);   // outside: ignored
    // Channel and coefficient are checked separately. The flat index 0 * 9 + 9 = 9 would still lie
    // inside the array, but it belongs to channel 1, coefficient 0.
    sh.Set(0, 9, 9.0f);   // outside: ignored
    EXPECT_FLOAT_EQ(sh.values[13], 0.5f) << "green coefficient 4 sits at 9 + 4";
    EXPECT_FLOAT_EQ(sh.Get(1, 4), 0.5f);
    EXPECT_FLOAT_EQ(sh.Get(-1, 0), 0.0f);
    LightProbes::SetBakedProbes({sh, SphericalHarmonicsL2{}});
    ASSERT_EQ(LightProbes::bakedProbes().size(), 2u);
    EXPECT_FLOAT_EQ(LightProbes::bakedProbes()[0].Get(1, 4), 0.5f);
    sh.Clear();
    EXPECT_FLOAT_EQ(sh.Get(1, 4), 0.0f);
    LightProbes::SetBakedProbes({});
}

}  // namespace
}  // namespace engine
