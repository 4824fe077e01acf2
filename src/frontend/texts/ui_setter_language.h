#pragma once
// Puts a localised text on one text element, keeps it current when the language changes and swaps the
// element's font and font material when the new language uses another font group.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "frontend/texts/register_event_interface.h"

namespace engine {
class Text;
class RichText;
class RichTextWorld;
}  // namespace engine

namespace game {

class LocalisationKey;

class UISetterLanguage : public engine::Script, public RegisterEventInterface {
public:
    UISetterLanguage() = default;
    // A copy (of a template) takes the settings; it finds its own text element and subscribes itself.
    UISetterLanguage(const UISetterLanguage& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UISetterLanguage>(*this); }

    // The text element of this object: a plain interface text, else a rich interface text, else a
    // rich world text; looked up once.
    engine::Component* Text();

    void NewLocalKey(std::shared_ptr<LocalisationKey> key) { changeDynamicKey(std::move(key)); }
    void changeDynamicKey(std::shared_ptr<LocalisationKey> dynamicKey);
    void RefreshText();
    void setStringByString(const std::string& value);
    void setStringByLocalizationKey(std::shared_ptr<LocalisationKey> key);
    void changeFontByLanguagePack(bool reloadFontAssets, bool loadIntoPrevious);
    // Characters (UTF-16 units) of the text shown now; 0 without an element.
    float GetCurrentLengthOfText();
    void RegisterEvents() override;
    void Instance_languagePackChanged();

    std::shared_ptr<LocalisationKey> localKey;
    std::string showingText;
    bool onlyReloadFont = false;
    bool isOnPrefabNotInScene = false;
    std::string defaultFontName;
    std::string defaultMaterialName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void write(const std::string& value);

    engine::Ref<engine::Text> plainText_;
    engine::Ref<engine::RichText> richText_;
    engine::Ref<engine::RichTextWorld> worldText_;
    bool looked_ = false;
    engine::Subscription languageChanged_;
};

}  // namespace game
