/*
 * Turns a typed name into a profile and shows the outcome. The name is trimmed, passed to
 * ProfileManager, and the result picks the texts, the confirm handler and whether the notice
 * covers or replaces the top panel. One dialog session serves every notice, and each confirm
 * handler drops its callbacks before it changes the panel stack. The flag popPanelIfNeeded holds
 * for a single entry: newProfile clears it whatever the outcome.
 */
#include "frontend/menus/ui_profile_new_profile_holder.h"

#include "engine/animation/animator.h"
#include "engine/ui/input_field.h"
#include "frontend/menus/ui_scroll_panel_handler.h"
#include "frontend/panels/ui_panels_manager.h"
#include "progress/profiles/profile_manager.h"

namespace game {

namespace {
using Result = ProfileManager::AddProfileResultEnum;
}  // namespace

void UIProfileNewProfileHolder::Awake() { textInputField = GetComponent<engine::InputField>(); }

void UIProfileNewProfileHolder::clearText() {
    if (engine::InputField* field = textInputField.get()) field->SetText(std::string());
}

void UIProfileNewProfileHolder::newProfile(const std::string& newProfName) {
    // Trimming comes before the empty test, so a name of blanks alone counts as empty.
    const std::string name(ProfileManager::TrimmedName(newProfName));
    if (name.empty()) deactivatePanelIfNeeded();
    else AddingProgileAndModalWindows(name);
    // Cleared on both paths, so leaving on an empty name must be enabled again before each entry
    // that should allow it.
    popPanelIfNeeded = false;
}

void UIProfileNewProfileHolder::rebuildList() {
    if (UIScrollPanelHandler* list = scrollPanelHandlerProfiles.get()) {
        list->refreshProfilesUI();
        list->selectCurrentProfile();
    }
}

void UIProfileNewProfileHolder::deactivatePanelIfNeeded() {
    // Without the flag an empty entry changes nothing: the panel stays and the list is not
    // rebuilt.
    if (!popPanelIfNeeded) return;
    UIPanelsManager::Instance()->ClosePanel_POP();
    rebuildList();
}

// The confirm handler comes as a member pointer, so one function serves both endings; the lambda
// copies the pointer and calls it on this object.
void UIProfileNewProfileHolder::inform(const std::shared_ptr<LocalisationKey>& header,
                                       const std::shared_ptr<LocalisationKey>& text,
                                       void (UIProfileNewProfileHolder::*confirm)(), engine::Animator* replaced) {
    dialog_.Create(ModalPanelPrefab.get(), ModalPanelSession::MenuDialogParent(), ModalPanel::ModalType::INFORMATION, header,
                   text, [this, confirm] { (this->*confirm)(); });
    engine::Animator* dialog = dialog_.PanelAnimator();
    // With no panel animator there is nothing to push, and the panel stack stays as it was.
    if (!dialog) return;
    if (replaced) UIPanelsManager::Instance()->OpenPanel_PUSH(dialog, replaced);
    else UIPanelsManager::Instance()->OpenPanel_PUSH(dialog);
}

void UIProfileNewProfileHolder::AddingProgileAndModalWindows(const std::string& profName) {
    ProfileManager* profiles = ProfileManager::Instance();
    UIPanelsManager* panels = UIPanelsManager::Instance();
    constexpr auto general = &UIProfileNewProfileHolder::ModalPanelInstance_General_confirm;
    switch (profiles->AddNewPlayerProfile(profName)) {
        case Result::Succefull:
            // The new profile becomes current before the notice appears, not when the notice is
            // confirmed. The same trimmed name is used for adding and activating.
            profiles->ActivateAnotherProfile(profName, false);
            inform(MP_NewProfileSuccess_HeaderKey, MP_NewProfileSuccess_TextKey,
                   &UIProfileNewProfileHolder::ModalPanelInstance_NewProfileSuccessfull_confirm, nullptr);
            break;
        case Result::DuplicitName:
            inform(MP_NewProfileExist_HeaderKey, MP_NewProfileExist_TextKey, general, nullptr);
            break;
        case Result::WrongCharacters:
            inform(MP_NewProfileWrongCharacters_HeaderKey, MP_NewProfileWrongCharacters_TextKey, general, nullptr);
            break;
        case Result::TooManyProfiles:
        case Result::NoFreeFolder:  // no room for another profile either way
            // Replaces the new-profile panel.
            inform(MP_NewProfileTooManyProfiles_HeaderKey, MP_NewProfileTooManyProfiles_TextKey, general,
                   panels->countStack() > 0 ? panels->StackPeek() : nullptr);
            break;
        case Result::EmptyName:
        case Result::NameTooLong:  // the input field keeps names within the limit
        case Result::NotSaved:     // reported by the profile manager; the panel stays for another try
            break;
    }
}

void UIProfileNewProfileHolder::ModalPanelInstance_NewProfileSuccessfull_confirm() {
    dialog_.Unsubscribe();
    // Success leads on to the main menu, whereas the other notices pop back through the stack.
    UIPanelsManager::Instance()->OpenPanel_PUSH(mainMenu.get(), mainMenu.get());
    dialog_.DestroyAndForget(ModalPanel::DestroyAfterAnswerSeconds);
}

void UIProfileNewProfileHolder::ModalPanelInstance_General_confirm() {
    dialog_.Unsubscribe();
    // The list is not rebuilt here, since the outcomes that use this handler added no profile.
    UIPanelsManager::Instance()->ClosePanel_POP();
    dialog_.DestroyAndForget(ModalPanel::DestroyAfterAnswerSeconds);
}

}  // namespace game
