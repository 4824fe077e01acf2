#pragma once
// One part of a citation on screen: its text element and its localised label. Every part starts hidden.

#include <memory>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/object.h"

namespace engine {
class RichText;
}

namespace game {

class LocalisationKey;
class UISetterLanguage;

class CitationTextController : public engine::Script {
public:
    void SetText(std::shared_ptr<LocalisationKey> key);
    void CitationPartEnable();
    void CitationPartDisable();
    // Transparent black without a text element.
    engine::Color GetCurrentTextColor() const;
    void SetCurrentTextColor(const engine::Color& color);

protected:
    void Awake() override;

private:
    engine::Ref<engine::RichText> TextElement;
    engine::Ref<UISetterLanguage> SetterLang;
};

}  // namespace game
