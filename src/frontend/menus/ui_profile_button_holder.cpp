/*
 * Runs one entry of the profile list: it makes its profile current or deletes it after a question.
 * Both dialogs of the delete path share the single session dialog_, so the old one is let go
 * before another is created. Deleting goes through ProfileManager, the panel stack of
 * UIPanelsManager and last the list, whose rebuild destroys the very entry that asked for it. The
 * name and the owning list are set from outside after the entry is cloned.
 */
#include "frontend/menus/ui_profile_button_holder.h"

#include "engine/animation/animator.h"
#include "engine/clone_map.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "frontend/menus/ui_scroll_panel_handler.h"
#include "frontend/panels/ui_panels_manager.h"
#include "progress/profiles/profile_data.h"
#include "progress/profiles/profile_manager.h"

namespace game {

// The name, the list, the animator and the subscriptions are left at their defaults; the list
// builder sets the first two and Awake the rest.
UIProfileButtonHolder::UIProfileButtonHolder(const UIProfileButtonHolder& other)
    : engine::Script(other),
      MP_DelProfileQuestion_HeaderKey(other.MP_DelProfileQuestion_HeaderKey),
      MP_DelProfileQuestion_TextKey(other.MP_DelProfileQuestion_TextKey),
      MP_DelProfileActive_HeaderKey(other.MP_DelProfileActive_HeaderKey),
      MP_DelProfileActive_TextKey(other.MP_DelProfileActive_TextKey),
      ModalPanelPrefab(other.ModalPanelPrefab),
      text(other.text) {}

// After the copy, text still refers to the template's label, so SetProfileName would write there
// without this remap.
void UIProfileButtonHolder::RemapReferences(const engine::CloneMap& copies) { copies.Remap(text); }

void UIProfileButtonHolder::Awake() {
    OpenParameterId = engine::Animator::StringToHash(OpenParamName);
    mainAnimator = GetComponent<engine::Animator>();
    UIPanelsManager* panels = UIPanelsManager::Instance();
    // Both callbacks capture this, so the subscriptions must not outlive the entry; OnDestroy
    // resets them.
    panelOpened_ = panels->openPanelAnimation.Subscribe([this] { setOpen(true); });
    panelClosed_ = panels->closePanelAnimation.Subscribe([this] { setOpen(false); });
}

// Entries are destroyed on every rebuild; their listeners go with them at once.
void UIProfileButtonHolder::OnDestroy() {
    panelOpened_.Reset();
    panelClosed_.Reset();
    dialog_.Unsubscribe();
}

void UIProfileButtonHolder::setOpen(bool open) {
    engine::Animator* animator = mainAnimator.get();
    // A panel change that arrives while the animator is inactive is dropped, not kept for later.
    if (animator && animator->IsActiveAndEnabled()) animator->SetBool(OpenParameterId, open);
}

void UIProfileButtonHolder::SetProfileName(const std::string& value) {
    profileName = value;
    if (engine::Text* label = text.get()) label->SetText(value);
}

void UIProfileButtonHolder::SetUIScrollPanel(UIScrollPanelHandler* value) { scrollPanel = value; }

void UIProfileButtonHolder::changeProfile() {
    ProfileManager::Instance()->ActivateAnotherProfile(profileName, false);
    UIPanelsManager::Instance()->ClosePanel_POP();
    // This only marks the list; the entries stay alive until the next createProfilesUI rebuilds
    // them.
    if (UIScrollPanelHandler* list = scrollPanel.get()) list->reloadProfilesUI();
}

// Creates the notice without pushing it, because the callers differ: one puts it over the top
// panel, the other in place of the open question.
void UIProfileButtonHolder::informThatItIsActive() {
    dialog_.Create(ModalPanelPrefab.get(), ModalPanelSession::MenuDialogParent(), ModalPanel::ModalType::INFORMATION,
                   MP_DelProfileActive_HeaderKey, MP_DelProfileActive_TextKey,
                   [this] { ModalPanelInstance_infromThatItIsActive_confirm(); });
}

void UIProfileButtonHolder::deleteProfile() {
    const ProfileData* current = ProfileManager::Instance()->CurrentProfile();
    if (current && current->ProfileName() == profileName) {
        informThatItIsActive();
    } else {
        dialog_.Create(ModalPanelPrefab.get(), ModalPanelSession::MenuDialogParent(), ModalPanel::ModalType::QUESTION,
                       MP_DelProfileQuestion_HeaderKey, MP_DelProfileQuestion_TextKey,
                       [this] { ModalPanelInstance_AskToDelete_confirm(); }, [this] { ModalPanelInstance_AskToDelete_cancel(); });
    }
    // Whichever dialog was created above is pushed here; without a panel animator nothing is
    // opened.
    if (engine::Animator* dialog = dialog_.PanelAnimator()) UIPanelsManager::Instance()->OpenPanel_PUSH(dialog);
}

void UIProfileButtonHolder::closeDialogAndRebuild() {
    dialog_.Unsubscribe();
    UIPanelsManager::Instance()->ClosePanel_POP();
    dialog_.DestroyAndForget(ModalPanel::DestroyAfterAnswerSeconds);
    // The rebuild destroys this entry: nothing of it is used afterwards.
    if (UIScrollPanelHandler* list = scrollPanel.get()) {
        list->refreshProfilesUI();
        // The local pointer list is used because refreshProfilesUI has already destroyed this
        // entry and its scrollPanel field.
        list->selectCurrentProfile();
    }
}

void UIProfileButtonHolder::ModalPanelInstance_AskToDelete_confirm() {
    switch (ProfileManager::Instance()->RemovePlayerProfile(profileName)) {
        case ProfileManager::RemoveProfileResultEnum::Succefull:
            closeDialogAndRebuild();
            break;
        case ProfileManager::RemoveProfileResultEnum::CurrentlyActive: {
            dialog_.Unsubscribe();
            // Fetched before DestroyAndForget, after which dialog_ no longer refers to the
            // question. The destruction is delayed, so the question can still be handed over as
            // the panel to replace.
            engine::Ref<engine::Animator> question = dialog_.PanelAnimator();
            dialog_.DestroyAndForget(ModalPanel::DestroyAfterAnswerSeconds);
            informThatItIsActive();
            if (engine::Animator* notice = dialog_.PanelAnimator())
                UIPanelsManager::Instance()->OpenPanel_PUSH(notice, question.get());
            break;
        }
        default:
            break;  // the question stays open with its handlers
    }
}

void UIProfileButtonHolder::ModalPanelInstance_AskToDelete_cancel() { closeDialogAndRebuild(); }

void UIProfileButtonHolder::ModalPanelInstance_infromThatItIsActive_confirm() { closeDialogAndRebuild(); }

}  // namespace game
