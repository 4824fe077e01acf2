/*
 * Remember stores the element's parent and local position; Hide and Show then move it between the
 * off-screen node and that place. Remember must come first, while the element is still at home:
 * called after Hide, it would record the parking place as home. With a null element, Hide and Show
 * do nothing.
 */
#pragma once
// An interface element hidden by parking it under an off-screen node and shown by putting it back
// where it was when it was remembered.

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace game {

struct ParkedElement {
    void Remember(engine::Transform* element, engine::Transform* outOfRender) {
        panelRectTransform = element;
        outOfRenderPanel = outOfRender;
        if (!element) return;
        oldParent = element->parent();
        oldLocalPosition = element->localPosition();
        oldAnchoredPosition = engine::Vector2(oldLocalPosition.x, oldLocalPosition.y);
    }
    void Hide() {
        engine::Transform* element = panelRectTransform.get();
        if (!element) return;
        element->SetParent(outOfRenderPanel.get(), false);
        // Overwrites the local position, which is why Show needs the remembered one.
        element->SetLocalPosition(engine::Vector3::Zero());
    }
    void Show() {
        engine::Transform* element = panelRectTransform.get();
        if (!element) return;
        element->SetParent(oldParent.get(), false);
        // Set after the parent, since the remembered position is relative to it.
        element->SetLocalPosition(engine::Vector3(oldAnchoredPosition.x, oldAnchoredPosition.y, oldLocalPosition.z));
        // Scale is not remembered: the element comes back at one, whatever it had before.
        element->SetLocalScale(engine::Vector3::One());
    }

    engine::Ref<engine::Transform> panelRectTransform;
    engine::Ref<engine::Transform> outOfRenderPanel;
    engine::Ref<engine::Transform> oldParent;
    engine::Vector3 oldLocalPosition;
    engine::Vector2 oldAnchoredPosition;
};

}  // namespace game
