// The testers' debug panel: built once from its template by the first line, the log with its filter,
// the switches, the chapter's save snapshots (saved, listed, loaded, deleted) and the hint times.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/object_template.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "foundation/logging.h"
#include "foundation/transform_deep_child_extension.h"
#include "progress/hints/hint_manager.h"
#include "progress/progress_fixture.h"
#include "progress/saves/persistence_manager.h"
#include "progress/stages/stage_manager.h"
#include "support/build_type.h"
#include "support/log_capture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::FileSystem;

// The panel template and its row parts, with every element the panel looks for.
void RegisterPanelTemplates() {
    // The builder receives the root of one panel and hangs every element beneath it, so the names
    // here must stay the ones the tests look up.
    auto canvas = engine::MakeAsset<engine::ObjectTemplate>("Canvas", [](engine::GameObject& root) {
        auto add = [&root](const char* name) { return engine::GameObject::Create(name, root.transform()); };
        for (const char* name : {"TextLoggingScroll", "FirstTimerText", "SecondTimerText", "ThirdTimerText"})
            add(name)->AddComponent<engine::Text>();
        for (const char* name : {"ClearLOGGING", "FilterLOGGING", "HideLOGGING", "DEBUGUI", "SAVE", "RemoveALL",
                                 "LOAD", "RELOAD", "ApplyHint"})
            add(name)->AddComponent<engine::Button>();
        for (const char* name : {"FilterLOGGINGIF", "SAVENAME"}) add(name)->AddComponent<engine::InputField>();
        for (const char* name : {"PanelLOGGING", "ParentUI", "PerformancePanel"}) add(name);
        // The rows' parent sits one level deeper than the other elements, which is why Find
        // searches deep. Hiding "LoadList" hides the rows with it.
        engine::GameObject::Create("ElementOptions", add("LoadList")->transform());
    });
    engine::Resources::Register("DebugPanel/Canvas", canvas);
    // A row part has no builder of its own: it is an empty object that the load and delete buttons
    // are placed under.
    engine::Resources::Register("DebugPanel/HorLayout", engine::MakeAsset<engine::ObjectTemplate>("Row", nullptr));
    auto button = [](const char* name) {
        return engine::MakeAsset<engine::ObjectTemplate>(name, [](engine::GameObject& root) {
            root.AddComponent<engine::Button>();
            // The text lives on a child of the button, so Rows() has to search the children for
            // it.
            engine::GameObject::Create("Label", root.transform())->AddComponent<engine::Text>();
        });
    };
    engine::Resources::Register("DebugPanel/Button", button("Load"));
    engine::Resources::Register("DebugPanel/ButtonDel", button("Delete"));
}

// Holds a development build and a Logging component, but registers no template. Each test decides
// whether the panel can be built, and Find, Click, Type and Shown work only after a first line has
// built it.
class DebugPanelTest : public progress_test::DataFolderTest {
protected:
    DebugPanelTest() {
        testing_support::UseBuildType(GameTypeBuildSettingsEnum::Development);
        logging = engine::GameObject::Create("Logging")->AddComponent<Logging>();
    }
    // Resources outlive a test. A template left behind would let the test without one build a
    // panel after all.
    ~DebugPanelTest() override { engine::Resources::Clear(); }

    // Gives null for an element that is not under the canvas. The canvas itself must exist
    // already, since its transform is used unchecked.
    engine::GameObject* Find(const char* name) {
        engine::Transform* t = TransformDeepChildExtension::FindDeepChild(engine::GameObject::Find("Canvas")->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    // Raises the button's event directly, so the handler has run by the time this returns and no
    // frame step is needed.
    void Click(const char* name) { Find(name)->GetComponent<engine::Button>()->onClick.Raise(); }
    void Type(const char* field, const std::string& text) { Find(field)->GetComponent<engine::InputField>()->SetText(text); }
    std::string Shown() { return Find("TextLoggingScroll")->GetComponent<engine::Text>()->text(); }

    Logging* logging = nullptr;
};

TEST_F(DebugPanelTest, TheFirstLineBuildsThePanelWhoseLogIsFilteredClearedAndToggled) {
    RegisterPanelTemplates();
    // This line builds the panel; the three after it must reuse it. They differ in priority,
    // colour and size, the parts that shape the markup.
    logging->DebugLogUI("door opened", LoggingTagsEnum::LOGICNODE);
    logging->DebugLogUI("Save FAILED", LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
    logging->DebugLogUI("slow frame", LoggingTagsEnum::DEBUG, LoggingPriorityEnum::WARNING);
    // Same priority as the red line, but the blue and the 14 passed here win over red and the
    // usual size 11.
    logging->DebugLogUI("blue line", LoggingTagsEnum::DEBUG, LoggingPriorityEnum::ERROR, LoggingColorsEnum::BLUE, 14);

    int canvases = 0;
    // Counts the roots, because a lookup by name would return one canvas even if each line had
    // built another.
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        canvases += go->name() == "Canvas" ? 1 : 0;
    EXPECT_EQ(canvases, 1) << "built once";
    ASSERT_EQ(logging->logList.size(), 4u);
    // The match starts at the closing bracket: what stands between "( " and ")" is not pinned.
    EXPECT_NE(logging->logList[0].find(") LOGICNODE | door opened"), std::string::npos) << logging->logList[0];
    // Searching backwards from position 0 can match only there, so this says the line begins with
    // the size tag.
    EXPECT_EQ(logging->logList[0].rfind("<size=11>( ", 0), 0u);
    EXPECT_NE(logging->logList[1].find("<color=red>"), std::string::npos);
    EXPECT_NE(logging->logList[2].find("<color=orange>"), std::string::npos);
    EXPECT_NE(logging->logList[3].find("<size=14><color=blue>"), std::string::npos) << "a colour given is kept";
    // The label holds the stored lines oldest first, with a line break between them and none at
    // the end.
    EXPECT_EQ(Shown(), logging->logList[0] + "\n" + logging->logList[1] + "\n" + logging->logList[2] + "\n" +
                           logging->logList[3]);
    EXPECT_FALSE(Find("PanelLOGGING")->activeSelf());
    EXPECT_FALSE(Find("LoadList")->activeSelf());

    Type("FilterLOGGINGIF", "FAILED");
    Click("FilterLOGGING");
    EXPECT_EQ(Shown(), logging->logList[1]);
    Type("FilterLOGGINGIF", "DOOR");  // upper case finds lower case
    Click("FilterLOGGING");
    EXPECT_EQ(Shown(), logging->logList[0]);
    // An empty filter lets everything through again. "slow frame" is looked for because neither
    // earlier filter matched it.
    Type("FilterLOGGINGIF", "");
    Click("FilterLOGGING");
    EXPECT_NE(Shown().find("slow frame"), std::string::npos);

    // The button is a toggle despite its name: the panel starts hidden, so the first click shows
    // it.
    Click("HideLOGGING");
    EXPECT_TRUE(Find("PanelLOGGING")->activeSelf());
    // The starting state is remembered, not assumed; what counts is that one click flips it and
    // the performance panel ends up in the same state.
    const bool switches = Find("ParentUI")->activeSelf();
    Click("DEBUGUI");
    EXPECT_NE(Find("ParentUI")->activeSelf(), switches);
    EXPECT_EQ(Find("PerformancePanel")->activeSelf(), Find("ParentUI")->activeSelf());
    Click("ClearLOGGING");
    EXPECT_TRUE(logging->logList.empty());
    EXPECT_EQ(Shown(), "");
}

TEST_F(DebugPanelTest, WithoutItsTemplateTheLinesAreKeptAndTheGapIsReportedOnce) {
    // Capturing starts before the first line, which is the one that reports the missing template.
    // The second must add no further report.
    testing_support::LogCapture log;
    logging->DebugLogUI("one");
    logging->DebugLogUI("two");
    EXPECT_EQ(logging->logList.size(), 2u);
    EXPECT_EQ(log.Count("no debug panel template \"DebugPanel/Canvas\""), 1);
}

// A testers' tool: a release build, or one without build settings, builds no panel and keeps no lines.
TEST_F(DebugPanelTest, AReleaseBuildHasNoPanel) {
    RegisterPanelTemplates();
    // The first pass has release settings. The second clears all resources, settings included,
    // then registers the templates again, so a missing template cannot be the reason that no panel
    // appears.
    for (const bool withSettings : {true, false}) {
        if (withSettings) {
            testing_support::UseBuildType(GameTypeBuildSettingsEnum::Final);
        } else {
            engine::Resources::Clear();
            RegisterPanelTemplates();
        }
        logging->DebugLogUI("hidden");
        EXPECT_EQ(engine::GameObject::Find("Canvas"), nullptr) << withSettings;
        EXPECT_TRUE(logging->logList.empty()) << withSettings;
    }
}

// Adds an active profile with a progress and a stage block on disk, and a panel already built. A
// snapshot is a copy of those blocks under the profile's "saves" folder, in a subfolder named
// after the scene.
class SnapshotTest : public DebugPanelTest {
protected:
    SnapshotTest() {
        RegisterPanelTemplates();
        // Loading a snapshot goes through this scene, so it has to be registered, though it may be
        // empty.
        engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {});
        persistence = engine::GameObject::Create("Persistence")->AddComponent<PersistenceManager>();
        persistence->ProgressBlock().SetBlockID("CH1_PROGRESS");
        // The padding is deliberate: the file below is written as "CH1_STAGE", so a snapshot finds
        // it only if the identifier is trimmed.
        persistence->StageBlock().SetBlockID(" CH1_STAGE ");
        Profiles()->AddNewPlayerProfile("Ann");
        // Activation comes before the next line, which takes the folder name from the current
        // profile.
        Profiles()->ActivateAnotherProfile("Ann", false);
        profile = ProfilesFolder() / Profiles()->CurrentProfile()->FolderName();
        fs::create_directories(profile);
        Write("CH1_PROGRESS", "progress one");
        Write("CH1_STAGE", "stage one");
        // Any line will do; it builds the panel the test bodies click on, so it must follow the
        // template registration.
        logging->DebugLogUI("panel");
        scene = engine::SceneManager::GetActiveScene()->name();
        folder = profile / "saves" / scene;
    }
    // A failed ASSERT leaves only this function, which must therefore return void; the calling
    // test runs on.
    void Write(const char* block, const std::string& bytes) { ASSERT_TRUE(FileSystem::WriteAtomic(profile / block, bytes)); }
    std::string Read(const fs::path& path) { return FileSystem::ReadBytes(path).value_or("<none>"); }
    // Takes the first text found in each row, the load button's label, in the order the panel
    // listed them.
    std::vector<std::string> Rows() {
        std::vector<std::string> labels;
        engine::Transform* rows = Find("ElementOptions")->transform();
        for (int i = 0; i < rows->childCount(); ++i)
            labels.push_back(rows->GetChild(i)->GetComponentInChildren<engine::Text>()->text());
        return labels;
    }
    // Within a row, child 0 loads the snapshot and child 1 deletes it.
    engine::Button* RowButton(int row, int which) {
        return Find("ElementOptions")->transform()->GetChild(row)->GetChild(which)->gameObject()->GetComponent<engine::Button>();
    }

    PersistenceManager* persistence = nullptr;
    // The fixture creates the profile folder but not the snapshot folder, so a test can tell from
    // its existence whether anything was saved.
    fs::path profile, folder;
    std::string scene;
};

TEST_F(SnapshotTest, ASnapshotIsSavedWithoutSpacesListedLoadedAndDeleted) {
    // Inner spaces go as well as outer ones: "  two words " becomes "twowords", and each block
    // adds its own suffix.
    Type("SAVENAME", "  two words ");
    Click("SAVE");
    EXPECT_EQ(Read(folder / "twowords_PROGRESS"), "progress one");
    EXPECT_EQ(Read(folder / "twowords_STAGEINFO"), "stage one");
    EXPECT_FALSE(FileSystem::Exists(folder / "twowords_PSTAGEINFO")) << "no previous-stage block, no file";

    Write("CH1_PROGRESS", "progress two");
    Click("SAVE");  // the same name again replaces the snapshot
    EXPECT_EQ(Read(folder / "twowords_PROGRESS"), "progress two");
    Type("SAVENAME", "first");
    Write("CH1_PROGRESS", "progress three");
    Click("SAVE");

    Click("LOAD");
    EXPECT_TRUE(Find("LoadList")->activeSelf());
    std::vector<std::string> rows = Rows();
    // Sorted because the listing order is not part of what is checked.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"first", "twowords"}));

    // Loading "twowords" copies its files over the blocks and reloads the chapter through "Loading".
    std::vector<std::string> loaded;
    const auto sub = engine::SceneManager::sceneLoaded().Subscribe(
        [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    // The row is found by its label, as the order may vary. The index is used again for the
    // delete, so loading must leave the rows in place.
    const int at = Rows()[0] == "twowords" ? 0 : 1;
    RowButton(at, 0)->onClick.Raise();
    // The live block held "progress three" until now; "progress two" can only have come from the
    // snapshot.
    EXPECT_EQ(Read(profile / "CH1_PROGRESS"), "progress two");
    EXPECT_EQ(Read(profile / "CH1_STAGE"), "stage one");
    EXPECT_EQ(Profiles()->CurrentProfile()->EngineScene(), scene);

    // Deleting both leaves an empty list, which the next listing hides.
    RowButton(at, 1)->onClick.Raise();
    EXPECT_EQ(Rows(), std::vector<std::string>{"first"});
    EXPECT_FALSE(FileSystem::Exists(folder / "twowords_STAGEINFO"));
    // With "twowords" gone, "first" has moved up to row 0.
    RowButton(0, 1)->onClick.Raise();
    EXPECT_TRUE(Rows().empty());
    Click("LOAD");
    EXPECT_FALSE(Find("LoadList")->activeSelf());
    // The scene change waits for a frame. The list must then hold one load: listing and deleting
    // add none.
    rt.Step(0.02f);
    EXPECT_EQ(loaded, std::vector<std::string>{"Loading"});
}

TEST_F(SnapshotTest, NamesThatWouldLeaveTheFolderAreRefusedAndRemoveAllEmptiesIt) {
    testing_support::LogCapture log;
    const std::string tooLong(65, 'x');
    // Each name breaks one rule: a step to the parent, a separator, a dot, and 65 characters of
    // length. Hence four refusals below.
    for (const std::string& name : {std::string("../outside"), std::string("a/b"), std::string("dots.name"), tooLong}) {
        Type("SAVENAME", name);
        Click("SAVE");
    }
    EXPECT_EQ(log.Count("snapshot name refused"), 4);
    // From the scene's folder, "../outside" would land one level up, directly in "saves".
    EXPECT_FALSE(FileSystem::Exists(profile / "saves" / "outside_PROGRESS"));
    EXPECT_FALSE(FileSystem::Exists(folder)) << "nothing saved";
    // A row path from elsewhere is not loaded.
    logging->OnButtonClick((profile / "CH1").string());
    EXPECT_EQ(Read(profile / "CH1_PROGRESS"), "progress one");

    Type("SAVENAME", "keep");
    Click("SAVE");
    // A subfolder, with a space no snapshot name can have, shows that removing all takes whatever
    // is in the folder.
    fs::create_directories(folder / "left over");
    Click("RemoveALL");
    EXPECT_TRUE(FileSystem::List(folder).empty());
    EXPECT_FALSE(Find("LoadList")->activeSelf());
}

// The row was listed, then its files went: the load refuses with one line and does not reload.
TEST_F(SnapshotTest, ARowWhoseFilesAreGoneIsNotLoaded) {
    Type("SAVENAME", "gone");
    Click("SAVE");
    Click("LOAD");
    ASSERT_EQ(Rows(), std::vector<std::string>{"gone"});
    // The files go without the panel knowing, so the row still stands and can be clicked.
    for (const char* suffix : {"_PROGRESS", "_STAGEINFO"}) ASSERT_TRUE(FileSystem::DeleteFile(folder / (std::string("gone") + suffix)));
    // Changed after the save, so that any copying back would show.
    Write("CH1_PROGRESS", "progress now");
    const std::string sceneBefore = Profiles()->CurrentProfile()->EngineScene();
    std::vector<std::string> loaded;
    const auto sub = engine::SceneManager::sceneLoaded().Subscribe(
        [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    {
        // The capture covers the click alone; exactly one message may come from it.
        testing_support::LogCapture log;
        RowButton(0, 0)->onClick.Raise();
        ASSERT_EQ(log.messages.size(), 1u);
        EXPECT_EQ(log.Count("snapshot not loaded, its files are gone: gone"), 1);
    }
    // Gives a pending scene change its frame; without it the empty list would prove nothing.
    rt.Step(0.02f);
    EXPECT_TRUE(loaded.empty()) << "no reload";
    EXPECT_EQ(Read(profile / "CH1_PROGRESS"), "progress now");
    EXPECT_EQ(Profiles()->CurrentProfile()->EngineScene(), sceneBefore);
}

TEST_F(DebugPanelTest, HintTimesTakeTheNumbersTypedAndIgnoreTheRest) {
    RegisterPanelTemplates();
    engine::GameObject::Create("Stages")->AddComponent<StageManager>();
    auto* hints = engine::GameObject::Create("Hints")->AddComponent<HintManager>();
    // Three different starting times, so a value written to the wrong hint level would show.
    hints->SetHintTimeForNextHint(1.0f);
    hints->SetHintSecondLevelTime(2.0f);
    hints->SetHintMoreThanSecondLevelTime(3.0f);
    logging->DebugLogUI("panel");
    Find("FirstTimerText")->GetComponent<engine::Text>()->SetText("12.5");
    // Not a number, so the second time stays 2. The third label is left as the template made it,
    // and 3 stays too.
    Find("SecondTimerText")->GetComponent<engine::Text>()->SetText("soon");
    Click("ApplyHint");
    EXPECT_FLOAT_EQ(hints->HintTimeForNextHint(), 12.5f);
    EXPECT_FLOAT_EQ(hints->HintSecondLevelTime(), 2.0f);
    EXPECT_FLOAT_EQ(hints->HintMoreThanSecondLevelTime(), 3.0f);
}

}  // namespace
}  // namespace game
