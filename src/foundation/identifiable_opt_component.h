#pragma once
// A renderer group: switches its renderers on and off from game progress, so objects that cannot be
// seen at the current point of the story are not drawn. Groups nest through a parent chain and are
// registered with ComponentsManager, which evaluates and applies them together.

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/rendering/renderer.h"
#include "foundation/identifiable_component.h"
#include "foundation/value_holder.h"

namespace game {

class IdentifiableOptComponent : public IdentifiableComponent {
public:
    // The group's state while this point is the first whose value is still 0.
    struct ProgressPointForOpt {
        // A ValueNode of the progress store.
        std::shared_ptr<ValueHolder> ValNode;
        bool EnabledValue = false;
    };

    // The enclosing group.
    engine::Ref<IdentifiableOptComponent> IDOptParent;
    std::vector<engine::Ref<engine::Renderer>> RenderersUnderMe;
    std::vector<ProgressPointForOpt> GameProgressPoints;
    // The state once every progress point's value differs from 0.
    bool FinalEnabledValue = true;

    bool EvaluatedEnabledValue() const { return _thisGroup_ENABLED; }

    // The enabled value of the first point whose value is 0, else FinalEnabledValue. A point
    // without a value is skipped.
    void EvaluateGameProgress();
    // Draws the renderers exactly when this group and every enclosing group are enabled.
    void Apply();
    void ApplyToRenderers(bool enabled);
    // Follows the parent chain from comp; true at the first disabled group. A chain that loops
    // stops at a group already seen.
    bool IsAnyUpperParentDISABLED(const IdentifiableOptComponent* comp) const;

protected:
    void InvokeRegister() override;
    // Only marks the group disabled; the object stays active.
    void DeactAfterReg() override { _thisGroup_ENABLED = false; }
    void OnDestroy() override;

private:
    bool _thisGroup_ENABLED = true;
};

}  // namespace game
