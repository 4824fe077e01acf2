#pragma once
// The texts of one language, read from its XML document.

#include <string>
#include <string_view>
#include <unordered_map>

namespace pugi {
class xml_document;
}

namespace game {

class LanguagePack {
public:
    static constexpr const char* Language = "language";
    static constexpr const char* Name = "name";
    static constexpr const char* Title = "title";
    static constexpr const char* Key = "key";

    // Reads the document at once; throws std::runtime_error when the root, its name or title, or the
    // key of a child is missing.
    explicit LanguagePack(const pugi::xml_document& document);

    const std::string& LanguageName() const { return _languageName; }
    const std::string& LanguageTitle() const { return _languageTitle; }

    // The stored text of a key, or null.
    const std::string* GetItem(std::string_view key) const;
    // The text of "M_" + key, else of "D_" + key, or null.
    const std::string* GetItemPlatformSpecific(std::string_view key) const;

    // False when the key is empty or already present.
    bool AddItem(const std::string& key, const std::string& text);
    bool RemoveItem(const std::string& key);

    std::size_t Count() const { return languageDictionary.size(); }

private:
    std::unordered_map<std::string, std::string> languageDictionary;
    std::string _languageName;
    std::string _languageTitle;
};

}  // namespace game
