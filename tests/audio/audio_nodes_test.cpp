/*
 * Runs the logic graph's audio nodes and checks their effect on the audio manager or on registered
 * objects. Each test builds a small graph with OnGo, sets the node up and fires it with Go, which
 * also checks that control reached the step after the node. The node can be changed and fired
 * again, because it reads its settings when it runs. IDs that name no object and names outside the
 * catalogue are tried as well: they must change nothing and must not hold up the graph.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "frontend/audio/audible_object.h"
#include "frontend/audio/audio_source_clip_change_node.h"
#include "frontend/audio/enabled_audio_logic_node.h"
#include "frontend/audio/play_audio_logic_node.h"
#include "frontend/audio/stop_audio_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/logic_fixture.h"

namespace {

using game::AudioTypeEnum;
using logic_test::Lines;

// A graph that runs one audio node on the signal "go" and then a probe "after".
class AudioNodesTest : public logic_test::LogicFixture {
protected:
    // Builds the chain from signal to node to probe and returns the node still unconfigured. A
    // test calls it once and then changes the node's settings between runs.
    template <typename Node> std::shared_ptr<Node> OnGo() {
        auto go = AddVerifier<game::CustomSignalEventVerifier>();
        go->SetCustomSignal("go");
        auto node = Add<Node>();
        Connect(go, node);
        Connect(node, Probe("after"));
        return node;
    }
    // The journal is emptied first, so it holds this run alone. The exact comparison fails if the
    // node does not leave by its output, which gives no lines, and also if it leaves twice, which
    // gives extra ones.
    void Go() {
        ClearJournal();
        Signal("go");
        EXPECT_EQ(Journal(), (Lines{"start after", "finish after"})) << "the node leaves by its output";
    }
    // An object registered under id at a position.
    static engine::GameObject* Registered(const char* id, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(id);
        // The ID is set while the object is inactive, so the component already has it when the
        // object becomes active.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<game::IdentifiableComponent>()->SetCompID(MakeID(id));
        go->SetActive(true);
        return go;
    }
    // The slot must exist in the manager's list. The result is null once the sound in that slot
    // has been removed.
    game::AudioObject* Sound(int slot) const { return audio->CurrentSoundAudioObjects()[static_cast<std::size_t>(slot)].get(); }

    // Members are initialised after the base class, so the logic fixture is complete before the
    // manager's objects are created.
    game::AudioManager* audio = audio_test::MakeAudioManager();
};

// One node is switched between the three channels, and playing on one must leave the others alone:
// theme is still the current music after the ambient and sound runs.
TEST_F(AudioNodesTest, PlayNodePlaysOnTheChannelItNames) {
    auto play = OnGo<game::PlayAudioLogicNode>();
    play->SetAudioItemName("theme");
    play->SetAudioType(AudioTypeEnum::Music);
    Go();
    ASSERT_NE(audio->CurrentMusicAudioObject(), nullptr);
    EXPECT_EQ(audio->CurrentMusicAudioObject()->AudioItemName(), "theme");
    play->SetAudioItemName("door_S");
    play->SetAudioType(AudioTypeEnum::Ambient);
    Go();
    ASSERT_NE(audio->CurrentAmbientAudioObject(), nullptr);
    EXPECT_EQ(audio->CurrentAmbientAudioObject()->AudioItemName(), "door_S");
    // The ambient door_S does not show up here, because the helper counts sound slots only.
    EXPECT_EQ(audio_test::Playing(*audio, "door_S"), 0);
    play->SetAudioType(AudioTypeEnum::Sound);
    Go();
    EXPECT_EQ(audio_test::Playing(*audio, "door_S"), 1);
    EXPECT_EQ(audio->CurrentMusicAudioObject()->AudioItemName(), "theme");

    // A name the catalogue lacks plays nothing and still leaves by the output.
    play->SetAudioItemName("missing_S");
    Go();
    EXPECT_EQ(audio_test::Playing(*audio, "missing_S"), 0);
}

// Position and parent are looked up separately by ID. A missing or unknown position means the
// origin, and a missing or unknown parent means no parent.
TEST_F(AudioNodesTest, PlayNodePlacesTheSoundAtItsObjectsAndUnderItsParent) {
    auto* speaker = Registered("Speaker_1", {1, 2, 3});
    // The shelf stands away from the origin so that world and local placement differ. A sound at
    // Speaker_1 under the shelf must be at (1, 2, 3) in the world; taken as a local position, the
    // same numbers would give (6, 2, 3).
    auto* shelf = Registered("Shelf_1", {5, 0, 0});
    struct Case {
        const char* position;
        const char* parent;
        engine::Vector3 at;
        engine::Transform* expectedParent;
    } cases[] = {
        {nullptr, nullptr, {0, 0, 0}, nullptr},
        {"Speaker_1", nullptr, {1, 2, 3}, nullptr},
        {"Nobody_1", nullptr, {0, 0, 0}, nullptr},  // not registered: the origin
        {"Speaker_1", "Shelf_1", {1, 2, 3}, shelf->transform()},
        {nullptr, "Nobody_1", {0, 0, 0}, nullptr},
    };
    auto play = OnGo<game::PlayAudioLogicNode>();
    play->SetAudioItemName("click_S");
    int slot = 0;
    for (const Case& c : cases) {
        play->SetPositionID(c.position ? MakeID(c.position) : nullptr);
        play->SetParentID(c.parent ? MakeID(c.parent) : nullptr);
        Go();
        // The earlier clicks are still playing and click_S has no limit, so each case finds its
        // sound in the next slot. As slot moves on here, failure messages number the cases from 1.
        game::AudioObject* sound = Sound(slot++);
        ASSERT_NE(sound, nullptr);
        const engine::Vector3 p = sound->transform()->position();
        EXPECT_NEAR(engine::Vector3::Distance(p, c.at), 0.0f, 1e-5f) << slot;
        EXPECT_EQ(sound->transform()->parent(), c.expectedParent) << slot;
    }
    EXPECT_NE(speaker, nullptr);
}

// For sounds the node stops the instances of the named item, which is also what it does when no
// type is set. For music and ambience it empties the whole channel. The clips last 5 s or more, so
// nothing ends by itself during the test.
TEST_F(AudioNodesTest, StopNodeStopsTheItemsSoundsOrTheWholeChannel) {
    audio->SetAudioItems({audio_test::Item("loop_S", 5.0f, 0, 0.5f), audio_test::Item("click_S", 5.0f),
                          audio_test::Item("theme", 60.0f), audio_test::Item("wind", 60.0f)});
    audio->PlayAudioSound("loop_S");
    audio->PlayAudioSound("loop_S");
    audio->PlayAudioSound("click_S");
    audio->PlayAudioMusic("theme");
    audio->PlayAudioAmbient("wind");
    auto stop = OnGo<game::StopAudioLogicNode>();
    stop->SetAudioItemName("loop_S");
    Go();
    // The item's sounds fade out over half a second, then the manager removes them.
    Step(0.25f);
    // After this second step the fade stands at half volume, so both sounds still count as
    // playing.
    Step(0.25f);
    EXPECT_EQ(audio_test::Playing(*audio, "loop_S"), 2);
    EXPECT_FLOAT_EQ(Sound(0)->GetCurrentVolume(), 0.5f);
    // Another 0.75 s finishes the fade and leaves time for the removal, which empties slot 0. The
    // click was not named and plays on.
    for (int i = 0; i < 3; ++i) Step(0.25f);
    EXPECT_EQ(audio_test::Playing(*audio, "loop_S"), 0);
    EXPECT_EQ(Sound(0), nullptr);
    EXPECT_EQ(audio_test::Playing(*audio, "click_S"), 1);

    stop->SetAudioType(AudioTypeEnum::Music);  // the name is ignored
    Go();
    EXPECT_EQ(audio->CurrentMusicAudioObject(), nullptr);
    EXPECT_NE(audio->CurrentAmbientAudioObject(), nullptr);
    stop->SetAudioType(AudioTypeEnum::Ambient);
    // The name is cleared to show that the ambient channel is stopped without one.
    stop->SetAudioItemName("");
    Go();
    EXPECT_EQ(audio->CurrentAmbientAudioObject(), nullptr);
    Go();  // an empty channel: nothing to stop
}

// No stop node is involved: the 1 s clip ends the sound.
TEST_F(AudioNodesTest, APlayedSoundEndsByItselfAtItsClipsLength) {
    auto play = OnGo<game::PlayAudioLogicNode>();
    play->SetAudioItemName("click_S");
    Go();
    engine::Ref<game::AudioObject> sound = Sound(0);
    // Nine steps make 0.9 s, just short of the clip's length, so the sound must still be there and
    // unfinished.
    for (int i = 0; i < 9; ++i) Step(0.1f);
    EXPECT_TRUE(sound);
    EXPECT_FALSE(sound->AudioFinished());
    // The first of these steps reaches 1 s and the second gives the manager a frame to remove the
    // finished object.
    Step(0.1f);
    Step(0.1f);
    EXPECT_FALSE(sound) << "finished at 1 s and removed on the next frame";
}

// The node finds the object by its ID and sets the flag on its movement sound, in both directions.
TEST_F(AudioNodesTest, EnabledNodeSwitchesTheRegisteredObjectsMovementSound) {
    auto* drawer = Registered("Drawer_1", {});
    auto* audible = drawer->AddComponent<game::AudibleObject>();
    auto node = OnGo<game::EnabledAudioLogicNode>();
    node->SetEngineAnimatorObjectID(MakeID("Drawer_1"));
    node->SetIsEnabled(false);
    Go();
    EXPECT_FALSE(audible->AudibleObjectEnabled);
    node->SetIsEnabled(true);
    Go();
    EXPECT_TRUE(audible->AudibleObjectEnabled);
    for (const char* id : {"Nobody_1", "Speaker_1"}) {  // unknown, and registered without a movement sound
        Registered("Speaker_1", {});
        node->SetEngineAnimatorObjectID(MakeID(id));
        node->SetIsEnabled(false);
        Go();
    }
    node->SetEngineAnimatorObjectID(nullptr);
    Go();
    // The node has been set to disable since the loop, so the flag would be false if the unknown
    // ID, the object without a movement sound or the null ID had led to the drawer.
    EXPECT_TRUE(audible->AudibleObjectEnabled);
}

// The clip is swapped under a running source, which must keep both its playing state and its
// position.
TEST_F(AudioNodesTest, ClipChangeSwitchesAPlayingSourceWithoutRestartingIt) {
    auto* radio = Registered("Radio_1", {});
    auto* source = radio->AddComponent<engine::AudioSource>();
    auto first = std::make_shared<engine::AudioClip>("first", 10.0f);
    auto second = std::make_shared<engine::AudioClip>("second", 10.0f);
    source->SetClip(first);
    source->Play();
    Step(0.5f);
    auto node = OnGo<game::AudioSourceClipChangeNode>();
    node->SetEngineAnimatorObjectID(MakeID("Radio_1"));
    node->SetClipToPlay(second);
    Go();
    EXPECT_EQ(source->clip(), second);
    EXPECT_TRUE(source->IsPlaying());
    // The 0.5 s played before the swap are still there. A restart would have put the time back to
    // 0.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

    node->SetClipToPlay(nullptr);  // no clip: nothing changes
    Go();
    EXPECT_EQ(source->clip(), second);
    node->SetClipToPlay(first);
    // The clip is valid this time and the ID is not, so the source must keep the second clip.
    node->SetEngineAnimatorObjectID(MakeID("Nobody_1"));
    Go();
    EXPECT_EQ(source->clip(), second);

    // A stopped source gets the clip and stays stopped.
    source->Stop();
    // The clip to play is still the first one from above, and it takes effect now that the ID
    // names the radio again.
    node->SetEngineAnimatorObjectID(MakeID("Radio_1"));
    Go();
    EXPECT_EQ(source->clip(), first);
    EXPECT_FALSE(source->IsPlaying());
}

// Neither wind nor Shelf_1 exists in this test: copying carries over the name and the ID without
// looking them up.
TEST_F(AudioNodesTest, CopiesCarryTheSettingsAndTheOutputs) {
    auto play = OnGo<game::PlayAudioLogicNode>();
    play->SetAudioType(AudioTypeEnum::Ambient);
    play->SetAudioItemName("wind");
    play->SetParentID(MakeID("Shelf_1"));
    auto copy = std::dynamic_pointer_cast<game::PlayAudioLogicNode>(play->MakeCopyOfLogicNode());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->AudioType(), AudioTypeEnum::Ambient);
    EXPECT_EQ(copy->AudioItemName(), "wind");
    EXPECT_EQ(copy->ParentID(), play->ParentID());
    // The copy leads to the same following node as the original, not to a copy of that node.
    EXPECT_EQ(copy->SlotOut1(), play->SlotOut1());
}

}  // namespace
