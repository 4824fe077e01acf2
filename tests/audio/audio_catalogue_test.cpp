/*
 * Checks the audio catalogue: adding, finding, selecting and removing items and their sub-items,
 * and what a request for an unknown name does. The selection is a pair of indexes shared by the
 * audio manager and its items, so most tests change the catalogue and then look at where the
 * selection ended up. The catalogue is kept sorted by name, which is why an index can differ from
 * the order of adding.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "support/log_capture.h"

namespace {

using audio_test::Item;
using Names = std::vector<std::string>;

class AudioCatalogueTest : public audio_test::AudioFixture {
protected:
    static std::shared_ptr<engine::AudioClip> Clip(const char* name) { return std::make_shared<engine::AudioClip>(name, 1.0f); }
    int Selected() const { return audio->AudioManagerSelection().AudioItemIndex; }
    int SelectedSub() const { return audio->AudioManagerSelection().AudioSubItemIndex; }
};

TEST_F(AudioCatalogueTest, AddingKeepsTheCatalogueSortedAndSelectsTheItem) {
    audio->SetAudioItems({});
    audio->AddAudioItem(false, Clip("m_S"));
    audio->AddAudioItem(false, Clip("b_S"));
    audio->AddAudioItem(false, Clip("x_S"));
    EXPECT_EQ(audio->GetAllAudioItemNames(), (Names{"b_S", "m_S", "x_S"}));
    // The index is that of the sorted list: x_S came last and also sorts last.
    EXPECT_EQ(Selected(), 2);
    ASSERT_NE(audio->GetCurrentSelectedAudioItem(), nullptr);
    EXPECT_EQ(audio->GetCurrentSelectedAudioItem()->audioSubItems.size(), 1u);
    EXPECT_EQ(audio->GetCurrentSelectedAudioSubItem()->subItemAudioClip->name(), "x_S");

    // A taken name adds nothing; the existing item is selected only when asked.
    audio->AddAudioItem(false, Clip("b_S"));
    EXPECT_EQ(Selected(), 2);
    audio->AddAudioItem(true, Clip("b_S"));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(audio->NumberOfAudioItems(), 3);

    // An item without a clip keeps the starting name, which the name list shows as "---".
    audio->AddAudioItem(false, nullptr);
    // The item without a clip sorts to the front and moves the others up by one. A second one
    // counts as a taken name, so the number below stays at 4.
    EXPECT_EQ(audio->GetAllAudioItemNames(), (Names{"---", "b_S", "m_S", "x_S"}));
    audio->AddAudioItem(false, nullptr);
    EXPECT_EQ(audio->NumberOfAudioItems(), 4);

    audio->RemoveAudioItem("m_S");
    audio->RemoveAudioItem("nothing");
    EXPECT_EQ(audio->GetAllAudioItemNames(), (Names{"---", "b_S", "x_S"}));
    // After the removal the selection is back at the first item, and the unknown name changed
    // nothing.
    EXPECT_EQ(Selected(), 0);
}

TEST_F(AudioCatalogueTest, ContainsSearchesByExactNameAndSelectsOnlyWhenItSorted) {
    audio->SetAudioItems({Item("zed_S", 1.0f), Item("alpha_S", 1.0f), Item("mid_S", 1.0f)});
    // 7 can be neither a position among three items nor the -1 of a miss, so a call that fails to
    // write the index is noticed.
    int index = 7;
    // Passing true sorts first, giving alpha, mid, zed, and then selects the hit at 1. The later
    // search with false finds zed at 2 in the same order but leaves the selection at 1.
    EXPECT_TRUE(audio->ContainsItem("mid_S", index, true));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(audio->ContainsItem("zed_S", index, false));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Selected(), 1);
    // The search minds upper and lower case, and a miss sets the index to -1.
    EXPECT_FALSE(audio->ContainsItem("Mid_S", index, true));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(audio->ContainsItem("", false));
    EXPECT_TRUE(audio->ContainsItem("alpha_S", false));
}

TEST_F(AudioCatalogueTest, SelectionOutsideTheCatalogueGivesNothing) {
    // The fixture's catalogue has three items, so 2 is the last valid index and 3 the first
    // outside. Item 0 has a single sub-item. With no valid item there is no sub-item either, even
    // for sub-index 0.
    struct Case {
        int item, sub;
        bool hasItem, hasSub;
    } cases[] = {{0, 0, true, true}, {2, 0, true, true}, {3, 0, false, false}, {-1, 0, false, false},
                 {0, 1, true, false}, {0, -1, true, false}};
    for (const Case& c : cases) {
        // Writes the indexes directly, without any check on the way in, so the getters have to do
        // the range check.
        audio->AudioManagerSelection() = {c.item, c.sub};
        EXPECT_EQ(audio->GetCurrentSelectedAudioItem() != nullptr, c.hasItem) << c.item << "/" << c.sub;
        EXPECT_EQ(audio->GetCurrentSelectedAudioSubItem() != nullptr, c.hasSub) << c.item << "/" << c.sub;
    }
}

TEST_F(AudioCatalogueTest, SubItemsAddRemoveAndNameThemselves) {
    audio->SetAudioItems({});
    audio->AddAudioItem(false, Clip("step_S"));
    // A reference into the catalogue, usable here because the test adds only sub-items from now on
    // and no further items.
    game::AudioItem& item = *audio->GetCurrentSelectedAudioItem();
    item.AddAudioSubItem(false, Clip("step2"));
    EXPECT_EQ(SelectedSub(), 1);
    item.AddAudioSubItem(false, nullptr);
    EXPECT_EQ(SelectedSub(), 2);
    EXPECT_EQ(item.audioSubItems[2].subItemVolume, 1.0f);
    // A second empty sub-item is not made; the empty one is selected when asked.
    item.AddAudioSubItem(false, nullptr);
    EXPECT_EQ(item.NumberOfAudioSubItems(), 3);
    // Moves the selection away first, so that the 2 below can only come from the call with true.
    audio->AudioManagerSelection().AudioSubItemIndex = 0;
    item.AddAudioSubItem(true, nullptr);
    EXPECT_EQ(SelectedSub(), 2);
    int empty = -1;
    EXPECT_TRUE(item.ContainsEmptySubItem(empty));
    EXPECT_EQ(empty, 2);
    EXPECT_EQ(item.GetAllAudioSubItemNames(),
              (Names{"CLIP 0 : step_S", "CLIP 1 : step2", "CLIP 2 : <- Waiting to be set ->"}));
    EXPECT_EQ(item.audioSubItems[2].ToString(), "NoAudioSubItem");
    audio->FindEmptySubItems();  // a warning only

    const game::AudioSubItem* second = &item.audioSubItems[1];
    EXPECT_TRUE(item.ContainsSubItem(second));
    // Belongs to no item, so it is not found, and removing it leaves the count at 3.
    game::AudioSubItem stranger;
    EXPECT_FALSE(item.ContainsSubItem(&stranger));
    item.RemoveAudioSubItem(&stranger);
    EXPECT_EQ(item.NumberOfAudioSubItems(), 3);
    item.RemoveAudioSubItem(&item.audioSubItems[2]);
    // The removed sub-item was the selected one; the selection goes back to the first and does not
    // point past the end.
    EXPECT_EQ(SelectedSub(), 0);
    EXPECT_FALSE(item.ContainsEmptySubItem());
    EXPECT_EQ(item.GetAllAudioSubItemNames(), (Names{"CLIP 0 : step_S", "CLIP 1 : step2"}));
}

TEST_F(AudioCatalogueTest, AMissingItemIsReportedOnceByNameAndPlaysNothing) {
    testing_support::LogCapture log;
    // Three requests for the same missing name must give one report. The real item is click_S, so
    // the capital letter alone makes the name unknown.
    for (int i = 0; i < 3; ++i) audio->PlayAudioSound("Click_S");
    audio->PlayAudioMusic("nope_S");
    audio->PlayAudioSound("click_S");
    int reports = 0;
    // The comparison adds 1 for each message that contains the text and 0 for the others.
    for (const auto& m : log.messages) reports += m.text.find("\"Click_S\" is not in the catalogue") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains("\"nope_S\""));
    // A missing music name leaves no current music object behind.
    EXPECT_EQ(audio->CurrentMusicAudioObject(), nullptr);
    EXPECT_EQ(Playing("Click_S"), 0);
    // Shows that the misses before it did not stop a valid name from playing.
    EXPECT_EQ(Playing("click_S"), 1);
}

}  // namespace
