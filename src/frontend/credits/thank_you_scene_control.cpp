/*
 * Starts the fade-in and a background load of the exit scene together, and holds that scene back
 * until the player leaves. CancelCredits then disables the event system and starts the fade-out
 * routine, which lets the loaded scene activate once the screen is dark and ends the audio objects
 * it finds.
 */
#include "frontend/credits/thank_you_scene_control.h"

#include <cmath>
#include <cstdio>

#include "engine/application.h"
#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "engine/ui/event_system.h"
#include "frontend/audio/audio_object.h"
#include "services/outreach/votilo.h"
#include "frontend/texts/ui_setter_language.h"
#include "progress/saves/time_manager.h"

namespace game {

ThankYouSceneControl::ThankYouSceneControl() {
    RegisterRoutine("FadeInRoutine", [this](const std::any&) { return fade.FadeIn(); });
    RegisterRoutine("FadeOutRoutine", [this](const std::any&) { return fadeOutRoutine(); });
}

void ThankYouSceneControl::Start() {
    canceling = false;
    StartRoutine("FadeInRoutine");
    Async = engine::SceneManager::LoadSceneAsync(ExitSceneName);
    // Otherwise the new scene would take over as soon as it had loaded, cutting this screen short.
    if (Async) Async->SetAllowSceneActivation(false);
    ShowFinishTime();
}

// Whole days count as hours: 90,061 s is 25:01:01.
std::string ThankYouSceneControl::FormatPlayTime(double seconds) {
    // Zero, negative and NaN times all give 00:00:00, as NaN fails the comparison too.
    const long long total = seconds > 0.0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[32];
    // The 02 is a minimum width, so 360,000 s prints as 100:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void ThankYouSceneControl::ShowFinishTime() {
    UISetterLanguage* label = TotalPlayTime.get();
    if (!label) return;
    label->showingText = FormatPlayTime(TimeManager::getTotalPlayTime());
    label->NewLocalKey(nullptr);
}

void ThankYouSceneControl::CancelCredits() {
    if (canceling) return;
    if (engine::EventSystem* system = engine::EventSystem::current()) system->SetEnabled(false);
    canceling = true;
    StartRoutine("FadeOutRoutine");
}

engine::Routine ThankYouSceneControl::fadeOutRoutine() {
    // A fade-in still running would push the phase up while the fade-out brings it down.
    StopRoutine("FadeInRoutine");
    co_await fade.FadeOut();
    // Comes after the fade, so the change of scene happens behind the black image.
    if (Async) Async->SetAllowSceneActivation(true);
    for (AudioObject* sound : engine::FindObjectsOfType<AudioObject>(true)) sound->EndAudioAndDestroy();
}

void ThankYouSceneControl::RateUs() { engine::Application::OpenURL(Votilo::Instance().RateUrl()); }

}  // namespace game
