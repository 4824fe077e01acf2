/*
 * Anchors the hand's root to a screen region on request and reorders it among its siblings when
 * the pause menu opens or closes. The four registered anchor methods differ just in the anchor
 * corners they hand to setAnchors. The pause handling runs separately, through the subscription
 * made in Awake.
 */
#include "frontend/tutorial/tutorial_hand_anims_root.h"

#include "engine/reflection/class_binder.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "frontend/menus/pause_menu_manager.h"

namespace game {

namespace {
const engine::ClassRegistration<TutorialHandAnimsRoot, engine::Script> tutorialHandAnimsRootReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_SetAnchorLeft", "offsetX", "offsetY"), &TutorialHandAnimsRoot::REFLNODE_SetAnchorLeft);
    c.Method(engine::Signature("REFLNODE_SetAnchorRight", "offsetX", "offsetY"), &TutorialHandAnimsRoot::REFLNODE_SetAnchorRight);
    c.Method(engine::Signature("REFLNODE_SetAnchorCenter", "offsetX", "offsetY"), &TutorialHandAnimsRoot::REFLNODE_SetAnchorCenter);
    c.Method(engine::Signature("REFLNODE_SetAnchorCenterWhole", "offsetX", "offsetY"),
             &TutorialHandAnimsRoot::REFLNODE_SetAnchorCenterWhole);
});
}  // namespace

// Only a pause manager the scene has is listened to; none is made for it.
void TutorialHandAnimsRoot::Awake() {
    // If neither check finds a manager, this object stays unsubscribed, and the pause menu does
    // not change its place among the siblings.
    if (!PauseMenuManager::InstanceExists() && !PauseMenuManager::InstanceExistsInScene()) return;
    pauseChanged_ = PauseMenuManager::Instance()->PauseMenuChangedEvent.Subscribe([this](bool shown) { pauseMenuChanged(shown); });
}

void TutorialHandAnimsRoot::pauseMenuChanged(bool shown) {
    // Later siblings are drawn over earlier ones, so closing the menu brings the hand back on top.
    if (shown) transform()->SetAsFirstSibling();
    else transform()->SetAsLastSibling();
}

void TutorialHandAnimsRoot::setAnchors(float minX, float minY, float maxX, float maxY) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin(engine::Vector2(minX, minY));
    rect->SetAnchorMax(engine::Vector2(maxX, maxY));
    // Offset and size are cleared so that the anchors alone decide the rectangle. In a 1920 by
    // 1080 parent, equal anchors at (0, 0.5) give a point at the middle of the left edge, while
    // (0, 0) to (1, 1) fills the whole parent.
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
}

void TutorialHandAnimsRoot::REFLNODE_SetAnchorLeft(float, float) { setAnchors(0.0f, 0.5f, 0.0f, 0.5f); }
void TutorialHandAnimsRoot::REFLNODE_SetAnchorRight(float, float) { setAnchors(1.0f, 0.5f, 1.0f, 0.5f); }
void TutorialHandAnimsRoot::REFLNODE_SetAnchorCenter(float, float) { setAnchors(0.5f, 0.5f, 0.5f, 0.5f); }
void TutorialHandAnimsRoot::REFLNODE_SetAnchorCenterWhole(float, float) { setAnchors(0.0f, 0.0f, 1.0f, 1.0f); }

}  // namespace game
