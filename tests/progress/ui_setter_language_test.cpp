/*
 * Loads language packs and checks what text elements show afterwards: their string, font, material
 * and counted length. The fixture sets up two font groups and registers the assets of group 1,
 * then each test creates elements and loads packs by language code. In the first test a
 * broadcaster registers the elements before any load; in the second an element that wakes after a
 * load catches up by itself. Fields must be filled in before an object wakes, so the broadcaster
 * and the template object are switched off while they are being set up.
 */
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "frontend/texts/broad_cast_register_event_manager.h"
#include "frontend/texts/font_wrapper_switch.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend/texts/ui_setter_language.h"

namespace {

std::shared_ptr<game::LocalisationKey> Key(const char* text) {
    auto key = engine::MakeAsset<game::LocalisationKey>(text);
    key->SetLocalKey(text);
    return key;
}

class UISetterLanguageTest : public ::testing::Test {
protected:
    UISetterLanguageTest() {
        localisation = engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
        localisation->fontAssets = {{"Latin", 0, 1.0f}, {"Japanese", 1, 1.0f}};
        // Group 1's folder holds the wrapper of the default font and the default material.
        auto wrapper = engine::MakeAsset<game::FontWrapperSwitch>("Serif");
        // The wrapper is registered under the default font's name, Serif, but hands out Mincho.
        // That is how an element set to latinFont ends up with japaneseFont in group 1.
        wrapper->SetFontAsset(japaneseFont);
        engine::Resources::Register("Languages/MaterialAndFonts/1/Serif", wrapper);
        engine::Resources::Register("Languages/MaterialAndFonts/1/SerifMaterial", japaneseMaterial);
        // Both materials carry the same name, so the tests compare pointers to tell which one an
        // element holds.
        latinMaterial->SetName("SerifMaterial");
        japaneseMaterial->SetName("SerifMaterial");
    }
    ~UISetterLanguageTest() override { engine::Resources::Clear(); }

    // A text element under root, registered by the broadcaster of root.
    template <typename T> std::pair<T*, game::UISetterLanguage*> Element(engine::GameObject* root, const char* key) {
        auto* go = engine::GameObject::Create("Element", root->transform());
        auto* element = go->AddComponent<T>();
        auto* setter = go->AddComponent<game::UISetterLanguage>();
        // With a null key the setter's localKey stays unset, which is the case of a text that is
        // not translated.
        if (key) setter->localKey = Key(key);
        return {element, setter};
    }

    // Members are built in declaration order and destroyed in reverse, so the runtime exists
    // before the assets and the constructor body, and outlives them all.
    engine::Runtime rt;
    game::LocalisationManager* localisation = nullptr;
    std::shared_ptr<engine::FontAsset> latinFont = engine::MakeAsset<engine::FontAsset>("Serif");
    std::shared_ptr<engine::FontAsset> japaneseFont = engine::MakeAsset<engine::FontAsset>("Mincho");
    std::shared_ptr<engine::Material> latinMaterial = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> japaneseMaterial = std::make_shared<engine::Material>();
};

TEST_F(UISetterLanguageTest, TextsFollowTheLanguageAndRichTextsSwapTheirFontByGroup) {
    auto* root = engine::GameObject::Create("Canvas");
    auto* closedPanel = engine::GameObject::Create("Closed panel", root->transform());
    auto [rich, richSetter] = Element<engine::RichText>(closedPanel, "NewGame");
    rich->SetFont(latinFont);
    rich->SetFontSharedMaterial(latinMaterial);
    auto [plain, plainSetter] = Element<engine::Text>(root, "Quit");
    auto [literal, literalSetter] = Element<engine::Text>(root, nullptr);
    literalSetter->showingText = "12:00";
    auto [fontOnly, fontOnlySetter] = Element<engine::RichText>(root, "NewGame");
    fontOnly->SetFont(latinFont);
    fontOnly->SetText("keep");
    // This element has a valid key, NewGame, yet must keep its own text through both loads while
    // its font still changes.
    fontOnlySetter->onlyReloadFont = true;
    closedPanel->SetActive(false);
    // The broadcaster registers the subtree, the closed panel included, when it wakes.
    auto* broadcaster = engine::GameObject::Create("Broadcaster");
    broadcaster->SetActive(false);
    broadcaster->AddComponent<game::BroadCastRegisterEventManager>()->rootBroadcaster = root->transform();
    broadcaster->SetActive(true);

    ASSERT_TRUE(localisation->LanguagePackLoad("EN"));
    EXPECT_EQ(rich->text(), "New game");
    EXPECT_EQ(plain->text(), "Quit\nthe game");
    EXPECT_EQ(literal->text(), "12:00");
    EXPECT_EQ(fontOnly->text(), "keep");
    EXPECT_EQ(rich->font(), latinFont);  // same group: no asset loaded
    EXPECT_EQ(richSetter->GetCurrentLengthOfText(), 8.0f);

    ASSERT_TRUE(localisation->LanguagePackLoad("JA"));
    EXPECT_EQ(rich->text(), "新しいゲーム");
    // Length counts characters, not bytes: the Japanese string has 6 characters but takes 18 bytes
    // in UTF-8.
    EXPECT_EQ(richSetter->GetCurrentLengthOfText(), 6.0f);
    EXPECT_EQ(rich->font(), japaneseFont);
    EXPECT_EQ(rich->fontSharedMaterial(), japaneseMaterial);
    EXPECT_EQ(fontOnly->font(), japaneseFont);
    EXPECT_EQ(fontOnly->text(), "keep");
    // The loaded font is listed under its own name, Mincho, while the wrapper is listed under the
    // name it shares with the default font, Serif.
    EXPECT_TRUE(localisation->PreviousFontAssetsToUnLoad().ContainsKey("Mincho"));
    EXPECT_TRUE(localisation->PreviousWrapperAssetsToUnLoad().ContainsKey("Serif"));
}

TEST_F(UISetterLanguageTest, ATemplateMadeTextTakesTheCurrentTextAndGroupAtOnce) {
    // The pack is loaded before the element exists, so no language change reaches it while it
    // wakes.
    ASSERT_TRUE(localisation->LanguagePackLoad("JA"));
    auto* go = engine::GameObject::Create("From template");
    go->SetActive(false);
    auto* rich = go->AddComponent<engine::RichText>();
    rich->SetFont(latinFont);
    auto* setter = go->AddComponent<game::UISetterLanguage>();
    setter->localKey = Key("Continue");
    setter->isOnPrefabNotInScene = true;
    go->SetActive(true);
    EXPECT_EQ(rich->text(), "続ける");
    EXPECT_EQ(rich->font(), japaneseFont);
    // No broadcaster exists in this test, so the new text shows that the element follows later
    // loads without one.
    ASSERT_TRUE(localisation->LanguagePackLoad("DE"));
    EXPECT_EQ(rich->text(), "Weiter");
    // Group 0 has no folder here: the font stays as it was while the text changes.
    EXPECT_EQ(rich->font(), japaneseFont);
}

}  // namespace
