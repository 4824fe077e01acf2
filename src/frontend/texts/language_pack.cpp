/*
 * Turns an XML document into a dictionary from key to text. The constructor checks the root, then
 * flattens each child element into one string and stores it under its key; the lookups afterwards
 * read only the dictionary, not the document.
 */
#include "frontend/texts/language_pack.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace game {

namespace {

// An empty string counts as white space too.
bool IsWhiteSpace(const char* text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    return true;
}

// All text below a node, joined in document order. The walk keeps no stack of its own, so a pack
// nested however deep cannot exhaust the call stack.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    pugi::xml_node current = node.first_child();
    while (current) {
        // Markup is dropped and only its text kept: an item holding a<b>c</b>d yields acd.
        // Comments are neither type and add nothing.
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) out += current.value();
        if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        // Climbing back to the start node means that its whole subtree has been read; going on
        // would enter the sibling items.
        if (current == node) return;
        current = current.next_sibling();
    }
}

}  // namespace

LanguagePack::LanguagePack(const pugi::xml_document& document) {
    // A starting size only; the dictionary grows beyond it.
    languageDictionary.reserve(50);
    const pugi::xml_node root = document.document_element();
    if (!root || std::string_view(root.name()) != Language) throw std::runtime_error("The root element language is missing.");
    const pugi::xml_attribute name = root.attribute(Name);
    const pugi::xml_attribute title = root.attribute(Title);
    if (!name || !title) throw std::runtime_error("The language element needs the attributes name and title.");
    _languageName = name.value();
    _languageTitle = title.value();
    std::string text;
    for (pugi::xml_node child : root.children()) {
        // The loader keeps white-space text nodes, so the line breaks between items arrive here as
        // children and must be passed over.
        if (child.type() == pugi::node_pcdata && IsWhiteSpace(child.value())) continue;
        const pugi::xml_attribute key = child.attribute(Key);
        if (child.type() != pugi::node_element || !key)
            throw std::runtime_error("Every item of the language pack needs the attribute key.");
        // The buffer is reused and AppendInnerText only appends, so the previous item's text has
        // to go first.
        text.clear();
        AppendInnerText(child, text);
        // For a repeated key the first text stays, and the later one is dropped without an error.
        AddItem(key.value(), text);
    }
}

// The pointer leads into the dictionary and is valid until that item is removed or the pack is
// destroyed.
const std::string* LanguagePack::GetItem(std::string_view key) const {
    const auto it = languageDictionary.find(std::string(key));
    return it == languageDictionary.end() ? nullptr : &it->second;
}

const std::string* LanguagePack::GetItemPlatformSpecific(std::string_view key) const {
    std::string prefixed = "M_";
    prefixed += key;
    if (const std::string* text = GetItem(prefixed)) return text;
    // Only the first letter differs between the prefixes, so the same string serves the second
    // lookup.
    prefixed[0] = 'D';
    return GetItem(prefixed);
}

bool LanguagePack::AddItem(const std::string& key, const std::string& text) {
    if (key.empty()) return false;
    return languageDictionary.emplace(key, text).second;
}

bool LanguagePack::RemoveItem(const std::string& key) {
    if (key.empty()) return false;
    return languageDictionary.erase(key) > 0;
}

}  // namespace game
