/*
 * Runs one sound from start to finish and traces every audio source's starts and stops. StartAudio
 * stores the volumes and fade times, plays the clip and launches routines for the fade-in and,
 * unless looping, for the end of the clip. Ending, whether by timer or by call, goes through
 * EndWithFadeOut, which sets the finished flag. Both fades write one shared factor, which is
 * multiplied with the item and sub-item volumes to give the source's volume.
 */
#include "frontend/audio/audio_object.h"

#include <algorithm>
#include <any>

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "foundation/game_trace.h"

namespace game {

namespace {

// The audio item of a sound the audio manager plays; else the clip and the object playing it.
std::string TraceName(const engine::AudioSource& source) {
    if (auto* played = source.GetComponent<AudioObject>(); played && !played->AudioItemName().empty())
        return "\"" + played->AudioItemName() + "\"";
    const std::string clip = source.clip() ? source.clip()->name() : std::string("no clip");
    return "\"" + clip + "\" on " + source.gameObject()->name();
}

// Every source's starts and stops go to the trace, named as the game knows them; one subscription for
// the whole program, made before anything plays.
const engine::Subscription playbackTrace = engine::AudioSource::playbackChanged().Subscribe(
    [](const engine::AudioSource& source, engine::AudioSource::Playback playback) {
        GameTrace::Write(GameTrace::Kind::Audio, [&] {
            return std::string(playback == engine::AudioSource::Playback::Started ? "audio started " : "audio stopped ") +
                   TraceName(source);
        });
    });

}  // namespace

// Copies only the two template settings. Playback state keeps its defaults, so a clone starts
// unfinished and looks up its own audio source instead of sharing the template's.
AudioObject::AudioObject(const AudioObject& other)
    : engine::Script(other), UseUnscaledTime(other.UseUnscaledTime), Is3DAmbientSound(other.Is3DAmbientSound) {}

void AudioObject::Awake() {
    // The names let StopRoutine end a routine later. any_cast needs the exact type, so
    // EndWithFadeOut must be started with a bool and DeathTimer with a float; an int would throw.
    RegisterRoutine("FadeIn", [this](const std::any&) { return FadeIn(); });
    RegisterRoutine("EndWithFadeOut", [this](const std::any& a) { return EndWithFadeOut(std::any_cast<bool>(a)); });
    RegisterRoutine("DeathTimer", [this](const std::any& a) { return DeathTimer(std::any_cast<float>(a)); });
}

engine::AudioSource* AudioObject::ObjectAudioSource() {
    if (!_objectAudioSource) _objectAudioSource = GetComponent<engine::AudioSource>();
    return _objectAudioSource.get();
}

void AudioObject::StartAudio(const std::shared_ptr<engine::AudioClip>& audioClip, const std::string& audioItemName,
                             float itemVolume, float subItemVolume, bool loop, bool stopWhenSceneLoads,
                             float fadeInTime, float fadeOutOnStopTime) {
    if (!audioClip) {
        // Without a clip the object still has to reach the finished state, or whoever waits for
        // that flag would keep it.
        EndAudio();
        return;
    }
    _FadeInTime = fadeInTime;
    _FadeOutOnStopTime = fadeOutOnStopTime;
    _ItemVolume = itemVolume;
    _SubItemVolume = subItemVolume;
    _audioItemName = audioItemName;
    if (engine::AudioSource* source = ObjectAudioSource()) {
        source->SetLoop(loop);
        source->SetClip(audioClip);
        RefreshAudioSourceVolume();
        source->Play();
    }
    // A looping clip gets no timer and plays until EndAudio or EndAudioAndDestroy is called.
    if (!loop) StartRoutine("DeathTimer", audioClip->length());
    // A survivor of a scene load belongs to no manager afterwards: it plays out and stays, silent.
    if (!stopWhenSceneLoads) engine::SceneManager::MakePersistent(gameObject());
    if (_FadeInTime != 0.0f) StartRoutine("FadeIn");
}

void AudioObject::EndAudio() {
    // A fade-in left running would keep overwriting the factor that the fade-out lowers.
    StopRoutine("FadeIn");
    StartRoutine("EndWithFadeOut", false);
}

void AudioObject::EndAudioAndDestroy() {
    StopRoutine("FadeIn");
    StartRoutine("EndWithFadeOut", true);
}

void AudioObject::Pause() {
    if (engine::AudioSource* source = ObjectAudioSource()) source->Pause();
}

void AudioObject::UnPause() {
    if (engine::AudioSource* source = ObjectAudioSource()) source->UnPause();
}

float AudioObject::GetCurrentVolume() const {
    // For example, item 0.8, sub-item 0.5 and a fade factor of 0.5 give 0.2; products above 1 are
    // cut to 1.
    return std::clamp(_ItemVolume * _SubItemVolume * _fadeVolModificator, 0.0f, 1.0f);
}

void AudioObject::RefreshAudioSourceVolume() {
    if (engine::AudioSource* source = ObjectAudioSource()) source->SetVolume(GetCurrentVolume());
}

float AudioObject::frameTime() const { return UseUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

engine::Routine AudioObject::FadeIn() {
    float elapsed = 0.0f;
    while (elapsed < _FadeInTime) {
        // The phase is taken before time advances, so the first step is silent. A 1 s fade at 0.25
        // s per frame steps through 0, 0.25, 0.5 and 0.75; the assignment after the loop supplies
        // the final 1.
        const float phase = elapsed / _FadeInTime;
        elapsed += frameTime();
        _fadeVolModificator = phase;
        RefreshAudioSourceVolume();
        co_await engine::WaitForNextFrame();
    }
    _fadeVolModificator = 1.0f;
    RefreshAudioSourceVolume();
}

engine::Routine AudioObject::EndWithFadeOut(bool destroyOnEnd) {
    if (_FadeOutOnStopTime != 0.0f) {
        // Starting from the current factor avoids a jump when a fade-in was cut short: from 0.4,
        // halfway through, it is 0.4 - 0.4 * 0.5 = 0.2.
        const float start = _fadeVolModificator;
        float elapsed = 0.0f;
        while (elapsed < _FadeOutOnStopTime) {
            const float phase = elapsed / _FadeOutOnStopTime;
            elapsed += frameTime();
            _fadeVolModificator = start + (0.0f - start) * phase;
            RefreshAudioSourceVolume();
            co_await engine::WaitForNextFrame();
        }
    }
    _fadeVolModificator = 0.0f;
    // Set only once the fade is over, so an object still fading does not count as finished.
    _audioFinished = true;
    RefreshAudioSourceVolume();
    if (destroyOnEnd) engine::Destroy(gameObject());
}

engine::Routine AudioObject::DeathTimer(float clipLength) {
    co_await engine::WaitForSeconds(clipLength);
    // The fade-out begins after the full clip length, so a 10 s clip with a 2 s fade-out is marked
    // finished after about 12 s.
    EndAudio();
}

}  // namespace game
