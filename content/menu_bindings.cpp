/*
 * Turns button presses and finished text entries into calls, through subscriptions that each
 * script makes in Awake and keeps in a member. The template scripts must have their references
 * remapped before Awake runs in a copy, or the copy would subscribe to the template's buttons.
 */
#include "content/menu_bindings.h"

#include "engine/clone_map.h"
#include "engine/ui/input_field.h"
#include "frontend/menus/ui_profile_button_holder.h"
#include "frontend/panels/modal_panel.h"

namespace content {

void ButtonAction::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        pressed_ = button->onClick.Subscribe([this] {
            // The action is tested at the press and not in Awake, so it may be assigned after the
            // component is added.
            if (action) action();
        });
}

void EndEditAction::Awake() {
    if (auto* field = GetComponent<engine::InputField>())
        ended_ = field->onEndEdit.Subscribe([this](const std::string& text) {
            if (action) action(text);
        });
}

void DialogButtons::RemapReferences(const engine::CloneMap& copies) {
    copies.Remap(confirm);
    copies.Remap(information);
    copies.Remap(cancel);
    copies.Remap(dialog);
}

void DialogButtons::Awake() {
    // Shared by two buttons: acknowledging a notice counts as confirming it.
    const auto confirmed = [this] {
        if (game::ModalPanel* d = dialog.get()) d->confirmClick();
    };
    if (confirm) pressed_.Add(confirm->onClick.Subscribe(confirmed));
    if (information) pressed_.Add(information->onClick.Subscribe(confirmed));
    if (cancel)
        pressed_.Add(cancel->onClick.Subscribe([this] {
            if (game::ModalPanel* d = dialog.get()) d->cancelClick();
        }));
}

void EntryButtons::RemapReferences(const engine::CloneMap& copies) {
    copies.Remap(choose);
    copies.Remap(remove);
    copies.Remap(entry);
}

void EntryButtons::Awake() {
    if (choose)
        pressed_.Add(choose->onClick.Subscribe([this] {
            if (game::UIProfileButtonHolder* e = entry.get()) e->changeProfile();
        }));
    if (remove)
        pressed_.Add(remove->onClick.Subscribe([this] {
            if (game::UIProfileButtonHolder* e = entry.get()) e->deleteProfile();
        }));
}

}  // namespace content
