#pragma once
// Fills the dropdown of its object with the texts of a list of keys, again after every language change.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class Dropdown;
}

namespace game {

class LocalisationKey;

class DropDownOptions : public engine::Script {
public:
    // Replaces the entries by the current texts of the keys, in list order; the selection is kept.
    void setStrinsgByLocalizationKeys();

    std::vector<std::shared_ptr<LocalisationKey>> localizationKeys;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Dropdown> dropDown;
    engine::Subscription languageChanged_;
};

}  // namespace game
