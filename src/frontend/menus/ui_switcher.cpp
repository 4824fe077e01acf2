/*
 * Steps a position round a list of labels. Both arrows go through step, which raises the event
 * after the label is updated; initIndex changes the position silently.
 */
#include "frontend/menus/ui_switcher.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "frontend/texts/ui_setter_language.h"

namespace game {

void UISwitcher::SetTextForSwitching(UISetterLanguage* value) { textForSwitching = value; }

bool UISwitcher::showLabel() {
    const int count = static_cast<int>(possibleQuality.size());
    // The count is converted to int so that a negative index compares correctly and is caught
    // here.
    if (index < 0 || index >= count) {
        engine::Log::Warning("Switcher '" + (gameObject() ? gameObject()->name() : std::string()) + "' has no position " +
                             std::to_string(index) + " in its " + std::to_string(count) + " labels; nothing is shown.");
        return false;
    }
    if (UISetterLanguage* label = textForSwitching.get()) {
        label->localKey = possibleQuality[static_cast<std::size_t>(index)];
        label->RefreshText();
    }
    return true;
}

void UISwitcher::initIndex(int value) {
    // Stored unchecked; a position outside the list stays until the next initIndex.
    index = value;
    showLabel();
}

void UISwitcher::step(int by) {
    const int count = static_cast<int>(possibleQuality.size());
    // An empty list or a position outside it (set by initIndex) is logged and the step skipped.
    if (index < 0 || index >= count) {
        showLabel();
        return;
    }
    // Adding count keeps the left operand from going negative: with four labels, left from 0 gives
    // (0 - 1 + 4) % 4 = 3.
    index = (index + by + count) % count;
    showLabel();
    DelegateChangeSwitcherValue.Raise(index);
}

void UISwitcher::switchGraphicQualityLeft() { step(-1); }
void UISwitcher::switchGraphicQualityRight() { step(1); }

}  // namespace game
