/*
 * Runs small scene components frame by frame and reads their effect from materials, renderers,
 * lights and active flags. The fixture owns the engine and one material that its renderers share,
 * so a test can tell a write to the shared material from a write to a renderer's own copy. Time
 * moves only through Step, which makes the expected values exact. Components are configured
 * between being added and the first Step, since their start-up work is seen to take effect in that
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/rendering/light.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/ui/canvas_renderer.h"
#include "foundation/deactivate_after_start.h"
#include "foundation/deactivate_in_specific_scene.h"
#include "foundation/emission_light_source.h"
#include "foundation/light_flicker.h"
#include "foundation/set_periodicaly_time.h"
#include "foundation/set_periodicaly_time_canvas_renderer.h"
#include "foundation/set_periodicaly_time_to_material.h"
#include "foundation/set_render_queue.h"

namespace {

class SceneEffectsTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    std::shared_ptr<engine::Material> shared = engine::MakeAsset<engine::Material>("Shared");

    // Each object made here gets the same shared material, so a change to it is seen through all
    // of them.
    engine::GameObject* WithRenderer(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Renderer>(shared);
        return go;
    }
    // Steps once per entry and reads the property after each step, so the result has one value per
    // frame.
    std::vector<float> Run(const std::vector<float>& frames, const std::shared_ptr<engine::Material>& m,
                           const char* property = "_TimeProp") {
        std::vector<float> seen;
        for (float dt : frames) {
            rt.Step(dt);
            seen.push_back(m->GetFloat(property));
        }
        return seen;
    }
};

TEST_F(SceneEffectsTest, PeriodicTimeWrapsOncePerFrame) {
    auto* go = WithRenderer("Water");
    go->AddComponent<game::SetPeriodicalyTime>();
    // The default period is 1, and wrapping happens only above it: 1.0 is kept, and the next frame
    // turns 1.25 into 0.25.
    EXPECT_EQ(Run({0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, shared), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.25f}));

    // One scaled frame of 2.5 periods comes down one period per frame.
    engine::Time::SetTimeScale(10.0f);
    // Adds 2.5 scaled seconds to 0.25, giving 2.75, and takes off a single period, leaving 1.75.
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_TimeProp"), 1.75f);
    engine::Time::SetTimeScale(0.0f);
    // No time is added at scale 0, but the wrap still runs: 1.75 drops to 0.75 and then stays.
    EXPECT_EQ(Run({0.25f, 0.25f}, shared), (std::vector<float>{0.75f, 0.75f}));
}

TEST_F(SceneEffectsTest, PeriodZeroNeverWrapsAndNegativePeriodsStoreZero) {
    auto* effect = WithRenderer("Glow")->AddComponent<game::SetPeriodicalyTime>();
    effect->SetPeriod(-1.0f);
    EXPECT_EQ(effect->Period(), 0.0f);
    // The negative period was stored as 0, which turns wrapping off, so the time runs on past 1.
    EXPECT_EQ(Run({0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, shared), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f}));
}

TEST_F(SceneEffectsTest, SharedOrOwnMaterialAndRenamedProperty) {
    auto* other = WithRenderer("Other");
    auto* own = WithRenderer("Own");
    auto* effect = own->AddComponent<game::SetPeriodicalyTime>();
    // The time now goes to the renderer's own copy of the material, which is why the shared one
    // never gets the property.
    effect->SetUseSharedProperty(false);
    rt.Step(0.25f);
    auto* rend = own->GetComponent<engine::Renderer>();
    EXPECT_FLOAT_EQ(rend->material()->GetFloat("_TimeProp"), 0.25f);
    EXPECT_FALSE(shared->HasProperty("_TimeProp"));

    auto* sharedEffect = WithRenderer("SharedUser")->AddComponent<game::SetPeriodicalyTime>();
    sharedEffect->SetTimePropertName("_Phase");
    EXPECT_EQ(sharedEffect->TimePropertName(), "_Phase");
    rt.Step(0.25f);
    // Read through a different object's renderer, to show that the write went to the material they
    // share.
    EXPECT_FLOAT_EQ(other->GetComponent<engine::Renderer>()->sharedMaterial()->GetFloat("_Phase"), 0.25f);
    // The first effect kept its own time and property name while the second one ran.
    EXPECT_FLOAT_EQ(rend->material()->GetFloat("_TimeProp"), 0.5f);
}

TEST_F(SceneEffectsTest, CanvasRendererWithoutMaterialKeepsCounting) {
    auto* go = engine::GameObject::Create("Panel");
    auto* canvas = go->AddComponent<engine::CanvasRenderer>();
    go->AddComponent<game::SetPeriodicalyTimeCanvasRenderer>();
    // Two frames pass without a material: the time counts on to 0.5 with nowhere to write it.
    rt.Step(0.25f);
    rt.Step(0.25f);
    canvas->SetMaterial(shared);
    // Assigning the material writes nothing by itself; the next frame stores 0.75, with the
    // earlier frames included.
    EXPECT_FALSE(shared->HasProperty("_TimeProp"));
    EXPECT_EQ(Run({0.25f}, shared), std::vector<float>{0.75f});
}

TEST_F(SceneEffectsTest, ListedMaterialsAllReceiveTheTime) {
    auto second = engine::MakeAsset<engine::Material>("Second");
    auto* effect = engine::GameObject::Create("Driver")->AddComponent<game::SetPeriodicalyTimeToMaterial>();
    // The null sits between the two materials to show that it is skipped and does not end the
    // loop.
    effect->SharedMaterials = {shared, nullptr, second};
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_TimeProp"), 0.25f);
    EXPECT_FLOAT_EQ(second->GetFloat("_TimeProp"), 0.25f);
}

// Has no expectations: it passes if both frames run through without the renderer or light these
// components work on.
TEST_F(SceneEffectsTest, MissingRendererOrLightIsSkipped) {
    engine::GameObject::Create("Bare")->AddComponent<game::SetPeriodicalyTime>();
    engine::GameObject::Create("Bare")->AddComponent<game::SetRenderQueue>();
    engine::GameObject::Create("Bare")->AddComponent<game::EmissionLightSource>();
    engine::GameObject::Create("Bare")->AddComponent<game::LightFlicker>();
    rt.Step(0.25f);
    rt.Step(0.25f);
}

TEST_F(SceneEffectsTest, StartUpAdjustments) {
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<game::DeactivateAfterStart>();
    auto* emitter = WithRenderer("Emitter");
    emitter->AddComponent<game::EmissionLightSource>();
    auto* queued = WithRenderer("Queued");
    // Set after the component was added, yet still in time, because the queue is applied during
    // the first frame.
    queued->AddComponent<game::SetRenderQueue>()->queue = 3100;
    rt.Step(0.02f);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(emitter->activeSelf());
    // Only the renderer is switched off; the object stays active.
    EXPECT_FALSE(emitter->GetComponent<engine::Renderer>()->enabled());
    auto* rend = queued->GetComponent<engine::Renderer>();
    // The queue goes to a private copy, so other users of the shared material keep theirs.
    EXPECT_TRUE(rend->HasOwnCopy(0));
    EXPECT_EQ(rend->material()->renderQueue(), 3100);
    EXPECT_NE(shared->renderQueue(), 3100);
}

TEST_F(SceneEffectsTest, DeactivatesOnlyInTheNamedScene) {
    // The component keeps its default scene name, which matches Achievements exactly; a different
    // case does not match.
    struct Case {
        const char* scene;
        bool active;
    } cases[] = {{"Achievements", false}, {"achievements", true}, {"MainMenu", true}};
    for (const auto& c : cases) {
        engine::GameObject* marked = nullptr;
        // The callback builds the scene when it is loaded, which is when marked gets its value.
        rt.RegisterScene(c.scene, [&](engine::Scene&) {
            marked = engine::GameObject::Create("Marked");
            marked->AddComponent<game::DeactivateInSpecificScene>();
        });
        // Asserted because marked would still be null if the load failed.
        ASSERT_TRUE(rt.LoadSceneNow(c.scene));
        rt.Step(0.02f);
        EXPECT_EQ(marked->activeSelf(), c.active) << c.scene;
    }
}

TEST_F(SceneEffectsTest, LightFlickersBetweenBaseMinusIntensityAndBase) {
    auto* lit = engine::GameObject::Create("Lamp");
    lit->AddComponent<engine::Light>()->SetIntensity(2.0f);
    auto* flicker = lit->AddComponent<game::LightFlicker>();
    auto* still = engine::GameObject::Create("Still");
    still->AddComponent<engine::Light>()->SetIntensity(2.0f);
    still->AddComponent<game::LightFlicker>()->flicker = false;

    // Each extreme starts at the opposite end, so the first samples replace them.
    float lo = 2.0f, hi = 0.0f;
    for (int i = 0; i < 200; ++i) {
        rt.Step(0.02f);
        const float v = lit->GetComponent<engine::Light>()->intensity();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The base is 2.0 and the default flicker takes off at most 0.5. As lo and hi are extremes,
    // these checks hold for all 200 frames.
    EXPECT_GE(lo, 1.5f);
    EXPECT_LE(hi, 2.0f);
    // Fails if the light never changed, which the two bounds alone would let pass.
    EXPECT_LT(lo, hi);
    EXPECT_FLOAT_EQ(still->GetComponent<engine::Light>()->intensity(), 2.0f);
    EXPECT_TRUE(flicker->flicker);
}

}  // namespace
