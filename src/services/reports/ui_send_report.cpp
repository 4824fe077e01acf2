/*
 * Checks a bug report, hands it to the mail manager and shows the player the result in a modal
 * dialog. A press of send reads the subject and the body; if either is empty nothing is sent,
 * otherwise the result of the send picks the success or the failure dialog. Each of these outcomes
 * goes through one helper, which creates the dialog in the shared session and pushes it as a
 * panel. Confirming the dialog comes back through the callback given at creation, which pops the
 * panel and ends the session's dialog.
 */
#include "services/reports/ui_send_report.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "frontend/panels/modal_panel.h"
#include "frontend/panels/ui_panels_manager.h"
#include "services/reports/bug_report_manager.h"

namespace game {

void UISendReport::sendBugReport() {
    engine::Dropdown* dropdown = subject.get();
    engine::InputField* field = bodyText.get();
    if (!dropdown || !field) return;
    const std::string caption = dropdown->caption();
    const std::string body = field->text();
    if (caption.empty() || body.empty()) {
        showDialog(MP_BugRepEmpty_HeaderKey, MP_BugRepEmpty_TextKey, Push::Plain);
        return;
    }
    if (BugReportManager::Instance()->sendEmail(body, caption)) {
        // Cleared only after a successful send, so a failed one leaves the text there for another
        // try.
        field->SetText("");
        showDialog(MP_BugRepSuccess_HeaderKey, MP_BugRepSuccess_TextKey, Push::RemovingTheForm);
    } else {
        showDialog(MP_BugRepFail_HeaderKey, MP_BugRepFail_TextKey, Push::Plain);
    }
}

void UISendReport::showDialog(const std::shared_ptr<LocalisationKey>& header,
                              const std::shared_ptr<LocalisationKey>& text, Push push) {
    // The callback captures a bare this, so the form object must still exist when the player
    // confirms.
    ModalPanel* dialog = dialog_.Create(ModalPanelPrefab.get(), ModalPanelSession::MenuDialogParent(),
                                        ModalPanel::ModalType::INFORMATION, header, text,
                                        [this] { ModalPanelInstance_General_confirm(); });
    if (!dialog) return;
    // After a sent report, closing the dialog returns below the form.
    if (push == Push::RemovingTheForm)
        UIPanelsManager::Instance()->OpenPanel_PUSH(dialog_.PanelAnimator(), modalPanelSendBugReport.get());
    else
        UIPanelsManager::Instance()->OpenPanel_PUSH(dialog_.PanelAnimator());
}

void UISendReport::ModalPanelInstance_General_confirm() {
    dialog_.Unsubscribe();
    UIPanelsManager::Instance()->ClosePanel_POP();
    dialog_.DestroyAndForget(ModalPanel::DestroyAfterAnswerSeconds);
}

}  // namespace game
