/*
 * Fills a dialog with its texts, shows the button group that fits its type and passes button
 * clicks on as events. The type has to be set before Start, which reads it once. A click does not
 * close the dialog here; that is left to the subscribers.
 */
#include "frontend/panels/modal_panel.h"

#include "engine/clone_map.h"
#include "engine/game_object.h"
#include "foundation/game_trace.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/ui_setter_language.h"

namespace game {

// The two click events are left out on purpose of the list, so they start empty in the copy. A new
// setting must be added here by hand or copies lose it.
ModalPanel::ModalPanel(const ModalPanel& other)
    : engine::Script(other),
      modalPanelQuestionButtons(other.modalPanelQuestionButtons),
      modalPanelInformationButtons(other.modalPanelInformationButtons),
      TitleSetter(other.TitleSetter),
      TextSetter(other.TextSetter),
      modalType(other.modalType) {}

// After copying, the references still point into the template; this swaps them for their
// counterparts in the copy. Without it a dialog would change the template's buttons and texts. A
// new reference field needs a line here as well.
void ModalPanel::RemapReferences(const engine::CloneMap& copies) {
    copies.Remap(modalPanelQuestionButtons);
    copies.Remap(modalPanelInformationButtons);
    copies.Remap(TitleSetter);
    copies.Remap(TextSetter);
}

void ModalPanel::Start() {
    engine::GameObject* question = modalPanelQuestionButtons.get();
    engine::GameObject* information = modalPanelInformationButtons.get();
    switch (modalType) {
        case ModalType::QUESTION:
            if (question) question->SetActive(true);
            if (information) information->SetActive(false);
            break;
        case ModalType::INFORMATION:
            if (question) question->SetActive(false);
            if (information) information->SetActive(true);
            break;
    }
}

engine::Event<const ModalPanel&, const std::string&, const std::string&>& ModalPanel::TextsSet() {
    // Created at the first call and shared by all dialogs, so a listener can subscribe before any
    // dialog exists.
    static engine::Event<const ModalPanel&, const std::string&, const std::string&> set;
    return set;
}

void ModalPanel::SetNewTexts(const std::shared_ptr<LocalisationKey>& headerKey,
                             const std::shared_ptr<LocalisationKey>& textKey) {
    // A null key is reported as an empty string, yet the setters below still receive the null key
    // itself.
    const std::string title = headerKey ? headerKey->LocalKey() : std::string();
    const std::string text = textKey ? textKey->LocalKey() : std::string();
    GameTrace::Write(GameTrace::Kind::Dialog, [&] { return "dialog \"" + title + "\" \"" + text + "\""; });
    // Listeners are told before the setters are refreshed, so they should use the keys passed to
    // them, not the text on display.
    TextsSet().Raise(*this, title, text);
    if (UISetterLanguage* title = TitleSetter.get()) {
        title->localKey = headerKey;
        title->RefreshText();
    }
    if (UISetterLanguage* body = TextSetter.get()) {
        body->localKey = textKey;
        body->RefreshText();
    }
}

void ModalPanel::SetModalTextByString(const std::string& text) {
    // Only stores the text. Calling this before SetNewTexts with a null body key lets the refresh
    // made there show it.
    if (UISetterLanguage* body = TextSetter.get()) body->showingText = text;
}

void ModalPanel::confirmClick() {
    if (modalPanelconfirmClick.subscriberCount() > 0) modalPanelconfirmClick.Raise();
}

void ModalPanel::cancelClick() {
    if (modalPanelcancelClick.subscriberCount() > 0) modalPanelcancelClick.Raise();
}

}  // namespace game
