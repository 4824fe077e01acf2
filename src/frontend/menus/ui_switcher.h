#pragma once
// A left/right switcher over a list of localised labels: each arrow steps the position round the
// list, shows the label of the new position and reports the position to its subscribers.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace game {

class LocalisationKey;
class UISetterLanguage;

class UISwitcher : public engine::Script {
public:
    using ChangeSwitcherValue = engine::Event<int>::Callback;

    // Sets the position and shows its label without reporting it.
    void initIndex(int index);
    // Bound to the arrow buttons: step round the list, show the label and report the new position.
    void switchGraphicQualityLeft();
    void switchGraphicQualityRight();

    int Index() const { return index; }
    std::vector<std::shared_ptr<LocalisationKey>>& PossibleQuality() { return possibleQuality; }
    void SetTextForSwitching(UISetterLanguage* value);

    engine::Event<int> DelegateChangeSwitcherValue;

private:
    void step(int by);
    // Shows the label of the current position; false (logged) when the list has no such position.
    bool showLabel();

    engine::Ref<UISetterLanguage> textForSwitching;
    std::vector<std::shared_ptr<LocalisationKey>> possibleQuality;
    int index = 0;
};

}  // namespace game
