#pragma once
// One question or notice an opener puts to the player: the dialog made from the opener's template,
// its texts, the opener's answer handlers and the dialog's end. Kept as a member of the opener, so
// the handlers go with it.

#include <functional>
#include <memory>

#include "engine/event.h"
#include "engine/object.h"
#include "frontend/panels/modal_panel.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class ModalPanelSession {
public:
    using Handler = std::function<void()>;

    // Makes the dialog from prefab under parent (the template's local layout kept), sets its type and
    // texts and subscribes the handlers (cancel only for a question). Null, logged, without a template.
    ModalPanel* Create(ModalPanel* prefab, engine::Transform* parent, ModalPanel::ModalType type,
                       const std::shared_ptr<LocalisationKey>& header, const std::shared_ptr<LocalisationKey>& text,
                       Handler confirm, Handler cancel = {});
    // The parent of the object of the panel stack's start panel: where the menus' dialogs go.
    static engine::Transform* MenuDialogParent();

    void Unsubscribe();
    // Destroys the dialog after seconds of game time (0: at the end of the frame) and forgets it.
    void DestroyAndForget(float seconds);
    // Forgets the dialog without destroying it.
    void Forget();

    ModalPanel* Instance() const { return instance_.get(); }
    engine::Animator* PanelAnimator() const;

private:
    engine::Ref<ModalPanel> instance_;
    engine::Subscription confirm_;
    engine::Subscription cancel_;
};

}  // namespace game
