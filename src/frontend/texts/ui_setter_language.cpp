/*
 * Writes either a looked-up localised text or the fixed showingText to the object's text element,
 * depending on whether localKey is set. On a language change the text is refreshed first, then the
 * font and material of a rich interface text are reloaded from the folder of the current font
 * group. What gets loaded is recorded by asset name in the sets of LocalisationManager, which
 * holds them for the group in use and for the one being announced.
 */
#include "frontend/texts/ui_setter_language.h"

#include "engine/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "foundation/general_paths.h"
#include "frontend/texts/font_wrapper_switch.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"
#include "platform/utf16.h"

namespace game {

// The cached element references, looked_ and the subscription keep their defaults, so a clone
// never writes to the template's element. The key object itself is shared by both copies.
UISetterLanguage::UISetterLanguage(const UISetterLanguage& other)
    : engine::Script(other),
      RegisterEventInterface(other),
      localKey(other.localKey),
      showingText(other.showingText),
      onlyReloadFont(other.onlyReloadFont),
      isOnPrefabNotInScene(other.isOnPrefabNotInScene),
      defaultFontName(other.defaultFontName),
      defaultMaterialName(other.defaultMaterialName) {}

engine::Component* UISetterLanguage::Text() {
    if (!looked_) {
        // Set before the search, so a miss is remembered as well: an element added after the first
        // call is not found.
        looked_ = true;
        if ((plainText_ = GetComponent<engine::Text>())) return plainText_.get();
        if ((richText_ = GetComponent<engine::RichText>())) return richText_.get();
        worldText_ = GetComponent<engine::RichTextWorld>();
    }
    if (plainText_) return plainText_.get();
    if (richText_) return richText_.get();
    return worldText_.get();
}

void UISetterLanguage::Awake() {
    // Without this flag nothing happens here; the text then waits for a call to RegisterEvents and
    // for the next language change.
    if (!isOnPrefabNotInScene) return;
    RegisterEvents();
    RefreshText();
    // No change event announces this load, so the reload is forced, and the assets go to the
    // "previous" sets because they belong to the group already in use.
    changeFontByLanguagePack(true, true);
}

void UISetterLanguage::OnDestroy() {
    if (LocalisationManager::InstanceExists()) languageChanged_.Reset();
}

void UISetterLanguage::RegisterEvents() {
    languageChanged_ =
        LocalisationManager::Instance()->languagePackChanged.Subscribe([this] { Instance_languagePackChanged(); });
}

void UISetterLanguage::Instance_languagePackChanged() {
    RefreshText();
    changeFontByLanguagePack(LocalisationManager::Instance()->ReloadFontsAssets(), false);
}

void UISetterLanguage::changeDynamicKey(std::shared_ptr<LocalisationKey> dynamicKey) {
    localKey = std::move(dynamicKey);
    RefreshText();
}

void UISetterLanguage::RefreshText() {
    // The text stays as it is; changeFontByLanguagePack does not look at this flag and still swaps
    // the font.
    if (onlyReloadFont) return;
    if (!localKey) {
        setStringByString(showingText);
        return;
    }
    setStringByLocalizationKey(localKey);
}

void UISetterLanguage::write(const std::string& value) {
    Text();
    if (plainText_) plainText_->SetText(value);
    else if (richText_) richText_->SetText(value);
    else if (worldText_) worldText_->SetText(value);
}

void UISetterLanguage::setStringByString(const std::string& value) { write(value); }

void UISetterLanguage::setStringByLocalizationKey(std::shared_ptr<LocalisationKey> key) {
    localKey = std::move(key);
    // The key is stored before this test, so it is kept even without an element. A null key leaves
    // the shown text alone, but the next RefreshText falls back to showingText.
    if (!localKey || !Text()) return;
    write(LocalisationManager::Instance()->ItemPlatformSpecific(localKey->LocalKey()));
}

void UISetterLanguage::changeFontByLanguagePack(bool reloadFontAssets, bool loadIntoPrevious) {
    Text();
    engine::RichText* element = richText_.get();
    // Plain and world texts keep their font; just the rich interface text is switched.
    if (!element) return;
    // Both names are taken once, before the first swap and even when no reload is asked for,
    // because they serve as the file names in each group's folder.
    if (defaultFontName.empty() && element->font()) defaultFontName = element->font()->name();
    if (defaultMaterialName.empty() && element->fontSharedMaterial())
        defaultMaterialName = element->fontSharedMaterial()->name();
    if (!reloadFontAssets) return;

    LocalisationManager* localisation = LocalisationManager::Instance();
    std::string folder = GeneralPaths::defaultLanguageMaterialAndFontsPath;
    const std::string pattern(GeneralPaths::materialAndFontsLGPattern);
    // The first occurrence of the pattern becomes the group number, for example "2" for group 2; a
    // path without the pattern is used unchanged.
    if (const auto at = folder.find(pattern); at != std::string::npos)
        folder.replace(at, pattern.size(), std::to_string(localisation->CurrentGroup()));
    const auto wrapper = engine::Resources::Load<FontWrapperSwitch>(folder + defaultFontName);
    const auto material = engine::Resources::Load<engine::Material>(folder + defaultMaterialName);
    // Font and material are handled separately: if one fails to load, the element keeps its
    // present one and the other is still applied.
    if (wrapper) element->SetFont(wrapper->FontAsset());
    if (material) element->SetFontSharedMaterial(material);

    auto& materials = loadIntoPrevious ? localisation->PreviousMaterialAssetsToUnLoad() : localisation->NewMaterialAssetsToUnLoad();
    auto& fonts = loadIntoPrevious ? localisation->PreviousFontAssetsToUnLoad() : localisation->NewFontAssetsToUnLoad();
    auto& wrappers = loadIntoPrevious ? localisation->PreviousWrapperAssetsToUnLoad() : localisation->NewWrapperAssetsToUnLoad();
    // Many setters share one font, so an asset name already in the set is skipped and the first
    // entry stays.
    auto record = [](DictionaryStrKeyObjectValue& set, const std::shared_ptr<engine::DataAsset>& asset) {
        if (asset && !set.ContainsKey(asset->name())) set.Add(asset->name(), asset);
    };
    if (material) record(materials, element->fontSharedMaterial());
    if (wrapper) {
        record(fonts, element->font());
        record(wrappers, wrapper);
    }
}

float UISetterLanguage::GetCurrentLengthOfText() {
    Text();
    // Same order of preference as Text(). A character outside the basic Unicode plane counts as
    // two units.
    const std::string* text = plainText_ ? &plainText_->text() : richText_ ? &richText_->text() : worldText_ ? &worldText_->text() : nullptr;
    return text ? static_cast<float>(platform::Utf16Length(*text)) : 0.0f;
}

}  // namespace game
