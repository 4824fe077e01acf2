/*
 * Drives the black-bar text panel and the citation parts with signals, taps and fixed 0.05 s
 * frames, then compares the shown text, the panel's parent, the sounds and a journal. A verifier
 * waits for a named signal and starts the node under test, and a probe behind that node writes
 * down when control is handed on. The first fixture builds the scene, which the citation fixture
 * extends with three text objects. The last fixture runs a black-bar node inside a chapter that is
 * loading, where no text may appear.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rich_text.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/texts/bbt_logic_node.h"
#include "frontend/texts/bbt_manager.h"
#include "frontend/texts/citation_text_controller.h"
#include "frontend/texts/citation_text_part_logic_node.h"
#include "frontend/texts/citations_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend_fixture.h"
#include "progress/chapter_fixture.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "player/input/input_manager_advanced.h"
#include "progress/saves/persistence_manager.h"
#include "support/logic_fixture.h"

namespace {

using frontend_test::Key;
using Lines = std::vector<std::string>;

// Keeps the requested names in call order, so a test can check which sounds were asked for and
// that none was asked for once too often.
class RecordingAudio : public game::AudioManager {
public:
    void PlayAudioSound(const std::string& itemName) override { played.push_back(itemName); }
    std::vector<std::string> played;
};

class TextsTest : public logic_test::LogicFixture {
protected:
    // The order matters: the language pack is registered before it is loaded, and the panel, label
    // and parking place exist before the manager that uses them is switched on.
    TextsTest() {
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        audio = engine::GameObject::Create("Audio")->AddComponent<RecordingAudio>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        frontend_test::RegisterPack("EN", {"First", "Second"});
        engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>()->LanguagePackLoad("EN");
        auto* managerObject = engine::GameObject::Create("BBT");
        // The manager stays inactive while its references are set, so that its activation finds
        // them filled in rather than null.
        managerObject->SetActive(false);
        bbt = managerObject->AddComponent<game::BBTManager>();
        auto* canvas = engine::GameObject::Create("Canvas");
        panel = progress_test::PanelObject("Bar", "ChangeState", canvas->transform());
        panel->gameObject()->SetActive(true);
        parking = engine::GameObject::Create("OffScreen")->transform();
        auto* textObject = engine::GameObject::Create("BarText", panel->transform());
        text = textObject->AddComponent<engine::Text>();
        bbt->SetPanelAnimator(panel);
        bbt->SetUIText(textObject->AddComponent<game::UISetterLanguage>());
        bbt->SetOutOfRenderPanel(parking);
        managerObject->SetActive(true);
        // One frame runs before the test body, which may then rely on the panel being parked.
        Step(0.05f);
    }
    ~TextsTest() override { engine::Resources::Clear(); }

    // Starts a black-bar node for key from the graph.
    std::shared_ptr<game::BBTLogicNode> BlackBar(const char* key, const char* signal) {
        // Wires verifier, node and probe in a row. A null key leaves the node's key unset, which
        // gives a test a node that opens no panel. Once the node hands on, the journal gets "start
        // after" and "finish after" with the signal's name.
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal(signal);
        auto node = Add<game::BBTLogicNode>();
        if (key) node->SetLocalKey(Key(key));
        auto after = Probe(std::string("after ") + signal);
        Connect(v, node);
        Connect(node, after);
        return node;
    }
    // Press and release get a frame each, so that both edges can be seen. One tap therefore takes
    // 0.1 s of game time, which counts towards the waits in the tests.
    void Tap() {
        engine::Input::scripted().PressButton(0);
        Step(0.05f);
        engine::Input::scripted().ReleaseButton(0);
        Step(0.05f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(0.05f);
    }

    RecordingAudio* audio = nullptr;
    engine::EventSystem* events = nullptr;
    game::BBTManager* bbt = nullptr;
    engine::Animator* panel = nullptr;
    engine::Transform* parking = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(TextsTest, ANewTextClosesTheShownOneAndOpensOnceItRestsClosed) {
    EXPECT_EQ(panel->transform()->parent(), parking) << "parked at start";
    bbt->showText(Key("First"));
    EXPECT_EQ(text->text(), "EN:First");
    EXPECT_NE(panel->transform()->parent(), parking);
    Frames(4);
    EXPECT_TRUE(bbt->panelInOpenedState());
    // Both texts share one label, so the second has to wait until the panel has closed. Writing it
    // at once would swap the words in plain view.
    bbt->showText(Key("Second"));
    EXPECT_EQ(text->text(), "EN:First") << "the first stays while the panel closes";
    Frames(1);
    EXPECT_FALSE(panel->GetBool("ChangeState"));
    Frames(5);
    EXPECT_EQ(text->text(), "EN:Second");
    EXPECT_TRUE(panel->GetBool("ChangeState"));
    // One sound for each opening: the second belongs to the replacement, and the closing in
    // between adds none.
    EXPECT_EQ(audio->played, (Lines{"ui_text_blackbar_S", "ui_text_blackbar_S"}));
    // No key, or an empty one, shows nothing.
    bbt->showText(nullptr);
    bbt->showText(Key(""));
    EXPECT_EQ(audio->played.size(), 2u);
    bbt->hideText();
    Frames(10);
    // Hiding moves the panel to another parent and does not deactivate it, so the object must
    // still be active here.
    EXPECT_EQ(panel->transform()->parent(), parking) << "hidden off screen";
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    // Hidden while a replacement waits for the close: the replacement never comes up.
    bbt->showText(Key("First"));
    Frames(4);
    // The second text is still waiting for the close, so hideText has to drop it as well as hide
    // the panel. If it stayed queued, the label would read EN:Second after the ten frames.
    bbt->showText(Key("Second"));
    bbt->hideText();
    Frames(10);
    EXPECT_EQ(text->text(), "EN:First");
    EXPECT_TRUE(bbt->panelInClosedState());
    EXPECT_EQ(panel->transform()->parent(), parking);
}

TEST_F(TextsTest, TheNodeBlocksTheInterfaceAndOnlyATapAfterTheTextOpenedEndsIt) {
    BlackBar("First", "show");
    Signal("show");
    // The interface is blocked through the event system's enabled flag. A node that ended without
    // setting it back would leave the interface dead.
    EXPECT_FALSE(events->enabled());
    // This tap is thrown away, not remembered: the journal is still empty once the panel has
    // opened.
    Tap();  // still opening
    Frames(4);
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_TRUE(bbt->panelInOpenedState());
    Frames(1);
    Tap();
    EXPECT_EQ(Journal(), (Lines{"start after show", "finish after show"}));
    EXPECT_TRUE(events->enabled());
    // The node has already handed on; the panel finishes closing by itself during these 0.3 s.
    Frames(6);
    EXPECT_TRUE(bbt->panelInClosedState());
}

// A tap normally counts only after the text has opened, so without a time limit a node with
// nothing to open would hold up its graph for ever.
TEST_F(TextsTest, APanelThatNeverOpensBecomesDismissibleAfterFiveSeconds) {
    auto node = BlackBar(nullptr, "show");  // no key: nothing opens
    Signal("show");
    Frames(90);  // 4.5 s
    Tap();
    EXPECT_EQ(Journal(), Lines{});
    // 4.5 s, the 0.1 s tap and 12 frames of 0.05 s make 5.2 s, just past the limit. The early tap
    // was not kept, so a second one is needed.
    Frames(12);
    Tap();
    EXPECT_EQ(Journal(), (Lines{"start after show", "finish after show"}));
    EXPECT_TRUE(audio->played.empty());
}

class CitationTest : public TextsTest {
protected:
    CitationTest() {
        auto* managerObject = engine::GameObject::Create("Citations");
        citations = managerObject->AddComponent<game::CitationsManager>();
        // Each pair holds the address of a manager field, through which the loop stores the new
        // controller. The text components are added first, so they are in place when the
        // controller arrives.
        for (auto [part, name] : {std::pair{&citations->CitationLocation, "Location"}, {&citations->CitationMainText, "Main"},
                                  {&citations->CitationAuthor, "Author"}}) {
            auto* go = engine::GameObject::Create(name);
            go->AddComponent<engine::RichText>()->SetColor(engine::Color(1, 1, 1, 1));
            go->AddComponent<game::UISetterLanguage>();
            *part = go->AddComponent<game::CitationTextController>();
        }
    }
    std::shared_ptr<game::CitationTextPartLogicNode> PartNode(game::CitationsManager::CitationPartEnum part,
                                                           game::CitationsManager::CitationPartOperationEnum op, float duration,
                                                           const char* signal) {
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal(signal);
        auto node = Add<game::CitationTextPartLogicNode>();
        node->SetCitationPart(part);
        node->SetOperation(op);
        node->SetDuration(duration);
        Connect(v, node);
        Connect(node, Probe(std::string("after ") + signal));
        return node;
    }
    engine::GameObject* Object(game::CitationTextController* c) { return c->gameObject(); }
    game::CitationsManager* citations = nullptr;
};

TEST_F(CitationTest, PartsStartHiddenAndChangeOnlyThroughTheNodes) {
    using Part = game::CitationsManager::CitationPartEnum;
    using Op = game::CitationsManager::CitationPartOperationEnum;
    auto* author = citations->CitationAuthor.get();
    EXPECT_FALSE(Object(author)->activeSelf());
    auto fade = PartNode(Part::Author, Op::Fading, 2.0f, "fade");
    fade->SetFadeFinalColor(engine::Color(1, 1, 1, 0));
    auto text = PartNode(Part::Author, Op::Changetext, 3.0f, "text");
    text->SetTextKey(Key("Second"));
    auto show = PartNode(Part::Author, Op::Enable, 0.5f, "show");
    // The cast makes a value that names no part, to prove that the node still hands on instead of
    // stalling the graph.
    auto none = PartNode(static_cast<Part>(7), Op::Enable, 0.0f, "none");

    // The 3 s duration set on this node has no effect on a text change.
    Signal("text");
    EXPECT_EQ(Journal(), (Lines{"start after text", "finish after text"})) << "a text change takes no time";
    EXPECT_EQ(author->GetComponent<engine::RichText>()->text(), "EN:Second");
    ClearJournal();
    Signal("show");
    // Enable waits out its duration before it acts: 9 frames are 0.45 s, short of the 0.5 s, and
    // 11 frames are 0.55 s.
    Frames(9);
    EXPECT_FALSE(Object(author)->activeSelf());
    Frames(2);
    EXPECT_TRUE(Object(author)->activeSelf());
    EXPECT_EQ(author->GetCurrentTextColor(), engine::Color(1, 1, 1, 1)) << "showing does not blend";

    Signal("fade");
    // 20 frames are 1 s of a 2 s fade, so alpha is halfway from 1 to 0. One frame changes it by
    // 0.025, so the tolerance of 0.03 allows for being one frame off.
    Frames(20);
    EXPECT_NEAR(author->GetCurrentTextColor().a, 0.5f, 0.03f);
    Frames(21);
    EXPECT_EQ(author->GetCurrentTextColor(), engine::Color(1, 1, 1, 0)) << "ends exactly at the final colour";

    ClearJournal();
    Signal("none");
    EXPECT_EQ(Journal(), (Lines{"start after none", "finish after none"})) << "no such part: on through output 1";
    // A negative duration is stored as 0.
    fade->SetDuration(-3.0f);
    EXPECT_EQ(fade->Duration(), 0.0f);
}

// A black-bar node that a chapter's restore runs while its save blocks load.
class BlackBarLoadPhaseTest : public progress_test::ChapterTest {
protected:
    // The base chapter is built first, because the components below are attached to the object of
    // its stages.
    void BuildChapter() override {
        ChapterTest::BuildChapter();
        audio = stages->gameObject()->AddComponent<RecordingAudio>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* h = stages->gameObject()->AddComponent<game::GraphicalLogicHandler>();
        h->LogicGraphs().push_back(graph);
    }
    // The graph exists as soon as the fixture does, so a test can fill it before the chapter
    // starts; the handler's list refers to this same graph.
    std::shared_ptr<game::LogicGraph> graph = engine::MakeAsset<game::LogicGraph>("Stage manager graph");
    RecordingAudio* audio = nullptr;
    engine::EventSystem* events = nullptr;
};

TEST_F(BlackBarLoadPhaseTest, DuringTheLoadPhaseTheNodeShowsNothingAndTakesNoTime) {
    WriteProfile();
    auto verifier = content::AddEntry<game::CustomSignalEventVerifier>(*graph);
    // The test does not raise this signal itself; it comes from starting the chapter, so the node
    // runs during the load.
    verifier->SetCustomSignal("sys_stageManagerStarted");
    auto node = content::AddNode<game::BBTLogicNode>(*graph);
    node->SetLocalKey(Key("First"));
    content::Connect(verifier, node);
    auto journal = std::make_shared<Lines>();
    auto probe = content::AddNode<logic_test::ProbeLogicNode>(*graph, "after", journal);
    content::Connect(node, probe);
    StartChapter();
    // No tap is given, so a finished probe proves that the node did not wait for one.
    EXPECT_EQ(*journal, (Lines{"start after", "finish after"}));
    EXPECT_TRUE(audio->played.empty());
    EXPECT_FALSE(game::BBTManager::InstanceExists()) << "no text was shown";
    EXPECT_TRUE(events->enabled());
}

}  // namespace
