/*
 * Finds the controller of a citation part and carries out what is asked of it: text, colour or
 * visibility. Awake fetches the two components that the setters rely on, and a missing component
 * turns the matching setter into a no-op.
 */
#include "frontend/texts/citation_text_controller.h"

#include "engine/game_object.h"
#include "engine/ui/rich_text.h"
#include "frontend/texts/citations_manager.h"
#include "frontend/texts/ui_setter_language.h"

namespace game {

CitationTextController* CitationsManager::GetCitationTextController(CitationPartEnum citPart) const {
    switch (citPart) {
        case CitationPartEnum::Location: return CitationLocation.get();
        case CitationPartEnum::MainText: return CitationMainText.get();
        case CitationPartEnum::Author: return CitationAuthor.get();
    }
    // Reached only by a value outside the three enumerators, or cast from a number.
    return nullptr;
}

void CitationTextController::Awake() {
    TextElement = GetComponent<engine::RichText>();
    SetterLang = GetComponent<UISetterLanguage>();
    // Hidden last, after the components are fetched; CitationPartEnable brings the part back.
    gameObject()->SetActive(false);
}

void CitationTextController::SetText(std::shared_ptr<LocalisationKey> key) {
    // The key goes to the language setter, not straight to the text element.
    if (UISetterLanguage* setter = SetterLang.get()) setter->NewLocalKey(std::move(key));
}

void CitationTextController::CitationPartEnable() { gameObject()->SetActive(true); }
void CitationTextController::CitationPartDisable() { gameObject()->SetActive(false); }

engine::Color CitationTextController::GetCurrentTextColor() const {
    const engine::RichText* text = TextElement.get();
    return text ? text->color() : engine::Color(0, 0, 0, 0);
}

void CitationTextController::SetCurrentTextColor(const engine::Color& color) {
    if (engine::RichText* text = TextElement.get()) text->SetColor(color);
}

}  // namespace game
