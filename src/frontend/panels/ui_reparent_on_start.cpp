/*
 * Runs once at start: an optional move under a new parent, then a reset of scale, anchored
 * position and size difference; without a layout rectangle of its own it only logs a warning.
 */
#include "frontend/panels/ui_reparent_on_start.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UIReparentOnStart::Start() {
    auto* own = GetComponent<engine::RectTransform>();
    if (!own) {
        engine::Log::Warning("UIReparentOnStart on '" + gameObject()->name() + "' needs a layout rectangle; nothing is moved.");
        return;
    }
    // With no new parent set the element stays where it is and the resets below still run. They
    // follow the move because their values are relative to the parent.
    if (engine::RectTransform* parent = NewParentOnStart.get()) transform()->SetParent(parent->transform(), false);
    transform()->SetLocalScale(engine::Vector3::One());
    own->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    own->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
}

}  // namespace game
