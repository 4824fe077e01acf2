#pragma once
// Holds the current language pack, answers text lookups and picks the font group of the language.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "foundation/dictionary_str_key_value.h"
#include "foundation/mono_singleton.h"
#include "frontend/texts/language_pack.h"

namespace game {

// One font group of the scene: the titles of the languages it serves.
struct SeriallizableWrapperRichTextFontAsset {
    std::string languageTitle;
    int groupIndex = 0;
    float multipLenghtTimeForText = 1.0f;
};

class LocalisationManager : public MonoSingleton<LocalisationManager> {
public:
    using localizationEventHandler = engine::Event<>::Callback;

    static constexpr const char* English_Mark = "EN";
    static constexpr const char* French_Mark = "FR";
    static constexpr const char* German_Mark = "DE";
    static constexpr const char* Spanish_Mark = "ES";
    static constexpr const char* Portuguese_Mark = "PT";
    static constexpr const char* Czech_Mark = "CZ";
    static constexpr const char* Slovak_Mark = "SK";
    static constexpr const char* Polish_Mark = "PL";
    static constexpr const char* Russian_Mark = "RU";
    static constexpr const char* Chinese_Mark = "ZH";
    static constexpr const char* Italian_Mark = "IT";
    static constexpr const char* Turkish_Mark = "TR";
    static constexpr const char* Korean_Mark = "KO";
    static constexpr const char* Japanese_Mark = "JA";
    static constexpr const char* Malay_Mark = "MS";
    static constexpr const char* Hindi_Mark = "HI";
    // The sixteen marks in the order of the options switcher.
    static const std::vector<std::string>& LanguageMarks();
    static bool IsLanguageMark(std::string_view mark);

    static constexpr const char* LanguagePackDirectory = "Languages/";
    static constexpr const char* NewLineString = "#n";

    bool LanguagePackLoad(const std::string& languageName);
    std::string ItemPlatformSpecific(std::string_view key);
    std::string Item(std::string_view key);
    std::string LanguageName() const;
    std::string LanguageTitle() const;

    static std::string ResolveLanguageMarkBySystemLanguage();
    void CheckResolveLanguageMarkBySystemLanguage();
    float getMultiplicatorTextByCurrentGroup() const;
    bool reloadFontAssets();

    // Fonts, materials and font wrappers of the group in use ("previous") and of the group being
    // announced ("new"), by asset name.
    DictionaryStrKeyObjectValue& PreviousFontAssetsToUnLoad() { return previousFontAssetsToUnLoad; }
    DictionaryStrKeyObjectValue& NewFontAssetsToUnLoad() { return newFontAssetsToUnLoad; }
    DictionaryStrKeyObjectValue& PreviousMaterialAssetsToUnLoad() { return previousMaterialAssetsToUnLoad; }
    DictionaryStrKeyObjectValue& NewMaterialAssetsToUnLoad() { return newMaterialAssetsToUnLoad; }
    DictionaryStrKeyObjectValue& PreviousWrapperAssetsToUnLoad() { return previousWrapperAssetsToUnLoad; }
    DictionaryStrKeyObjectValue& NewWrapperAssetsToUnLoad() { return newWrapperAssetsToUnLoad; }

    int CurrentGroup() const { return currentGroup; }
    bool ReloadFontsAssets() const { return reloadFontsAssets; }
    bool _LanguagePackLoaded() const { return _languagePackLoaded; }
    const LanguagePack* CurrentLanguagePack() const { return _currentLanguagePack.get(); }

    std::vector<SeriallizableWrapperRichTextFontAsset> fontAssets{SeriallizableWrapperRichTextFontAsset{}};
    int currentFontAsset = 0;

    engine::Event<> languagePackChanged;

protected:
    void Init() override;

private:
    enum class LookupKind { PlatformSpecific, Plain };
    std::string lookup(std::string_view key, LookupKind kind);
    int fontGroupFor(const LanguagePack& pack);

    // Releases the assets of the group left and makes the announced ones the group in use.
    void rotateAssetSets();

    DictionaryStrKeyObjectValue previousFontAssetsToUnLoad;
    DictionaryStrKeyObjectValue newFontAssetsToUnLoad;
    DictionaryStrKeyObjectValue previousMaterialAssetsToUnLoad;
    DictionaryStrKeyObjectValue newMaterialAssetsToUnLoad;
    DictionaryStrKeyObjectValue previousWrapperAssetsToUnLoad;
    DictionaryStrKeyObjectValue newWrapperAssetsToUnLoad;
    int currentGroup = 0;
    bool reloadFontsAssets = false;
    bool _languagePackLoaded = false;
    std::unique_ptr<LanguagePack> _currentLanguagePack;
    std::string buffer;
};

}  // namespace game
