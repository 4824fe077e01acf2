#include "engine/ui/pointer_dispatch.h"

#include <limits>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime_access.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Components of go that handle H and may receive events: enabled ones on an active object.
template <typename H> bool Handles(const GameObject& go) {
    for (const auto& c : go.components()) {
        const auto* b = dynamic_cast<const Behaviour*>(c.get());
        if (b && b->IsActiveAndEnabled() && dynamic_cast<const H*>(c.get())) return true;
    }
    return false;
}

// The nearest object from go up through its parents with a component handling one of Hs.
template <typename... Hs> GameObject* HandlerOf(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if ((Handles<Hs>(*t->gameObject()) || ...)) return t->gameObject();
    return nullptr;
}

// Sends an event to every component of go that handles it. Components may be added or destroyed by the
// handlers, so each is looked up by position and checked before its call; a handler that throws is
// logged and the others still get the event.
template <typename H> void Send(GameObject* go, void (H::*handler)(const PointerEventData&), const PointerEventData& data,
                                const char* what) {
    if (!go) return;
    const Ref<GameObject> target = go;
    for (std::size_t i = 0; target && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        auto* b = dynamic_cast<Behaviour*>(c);
        auto* h = dynamic_cast<H*>(c);
        if (!b || !h || !b->IsAlive() || !b->IsActiveAndEnabled()) continue;
        try {
            (h->*handler)(data);
        } catch (const std::exception& e) {
            Log::Exception(e, std::string(what) + " of " + go->name());
        } catch (...) {
            Log::UnknownException(std::string(what) + " of " + go->name());
        }
    }
}

int SortingOrderOf(const GameObject& go) {
    const Canvas* canvas = go.GetComponentInParent<Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

}  // namespace

GameObject* PointerDispatch::Raycast(Vector2 position) {
    const Vector3 point(position.x, position.y, 0.0f);
    detail::ComponentIndex& index = RuntimeAccess::Components(Runtime::Current());
    const Component* top = nullptr;
    int topOrder = std::numeric_limits<int>::min();
    // Of two hits on one canvas order, the later in hierarchy order is drawn over the earlier.
    index.ForEach(detail::Sought<Graphic>(), false, [&](void* found, const Component* c) {
        const auto* g = static_cast<const Graphic*>(found);
        if (!g->raycastTarget || !g->enabled()) return;
        const GameObject* go = c->gameObject();
        const auto* rect = go->GetComponent<RectTransform>();
        if (!rect || !rect->ContainsScreenPoint(point)) return;
        const int order = SortingOrderOf(*go);
        if (top && (order < topOrder || (order == topOrder && index.Precedes(c, top)))) return;
        top = c;
        topOrder = order;
    });
    return top ? top->gameObject() : nullptr;
}

void PointerDispatch::Hover(GameObject* target, const PointerEventData& data) {
    GameObject* previous = hovered_.get();
    if (target == previous) return;
    hovered_ = target;
    Send<IPointerExitHandler>(previous, &IPointerExitHandler::OnPointerExit, data, "OnPointerExit");
    if (hovered_.get() == target) Send<IPointerEnterHandler>(target, &IPointerEnterHandler::OnPointerEnter, data, "OnPointerEnter");
}

void PointerDispatch::Forget() {
    hovered_.reset();
    pressed_.reset();
    dragging_ = false;
    hadPointer_ = false;
}

void PointerDispatch::Process(const Pointer& pointer) {
    const bool moved = pointer.present && (!hadPointer_ || pointer.position != last_);
    PointerEventData data;
    data.position = pointer.position;
    data.delta = hadPointer_ && pointer.present ? pointer.position - last_ : Vector2::Zero();
    data.pressPosition = pressed_ || dragging_ ? pressPosition_ : pointer.position;

    GameObject* hit = nullptr;
    bool cast = false;
    auto widgetHit = [&]() {
        if (!cast) hit = pointer.present ? Raycast(pointer.position) : nullptr;
        cast = true;
        return hit;
    };

    // Enter and exit: the widget under the pointer changes only when the pointer moves, presses or
    // releases, goes away, or the widget it was over stops taking events.
    GameObject* over = hovered_.get();
    const bool stale = hovered_.IsDestroyed() || (over && !over->activeInHierarchy());
    if (moved || pointer.pressed || pointer.released || stale || (hadPointer_ && !pointer.present))
        Hover(HandlerOf<IPointerEnterHandler, IPointerExitHandler>(widgetHit()), data);

    if (pointer.pressed) {
        pressed_ = HandlerOf<IBeginDragHandler, IDragHandler, IEndDragHandler>(widgetHit());
        pressPosition_ = pointer.position;
        data.pressPosition = pressPosition_;
        dragging_ = false;
    }
    if (pointer.held && pointer.present && pressed_) {
        if (!dragging_ && (pointer.position - pressPosition_).Magnitude() >= DragThreshold) {
            dragging_ = true;
            Send<IBeginDragHandler>(pressed_.get(), &IBeginDragHandler::OnBeginDrag, data, "OnBeginDrag");
        }
        if (dragging_ && moved) Send<IDragHandler>(pressed_.get(), &IDragHandler::OnDrag, data, "OnDrag");
    }
    if (pointer.released || !pointer.held) {
        if (dragging_) Send<IEndDragHandler>(pressed_.get(), &IEndDragHandler::OnEndDrag, data, "OnEndDrag");
        pressed_.reset();
        dragging_ = false;
    }
    hadPointer_ = pointer.present;
    if (pointer.present) last_ = pointer.position;
}

}  // namespace engine
