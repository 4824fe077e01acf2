// The sample play-through opens the drawer; the desk graph's scene nodes then show the hidden key in
// the drawer, rattle the drawer and tint it. The scene is read after the last scripted frame.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "play_fixture.h"
#include "content/content.h"
#include "engine/animation/animator.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/transform.h"

namespace e2e_test {
namespace {

// The player's loop, kept here so the scene can be read after the last frame.
class DrawerEffectsTest : public PlayFixture {};

TEST_F(DrawerEffectsTest, OpeningTheDrawerPutsTheHiddenKeyInsideRattlesAndTintsTheDrawer) {
    engine::FileSystem::SetDataFolder(root);
    engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");
    {
        const float frameTime = 1.0f / 60.0f;
        std::string error;
        auto script = app::InputScript::Parse(Script("play_through.txt"), frameTime, error);
        ASSERT_TRUE(script) << error;

        engine::Runtime runtime;
        engine::Random::Global().SetSeed(1);
        content::RegisterAll(runtime);
        ASSERT_TRUE(runtime.LoadSceneNow(content::FirstScene()));
        auto& source = engine::Input::scripted();
        bool hiddenBeforeTheDrawerOpened = false;
        for (int i = 0; i < script->FrameCount() + 60; ++i) {
            script->Apply(i, source);
            runtime.Step(frameTime);
            if (!hiddenBeforeTheDrawerOpened && engine::GameObject::Find("Drawer") && !engine::GameObject::Find("DrawerKey"))
                hiddenBeforeTheDrawerOpened = true;
        }
        EXPECT_TRUE(hiddenBeforeTheDrawerOpened);

        engine::GameObject* drawer = engine::GameObject::Find("Drawer");
        ASSERT_NE(drawer, nullptr);
        engine::GameObject* key = engine::GameObject::Find("DrawerKey");
        ASSERT_NE(key, nullptr) << "shown when the drawer opened";
        EXPECT_EQ(key->transform()->parent(), drawer->transform()) << "put into the drawer";

        auto* renderer = drawer->GetComponent<engine::Renderer>();
        ASSERT_NE(renderer, nullptr);
        const engine::Color tint = renderer->material()->GetColor("_Color");
        EXPECT_NEAR(tint.r, 0.8f, 1e-5);
        EXPECT_NEAR(tint.g, 0.6f, 1e-5);
        EXPECT_NEAR(tint.b, 0.3f, 1e-5);
        EXPECT_TRUE(drawer->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Rattle"));
    }
}

}  // namespace
}  // namespace e2e_test
