/*
 * Walks through the startup steps: find the expansion file, fetch it if it is missing, settle the
 * read permission, then load the next scene. Each permission step first queries, requests directly
 * only if the query throws, and falls back on the SDK level if the request throws too. Pauses go
 * through Wait, which shows a message and records the reason; ClickedOnContinue uses that reason
 * to resume. Granted permissions lead back into the same chain, and denied ones end in a message
 * whose continue button quits.
 */
#include "frontend/startup/download_obb_v2.h"

#include "engine/log.h"
#include "platform/device_services.h"

namespace game {

namespace {
constexpr const char* kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";
constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
}  // namespace

void DownloadObbV2::Awake() {
    auto& files = platform::ExpansionFiles();
    expPath = files.ExpansionFolder();
    if (!expPath) {
        // The message is set before checkOBB, which without a folder only logs the error, so the
        // player is left with a dialog that quits on continue.
        Wait(WaitingForEnum::ExitGame, ExternalNotAvailable);
        checkOBB();
        return;
    }
    mainPath = files.MainFilePath(*expPath);
    if (mainPath) StartApp();
    else checkOBB();
}

void DownloadObbV2::Wait(WaitingForEnum what, const std::string& text) {
    ShowModal(text);
    ForWhatAreWeWaiting = what;
}

void DownloadObbV2::StartApp() {
    auto& permissions = platform::Permissions();
    try {
        // When the query answers that permission is missing, the reason is shown first and the
        // system request waits for the player's tap.
        if (permissions.IsGranted(kReadPermission)) StartGame();
        else Wait(WaitingForEnum::PermissionRead, NeedPermiRead);
        return;
    } catch (const platform::ServiceError&) {
    }
    try {
        permissions.Request(kReadPermission, [this] { PermissionGrantedRead(); }, [this] { PermissionDeniedRead(); });
    } catch (const platform::ServiceError&) {
        // Android grants permissions at install below API 23, so the step goes ahead there. An
        // unreadable level is reported as -1 and takes this branch as well.
        if (GetSDKLevel() < 23) StartGame();
        else Wait(WaitingForEnum::BrokenAndroidsRead, BrokenAndroidsRead);
    }
}

void DownloadObbV2::checkOBB() {
    if (!expPath) {
        engine::Log::Error("External storage is not available!");
        return;
    }
    auto& permissions = platform::Permissions();
    try {
        if (permissions.IsGranted(kWritePermission)) StartFetch();
        else Wait(WaitingForEnum::PermissionWrite, NeedPermiWrite);
        return;
    } catch (const platform::ServiceError&) {
    }
    try {
        permissions.Request(kWritePermission, [this] { PermissionGrantedWrite(); }, [this] { PermissionDeniedWrite(); });
    } catch (const platform::ServiceError&) {
        if (GetSDKLevel() < 23) StartFetch();
        else Wait(WaitingForEnum::BrokenAndroidsWrite, BrokenAndroidsWrite);
    }
}

void DownloadObbV2::StartFetch() {
    if (!expPath) return;
    platform::ExpansionFiles().Fetch(*expPath);
    // The routine polls every half second for the main file and re-enters StartApp once its path
    // is found, so the read permission is still checked after a download.
    StartRoutine(WaitForDataAndLoad());
}

engine::Routine DownloadObbV2::WaitForDataAndLoad() {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        mainPath = platform::ExpansionFiles().MainFilePath(*expPath);
        if (mainPath) break;
    }
    StartApp();
}

void DownloadObbV2::PermissionGrantedWrite() { StartFetch(); }
void DownloadObbV2::PermissionDeniedWrite() { Wait(WaitingForEnum::ExitGame, DenyPermiWrite); }
void DownloadObbV2::PermissionGrantedRead() { StartGame(); }
void DownloadObbV2::PermissionDeniedRead() { Wait(WaitingForEnum::ExitGame, DenyPermiRead); }

void DownloadObbV2::ClickedOnContinue() {
    auto& permissions = platform::Permissions();
    auto request = [&](const char* permission, auto granted, auto denied) {
        try {
            permissions.Request(permission, granted, denied);
        } catch (const platform::ServiceError& e) {
            // Caught here so that a failing request is logged and does not throw out of the button
            // handler.
            engine::Log::Error(std::string("Permission request failed: ") + e.what());
        }
    };
    switch (ForWhatAreWeWaiting) {
        case WaitingForEnum::Nothing: HideModal(); break;
        case WaitingForEnum::PermissionWrite:
            HideModal();
            request(kWritePermission, [this] { PermissionGrantedWrite(); }, [this] { PermissionDeniedWrite(); });
            break;
        case WaitingForEnum::PermissionRead:
            HideModal();
            request(kReadPermission, [this] { PermissionGrantedRead(); }, [this] { PermissionDeniedRead(); });
            break;
        // Both the query and the request have thrown by the time this state is set, so continue
        // goes straight on without asking again.
        case WaitingForEnum::BrokenAndroidsWrite: HideModal(); StartFetch(); break;
        case WaitingForEnum::BrokenAndroidsRead: HideModal(); StartGame(); break;
        case WaitingForEnum::ExitGame: HideModal(); engine::Runtime::Current().RequestQuit(); break;
    }
}

void DownloadObbV2::StartGame() { engine::SceneManager::LoadScene(nextScene); }

void DownloadObbV2::ShowModal(const std::string& text) {
    if (ModalText) ModalText->SetText(text);
    if (ModalRoot) ModalRoot->SetActive(true);
}

void DownloadObbV2::HideModal() {
    if (ModalRoot) ModalRoot->SetActive(false);
}

int DownloadObbV2::GetSDKLevel() {
    const auto level = platform::Java().GetStaticInt("android.os.Build$VERSION", "SDK_INT");
    return level ? *level : -1;
}

}  // namespace game
