/*
 * Tests the lookup of translated texts, from loading an XML pack to choosing the fonts for it.
 * LanguagePackLoad takes a mark, finds the pack as a resource, and either replaces the pack in use
 * or, when the XML is malformed, leaves none; lookups then answer from the pack or with a fixed
 * message. A successful load also raises languagePackChanged, during which listeners ask
 * ReloadFontsAssets whether the font group changed. RegisterPack feeds in handwritten packs under
 * a mark, so a test controls the XML it loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "frontend/texts/localisation_manager.h"
#include "support/log_capture.h"

namespace {

using game::LocalisationManager;

class LocalisationTest : public ::testing::Test {
protected:
    // Resources and the device profile are reached through static calls and outlive a test, so a
    // pack or language set by one test would otherwise reach the next.
    void TearDown() override {
        engine::Resources::Clear();
        engine::Device::Current() = engine::DeviceProfile{};
    }

    LocalisationManager* Manager() {
        if (!manager_) manager_ = engine::GameObject::Create("Localisation")->AddComponent<LocalisationManager>();
        return manager_;
    }
    static void RegisterPack(const std::string& mark, std::string xml) {
        engine::Resources::Register(std::string("Languages/") + mark,
                                    std::make_shared<engine::TextAsset>(mark, std::move(xml)));
    }

    engine::Runtime rt;
    LocalisationManager* manager_ = nullptr;
};

TEST_F(LocalisationTest, ShippedPackAnswersLookupsWithPrefixesAndLineBreaks) {
    ASSERT_TRUE(Manager()->LanguagePackLoad("EN"));
    EXPECT_EQ(Manager()->LanguageName(), "English");
    EXPECT_EQ(Manager()->LanguageTitle(), "Latin");
    // ItemPlatformSpecific puts "M_" before the key and falls back to "D_". That is why M_NewGame
    // fails: it is looked up as M_M_NewGame, then as D_M_NewGame. In Quit the stored marker #n
    // comes out as a line break.
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"NewGame", "New game"},
        {"Continue", "Continue"},  // "M_" wins over "D_"
        {"Options", "Options"},    // only "D_"
        {"Quit", "Quit\nthe game"},
        {"", "Input key is null or empty"},
        {"Nothing", "Key: Nothing is not in current language pack."},
        {"M_NewGame", "Key: M_NewGame is not in current language pack."},
    };
    for (const Case& c : cases) EXPECT_EQ(Manager()->ItemPlatformSpecific(c.key), c.text) << c.key;
    // The stored text keeps its marker; Item takes the key as stored.
    EXPECT_EQ(Manager()->CurrentLanguagePack()->GetItem("M_Quit")->find("#n"), 4u);
    EXPECT_EQ(Manager()->Item("D_Continue"), "Continue playing");
}

TEST_F(LocalisationTest, NothingLoadedAnswersWithTheNoPackTexts) {
    EXPECT_EQ(Manager()->ItemPlatformSpecific("NewGame"), "Cannot get language item: No language pack loaded.");
    // Without a pack this message comes before the one for an empty key, which the test above gets
    // with a pack loaded.
    EXPECT_EQ(Manager()->ItemPlatformSpecific(""), "Cannot get language item: No language pack loaded.");
    EXPECT_EQ(Manager()->LanguageName(), "Cannot get language name: No language pack loaded.");
    EXPECT_EQ(Manager()->LanguageTitle(), "Cannot get language title: No language pack loaded.");
}

TEST_F(LocalisationTest, FirstItemOfAKeyWinsAndEmptyKeysAreSkipped) {
    // Tag names play no part, the key attribute decides. The text of M_y is put together in order
    // from a nested tag, plain text and CDATA: "in", "ner " and "text".
    RegisterPack("FR", R"(<language name="F" title="T"><a key="M_x">one</a><b key="M_x">two</b><c key="">e</c>)"
                       R"(<d key="M_y"><b>in</b>ner <![CDATA[text]]></d><e key="M_z"></e></language>)");
    ASSERT_TRUE(Manager()->LanguagePackLoad("FR"));
    EXPECT_EQ(Manager()->ItemPlatformSpecific("x"), "one");
    EXPECT_EQ(Manager()->ItemPlatformSpecific("y"), "inner text");
    EXPECT_EQ(Manager()->ItemPlatformSpecific("z"), "");
    // Five tags, three items: M_x counts once and the empty key not at all.
    EXPECT_EQ(Manager()->CurrentLanguagePack()->Count(), 3u);
}

TEST_F(LocalisationTest, DeeplyNestedItemIsReadInDocumentOrder) {
    // Deep enough that a reader calling itself once per level would risk running out of stack.
    // Each level adds a bracket on both sides of its child, so a wrong order shows in the text.
    constexpr int depth = 200000;
    std::string xml = "<language name='deep' title='t'><i key='M_deep'>";
    for (int i = 0; i < depth; ++i) xml += "<b>(";
    xml += "x";
    for (int i = 0; i < depth; ++i) xml += ")</b>";
    xml += "</i><i key='M_next'>after</i></language>";
    RegisterPack("PL", std::move(xml));
    ASSERT_TRUE(Manager()->LanguagePackLoad("PL"));
    EXPECT_EQ(Manager()->ItemPlatformSpecific("deep"), std::string(depth, '(') + "x" + std::string(depth, ')'));
    EXPECT_EQ(Manager()->ItemPlatformSpecific("next"), "after");
}

TEST_F(LocalisationTest, MalformedPacksFailWholeAndLeaveNoPackInUse) {
    // A tag without a key attribute rejects the whole pack, whereas an empty key, tested above, is
    // skipped.
    struct Case {
        const char* name;
        const char* xml;
        const char* lead;
    } cases[] = {
        {"not xml", "<language name='a' title='b'><i key='M_a'>x</language>", "Language pack could not be opened."},
        {"no title", "<language name='a'><i key='M_a'>x</i></language>", "Language pack could not be opened."},
        {"other root", "<texts name='a' title='b'/>", "Language pack could not be opened."},
        {"item without key", "<language name='a' title='b'><i>x</i></language>", "Language pack could not be opened."},
        {"comment", "<language name='a' title='b'><!-- c --><i key='M_a'>x</i></language>",
         "Language pack could not be opened."},
        {"bare text", "<language name='a' title='b'>text<i key='M_a'>x</i></language>",
         "Language pack could not be opened."},
    };
    for (const Case& c : cases) {
        // A working pack is loaded first to show that a failed load drops it and does not fall
        // back to it. The capture starts after this load, so the single message belongs to the
        // failure.
        ASSERT_TRUE(Manager()->LanguagePackLoad("EN"));
        RegisterPack("PL", c.xml);
        testing_support::LogCapture log;
        EXPECT_FALSE(Manager()->LanguagePackLoad("PL")) << c.name;
        EXPECT_FALSE(Manager()->_LanguagePackLoaded()) << c.name;
        EXPECT_EQ(Manager()->ItemPlatformSpecific("NewGame"), "Cannot get language item: No language pack loaded.");
        ASSERT_EQ(log.messages.size(), 1u) << c.name;
        EXPECT_NE(log.messages[0].text.find(std::string("EXCEPTION | ") + c.lead), std::string::npos)
            << log.messages[0].text;
    }
}

TEST_F(LocalisationTest, DocumentTypeEntitiesAreNeverExpanded) {
    RegisterPack("PL", "<!DOCTYPE language [<!ENTITY e SYSTEM 'file:///etc/hostname'><!ENTITY f 'inner'>]>"
                       "<language name='a' title='b'><i key='M_a'>&e;&f;</i></language>");
    ASSERT_TRUE(Manager()->LanguagePackLoad("PL"));
    // Both references stay as written, the one to a file and the one defined inside the pack; the
    // load itself still succeeds.
    EXPECT_EQ(Manager()->ItemPlatformSpecific("a"), "&e;&f;");
}

TEST_F(LocalisationTest, MissingPackReportsOneLine) {
    testing_support::LogCapture log;
    EXPECT_FALSE(Manager()->LanguagePackLoad("XX"));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].text.find("No File Was Found! Make sure the language file you are trying to load "
                                        "exists!xmlLanguageFile is null!"),
              std::string::npos);
}

TEST_F(LocalisationTest, FontGroupFollowsTheTitleAndIsAnnouncedOnlyWhenItChanges) {
    // An entry holds title words, a group and a text multiplier. The title Latin is found inside
    // "Latin Cyrillic", which puts EN in group 1; DE lands there too, so its load answers false.
    Manager()->fontAssets = {{"Latin Cyrillic", 1, 1.0f}, {"Japanese Chinese", 2, 1.5f}};
    std::vector<bool> announced;
    auto sub = Manager()->languagePackChanged.Subscribe(
        [&] { announced.push_back(Manager()->ReloadFontsAssets()); });
    ASSERT_TRUE(Manager()->LanguagePackLoad("EN"));
    ASSERT_TRUE(Manager()->LanguagePackLoad("DE"));
    ASSERT_TRUE(Manager()->LanguagePackLoad("JA"));
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Manager()->CurrentGroup(), 2);
    EXPECT_FLOAT_EQ(Manager()->getMultiplicatorTextByCurrentGroup(), 1.5f);
    EXPECT_FALSE(Manager()->ReloadFontsAssets());
    // A title no entry contains takes the group of entry 0.
    RegisterPack("KO", "<language name='k' title='Hangul'/>");
    ASSERT_TRUE(Manager()->LanguagePackLoad("KO"));
    // The group was 2 before, so 1 comes from the fallback and is not left over.
    EXPECT_EQ(Manager()->CurrentGroup(), 1);
}

TEST_F(LocalisationTest, GroupChangeReleasesTheAssetsOfTheGroupLeft) {
    Manager()->fontAssets = {{"Latin", 1, 1.0f}, {"Japanese", 2, 1.0f}};
    // A text component records what it loads for the new group while the change is announced.
    auto sub = Manager()->languagePackChanged.Subscribe([&] {
        if (!Manager()->ReloadFontsAssets()) return;
        const std::string group = std::to_string(Manager()->CurrentGroup());
        // What is recorded here as new moves to the previous set once the load is done, and is
        // unloaded when a later load changes the group.
        Manager()->NewFontAssetsToUnLoad().SetItem("font" + group, engine::MakeAsset<engine::DataAsset>("font" + group));
        Manager()->NewMaterialAssetsToUnLoad().SetItem("mat" + group, engine::MakeAsset<engine::DataAsset>("mat" + group));
    });
    ASSERT_TRUE(Manager()->LanguagePackLoad("EN"));
    EXPECT_TRUE(Manager()->PreviousFontAssetsToUnLoad().ContainsKey("font1"));
    EXPECT_EQ(Manager()->NewFontAssetsToUnLoad().Count(), 0);
    ASSERT_TRUE(Manager()->LanguagePackLoad("DE"));  // same group: nothing moves
    EXPECT_TRUE(engine::Resources::unloadedNames().empty());
    ASSERT_TRUE(Manager()->LanguagePackLoad("JA"));
    // Leaving group 1 unloads its assets, the material before the font, while those of group 2
    // take their place as the previous set.
    EXPECT_EQ(engine::Resources::unloadedNames(), (std::vector<std::string>{"mat1", "font1"}));
    EXPECT_TRUE(Manager()->PreviousMaterialAssetsToUnLoad().ContainsKey("mat2"));
    EXPECT_FALSE(Manager()->PreviousFontAssetsToUnLoad().ContainsKey("font1"));
}

TEST_F(LocalisationTest, SystemLanguageGivesItsMarkOrEnglish) {
    using engine::SystemLanguage;
    // A language can have a mark and still resolve to English: HI is a listed mark, yet Hindi
    // gives EN here. ChineseSimplified is likewise not treated as Chinese.
    struct Case {
        SystemLanguage language;
        const char* mark;
    } cases[] = {
        {SystemLanguage::Slovak, "SK"},   {SystemLanguage::Czech, "CZ"},   {SystemLanguage::Chinese, "ZH"},
        {SystemLanguage::Japanese, "JA"}, {SystemLanguage::Danish, "EN"},  {SystemLanguage::ChineseSimplified, "EN"},
        {SystemLanguage::Hindi, "EN"},    {SystemLanguage::Unknown, "EN"}, {SystemLanguage::German, "DE"},
    };
    for (const Case& c : cases) {
        engine::Device::Current().systemLanguage = c.language;
        EXPECT_EQ(LocalisationManager::ResolveLanguageMarkBySystemLanguage(), c.mark);
    }
    engine::Device::Current().systemLanguage = SystemLanguage::German;
    Manager()->CheckResolveLanguageMarkBySystemLanguage();
    EXPECT_EQ(Manager()->LanguageName(), "Deutsch");
    engine::Device::Current().systemLanguage = SystemLanguage::English;
    Manager()->CheckResolveLanguageMarkBySystemLanguage();  // a pack is loaded: nothing changes
    EXPECT_EQ(Manager()->LanguageName(), "Deutsch");
}

TEST_F(LocalisationTest, OnlyTheSixteenMarksAreLanguageMarks) {
    EXPECT_EQ(LocalisationManager::LanguageMarks().size(), 16u);
    for (const char* mark : {"EN", "HI", "MS", "CZ"}) EXPECT_TRUE(LocalisationManager::IsLanguageMark(mark));
    // Marks match exactly, including case. A mark becomes part of a resource name, so text with
    // path parts in it must not pass as one.
    for (const char* mark : {"", "en", "../EN", "EN/../x", "XX"}) EXPECT_FALSE(LocalisationManager::IsLanguageMark(mark));
}

}  // namespace
