#pragma once
// The report form: a subject from a dropdown and a description, sent by mail with the report archive;
// a dialog tells the player how it went.

#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "frontend/panels/modal_panel_session.h"

namespace engine {
class Animator;
class Dropdown;
class InputField;
}  // namespace engine

namespace game {

class LocalisationKey;
class ModalPanel;

class UISendReport : public engine::Script {
public:
    // The form's send button.
    void sendBugReport();
    // The dialog's confirm.
    void ModalPanelInstance_General_confirm();

    ModalPanel* ModalPanelInstance() const { return dialog_.Instance(); }

    engine::Ref<engine::Dropdown> subject;
    engine::Ref<engine::InputField> bodyText;
    std::shared_ptr<LocalisationKey> MP_BugRepSuccess_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_BugRepSuccess_TextKey;
    std::shared_ptr<LocalisationKey> MP_BugRepEmpty_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_BugRepEmpty_TextKey;
    std::shared_ptr<LocalisationKey> MP_BugRepFail_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_BugRepFail_TextKey;
    engine::Ref<ModalPanel> ModalPanelPrefab;
    engine::Ref<engine::Animator> modalPanelSendBugReport;

private:
    enum class Push { Plain, RemovingTheForm };
    void showDialog(const std::shared_ptr<LocalisationKey>& header, const std::shared_ptr<LocalisationKey>& text,
                    Push push);

    ModalPanelSession dialog_;
};

}  // namespace game
