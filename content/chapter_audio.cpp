/*
 * Sets up the chapter's audio in two steps that share one set of clips: the first makes the clips
 * and adds play and stop nodes to the desk's graph, the second builds the audio manager and the
 * drawer's sound in the scene. The nodes hold no clip, only an item name, so they can sound only
 * once the second step has put an item of that name in the catalogue. The desk's graph must exist
 * before the first step.
 */
#include "content/chapter_audio.h"

#include "content/graph_builder.h"
#include "content/sample_assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "foundation/normalized_xy_curve.h"
#include "frontend/audio/audible_object.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/audio_object.h"
#include "frontend/audio/play_audio_logic_node.h"
#include "frontend/audio/stop_audio_logic_node.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "objects/action_object.h"

namespace content {

namespace {
// Shared by the play node, the stop node and the catalogue entry; a different spelling in one of
// them would leave the clock silent or ticking on.
constexpr const char* kClockItem = "desk_clock_S";
// The short sounds the chapter's interface and the hex towers play by name.
constexpr const char* kShortSounds[] = {"ui_item_take_S", "ui_item_combine_S",     "ui_inv_click_S",
                                        "ui_inv_leave_S", "ui_new_hint_S",         "ui_text_hint_S",
                                        "ui_achievement_take_S", "hanoi_pick_S", "hanoi_place_S"};
}  // namespace

std::shared_ptr<ChapterAudioAssets> MakeChapterAudio(ChapterAssets& chapter) {
    auto audio = std::make_shared<ChapterAudioAssets>();
    audio->clock = std::make_shared<engine::AudioClip>("desk_clock", 2.0f);
    audio->drawerSlide = std::make_shared<engine::AudioClip>("drawer_slide", 1.5f);

    // The clock ticks at the desk from entering it until leaving it.
    game::LogicGraph& desk = *chapter.deskGraph;
    auto entered = AddEntry<game::InternalCallEventVerifier>(desk);
    entered->SetInternalCall(game::InternalCallEnum::StageEnter);
    auto play = AddNode<game::PlayAudioLogicNode>(desk);
    play->SetAudioItemName(kClockItem);
    play->SetPositionID(chapter.deskId);
    Connect(entered, play);
    auto left = AddEntry<game::InternalCallEventVerifier>(desk);
    left->SetInternalCall(game::InternalCallEnum::StageLeave);
    auto stop = AddNode<game::StopAudioLogicNode>(desk);
    stop->SetAudioItemName(kClockItem);
    Connect(left, stop);
    return audio;
}

// A null drawer is allowed: the manager and its catalogue are still made and just the slide is
// skipped.
void AddChapterAudio(const ChapterAudioAssets& audio, game::ActionObject* drawer) {
    auto* templateObject = engine::GameObject::Create("AudioObject");
    // Switched off before its components are added, so the template does not act as a sounding
    // object itself.
    templateObject->SetActive(false);
    templateObject->AddComponent<engine::AudioSource>();
    templateObject->AddComponent<game::AudioObject>();

    game::AudioItem clock;
    clock.audioItemName = kClockItem;
    clock.loop = true;
    // Caps the looping clock at one, so that repeated visits to the desk do not stack ticks.
    clock.maxInstances = 1;
    game::AudioSubItem tick(audio.clock);
    tick.subItemFadeIn = 0.25f;
    tick.subItemFadeOutOnStop = 0.25f;
    clock.audioSubItems.push_back(tick);

    auto* manager = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    manager->SetDefaultAudioObject(templateObject);
    manager->SetAudioItems({clock});
    for (const char* sound : kShortSounds) manager->AddAudioItem(false, std::make_shared<engine::AudioClip>(sound, 0.5f));

    // The drawer sounds while the finger holds it; full loudness at a fiftieth of a unit a frame.
    if (!drawer) return;
    engine::GameObject* go = drawer->gameObject();
    go->AddComponent<engine::AudioSource>();
    auto* slide = go->AddComponent<game::AudibleObject>();
    slide->Clip = audio.drawerSlide;
    slide->AudioOnPositionChange = true;
    slide->SetPositionVolumeCurve(game::NormalizedXYCurve(0.02f, 1.0f));
    // Off at the start, so that movement before the drawer is held makes no sound.
    slide->AudibleObjectEnabled = false;
    drawer->PairedAudibleObject = slide;
}

}  // namespace content
