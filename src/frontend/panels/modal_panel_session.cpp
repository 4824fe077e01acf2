/*
 * Builds a dialog from a template, keeps a reference to it and holds the subscriptions to its
 * answers. Create drops the previous handlers before it subscribes new ones, so an old answer
 * handler cannot outlive its question here. Ending the dialog and ending the subscriptions are
 * separate calls.
 */
#include "frontend/panels/modal_panel_session.h"

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "frontend/panels/ui_panels_manager.h"

namespace game {

ModalPanel* ModalPanelSession::Create(ModalPanel* prefab, engine::Transform* parent, ModalPanel::ModalType type,
                                      const std::shared_ptr<LocalisationKey>& header,
                                      const std::shared_ptr<LocalisationKey>& text, Handler confirm, Handler cancel) {
    if (!prefab) {
        engine::Log::Warning("No dialog template is set; the question is not asked.");
        return nullptr;
    }
    Unsubscribe();
    engine::GameObject* go = engine::Instantiate(*prefab->gameObject(), parent, false);
    ModalPanel* dialog = go->GetComponent<ModalPanel>();
    instance_ = dialog;
    // Set straight after the copy is made, so that the dialog's Start picks the right button
    // group.
    dialog->modalType = type;
    dialog->SetNewTexts(header, text);
    if (confirm) confirm_ = dialog->modalPanelconfirmClick.Subscribe(std::move(confirm));
    // A cancel handler given for a notice is ignored.
    if (cancel && type == ModalPanel::ModalType::QUESTION) cancel_ = dialog->modalPanelcancelClick.Subscribe(std::move(cancel));
    return dialog;
}

engine::Transform* ModalPanelSession::MenuDialogParent() {
    engine::Animator* start = UIPanelsManager::Instance()->UIOpenOnInit();
    // Null when the panel stack has no start panel.
    return start ? start->transform()->parent() : nullptr;
}

void ModalPanelSession::Unsubscribe() {
    confirm_.Reset();
    cancel_.Reset();
}

// The reference is dropped at once, even with a delay: after DestroyAndForget(3) Instance() is
// null while the dialog stays for three more seconds. The handlers are not touched.
void ModalPanelSession::DestroyAndForget(float seconds) {
    if (ModalPanel* dialog = instance_.get()) engine::Destroy(dialog->gameObject(), seconds);
    instance_.reset();
}

void ModalPanelSession::Forget() { instance_.reset(); }

engine::Animator* ModalPanelSession::PanelAnimator() const {
    ModalPanel* dialog = instance_.get();
    return dialog ? dialog->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace game
