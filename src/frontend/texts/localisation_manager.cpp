/*
 * Loads the pack of a language, answers text lookups from it and tracks which font group it needs.
 * LanguagePackLoad builds the new pack completely before replacing the current one, then picks the
 * font group, tells the listeners and finally rotates the asset sets if the group changed. The
 * lookups and the name getters depend on the loaded flag and return a readable message instead of
 * failing. All of them share the current pack, and the lookups also share one buffer.
 */
#include "frontend/texts/localisation_manager.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/device.h"
#include "engine/resources.h"
#include "foundation/game_trace.h"
#include "foundation/logging.h"

namespace game {

namespace {

// Each marker becomes a single newline, and the search resumes just behind it, so the inserted
// character is not examined again.
void ReplaceNewLines(std::string& text) {
    const std::string_view marker = LocalisationManager::NewLineString;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
        text.replace(at, marker.size(), 1, '\n');
}

// A pack that cannot be loaded: the lead text says what went wrong, the message how.
struct PackLoadError : std::runtime_error {
    // The lead stays apart from what() so that the catch in LanguagePackLoad can join the two in
    // the log.
    PackLoadError(std::string lead, const std::string& message) : std::runtime_error(message), lead(std::move(lead)) {}
    std::string lead;
};

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<std::string>& LocalisationManager::LanguageMarks() {
    static const std::vector<std::string> marks{English_Mark,  French_Mark,  German_Mark,  Spanish_Mark,
                                                Portuguese_Mark, Czech_Mark, Slovak_Mark,  Polish_Mark,
                                                Russian_Mark,  Chinese_Mark, Italian_Mark, Turkish_Mark,
                                                Korean_Mark,   Japanese_Mark, Malay_Mark,  Hindi_Mark};
    return marks;
}

// The comparison is exact, so upper and lower case matter.
bool LocalisationManager::IsLanguageMark(std::string_view mark) {
    for (const std::string& m : LanguageMarks())
        if (m == mark) return true;
    return false;
}

// Returns false after logging when the asset is missing or its XML is unusable. Listeners are not
// told about a failed load, and the font group stays as it was.
bool LocalisationManager::LanguagePackLoad(const std::string& languageName) {
    try {
        const auto asset = engine::Resources::Load<engine::TextAsset>(std::string(LanguagePackDirectory) + languageName);
        if (!asset)
            throw PackLoadError("No File Was Found! Make sure the language file you are trying to load exists!",
                                "xmlLanguageFile is null!");
        // The inner try covers only parsing and building. The missing-asset error above is thrown
        // outside it and so keeps its own lead text.
        std::unique_ptr<LanguagePack> pack;
        try {
            pugi::xml_document document;
            // With parse_ws_pcdata, texts made of blanks alone survive; LanguagePack skips the
            // ones between items.
            const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata;
            const pugi::xml_parse_result parsed = document.load_string(asset->text().c_str(), options);
            if (!parsed) throw std::runtime_error(parsed.description());
            pack = std::make_unique<LanguagePack>(document);
        } catch (const std::runtime_error& e) {
            throw PackLoadError("Language pack could not be opened. Check for errors in XML file!", e.what());
        }
        // Replaced only after the new pack was built without an error, so a half-read pack never
        // becomes current.
        _currentLanguagePack = std::move(pack);
        _languagePackLoaded = true;
    } catch (const PackLoadError& e) {
        Logging::LogBugReport(e.lead + e.what(), LoggingTagsEnum::EXCEPTION, LoggingPriorityEnum::ERROR);
        // The earlier pack object stays in place, but with this flag down the lookups and the name
        // getters no longer use it.
        _languagePackLoaded = false;
        return false;
    }
    const int group = fontGroupFor(*_currentLanguagePack);
    // Compared before currentGroup is overwritten on the next line; the other way round it would
    // never report a change.
    reloadFontsAssets = group != currentGroup;
    currentGroup = group;
    // Listeners run while the new pack, the group and reloadFontsAssets are already set, and
    // before the old assets are unloaded.
    languagePackChanged.Raise();
    GameTrace::Write(GameTrace::Kind::Language, [this] { return "language " + LanguageName(); });
    // Within the same font group the sets stay untouched, since the same fonts remain in use.
    if (reloadFontsAssets) rotateAssetSets();
    reloadFontsAssets = false;
    return true;
}

// Starts with empty sets; entries are only dropped here, not unloaded.
void LocalisationManager::Init() {
    MonoSingleton::Init();
    for (auto* set : {&previousFontAssetsToUnLoad, &newFontAssetsToUnLoad, &previousMaterialAssetsToUnLoad,
                      &newMaterialAssetsToUnLoad, &previousWrapperAssetsToUnLoad, &newWrapperAssetsToUnLoad})
        set->Clear();
}

// Unloads the assets of the previous sets, then makes the new sets the previous ones. An asset
// noted in a new set thus survives this change of group and is unloaded at the next one.
void LocalisationManager::rotateAssetSets() {
    for (auto* set : {&previousMaterialAssetsToUnLoad, &previousFontAssetsToUnLoad, &previousWrapperAssetsToUnLoad}) {
        // Entries that are not data assets are not passed to UnloadAsset; they only leave the set
        // below.
        for (const auto& [name, asset] : *set)
            if (auto data = std::dynamic_pointer_cast<engine::DataAsset>(asset)) engine::Resources::UnloadAsset(data);
    }
    const std::pair<DictionaryStrKeyObjectValue*, DictionaryStrKeyObjectValue*> sets[] = {
        {&previousMaterialAssetsToUnLoad, &newMaterialAssetsToUnLoad},
        {&previousFontAssetsToUnLoad, &newFontAssetsToUnLoad},
        {&previousWrapperAssetsToUnLoad, &newWrapperAssetsToUnLoad},
    };
    // The copy must come before fresh is cleared, or the names to unload next time would be lost.
    for (const auto& [previous, fresh] : sets) {
        previous->Clear();
        for (const auto& [name, asset] : *fresh) previous->SetItem(name, asset);
        fresh->Clear();
    }
}

// More than a query: a match also stores the index in currentFontAsset, which
// getMultiplicatorTextByCurrentGroup reads.
int LocalisationManager::fontGroupFor(const LanguagePack& pack) {
    for (std::size_t i = 0; i < fontAssets.size(); ++i) {
        // The pack's title may be any part of the entry's title, so one entry can list several
        // languages. The first match wins, which makes the order of fontAssets significant.
        if (fontAssets[i].languageTitle.find(pack.LanguageTitle()) != std::string::npos) {
            currentFontAsset = static_cast<int>(i);
            return fontAssets[i].groupIndex;
        }
    }
    // Without a match the first entry's group is used. With no entries at all the current group is
    // returned, so callers see no change.
    return fontAssets.empty() ? currentGroup : fontAssets[0].groupIndex;
}

// Returns true only when the group differs, and stores the new one, so repeating the call with the
// same pack and entries gives false. It neither raises the event nor rotates the sets.
bool LocalisationManager::reloadFontAssets() {
    if (!_currentLanguagePack) return false;
    const int group = fontGroupFor(*_currentLanguagePack);
    if (group == currentGroup) return false;
    currentGroup = group;
    return true;
}

// Problems come back as text, so the caller always has something to display. A missing key "start"
// gives "Key: start is not in current language pack."
std::string LocalisationManager::lookup(std::string_view key, LookupKind kind) {
    if (!_languagePackLoaded || !_currentLanguagePack) return "Cannot get language item: No language pack loaded.";
    if (key.empty()) {
        buffer = "Input key is null or empty";
    } else {
        const std::string* text = kind == LookupKind::PlatformSpecific ? _currentLanguagePack->GetItemPlatformSpecific(key)
                                                                        : _currentLanguagePack->GetItem(key);
        if (text) {
            buffer = *text;
        } else {
            buffer = "Key: ";
            buffer += key;
            buffer += " is not in current language pack.";
        }
    }
    // Runs on the buffer, a copy of the stored text, so the pack keeps its markers. The error
    // messages pass through here as well.
    ReplaceNewLines(buffer);
    return buffer;
}

std::string LocalisationManager::ItemPlatformSpecific(std::string_view key) { return lookup(key, LookupKind::PlatformSpecific); }
std::string LocalisationManager::Item(std::string_view key) { return lookup(key, LookupKind::Plain); }

// The message stands in for the name, so a caller cannot detect a missing pack by testing for an
// empty string.
std::string LocalisationManager::LanguageName() const {
    if (!_languagePackLoaded || !_currentLanguagePack) return "Cannot get language name: No language pack loaded.";
    return _currentLanguagePack->LanguageName();
}

std::string LocalisationManager::LanguageTitle() const {
    if (!_languagePackLoaded || !_currentLanguagePack) return "Cannot get language title: No language pack loaded.";
    return _currentLanguagePack->LanguageTitle();
}

// Languages without a case fall back to English. That includes Malay and Hindi, which are in
// LanguageMarks but have no case returning their marks.
std::string LocalisationManager::ResolveLanguageMarkBySystemLanguage() {
    using engine::SystemLanguage;
    switch (engine::Device::Current().systemLanguage) {
        case SystemLanguage::Chinese: return Chinese_Mark;
        case SystemLanguage::Czech: return Czech_Mark;
        case SystemLanguage::English: return English_Mark;
        case SystemLanguage::French: return French_Mark;
        case SystemLanguage::German: return German_Mark;
        case SystemLanguage::Italian: return Italian_Mark;
        case SystemLanguage::Japanese: return Japanese_Mark;
        case SystemLanguage::Korean: return Korean_Mark;
        case SystemLanguage::Polish: return Polish_Mark;
        case SystemLanguage::Portuguese: return Portuguese_Mark;
        case SystemLanguage::Russian: return Russian_Mark;
        case SystemLanguage::Slovak: return Slovak_Mark;
        case SystemLanguage::Spanish: return Spanish_Mark;
        case SystemLanguage::Turkish: return Turkish_Mark;
        default: return English_Mark;
    }
}

// Does nothing once a pack is loaded, so a language chosen earlier is kept; after a failed load it
// tries again.
void LocalisationManager::CheckResolveLanguageMarkBySystemLanguage() {
    if (!_languagePackLoaded) Instance()->LanguagePackLoad(ResolveLanguageMarkBySystemLanguage());
}

// The factor of the entry last matched by fontGroupFor, or a neutral 1 when the index lies outside
// the list.
float LocalisationManager::getMultiplicatorTextByCurrentGroup() const {
    if (currentFontAsset < 0 || currentFontAsset >= static_cast<int>(fontAssets.size())) return 1.0f;
    return fontAssets[static_cast<std::size_t>(currentFontAsset)].multipLenghtTimeForText;
}

}  // namespace game
