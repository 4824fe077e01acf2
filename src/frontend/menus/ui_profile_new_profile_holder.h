#pragma once
// The name input of the new-profile panel: creates the profile and answers every outcome with a dialog.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "frontend/panels/modal_panel_session.h"

namespace engine {
class Animator;
class InputField;
}  // namespace engine

namespace game {

class LocalisationKey;
class UIScrollPanelHandler;

class UIProfileNewProfileHolder : public engine::Script {
public:
    // Creates a profile of the trimmed name; an empty name only leaves the panel when asked to.
    void newProfile(const std::string& newProfName);
    // Whether the next empty entry leaves the panel.
    void popPanelNeededEnabled(bool enabled) { popPanelIfNeeded = enabled; }
    void clearText();

    std::shared_ptr<LocalisationKey> MP_NewProfileSuccess_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_NewProfileSuccess_TextKey;
    std::shared_ptr<LocalisationKey> MP_NewProfileExist_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_NewProfileExist_TextKey;
    std::shared_ptr<LocalisationKey> MP_NewProfileWrongCharacters_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_NewProfileWrongCharacters_TextKey;
    std::shared_ptr<LocalisationKey> MP_NewProfileTooManyProfiles_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_NewProfileTooManyProfiles_TextKey;
    engine::Ref<engine::Animator> mainMenu;
    engine::Ref<ModalPanel> ModalPanelPrefab;
    engine::Ref<UIScrollPanelHandler> scrollPanelHandlerProfiles;
    ModalPanel* ModalPanelInstance() const { return dialog_.Instance(); }

protected:
    void Awake() override;

private:
    void AddingProgileAndModalWindows(const std::string& profName);
    void deactivatePanelIfNeeded();
    void ModalPanelInstance_NewProfileSuccessfull_confirm();
    void ModalPanelInstance_General_confirm();
    // A notice with the given keys; pushed over the top panel, or in place of replaced when set.
    void inform(const std::shared_ptr<LocalisationKey>& header, const std::shared_ptr<LocalisationKey>& text,
                void (UIProfileNewProfileHolder::*confirm)(), engine::Animator* replaced);
    void rebuildList();

    engine::Ref<engine::InputField> textInputField;
    ModalPanelSession dialog_;
    bool popPanelIfNeeded = false;
};

}  // namespace game
