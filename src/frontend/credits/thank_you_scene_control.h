#pragma once
// The thank-you screen at the end of the game: fades in while the main menu loads behind it, shows
// the total play time, and on leaving fades out and lets the main menu in.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "frontend/credits/screen_fade.h"

namespace engine {
class AsyncOperation;
class GameObject;
}  // namespace engine

namespace game {

class LocalisationKey;
class UISetterLanguage;

class ThankYouSceneControl : public engine::Script {
public:
    ThankYouSceneControl();

    // Leaves the screen: input ends, the screen fades out and the main menu activates. Only the first
    // call acts.
    void CancelCredits();
    // Opens the rate-the-app prompt's store address.
    void RateUs();
    // Writes the total play time on the label as hours:minutes:seconds, all hours counted.
    void ShowFinishTime();
    // The label's text for a play time in seconds.
    static std::string FormatPlayTime(double seconds);

    ScreenFade fade;
    engine::Ref<engine::GameObject> RateUsBtn;
    std::string ExitSceneName = "MainMenu";
    engine::Ref<UISetterLanguage> TotalPlayTime;
    bool CancelingThankYouScreen() const { return canceling; }

protected:
    void Start() override;

private:
    engine::Routine fadeOutRoutine();

    std::shared_ptr<engine::AsyncOperation> Async;
    bool canceling = false;
};

}  // namespace game
