/*
 * Holds what the startup steps share: two optional paths whose emptiness steers the flow, the
 * reason for the current pause, and a text for each pause. The permission callbacks and the
 * continue handler are the entry points that move the sequence on after Awake has begun it.
 */
#pragma once
// First scene: makes sure the expansion file is present and readable, asking for storage permissions
// where needed, then loads the next scene.

#include <optional>
#include <string>

#include "engine/objects.h"
#include "engine/ui/graphic.h"

namespace game {

class DownloadObbV2 : public engine::Script {
public:
    // Each value names what the continue button does next: the Permission values send the system
    // request, the BrokenAndroids values go on without one, ExitGame quits, and Nothing just hides
    // the dialog.
    enum class WaitingForEnum { Nothing = 0, PermissionWrite = 1, PermissionRead = 2, BrokenAndroidsWrite = 3, BrokenAndroidsRead = 4, ExitGame = 5 };

    std::string nextScene = "SplashScreen";
    engine::Ref<engine::GameObject> ModalRoot;
    engine::Ref<engine::Text> ModalText;
    // Wait sets this together with the dialog text, so the text shown and the action behind
    // continue belong together.
    WaitingForEnum ForWhatAreWeWaiting = WaitingForEnum::Nothing;
    std::string NeedPermiWrite =
        "The game needs your permission to access storage. This is necessary in order for core game files to be "
        "downloaded and available.";
    std::string DenyPermiWrite =
        "You have denied permission for the game to access storage. The game cannot download the necessary files. "
        "You can change this decision in the application settings at any time.";
    std::string BrokenAndroidsWrite =
        "Tap continue to start downloading game files. If the download does not start, please check application "
        "settings to allow storage permission, then try again.";
    std::string NeedPermiRead =
        "The game needs your permission to access storage. This is necessary to allow reading of game files.";
    std::string DenyPermiRead =
        "You have denied permission for the game to access storage. As a result, the game cannot read the necessary "
        "files. You can change this decision in the application settings at any time.";
    std::string BrokenAndroidsRead =
        "Tap continue to start the game. If the game does not start, please check application settings to allow "
        "storage permission and try again.";
    std::string ExternalNotAvailable = "External storage is not available!";
    // Empty while the main expansion file has not been found; the polling routine refreshes it.
    std::optional<std::string> mainPath;
    // Empty when there is no external storage folder. Fetching needs it, so StartFetch returns
    // early without it.
    std::optional<std::string> expPath;

    void PermissionGrantedWrite();
    void PermissionDeniedWrite();
    void PermissionGrantedRead();
    void PermissionDeniedRead();
    void ClickedOnContinue();
    void StartGame();
    void ShowModal(const std::string& text);
    void HideModal();
    // Returns -1 when the level cannot be read.
    int GetSDKLevel();

protected:
    void Awake() override;

private:
    void StartApp();
    void checkOBB();
    void StartFetch();
    engine::Routine WaitForDataAndLoad();
    void Wait(WaitingForEnum what, const std::string& text);
};

}  // namespace game
