/*
 * Passes button presses on to the one HintManager: a level button hands over its stored 0-based
 * level, the hint button nothing.
 */
#include "progress/hints/hint_button_holder.h"

#include <string>

#include "engine/ui/graphic.h"
#include "progress/hints/hint_manager.h"

namespace game {

void HintButtonHolder::SetLevelHint(int value) {
    levelHint = value;
    // Level 0 reads "1"; without a label only the number is stored.
    if (engine::Text* label = text()) label->SetText(std::to_string(levelHint + 1));
}

void HintButtonHolder::SetText(engine::Text* value) { _text = value; }

void HintButtonHolder::showText() { HintManager::Instance()->showButtonText(levelHint); }

void UIHintButton::HintButtonPress() { HintManager::Instance()->HintPressed(); }

}  // namespace game
