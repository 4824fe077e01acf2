/*
 * Drives the profile list, its entries and the new-profile panel, and checks both the stored
 * profiles and the recorded sequence of dialogs and panel changes. The fixture constructor wires
 * the two panels together and steps once, so that start-up code sees complete references. A test
 * then opens a panel through the panel stack, acts on it, lets the animations settle and compares
 * the lines returned by Take. Each Take covers what happened since the previous one, so lines of
 * no interest have to be taken and dropped before the next comparison. All panels share one stack
 * and one profile manager, which makes the order of calls within a test significant.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "frontend/menus/ui_profile_button_holder.h"
#include "frontend/menus/ui_profile_new_profile_holder.h"
#include "frontend/menus/ui_scroll_panel_handler.h"
#include "menu_fixture.h"

namespace {

using frontend_test::Key;
using Lines = std::vector<std::string>;
using Result = game::ProfileManager::AddProfileResultEnum;

// The scene itself, with the canvas, the panel stack, the main panel and the dialog template,
// comes from the base fixture, whose constructor has finished before anything here is built.
class ProfileMenuTest : public frontend_test::MenuSceneTest {
protected:
    ProfileMenuTest() {
        listPanel = progress_test::PanelObject("ProfilesPanel", "Open", canvas->transform());
        auto* listObject = listPanel->gameObject();
        listObject->AddComponent<engine::LayoutElement>();
        holder = engine::GameObject::Create("ListHolder", listObject->transform());
        // A nonzero start on each axis lets the list test see that y is reset to 0 while x stays
        // 5.
        holder->transform()->SetLocalPosition({5, 40, 1});
        holder->AddComponent<engine::RectTransform>();
        auto* layout = engine::GameObject::Create("List", holder->transform())->AddComponent<engine::RectTransform>();
        // Both numbers return in the list test: 355 as the width of the highlight and 216 as the
        // preferred height of a list that needs no scrolling.
        layout->SetSizeDelta({355, 216});
        auto* bar = engine::GameObject::Create("Scrollbar", listObject->transform())->AddComponent<engine::Scrollbar>();
        list = listObject->AddComponent<game::UIScrollPanelHandler>();
        list->profileButton = MakeEntryTemplate();
        list->verticalLayout = layout;
        list->scrollbar = bar;
        list->currentImage = "current";

        newPanel = progress_test::PanelObject("NewProfile", "Open", canvas->transform());
        newPanel->gameObject()->AddComponent<engine::InputField>();
        creator = newPanel->gameObject()->AddComponent<game::UIProfileNewProfileHolder>();
        creator->MP_NewProfileSuccess_HeaderKey = Key("MP_Created");
        creator->MP_NewProfileSuccess_TextKey = Key("MP_CreatedText");
        creator->MP_NewProfileExist_HeaderKey = Key("MP_Exists");
        creator->MP_NewProfileExist_TextKey = Key("MP_ExistsText");
        creator->MP_NewProfileWrongCharacters_HeaderKey = Key("MP_Wrong");
        creator->MP_NewProfileWrongCharacters_TextKey = Key("MP_WrongText");
        creator->MP_NewProfileTooManyProfiles_HeaderKey = Key("MP_TooMany");
        creator->MP_NewProfileTooManyProfiles_TextKey = Key("MP_TooManyText");
        creator->mainMenu = mainPanel;
        creator->ModalPanelPrefab = dialogTemplate;
        creator->scrollPanelHandlerProfiles = list;
        // Runs the first frame only now, when all references between list, creator and dialog
        // template are set.
        rt.Step(0.05f);
    }

    // The inactive entry template: a button with its state machine, its label and its background.
    engine::GameObject* MakeEntryTemplate() {
        engine::Animator* anim = progress_test::PanelObject("Entry", "Open");
        engine::GameObject* go = anim->gameObject();
        // Black marks an ordinary entry; the list turns the button of the current profile white,
        // so the two can be told apart.
        go->AddComponent<engine::Button>()->normalColor = engine::Color::Black();
        auto* entry = go->AddComponent<game::UIProfileButtonHolder>();
        entry->MP_DelProfileQuestion_HeaderKey = Key("MP_DeleteQ");
        entry->MP_DelProfileQuestion_TextKey = Key("MP_DeleteQText");
        entry->MP_DelProfileActive_HeaderKey = Key("MP_Active");
        entry->MP_DelProfileActive_TextKey = Key("MP_ActiveText");
        entry->ModalPanelPrefab = dialogTemplate;
        // This is the image that the list test looks for under an entry, and that it expects to be
        // gone from the entry of the current profile.
        auto* background = engine::GameObject::Create("Background", go->transform());
        background->AddComponent<engine::Image>();
        background->AddComponent<engine::RectTransform>();
        entry->text = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
        return go;
    }

    // Activates current last, so the starting profile does not depend on what adding a name does.
    // A failed ASSERT_EQ leaves only this helper, not the calling test, and then nothing is
    // activated.
    void MakeProfiles(std::initializer_list<const char*> names, const char* current) {
        for (const char* n : names) ASSERT_EQ(Profiles()->AddNewPlayerProfile(n), Result::Succefull) << n;
        Profiles()->ActivateAnotherProfile(current, false);
    }
    // Builds the entries explicitly after the push, then drops the recorded lines so that the next
    // Take shows only what the test does. The entries are rebuilt here, so pointers to them have
    // to be fetched again afterwards.
    void OpenList() {
        panels->OpenPanel_PUSH(listPanel);
        list->createProfilesUI();
        Settle();
        Take();
    }
    void OpenNewProfile() {
        panels->OpenPanel_PUSH(newPanel);
        Settle();
        Take();
    }
    // Reads the entries from the hierarchy instead of a list kept by the handler. The list test
    // relies on their order matching the order of the names.
    std::vector<game::UIProfileButtonHolder*> Entries() const {
        return list->verticalLayout->GetComponentsInChildren<game::UIProfileButtonHolder>(true);
    }
    // Gives null for a name without an entry. The tests use the result unchecked, so they may ask
    // only for names the list was last built with.
    game::UIProfileButtonHolder* Entry(const std::string& name) const {
        for (auto* e : Entries())
            if (e->ProfileName() == name) return e;
        return nullptr;
    }

    engine::Animator* listPanel = nullptr;
    engine::Animator* newPanel = nullptr;
    engine::GameObject* holder = nullptr;
    game::UIScrollPanelHandler* list = nullptr;
    game::UIProfileNewProfileHolder* creator = nullptr;
};

// Both cases run on the same list, so the second also proves the clean-up after the first: Dan's
// entry goes, the highlight moves from Cid to Bob and the scrollbar is hidden.
TEST_F(ProfileMenuTest, TheListLaysOutItsEntriesAndHighlightsTheCurrentProfile) {
    struct Case {
        std::vector<std::string> names;
        const char* current;
        bool scrolls;
        // Cid is at index 2 of 0 to 3, hence a scroll value of 1 - 2/3, about 0.333. A list that
        // does not scroll stays at 1.
        float height, scrollValue;
    } cases[] = {{{"Ann", "Bob", "Cid", "Dan"}, "Cid", true, 185.0f, 1.0f - 2.0f / 3.0f},
                 {{"Ann", "Bob", "Cid"}, "Bob", false, 216.0f, 1.0f}};
    panels->OpenPanel_PUSH(listPanel);
    for (const Case& c : cases) {
        for (const auto& n : c.names)
            if (!Profiles()->ProfileListContainsProfileName(n)) Profiles()->AddNewPlayerProfile(n);
        // The current profile is switched before the surplus ones are removed, so that no removal
        // hits the current profile.
        Profiles()->ActivateAnotherProfile(c.current, false);
        for (const auto& n : Profiles()->getProfileNames())
            if (std::find(c.names.begin(), c.names.end(), n) == c.names.end()) Profiles()->RemovePlayerProfile(n);
        // Starting from 1 means the first case must really move the bar to 0.333.
        list->scrollbar->SetValue(1.0f);
        list->createProfilesUI();
        EXPECT_EQ(list->scrollbar->gameObject()->activeSelf(), c.scrolls) << c.current;
        EXPECT_FLOAT_EQ(list->GetComponent<engine::LayoutElement>()->preferredHeight, c.height) << c.current;
        EXPECT_NEAR(list->scrollbar->value(), c.scrollValue, 1e-5f) << c.current;
        ASSERT_EQ(Entries().size(), c.names.size()) << c.current;
        EXPECT_EQ(list->ProfileNames(), c.names);
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            auto* entry = Entries()[i];
            EXPECT_EQ(entry->ProfileName(), c.names[i]);
            EXPECT_EQ(entry->text->text(), c.names[i]);
            EXPECT_EQ(entry->GetComponent<engine::Button>()->normalColor,
                      c.names[i] == c.current ? engine::Color::White() : engine::Color::Black());
            auto* background = entry->GetComponentInChildren<engine::Image>(true);
            if (c.names[i] == c.current) {
                EXPECT_EQ(background, nullptr) << "the highlight left its entry";
            } else {
                ASSERT_NE(background, nullptr);
                // Every second background is turned half round: index 0 stays at 0, indices 1 and
                // 3 are at 180. The absolute value accepts -180 as the same turn.
                EXPECT_NEAR(std::fabs(background->transform()->localEulerAngles().z), i % 2 ? 180.0f : 0.0f, 1e-3f);
            }
        }
        auto highlights = holder->GetComponentsInChildren<engine::Image>(true);
        // The backgrounds of the entries are found too, because the list lies below holder. Only
        // an image hung directly under holder is a highlight.
        std::erase_if(highlights, [&](engine::Image* im) { return im->transform()->parent() != holder->transform(); });
        ASSERT_EQ(highlights.size(), 1u) << "the previous highlight is gone";
        EXPECT_EQ(highlights[0]->sprite, "current");
        EXPECT_EQ(highlights[0]->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(355.0f, 79.4f));
    }
    // These two hold because the case with three names runs last, so the cases have to keep their
    // order.
    EXPECT_FLOAT_EQ(holder->transform()->localPosition().y, 0.0f) << "three names or fewer sit at the top";
    EXPECT_FLOAT_EQ(holder->transform()->localPosition().x, 5.0f);
}

TEST_F(ProfileMenuTest, DeletingAsksFirstAndTheCurrentProfileIsOnlyExplained) {
    MakeProfiles({"Ann", "Bob"}, "Ann");
    OpenList();
    Entry("Ann")->deleteProfile();
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_Active/MP_ActiveText", "close ProfilesPanel", "open Dialog(Clone)"}));
    // The information buttons mark a plain notice, as opposed to the question with its confirm and
    // cancel.
    EXPECT_TRUE(TopDialog()->modalPanelInformationButtons->activeSelf());
    TopDialog()->confirmClick();
    Settle();
    EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open ProfilesPanel"}));
    EXPECT_EQ(Profiles()->getProfileNames().size(), 2u);

    Entry("Bob")->deleteProfile();
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_DeleteQ/MP_DeleteQText", "close ProfilesPanel", "open Dialog(Clone)"}));
    TopDialog()->cancelClick();
    Settle();
    EXPECT_EQ(Profiles()->getProfileNames().size(), 2u);
    Take();

    Entry("Bob")->deleteProfile();
    Settle();
    Take();
    // Kept in a variable because the second click must reach this same dialog after it has been
    // answered.
    game::ModalPanel* question = TopDialog();
    question->confirmClick();
    EXPECT_EQ(Profiles()->getProfileNames(), std::vector<std::string>{"Ann"});
    // Checked before Settle, so the rebuild may not wait for a later frame.
    ASSERT_EQ(Entries().size(), 1u) << "rebuilt at once";
    question->confirmClick();  // the answered dialog has no handlers left
    Settle();
    EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open ProfilesPanel"}));
    // Gives the closed dialogs time to be destroyed, not just hidden, before the live ones are
    // counted.
    Frames(60);
    EXPECT_EQ(LiveDialogs(), 0);
    // Only the live entries follow the panel changes: the rebuilt ones let go of the stack.
    EXPECT_EQ(panels->openPanelAnimation.subscriberCount(), 1u);
    EXPECT_EQ(panels->closePanelAnimation.subscriberCount(), 1u);

    // A profile made current while its question is open: the question is replaced by the notice.
    Profiles()->AddNewPlayerProfile("Cid");
    // Adding to the manager directly leaves the list as it was; without this rebuild there would
    // be no entry for Cid to fetch.
    list->createProfilesUI();
    Entry("Cid")->deleteProfile();
    Settle();
    // Measured with the question open: main menu, list and dialog make 3. If the notice were
    // pushed on top of the question, the later count would be 4.
    const int depth = panels->countStack();
    Take();
    // Changes the current profile behind the open question, so the confirm handler has to check
    // again and cannot rely on the state at the time of asking.
    Profiles()->ActivateAnotherProfile("Cid", false);
    TopDialog()->confirmClick();
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_Active/MP_ActiveText", "close Dialog(Clone)", "open Dialog(Clone)"}));
    EXPECT_EQ(panels->countStack(), depth);
    EXPECT_EQ(Profiles()->getProfileNames().size(), 2u);
}

TEST_F(ProfileMenuTest, ChoosingAnEntryMakesItCurrentAndTheListRebuildsOnItsNextShow) {
    MakeProfiles({"Ann", "Bob", "Cid"}, "Ann");
    OpenList();
    Entry("Cid")->changeProfile();
    // Read before Settle: the profile changes within the call, and only the panels need frames to
    // follow.
    EXPECT_EQ(Profiles()->CurrentProfile()->ProfileName(), "Cid");
    Settle();
    EXPECT_EQ(Take(), (Lines{"close ProfilesPanel", "open Main"}));
    OpenList();
    // Cid is the third of Ann, Bob and Cid, so its index is 2.
    EXPECT_EQ(list->CurrentProfileIndex(), 2);
    EXPECT_EQ(Entry("Cid")->GetComponent<engine::Button>()->normalColor, engine::Color::White());
    // Entries animate with the stack's changes.
    engine::Animator* entryAnimator = Entry("Ann")->GetComponent<engine::Animator>();
    EXPECT_TRUE(entryAnimator->GetBool("Open"));
    panels->OpenPanel_PUSH(newPanel);
    // No frame has run since the push, so the entry is told of the change within the call.
    EXPECT_FALSE(entryAnimator->GetBool("Open"));
}

TEST_F(ProfileMenuTest, NewNamesAreAnsweredWithTheDialogOfEachOutcome) {
    MakeProfiles({"Ann"}, "Ann");
    // An empty seen means that neither a dialog nor a panel change may occur. The blanks around "
    // A:b " are not what makes it wrong, since "  Bob " is accepted further down.
    struct Case {
        const char* typed;
        Lines seen;
    } cases[] = {
        {"Ann", {"dialog MP_Exists/MP_ExistsText", "close NewProfile", "open Dialog(Clone)"}},
        {" A:b ", {"dialog MP_Wrong/MP_WrongText", "close NewProfile", "open Dialog(Clone)"}},
        {"bad\xff", {"dialog MP_Wrong/MP_WrongText", "close NewProfile", "open Dialog(Clone)"}},  // not UTF-8
        {"   ", {}},
        {"\xe3\x80\x80\xc2\xa0", {}},  // ideographic and no-break space only
        {"", {}},
    };
    for (const Case& c : cases) {
        OpenNewProfile();
        creator->newProfile(c.typed);
        Settle();
        EXPECT_EQ(Take(), c.seen) << c.typed;
        // Blank names bring up no dialog, so there is nothing to confirm and the panel has simply
        // stayed open.
        if (TopDialog()) {
            TopDialog()->confirmClick();
            Settle();
            EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open NewProfile"})) << c.typed;
        }
        EXPECT_EQ(panels->StackPeek(), newPanel) << c.typed;
        // Takes the panel off again so that the next round starts from the main menu and does not
        // push it a second time.
        panels->ClosePanel_POP();
        Settle();
    }
    EXPECT_EQ(Profiles()->getProfileNames(), std::vector<std::string>{"Ann"});

    // An empty entry leaves the panel only when the scene asked for it, once.
    OpenNewProfile();
    // Arms a single exit: the first blank name closes the panel and uses the setting up, so the
    // second blank name below changes nothing.
    creator->popPanelNeededEnabled(true);
    creator->newProfile("  ");
    Settle();
    EXPECT_EQ(Take(), (Lines{"close NewProfile", "open Main"}));
    OpenNewProfile();
    creator->newProfile("");
    Settle();
    EXPECT_EQ(Take(), Lines{});

    // The panel is still open from the blank name before, so it is not pushed again. The blanks
    // around the name are stripped before it is stored.
    creator->newProfile("  Bob ");
    EXPECT_EQ(Profiles()->CurrentProfile()->ProfileName(), "Bob");
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_Created/MP_CreatedText", "close NewProfile", "open Dialog(Clone)"}));
    TopDialog()->confirmClick();
    Settle();
    EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open Main"}));
    EXPECT_EQ(panels->countStack(), 1) << "the main menu alone";
}

// The typed and the stored name differ in each case, so the new profile can only become current if
// it is looked up by its stored form.
TEST_F(ProfileMenuTest, ANewProfileBecomesCurrentByTheNameItIsStoredUnder) {
    // The second name is split into two literals because B, e and a are hex digits: written as
    // one, they would be read as part of the escape before them.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Ada\xe3\x80\x80", "Ada"},              // ideographic space, as Japanese input gives it
        {"\xc2\xa0" "Bea\xc2\xa0", "Bea"},        // no-break spaces
        {" \tCid\xe2\x80\x83", "Cid"},            // ASCII blanks and an em space
        {"\xe5\xa4\xaa\xe9\x83\x8e\xe3\x80\x80", "\xe5\xa4\xaa\xe9\x83\x8e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        OpenNewProfile();
        creator->newProfile(c.typed);
        ASSERT_NE(Profiles()->CurrentProfile(), nullptr);
        EXPECT_EQ(Profiles()->CurrentProfile()->ProfileName(), c.stored);
        // Profiles pile up over the cases, so the newest one is expected at the end of the list.
        EXPECT_EQ(Profiles()->getProfileNames().back(), c.stored);
        Settle();
        EXPECT_EQ(Take(), (Lines{"dialog MP_Created/MP_CreatedText", "close NewProfile", "open Dialog(Clone)"}));
        TopDialog()->confirmClick();
        Settle();
        Take();
    }
}

TEST_F(ProfileMenuTest, ASixteenthProfileIsRefusedInPlaceOfTheNewProfilePanel) {
    // Fills the manager right up to its limit, so "Extra" is the first name beyond it. Taking the
    // bound from the constant lets the test follow a changed limit.
    for (int i = 0; i < game::ProfileManager::MaxNumberOfProfiles; ++i)
        ASSERT_EQ(Profiles()->AddNewPlayerProfile("P" + std::to_string(i)), Result::Succefull);
    Profiles()->ActivateAnotherProfile("P0", false);
    OpenNewProfile();
    creator->newProfile("Extra");
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_TooMany/MP_TooManyText", "close NewProfile", "open Dialog(Clone)"}));
    // Main menu and notice make 2; with the new-profile panel still beneath the notice it would be
    // 3.
    EXPECT_EQ(panels->countStack(), 2) << "the notice replaced the new-profile panel";
    TopDialog()->confirmClick();
    Settle();
    // Confirming therefore leads to the main menu, whereas the notices about an existing or wrong
    // name lead back to the panel.
    EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open Main"}));
}

}  // namespace
