/*
 * Loads scenes by name and checks what is destroyed, what is created, in which order and in which
 * frame. SetUp registers builder functions for two small scenes, whose objects carry a Tracked
 * script that writes its creation and destruction to g_events. Loads go through the runtime at
 * once, through SceneManager at the end of a frame, or asynchronously over several frames, and
 * Runtime::Step drives the latter two. The last test needs no runtime and covers the asset
 * registry and text files read from a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/objects.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "support/log_capture.h"
#include "support/test_data_folder.h"

namespace {

// Global because the scripts are made inside scene builders, out of a test's reach. Tests clear it
// after their preparations, so that it holds only the events they compare.
std::vector<std::string> g_events;

struct Tracked : engine::Script {
    std::string id;
    void Awake() override { g_events.push_back("awake " + gameObject()->name()); }
    void OnDestroy() override { g_events.push_back("destroy " + gameObject()->name()); }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        for (const char* name : {"A", "B"}) {
            // The builder runs at each load, not here. It keeps a copy of the pointer, which stays
            // valid after the loop because it points to a string literal.
            engine::SceneManager::RegisterScene(name, [name](engine::Scene&) {
                engine::GameObject::Create(std::string("obj") + name)->AddComponent<Tracked>();
            });
        }
    }
    engine::Runtime rt;
};

TEST_F(Scenes, SingleLoadDestroysEverythingButKeptObjects) {
    // LoadSceneNow switches before it returns, so no step is needed to have scene A in place.
    ASSERT_TRUE(rt.LoadSceneNow("A"));
    auto* kept = engine::GameObject::Create("kept");
    kept->AddComponent<Tracked>();
    engine::SceneManager::MakePersistent(kept);
    g_events.clear();
    ASSERT_TRUE(engine::SceneManager::LoadScene("B"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "A") << "a load happens at the end of the frame";
    rt.Step(0.1f);
    // The old scene is torn down before the new one is built. The persistent object adds no line,
    // as it is neither destroyed nor woken again.
    EXPECT_EQ(g_events, (std::vector<std::string>{"destroy objA", "awake objB"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "B");
    EXPECT_NE(engine::GameObject::Find("kept"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("objA"), nullptr);
}

TEST_F(Scenes, DestroyedRootsLeaveTheOthersInOrderAndUnloadDestroysRootsInOrder) {
    engine::SceneManager::RegisterScene("Many", [](engine::Scene&) {
        for (int i = 0; i < 6; ++i) {
            auto* root = engine::GameObject::Create("r" + std::to_string(i));
            root->AddComponent<Tracked>();
            engine::GameObject::Create("c" + std::to_string(i), root->transform())->AddComponent<Tracked>();
        }
    });
    ASSERT_TRUE(rt.LoadSceneNow("Many"));
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // A copy of the list, so its indices keep naming the same objects while the scene's own order
    // changes. After the step below, entries 0, 2 and 3 point to destroyed objects and must not be
    // used.
    const auto roots = scene->GetRootGameObjects();
    for (int i : {0, 2, 3}) engine::Destroy(roots[static_cast<std::size_t>(i)]);
    // Destroy only marks the objects; they leave the scene during this step.
    rt.Step(0.02f);
    auto names = [&] {
        std::vector<std::string> out;
        for (auto* go : scene->GetRootGameObjects()) out.push_back(go->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r4", "r5"}));
    // Three roots with one child each: the children of r0, r2 and r3 went with their parents,
    // which leaves 6 of 12 objects.
    EXPECT_EQ(scene->objectCount(), 6u);
    roots[5]->transform()->SetAsFirstSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"r5", "r1", "r4"}));
    // Moving r5 to the front shifts the others back by one, so r4 goes from index 1 to 2.
    EXPECT_EQ(roots[4]->transform()->GetSiblingIndex(), 2);

    g_events.clear();
    ASSERT_TRUE(rt.LoadSceneNow("A"));
    // Roots go in their current sibling order, not in the order of creation, and each root is
    // followed by its child before the next root's turn.
    EXPECT_EQ(g_events, (std::vector<std::string>{"destroy r5", "destroy c5", "destroy r1", "destroy c1", "destroy r4",
                                                  "destroy c4", "awake objA"}));
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    ASSERT_TRUE(rt.LoadSceneNow("A"));
    ASSERT_TRUE(rt.LoadSceneNow("B", engine::LoadSceneMode::Additive));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "A");
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_NE(engine::GameObject::Find("objA"), nullptr);
    EXPECT_NE(engine::GameObject::Find("objB"), nullptr);
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    ASSERT_TRUE(rt.LoadSceneNow("A"));
    auto op = engine::SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Must be set before the first step, because otherwise the load would activate by itself
    // within the ten steps below.
    op->SetAllowSceneActivation(false);
    int completed = 0;
    auto sub = op->completed.Subscribe([&](engine::AsyncOperation&) { ++completed; });
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    // The load is ready but held, and 0.9 is the value it rests at however many frames pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "A");
    op->SetAllowSceneActivation(true);
    rt.Step(0.1f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "B");
    // The switch happened within the last step and no frame has run since, so the time since the
    // load is still zero.
    EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0.0f);
}

TEST_F(Scenes, AsyncLoadSwitchesOnALaterFrameThanTheRequest) {
    auto op = engine::SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    rt.Step(0.1f);
    // One frame starts the load without finishing it, so a caller can count on at least one more
    // frame of the old scene after the request.
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->progress(), 0.0f);
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_TRUE(op->IsDone());
}

TEST_F(Scenes, UnknownSceneStartsNoLoad) {
    testing_support::LogCapture log;
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nope"), nullptr);
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nope"));
    // Each of the two calls reports one error, and neither leaves a pending load that the next
    // step could carry out. The runtime stays in the scene it began with.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    rt.Step(0.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Untitled");
}

TEST_F(Scenes, SceneLoadedEventCarriesTheScene) {
    std::vector<std::string> loaded;
    auto sub = engine::SceneManager::sceneLoaded().Subscribe(
        [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    rt.LoadSceneNow("A");
    engine::SceneManager::LoadScene("B");
    rt.Step(0.1f);
    // The event fires for the immediate load as well as for the one carried out at the end of the
    // frame, once for each.
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST(ResourcesTest, RegisteredAssetsAreSharedAndTextAssetsComeFromTheFolder) {
    // The registry and its folder are static and outlive a test, so the test clears them before
    // and after and puts the old folder back.
    engine::Resources::Clear();
    auto asset = engine::MakeAsset<engine::DataAsset>("Settings");
    engine::Resources::Register("GlobalBuildSettings/Current", asset);
    EXPECT_EQ(engine::Resources::Load<engine::DataAsset>("GlobalBuildSettings/Current"), asset);
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("GlobalBuildSettings/Current"), nullptr) << "wrong type";

    // Inside the test's own data folder, removed again at the end.
    const auto folder = testing_support::TestDataFolder::DataFolder() / "res_test";
    // The resource folder is one level below the test folder, which leaves room for a file beside
    // it that exists but lies outside.
    const auto dir = folder / "resources";
    std::filesystem::create_directories(dir / "Languages");
    { std::ofstream(dir / "Languages" / "EN.xml") << "<pack/>"; }
    { std::ofstream(folder / "secret.txt") << "x"; }
    const auto previous = engine::Resources::resourceFolder();
    engine::Resources::SetResourceFolder(dir);
    auto text = engine::Resources::Load<engine::TextAsset>("Languages/EN");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "<pack/>");
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(text->name(), "EN");
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Languages/EN"), text) << "cached";
    testing_support::LogCapture log;
    // The file does exist at that place, so null here means that the path is refused and not that
    // nothing was found.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("../secret"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Languages/XX"), nullptr);
    engine::Resources::UnloadAsset(text);
    // Unloading appends the asset's name to the list, so the latest one is at the back.
    EXPECT_EQ(engine::Resources::unloadedNames().back(), "EN");
    engine::Resources::SetResourceFolder(previous);
    engine::Resources::Clear();
    std::filesystem::remove_all(folder);
}

}  // namespace
