/*
 * Sends bug reports from the form into a recording mail service and checks the message, the dialog
 * shown and the panel reached after confirming it. The fixture installs the service and the mail
 * settings before it creates the report manager, then wires the form and opens it. Each test sets
 * the dropdown and the text field, calls sendBugReport and compares the recorded panel lines once
 * the animations have settled.
 */
#include "services/reports/ui_send_report.h"

#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "menu_fixture.h"
#include "platform/mail_client.h"
#include "services/reports/bug_report_manager.h"

namespace frontend_test {
namespace {

// Accepts or refuses every message as told, and keeps them.
class RecordingMail : public platform::MailService {
public:
    bool accept = true;
    std::vector<platform::MailMessage> sent;
    bool Send(const platform::SmtpAccount&, const platform::MailMessage& message, std::string& error) override {
        // Stored before the verdict, so a refused message counts as well: the size of sent is the
        // number of attempts, not of deliveries.
        sent.push_back(message);
        if (!accept) error = "refused by the test";
        return accept;
    }
};

class SendReportFormTest : public MenuSceneTest {
protected:
    SendReportFormTest() {
        platform::SetMail(&mail);
        engine::FileSystem::WriteAtomic("settings.txt",
                                        "ECHOES_SMTP_HOST=mail.example\nECHOES_MAIL_FROM=game@example.com\n"
                                        "ECHOES_MAIL_PASSWORD=pw\nECHOES_MAIL_TO=makers@example.com\n");
        engine::GameObject::Create("Reports")->AddComponent<game::BugReportManager>();
        formPanel = progress_test::PanelObject("ReportForm", "Open", canvas->transform());
        form = formPanel->gameObject()->AddComponent<game::UISendReport>();
        dropdown = engine::GameObject::Create("Subject", formPanel->transform())->AddComponent<engine::Dropdown>();
        // Position 0 stands for no subject chosen, which the form treats like an empty field; 1
        // and 2 are real subjects.
        dropdown->AddOptions({"", "Crash", "Puzzle"});
        field = engine::GameObject::Create("Body", formPanel->transform())->AddComponent<engine::InputField>();
        form->subject = dropdown;
        form->bodyText = field;
        form->ModalPanelPrefab = dialogTemplate;
        form->modalPanelSendBugReport = formPanel;
        form->MP_BugRepSuccess_HeaderKey = Key("MP_OkTitle");
        form->MP_BugRepSuccess_TextKey = Key("MP_OkText");
        form->MP_BugRepEmpty_HeaderKey = Key("MP_EmptyTitle");
        form->MP_BugRepEmpty_TextKey = Key("MP_EmptyText");
        form->MP_BugRepFail_HeaderKey = Key("MP_FailTitle");
        form->MP_BugRepFail_TextKey = Key("MP_FailText");
        rt.Step(0.05f);
        panels->OpenPanel_PUSH(formPanel);
        Settle();
        Take();
    }
    // The service was registered by pointer, so it is withdrawn here, before the member mail is
    // destroyed.
    ~SendReportFormTest() override { platform::SetMail(nullptr); }

    RecordingMail mail;
    engine::Animator* formPanel = nullptr;
    game::UISendReport* form = nullptr;
    engine::Dropdown* dropdown = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(SendReportFormTest, EmptySubjectOrBodyShowsTheEmptyDialogAndSendsNothing) {
    struct Case {
        int subject;
        const char* body;
    };
    // One case without a text, one with the blank subject and one with position 7, past the last
    // option at 2, which must count as empty too.
    for (const Case c : {Case{1, ""}, Case{0, "text"}, Case{7, "text"}}) {
        dropdown->value = c.subject;
        field->SetText(c.body);
        form->sendBugReport();
        ASSERT_NE(form->ModalPanelInstance(), nullptr);
        Settle();
        EXPECT_EQ(Take(), (Lines{"dialog MP_EmptyTitle/MP_EmptyText", "close ReportForm", "open Dialog(Clone)"}));
        form->ModalPanelInstance()->confirmClick();
        // The form lets go of the dialog within the click, so the check for an instance in the
        // next round proves that a new one was made.
        EXPECT_EQ(form->ModalPanelInstance(), nullptr);
        Settle();
        EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open ReportForm"}));
    }
    EXPECT_TRUE(mail.sent.empty());
}

TEST_F(SendReportFormTest, SentReportClearsTheTextAndReturnsBelowTheForm) {
    dropdown->value = 1;
    field->SetText("It froze.");
    form->sendBugReport();
    ASSERT_EQ(mail.sent.size(), 1u);
    // The mail carries the text of option 1, not its position.
    EXPECT_EQ(mail.sent[0].subject, "Crash");
    EXPECT_EQ(mail.sent[0].body, "It froze.");
    // The test attaches nothing, so the one attachment is added by the code under test.
    EXPECT_EQ(mail.sent[0].attachments.size(), 1u);
    EXPECT_EQ(field->text(), "");
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_OkTitle/MP_OkText", "close ReportForm", "open Dialog(Clone)"}));
    form->ModalPanelInstance()->confirmClick();
    Settle();
    // The form is gone from the stack after a success, while the dialog for an empty form leads
    // back to it.
    EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open Main"}));
}

TEST_F(SendReportFormTest, FailedReportKeepsTheText) {
    mail.accept = false;
    dropdown->value = 2;
    field->SetText("Stuck.");
    form->sendBugReport();
    // Exactly one attempt: a refusal does not lead to a retry.
    EXPECT_EQ(mail.sent.size(), 1u);
    EXPECT_EQ(field->text(), "Stuck.");
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_FailTitle/MP_FailText", "close ReportForm", "open Dialog(Clone)"}));
}

TEST_F(SendReportFormTest, FormWithoutItsFieldsDoesNothing) {
    // Only the text field is taken away; the missing reference alone must prevent both the dialog
    // and the mail.
    form->bodyText = nullptr;
    form->sendBugReport();
    EXPECT_EQ(form->ModalPanelInstance(), nullptr);
    EXPECT_TRUE(mail.sent.empty());
}

}  // namespace
}  // namespace frontend_test
