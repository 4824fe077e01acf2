/*
 * Works in two steps: EvaluateGameProgress stores the group's own state, and Apply combines it
 * with the states stored in its ancestors. Every group in a chain must therefore be evaluated
 * before one of them is applied, or Apply reads an outdated parent.
 */
#include "foundation/identifiable_opt_component.h"

#include <algorithm>

#include "engine/game_object.h"
#include "foundation/components_manager.h"
#include "foundation/logging.h"

namespace game {

// The base call enters the component by its id as well, so a group is registered twice; OnDestroy
// undoes both.
void IdentifiableOptComponent::InvokeRegister() {
    IdentifiableComponent::InvokeRegister();
    if (ComponentsManager* manager = ComponentsManager::Instance()) manager->RegisterIDOptComponent(this);
}

void IdentifiableOptComponent::OnDestroy() {
    IdentifiableComponent::OnDestroy();
    if (ComponentsManager::InstanceExists()) ComponentsManager::Instance()->UnRegisterIDOptComponent(this);
}

// List order decides: with values 1, 0, 0 the second point's EnabledValue is taken and the third
// is not looked at. An empty list gives FinalEnabledValue.
void IdentifiableOptComponent::EvaluateGameProgress() {
    for (const ProgressPointForOpt& point : GameProgressPoints) {
        const ValueHolder* node = point.ValNode.get();
        if (!node || !node->IsAlive()) {
            Logging::LogBugReport("Renderer group " + gameObject()->name() + " has a progress point without a value; skipped",
                                  LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
            continue;
        }
        if (node->Value() == 0.0f) {
            _thisGroup_ENABLED = point.EnabledValue;
            return;
        }
    }
    _thisGroup_ENABLED = FinalEnabledValue;
}

bool IdentifiableOptComponent::IsAnyUpperParentDISABLED(const IdentifiableOptComponent* comp) const {
    // Without this record a looped chain of enabled groups would never end. Such a loop counts as
    // having no disabled ancestor, so the group is drawn.
    std::vector<const IdentifiableOptComponent*> seen;
    for (const IdentifiableOptComponent* group = comp; group; group = group->IDOptParent.get()) {
        if (std::find(seen.begin(), seen.end(), group) != seen.end()) {
            Logging::LogBugReport("Renderer group " + group->gameObject()->name() + " is its own ancestor",
                                  LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
            return false;
        }
        if (!group->_thisGroup_ENABLED) return true;
        seen.push_back(group);
    }
    return false;
}

void IdentifiableOptComponent::Apply() { ApplyToRenderers(!IsAnyUpperParentDISABLED(this)); }

void IdentifiableOptComponent::ApplyToRenderers(bool enabled) {
    for (const auto& renderer : RenderersUnderMe)
        if (engine::Renderer* r = renderer.get()) r->SetEnabled(enabled);
}

}  // namespace game
